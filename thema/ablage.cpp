/*
 * Keeps a topic as two files: the topic file the game reads, and beside it a UTF-8 word list in
 * the teacher's own typing. Loading shows the word list only while taking it over again reproduces
 * the topic file line for line; otherwise it falls back to the words the topic file itself gives.
 * Saving writes the topic file before the list. Renaming moves the topic file first and carries
 * the list and the high score table along only once that succeeded.
 */
#include "ablage.h"

#include "erstellen.h"
#include "schreibweise.h"

#include "files/formate.h"
#include "files/pfade.h"
#include "files/schreibrechte.h"
#include "files/themendatei.h"

#include <algorithm>
#include <climits>

namespace {

// The teacher's list, or nothing when it is missing or not UTF-8.
std::optional<QStringList> WortlisteLesen(const QString& pfad)
{
    // A single line that is not UTF-8 rejects the whole list. The open check comes after the loop,
    // so an empty list is returned only for a file that was open.
    Lesedatei datei(pfad);
    QStringList zeilen;
    QByteArray zeile;
    while (datei.bytesLesen(zeile)) {
        if (!IstUtf8(zeile))
            return std::nullopt;
        zeilen.append(QString::fromUtf8(zeile));
    }
    if (!datei.offen())
        return std::nullopt;
    return zeilen;
}

bool IstGanzeZahl(const QString& zeile)
{
    // " 12 " passes, while "", "-3" and "1.5" do not; isDigit also accepts the decimal digits of
    // other scripts.
    const QString zahl = zeile.trimmed();
    return !zahl.isEmpty() &&
           std::all_of(zahl.begin(), zahl.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

std::optional<QStringList> WoerterDerThemendatei(const QStringList& zeilen, qint64* uebrig)
{
    if (zeilen.isEmpty() || !IstGanzeZahl(zeilen.front()))
        return std::nullopt;
    const double groesste = GroessteWortnummer(ZahlAmZeilenanfang(zeilen.front()));
    const auto anzahl = qsizetype(std::min(groesste, double(zeilen.size() - 1)));
    QStringList woerter = zeilen.mid(1, anzahl);
    if (uebrig) {
        *uebrig = 0;
        for (qsizetype i = anzahl + 1; i < zeilen.size(); ++i)
            if (!zeilen[i].trimmed().isEmpty())
                ++*uebrig;
    }
    // Empty words at the end are dropped after uebrig is counted, so they never count there.
    while (!woerter.isEmpty() && woerter.back().isEmpty())
        woerter.removeLast();
    return woerter;
}

GeladenesThema ThemaLaden(const QString& spielordner, const QString& thema)
{
    GeladenesThema geladen;
    Zeilen datei = ZeilenLesen(Themendatei(spielordner, thema), INT_MAX);
    geladen.zustand = datei.zustand;
    if (!datei.gelesen())
        return geladen;
    // Empty lines at the end of the file are cut before comparing, so they do not keep the typed
    // list from matching.
    while (!datei.zeilen.isEmpty() && datei.zeilen.back().isEmpty())
        datei.zeilen.removeLast();

    if (const auto liste = WortlisteLesen(Wortlistendatei(spielordner, thema));
        liste && Themenzeilen(WoerterUebernehmen(*liste, false).woerter) == datei.zeilen) {
        geladen.zeilen = *liste;
        geladen.wieGetippt = true;
        return geladen;
    }
    if (const auto woerter = WoerterDerThemendatei(datei.zeilen, &geladen.uebrig))
        geladen.zeilen = *woerter;
    else
        geladen.zeilen = datei.zeilen.mid(1);
    return geladen;
}

Ablage ThemaAblegen(const QString& spielordner, const QString& thema,
                    const QStringList& themenzeilen, const QStringList& getippt)
{
    const QString ziel = Themendatei(spielordner, thema);
    // Checked before anything is written, so KeineDatei leaves both files untouched.
    if (!Ersetzbar(ziel))
        return Ablage::KeineDatei;
    if (!ZeilenSchreiben(ziel, themenzeilen))
        return Ablage::Gescheitert;
    const QString liste = Wortlistendatei(spielordner, thema);
    if (!OrdnerAnlegen(Wortlistenverzeichnis(spielordner)) || !Ersetzbar(liste) ||
        !WortlisteSchreiben(liste, getippt)) {
        // An old list would not make the new topic: it would never be shown again anyway.
        Entfernen(liste);
        return Ablage::OhneWortliste;
    }
    return Ablage::Gespeichert;
}

bool ThemaEntfernen(const QString& spielordner, const QString& thema)
{
    if (!Entfernen(Themendatei(spielordner, thema)))
        return false;
    const QString liste = Wortlistendatei(spielordner, thema);
    if (GibtEintrag(liste))
        Entfernen(liste);
    return true;
}

bool ThemaUmbenennen(const QString& spielordner, const QString& von, const QString& nach)
{
    if (!Umbenennen(Themendatei(spielordner, von), Themendatei(spielordner, nach)))
        return false;
    const auto mitnehmen = [](const QString& alt, const QString& neu) {
        if (GibtEintrag(alt))
            Umbenennen(alt, neu);
    };
    mitnehmen(Wortlistendatei(spielordner, von), Wortlistendatei(spielordner, nach));
    mitnehmen(Highscoredatei(spielordner, von), Highscoredatei(spielordner, nach));
    return true;
}

bool WortlisteSchreiben(const QString& pfad, const QStringList& zeilen)
{
    QStringList inhalt = zeilen;
    // Trailing lines that are empty or only spaces are dropped. The single writes are not checked;
    // the result is what schliessen reports.
    while (!inhalt.isEmpty() && inhalt.back().trimmed().isEmpty())
        inhalt.removeLast();
    Schreibdatei datei(pfad);
    if (!datei.offen())
        return false;
    for (const QString& zeile : inhalt)
        datei.schreiben(zeile.toUtf8() + "\r\n");
    return datei.schliessen();
}
