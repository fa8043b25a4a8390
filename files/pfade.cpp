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

QString Themenverzeichnis(const QString& programmverzeichnis)
{
    const QString regulaer = programmverzeichnis + "/Dat";
    if (QFileInfo(regulaer).isDir())
        return regulaer;
    const QStringList verzeichnisse =
        QDir(programmverzeichnis).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : verzeichnisse)
        if (name.compare("Dat", Qt::CaseInsensitive) == 0)
            return programmverzeichnis + u'/' + name;
    return regulaer;
}

QString Themendatei(const QString& programmverzeichnis, const QString& thema)
{
    return Themenverzeichnis(programmverzeichnis) + u'/' + thema;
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
