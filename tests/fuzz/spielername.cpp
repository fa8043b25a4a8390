// The name file and the cleaning of names: the first line as the model reads it, and a
// cleaned name, from the file or from any text a player may type or paste, holds no control
// character, only characters of the code page, and is written as exactly one line.

#include "modell.h"
#include "ziel.h"

#include "files/formate.h"
#include "files/spielername.h"
#include "files/textdatei.h"
#include "files/zeichensatz.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// What Unicode calls control characters, and the line and paragraph separators.
bool steuerzeichen(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The code points of a text; a surrogate without its partner counts as one.
std::vector<char32_t> codepunkte(const QString& text)
{
    std::vector<char32_t> punkte;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool paar = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() &&
                          text[i + 1].unicode() >= 0xDC00 && text[i + 1].unicode() <= 0xDFFF;
        if (paar) {
            punkte.push_back(0x10000 + ((char32_t(c) - 0xD800) << 10) +
                             (text[i + 1].unicode() - 0xDC00));
            ++i;
        } else {
            punkte.push_back(c);
        }
    }
    return punkte;
}

void bereinigungPruefen(const QString& roh)
{
    const QString sauber = NameBereinigen(roh);
    for (const QChar c : sauber) {
        PRUEFEN(!steuerzeichen(c.unicode()));
        PRUEFEN(InWindows1252(c.unicode()));
    }
    // One character for every code point that is no control character, and the code page's
    // own characters as they were.
    qsizetype i = 0;
    for (const char32_t punkt : codepunkte(roh)) {
        if (steuerzeichen(punkt))
            continue;
        PRUEFEN(i < sauber.size());
        if (modell::byteVon(punkt))
            PRUEFEN(sauber[i].unicode() == punkt);
        ++i;
    }
    PRUEFEN(i == sauber.size());

    const QString datei = ziel::Pfad(QStringLiteral("namen/geschrieben"));
    PRUEFEN(ZeilenSchreiben(datei, {sauber}));
    const std::optional<std::string> bytes = ziel::lesen(datei);
    PRUEFEN(bytes.has_value());
    PRUEFEN(bytes->ends_with("\r\n"));
    const modell::Zeilen m = modell::zeilen(*bytes);
    if (sauber.size() > qsizetype(modell::LaengsteZeile)) {
        PRUEFEN(m.zuLang);
        return;
    }
    PRUEFEN(m.zeilen.size() == 1 && !m.zuLang);
    PRUEFEN(modell::dekodieren(m.zeilen.front()) == sauber);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const std::string bytes = modell::erweitern(daten, groesse);
    const QString ordner = QStringLiteral("namen");
    ziel::leeren(ordner);
    ziel::schreiben(ziel::Pfad(ordner + QStringLiteral("/wort.dat")), bytes);

    const std::optional<QString> name = SpielernamenLesen(ziel::Pfad(ordner));
    const modell::Zeilen m = modell::zeilen(bytes);
    PRUEFEN(name.has_value() == !m.zeilen.empty());
    if (name) {
        PRUEFEN(*name == modell::dekodieren(m.zeilen.front()));
        bereinigungPruefen(*name);
        // what the name box offers
        bereinigungPruefen(LetzteAchtZeichen(*name));
    }

    // Typed or pasted text may be anything Unicode has, broken surrogates included.
    const auto roh = reinterpret_cast<const char*>(daten);
    bereinigungPruefen(QString::fromUtf8(roh, qsizetype(groesse)));
    std::u16string einheiten(groesse / 2, u'\0');
    std::memcpy(einheiten.data(), daten, einheiten.size() * 2);
    bereinigungPruefen(QString::fromStdU16String(einheiten));
    return 0;
}
