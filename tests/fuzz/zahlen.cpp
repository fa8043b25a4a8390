// The number at a line's start against the plain model, the written form of numbers read
// back, and the parts of a table line.

#include "modell.h"
#include "ziel.h"

#include "files/formate.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

bool gleichesBitmuster(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The text with its last decimal place dropped, cut off or rounded up.
std::string abgeschnitten(const std::string& text)
{
    std::string kuerzer = text.substr(0, text.size() - 1);
    if (kuerzer.ends_with('.'))
        kuerzer.pop_back();
    return kuerzer;
}

std::string aufgerundet(const std::string& text)
{
    std::string kuerzer = abgeschnitten(text);
    std::size_t i = kuerzer.size();
    while (i > 0) {
        char& c = kuerzer[--i];
        if (c == '.')
            continue;
        if (c == '-')
            break;
        if (c != '9') {
            ++c;
            return kuerzer;
        }
        c = '0';
    }
    kuerzer.insert(kuerzer.starts_with('-') ? 1 : 0, 1, '1');
    return kuerzer;
}

// A written value reads back as itself, and no text one decimal place shorter does.
template <typename Zahl> void zahltextPruefen(Zahl zahl)
{
    const std::string text = Zahltext(zahl).toStdString();
    PRUEFEN(modell::zahltextForm(text));
    const auto lesen = [](const std::string& t) {
        return std::is_same_v<Zahl, float> ? Zahl(std::strtof(t.c_str(), nullptr))
                                           : Zahl(std::strtod(t.c_str(), nullptr));
    };
    if (std::isnan(zahl)) {
        PRUEFEN(text == "0");
        return;
    }
    // no "inf" in a file: the largest finite value of the type instead
    const Zahl erwartet =
        std::isinf(zahl) ? std::copysign(std::numeric_limits<Zahl>::max(), zahl) : zahl;
    PRUEFEN(lesen(text) == erwartet);
    if constexpr (std::is_same_v<Zahl, double>)
        PRUEFEN(ZahlAmZeilenanfang(QString::fromStdString(text)) == erwartet);
    if (text.find('.') != std::string::npos) {
        PRUEFEN(lesen(abgeschnitten(text)) != erwartet);
        PRUEFEN(lesen(aufgerundet(text)) != erwartet);
    }
}

template <typename T> T bitsAus(const uint8_t* daten)
{
    T wert;
    std::memcpy(&wert, daten, sizeof wert);
    return wert;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString zeile =
        modell::dekodieren(std::string_view(reinterpret_cast<const char*>(daten), groesse));

    bool gefunden = true;
    const double wert = ZahlAmZeilenanfang(zeile, &gefunden);
    const modell::Zahl m = modell::zahl(zeile);
    PRUEFEN(gefunden == m.gefunden);
    PRUEFEN(gleichesBitmuster(wert, m.wert));
    PRUEFEN(gleichesBitmuster(ZahlAmZeilenanfang(zeile), wert));
    PRUEFEN(std::isfinite(wert));
    zahltextPruefen(wert);
    zahltextPruefen(float(wert));

    // The same bytes as the bits of a number: every value a double or float can hold.
    if (groesse >= sizeof(double))
        zahltextPruefen(bitsAus<double>(daten));
    if (groesse >= sizeof(float)) {
        zahltextPruefen(bitsAus<float>(daten));
        const int ganz = bitsAus<int>(daten);
        PRUEFEN(Zahltext(ganz).toStdString() == std::to_string(ganz));
    }

    const QString name = zeile.size() <= Namenslaenge ? zeile : zeile.mid(zeile.size() - 8);
    PRUEFEN(LetzteAchtZeichen(zeile) == name);
    PRUEFEN(Tabellenzeile(wert, name) == Zahltext(wert) + u'*' + name);
    return 0;
}
