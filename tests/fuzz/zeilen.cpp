// The line reader: every line as the plain model splits and decodes it, the read ending at
// an overlong line, and the fast skip of k lines landing where k single skips land.

#include "modell.h"
#include "ziel.h"

#include "files/textdatei.h"

#include <vector>

namespace {

using Zustand = Lesedatei::Zustand;

// Where a read stands: the next two lines, how many follow them, how the read ends. Only
// the lines where a skip lands are decoded, so that files of many lines stay quick.
struct Rest {
    std::vector<QString> naechste;
    qint64 danach = 0;
    Zustand zustand = Zustand::Offen;

    bool operator==(const Rest&) const = default;
};

Rest restLesen(Lesedatei& datei)
{
    Rest rest;
    QString zeile;
    while (rest.naechste.size() < 2 && datei.zeileLesen(zeile))
        rest.naechste.push_back(zeile);
    while (datei.zeileUeberspringen())
        ++rest.danach;
    rest.zustand = datei.zustand();
    return rest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // Two bytes steer the skips, the rest makes the file.
    if (groesse < 2)
        return 0;
    const qint64 vorab = daten[0] % 4; // lines read before the skip
    const qint64 schritt = daten[1];
    // Enough for lines beyond the limit and for several fillings of the read buffer.
    const std::string bytes = modell::erweitern(daten + 2, groesse - 2);
    const QString pfad = ziel::Pfad(QStringLiteral("zeilen"));
    ziel::schreiben(pfad, bytes);

    const modell::Zeilen m = modell::zeilen(bytes);
    const qint64 n = qint64(m.zeilen.size());
    const Zustand amEnde = m.zuLang ? Zustand::ZeileZuLang : Zustand::Offen;
    std::vector<QString> dekodiert;
    for (const std::string& zeile : m.zeilen)
        dekodiert.push_back(modell::dekodieren(zeile));
    const auto erwartet = [&](qint64 ab) {
        Rest rest;
        ab = std::min(ab, n);
        for (qint64 i = ab; i < std::min(ab + 2, n); ++i)
            rest.naechste.push_back(dekodiert[std::size_t(i)]);
        rest.danach = n - ab - qint64(rest.naechste.size());
        rest.zustand = amEnde;
        return rest;
    };

    {
        Lesedatei datei(pfad);
        std::vector<QString> alle;
        QString zeile;
        while (datei.zeileLesen(zeile))
            alle.push_back(zeile);
        PRUEFEN(alle == dekodiert);
        PRUEFEN(datei.zustand() == amEnde);
    }

    // Counts around the end of the file, where the skip has to count the last line right.
    for (const qint64 k : {schritt % 8, schritt, n - vorab - 1, n - vorab, n - vorab + 1}) {
        if (k < 0)
            continue;
        Lesedatei block(pfad);
        Lesedatei einzeln(pfad);
        QString zeile;
        for (qint64 i = 0; i < vorab; ++i) {
            const bool gelesen = block.zeileLesen(zeile);
            PRUEFEN(einzeln.zeileLesen(zeile) == gelesen);
        }
        const bool blockweise = block.zeilenUeberspringen(k);
        bool einzelnGeschafft = true;
        for (qint64 i = 0; i < k && einzelnGeschafft; ++i)
            einzelnGeschafft = einzeln.zeileUeberspringen();
        PRUEFEN(blockweise == einzelnGeschafft);
        PRUEFEN(blockweise == (k == 0 || vorab + k <= n));
        PRUEFEN(block.zustand() == einzeln.zustand());

        const Rest nachBlock = restLesen(block);
        PRUEFEN(nachBlock == restLesen(einzeln));
        PRUEFEN(nachBlock == erwartet(vorab + k));
    }
    return 0;
}
