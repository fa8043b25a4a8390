/*
 * Builds the game's file paths by appending fixed names to the program directory. Only the topic
 * folder is looked up on disk: VorhandenerThemenordner accepts "Dat" in any letter case, and
 * Themenverzeichnis falls back to "Dat" when none exists, so callers always get a path to use.
 */
#include "pfade.h"

#include "schreibrechte.h"

#include <QFile>

QString Optionsdatei(const QString& programmverzeichnis)
{
    return programmverzeichnis + "/option.dat";
}

QString Wortdatei(const QString& programmverzeichnis)
{
    return programmverzeichnis + "/wort.dat";
}

QString VorhandenerThemenordner(const QString& verzeichnis)
{
    // The exact spelling is tried first, which needs no listing of the folder.
    if (OrdnerzustandVon(verzeichnis + "/Dat") == Ordnerzustand::Da)
        return verzeichnis + "/Dat";
    // The listing goes through a descriptor held open; an empty result comes back when the folder
    // cannot be opened or read.
    const Deskriptor ordner = OrdnerOeffnen(verzeichnis);
    const Verzeichnis eintraege = EintraegeLesen(ordner.fd());
    if (!eintraege)
        return {};
    while (const dirent* e = ::readdir(eintraege.get())) {
        const QString name = QFile::decodeName(e->d_name);
        // When several spellings exist, such as "dat" and "DAT", the first in readdir order that
        // OrdnerzustandVon reports as Da wins.
        if (name.compare("Dat", Qt::CaseInsensitive) == 0 &&
            OrdnerzustandVon(verzeichnis + u'/' + name) == Ordnerzustand::Da)
            return verzeichnis + u'/' + name;
    }
    return {};
}

QString Themenverzeichnis(const QString& programmverzeichnis)
{
    const QString vorhanden = VorhandenerThemenordner(programmverzeichnis);
    return vorhanden.isEmpty() ? programmverzeichnis + "/Dat" : vorhanden;
}

QString Themendatei(const QString& programmverzeichnis, const QString& thema)
{
    return Themenverzeichnis(programmverzeichnis) + u'/' + thema;
}

QString Wortlistenverzeichnis(const QString& programmverzeichnis)
{
    return programmverzeichnis + "/Wortlisten";
}

QString Wortlistendatei(const QString& programmverzeichnis, const QString& thema)
{
    return Wortlistenverzeichnis(programmverzeichnis) + u'/' + thema;
}

QString Highscoreverzeichnis(const QString& programmverzeichnis)
{
    return programmverzeichnis + "/high";
}

QString Highscoredatei(const QString& programmverzeichnis, const QString& thema)
{
    return Highscoreverzeichnis(programmverzeichnis) + u'/' + thema;
}

QString Vorlagedatei(const QString& programmverzeichnis)
{
    // The template table is the high score file of the topic named "default".
    return Highscoredatei(programmverzeichnis, QStringLiteral("default"));
}
