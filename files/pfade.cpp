#include "pfade.h"

#include <QDir>
#include <QFileInfo>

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
    if (QFileInfo(verzeichnis + "/Dat").isDir())
        return verzeichnis + "/Dat";
    const QStringList ordner =
        QDir(verzeichnis).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : ordner)
        if (name.compare("Dat", Qt::CaseInsensitive) == 0)
            return verzeichnis + u'/' + name;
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
    return Highscoredatei(programmverzeichnis, QStringLiteral("default"));
}

QString Sperrdatei(const QString& tabelle)
{
    const QFileInfo info(tabelle);
    return info.path() + "/." + info.fileName() + ".lock";
}
