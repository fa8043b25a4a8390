// The options file: whatever it holds, the options line is the default or the file's first
// line, and the file is only ever written when it was missing or empty.

#include "modell.h"
#include "ziel.h"

#include "files/optionen.h"
#include "skriptdienste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // The first byte tells whether there is a file, the rest is what it holds.
    if (groesse < 1)
        return 0;
    const bool fehlt = daten[0] & 1;
    const std::string bytes = modell::erweitern(daten + 1, groesse - 1);
    const QString ordner = QStringLiteral("optionen");
    ziel::leeren(ordner);
    const QString datei = ziel::Pfad(ordner + QStringLiteral("/option.dat"));
    if (!fehlt)
        ziel::schreiben(datei, bytes);

    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, ziel::Pfad(ordner)};
    const QString zeile = OptionszeileLesen(dienste);
    const std::optional<std::string> danach = ziel::lesen(datei);

    PRUEFEN(zeile.size() >= 2 && zeile[1] >= u'0' && zeile[1] <= u'9');
    PRUEFEN(ZweiterWert(zeile) >= 0 && ZweiterWert(zeile) <= 9);
    if (fehlt || bytes.empty()) {
        PRUEFEN(zeile == QStringLiteral("00000"));
        PRUEFEN(danach == "00000\r\n");
        PRUEFEN(meldung.gewarnt.isEmpty());
        return 0;
    }
    PRUEFEN(danach == bytes);
    const modell::Zeilen m = modell::zeilen(bytes);
    // a first line beyond the limit makes the file unreadable, which is told
    PRUEFEN(meldung.gewarnt.size() == (m.zeilen.empty() ? 1 : 0));
    const QString erste = m.zeilen.empty() ? QString() : modell::dekodieren(m.zeilen.front());
    const bool brauchbar = erste.size() >= 2 && erste[1] >= u'0' && erste[1] <= u'9';
    PRUEFEN(zeile == (brauchbar ? erste : QStringLiteral("00000")));
    return 0;
}
