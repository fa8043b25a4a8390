/*
 * Reads and writes a player's accessibility settings in an INI file under the account's
 * configuration folder. Reading keeps each default for an absent file or key, and any value
 * outside the offered set falls back to its default. Writing stores all three keys and reports
 * whether QSettings saw no error.
 */
#include "barrierefreiheit.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Returns wert only if it is one of werte, else vorgabe: a stored zeitlimit of 300 reads as 121.
int Erlaubt(int wert, std::initializer_list<int> werte, int vorgabe)
{
    for (const int w : werte)
        if (w == wert)
            return wert;
    return vorgabe;
}

} // namespace

QString BarrierefreiheitDatei()
{
    // Read at every call, not cached as Qt's own paths are: the folder is the account's.
    QString ordner = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative value falls back to ~/.config under the home folder.
    if (ordner.isEmpty() || !QDir::isAbsolutePath(ordner))
        ordner = QDir::homePath() + QStringLiteral("/.config");
    return ordner + QStringLiteral("/lexivor/barrierefreiheit.conf");
}

Barrierefreiheit BarrierefreiheitLesen()
{
    const QString datei = BarrierefreiheitDatei();
    Barrierefreiheit b;
    // Most players have no file; they pay no parsing at the start.
    if (!QFileInfo::exists(datei))
        return b;
    const QSettings s(datei, QSettings::IniFormat);
    b.zeitlimit = Erlaubt(s.value(QStringLiteral("zeitlimit"), b.zeitlimit).toInt(), {121, 242, 0},
                          b.zeitlimit);
    b.tastatur = s.value(QStringLiteral("tastatur"), b.tastatur).toBool();
    b.groesse =
        Erlaubt(s.value(QStringLiteral("groesse"), b.groesse).toInt(), {100, 150, 200}, b.groesse);
    return b;
}

bool BarrierefreiheitSchreiben(const Barrierefreiheit& einstellungen)
{
    QSettings s(BarrierefreiheitDatei(), QSettings::IniFormat);
    s.setValue(QStringLiteral("zeitlimit"), einstellungen.zeitlimit);
    s.setValue(QStringLiteral("tastatur"), einstellungen.tastatur);
    s.setValue(QStringLiteral("groesse"), einstellungen.groesse);
    // sync writes at once, so the status checked next reflects this write.
    s.sync();
    return s.status() == QSettings::NoError;
}
