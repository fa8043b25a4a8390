// The high score update: whatever the table and the template hold, the table afterwards
// is the model's new ranking in three whole lines, or exactly what it was; the template and
// the folder keep nothing else.

#include "modell.h"
#include "ziel.h"

#include "files/spielername.h"
#include "testspiel.h"

#include <QDir>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Platz {
    double punkte = 0;
    QString name = QString(8, u' ');
};

std::string kodieren(const QString& text)
{
    std::string bytes;
    for (const QChar c : text)
        bytes += char(modell::byteVon(c.unicode()).value_or('?'));
    return bytes;
}

// A line of the rewritten table: a number written as the game writes numbers, "*", the name.
bool tabellenzeile(const std::string& zeile, const Platz& platz)
{
    const std::string name = kodieren(platz.name);
    if (zeile.size() < name.size() + 1 || !zeile.ends_with(name))
        return false;
    const std::string vorn = zeile.substr(0, zeile.size() - name.size());
    if (!vorn.ends_with('*'))
        return false;
    const std::string zahl = vorn.substr(0, vorn.size() - 1);
    return modell::zahltextForm(zahl) && std::strtod(zahl.c_str(), nullptr) == platz.punkte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // Byte 0: bit 0 a table is there, bit 1 a template is there, bit 2 the total is a whole
    // number of bytes 1-2 rather than the float of bytes 1-4, bit 3 the name stays as short
    // as it came; bytes 5-12 the name; bytes 13-14 how many of the other bytes make the
    // table, the rest the template.
    constexpr size_t Kopf = 15;
    if (groesse < Kopf)
        return 0;
    const bool mitTabelle = daten[0] & 1;
    const bool mitVorlage = daten[0] & 2;
    float gesamt;
    if (daten[0] & 4) {
        int16_t ganz;
        std::memcpy(&ganz, daten + 1, sizeof ganz);
        gesamt = ganz;
    } else {
        std::memcpy(&gesamt, daten + 1, sizeof gesamt);
    }
    if (!std::isfinite(gesamt))
        return 0; // a game's total always is
    QString spielerName =
        NameBereinigen(modell::dekodieren({reinterpret_cast<const char*>(daten + 5), 8}));
    if (!(daten[0] & 8))
        spielerName = (spielerName + QString(9, u' ')).left(8);
    const size_t tabellenlaenge = std::min(size_t(daten[13]) * 256 + daten[14], groesse - Kopf);
    const std::string tabelle = modell::erweitern(daten + Kopf, tabellenlaenge);
    const std::string vorlage =
        modell::erweitern(daten + Kopf + tabellenlaenge, groesse - Kopf - tabellenlaenge);

    ziel::leeren(QStringLiteral("highscore"));
    const QString ordner = ziel::Pfad(QStringLiteral("highscore"));
    const QString tabellenpfad = ordner + QStringLiteral("/high/Tiere");
    const QString vorlagenpfad = ordner + QStringLiteral("/high/default");
    QDir().mkpath(ordner + QStringLiteral("/high"));
    if (mitTabelle)
        ziel::schreiben(tabellenpfad, tabelle);
    if (mitVorlage)
        ziel::schreiben(vorlagenpfad, vorlage);

    Testspiel t(ordner, QStringLiteral("Tiere"), spielerName);
    const SkriptMeldung& meldung = t.meldung;
    const Spielstand& stand = t.stand;
    t.spiel.HighscoreLesen(gesamt);

    const std::optional<std::string> tabelleDanach = ziel::lesen(tabellenpfad);
    PRUEFEN(ziel::lesen(vorlagenpfad) == (mitVorlage ? std::optional(vorlage) : std::nullopt));
    // no lock, no leftover of a write
    QStringList erwarteteDateien;
    if (mitVorlage)
        erwarteteDateien << QStringLiteral("default");
    if (tabelleDanach)
        erwarteteDateien << QStringLiteral("Tiere");
    QStringList dateien =
        QDir(ordner + QStringLiteral("/high"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dateien.sort();
    erwarteteDateien.sort();
    PRUEFEN(dateien == erwarteteDateien);

    // What the table is before the ranking: the file, or a copy of the template's first
    // three lines when there is none. ZeilenLesen reads no further than three lines.
    std::string vorher;
    std::vector<std::string> zeilen;
    if (mitTabelle) {
        const modell::Zeilen m = modell::zeilen(tabelle);
        if (m.zuLang && m.zeilen.size() < 3) {
            PRUEFEN(tabelleDanach == tabelle);
            PRUEFEN(meldung.gewarnt.size() == 1 && meldung.gezeigt.isEmpty());
            return 0;
        }
        vorher = tabelle;
        zeilen.assign(m.zeilen.begin(), m.zeilen.begin() + std::min<size_t>(3, m.zeilen.size()));
    } else {
        const modell::Zeilen m = modell::zeilen(vorlage);
        if (!mitVorlage || m.zeilen.size() < 3) {
            PRUEFEN(!tabelleDanach);
            PRUEFEN(meldung.gewarnt.size() == 1 && meldung.gezeigt.isEmpty());
            return 0;
        }
        zeilen.assign(m.zeilen.begin(), m.zeilen.begin() + 3);
        for (const std::string& zeile : zeilen)
            vorher += zeile + "\r\n";
    }

    Platz plaetze[3];
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const QString zeile = modell::dekodieren(zeilen[i]);
        plaetze[i] = {modell::zahl(zeile).wert, zeile.right(8)};
    }
    // The new total takes the first place from the top that it beats, also in a table
    // edited out of order; the places under it move down by one.
    const Platz neu{double(gesamt), spielerName};
    int rang = 0;
    while (rang < 3 && !(neu.punkte > plaetze[rang].punkte))
        ++rang;
    if (rang == 3) {
        PRUEFEN(tabelleDanach == vorher);
        PRUEFEN(stand.HighscoreEintrag == 0 && meldung.gezeigt.isEmpty());
        PRUEFEN(meldung.gewarnt.isEmpty());
        return 0;
    }
    for (int i = 2; i > rang; --i)
        plaetze[i] = plaetze[i - 1];
    plaetze[rang] = neu;

    PRUEFEN(tabelleDanach.has_value());
    const std::string& neueTabelle = *tabelleDanach;
    size_t anfang = 0;
    for (const Platz& platz : plaetze) {
        const size_t ende = neueTabelle.find("\r\n", anfang);
        PRUEFEN(ende != std::string::npos);
        const std::string zeile = neueTabelle.substr(anfang, ende - anfang);
        PRUEFEN(zeile.find_first_of("\r\n") == std::string::npos);
        PRUEFEN(tabellenzeile(zeile, platz));
        anfang = ende + 2;
    }
    PRUEFEN(anfang == neueTabelle.size());
    PRUEFEN(stand.HighscoreEintrag == 1);
    PRUEFEN(meldung.gezeigt == QStringList{"Sehr gut ! Eintrag in die Highscoreliste !"});
    PRUEFEN(meldung.gewarnt.isEmpty());
    return 0;
}
