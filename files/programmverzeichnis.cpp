#include "programmverzeichnis.h"

#include "pfade.h"
#include "schreibrechte.h"
#include "textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

// Why nothing can be made at the path: what lies in the way, a missing right, a full or
// write-protected disk. Empty when none of these shows.
QString Ursache(const QString& pfad)
{
    QFileInfo info(pfad);
    while (!info.exists() && !info.isRoot() && info.path() != info.filePath())
        info.setFile(info.path());
    if (!info.exists())
        return {};
    if (!info.isDir())
        return QStringLiteral("An der Stelle des Ordners \"%1\" liegt eine Datei.")
            .arg(info.filePath());
    const QStorageInfo platte(info.filePath());
    if (platte.isReadOnly())
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    if (!info.isWritable())
        return QStringLiteral("Es fehlt das Recht, in \"%1\" zu schreiben.").arg(info.filePath());
    if (platte.isValid() && platte.bytesAvailable() < 64 * 1024)
        return QStringLiteral("Der Datenträger ist voll.");
    return {};
}

QString MitUrsache(const QString& text, const QString& pfad)
{
    const QString ursache = Ursache(pfad);
    return ursache.isEmpty() ? text : text + u'\n' + ursache;
}

// A copy that is whole or not there at all: a copy broken off would otherwise count as
// existing and never be made again. It is the player's own file afterwards, writable.
bool Kopieren(const QString& quelle, const QString& ziel)
{
    QFile lesen(quelle);
    if (!lesen.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inhalt = lesen.readAll();
    if (lesen.error() != QFileDevice::NoError)
        return false;
    Schreibdatei schreiben(ziel);
    schreiben.schreiben(inhalt);
    return schreiben.schliessen();
}

} // namespace

QString DatenErgaenzen(const QString& quelle, const QString& ziel)
{
    const QString zielThemen = VorhandenerThemenordner(ziel);
    const QString themenname =
        zielThemen.isEmpty() ? QStringLiteral("Dat") : QFileInfo(zielThemen).fileName();
    QDirIterator dateien(quelle, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        const QString datei = dateien.next();
        QString relativ = QDir(quelle).relativeFilePath(datei);
        if (relativ.startsWith(QLatin1String("Dat/"), Qt::CaseInsensitive))
            relativ = themenname + relativ.mid(3);
        const QString ziel_datei = ziel + u'/' + relativ;
        if (GibtEintrag(ziel_datei))
            continue;
        const QString ordner = QFileInfo(ziel_datei).path();
        if (!OrdnerAnlegen(ordner))
            return MitUrsache(
                QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ordner),
                ordner);
        if (!Kopieren(datei, ziel_datei))
            return MitUrsache(
                QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(ziel_datei),
                ordner);
    }
    return {};
}

namespace {

// Fills the game folder with the shipped files it lacks, from the first source that holds
// topics. A folder filled before still plays without any; one without topics cannot.
Programmort Gefuellt(const QString& ordner, const QStringList& quellen)
{
    Programmort ort{ordner, true, {}};
    QString quelle;
    for (const QString& kandidat : quellen)
        if (!VorhandenerThemenordner(kandidat).isEmpty() &&
            QFileInfo(kandidat).canonicalFilePath() != QFileInfo(ordner).canonicalFilePath()) {
            quelle = kandidat;
            break;
        }
    if (quelle.isEmpty()) {
        if (VorhandenerThemenordner(ordner).isEmpty())
            ort.fehler = QStringLiteral("Die mitgelieferten Themen des Spiels fehlen.\n"
                                        "Bitte installieren Sie das Spiel neu.");
        return ort;
    }
    const QString fehler = DatenErgaenzen(quelle, ordner);
    if (!fehler.isEmpty())
        ort.fehler = QStringLiteral("Der Ordner für die Dateien des Spiels kann nicht gefüllt "
                                    "werden:\n%1\n%2")
                         .arg(ordner, fehler);
    return ort;
}

} // namespace

Programmort ProgrammortWaehlen(const QString& programmordner, const QString& benutzerordner,
                               const QStringList& mitgeliefert, const QString& gemeinsam)
{
    const bool programmordnerMitThemen = !VorhandenerThemenordner(programmordner).isEmpty();
    if (programmordnerMitThemen && QFileInfo(programmordner).isWritable())
        return {programmordner, false, {}};
    // A program folder the player cannot write (on a read-only medium, or put under /opt by
    // an administrator) is the shipped data, read and never written.
    QStringList quellen = mitgeliefert;
    if (programmordnerMitThemen)
        quellen.prepend(programmordner);

    // The folder of the group only exists where the administrator has made it, and only its
    // members may write in it.
    const QFileInfo geteilt(gemeinsam);
    if (!gemeinsam.isEmpty() && geteilt.isDir() && geteilt.isWritable())
        return Gefuellt(gemeinsam, quellen);

    if (benutzerordner.isEmpty()) {
        Programmort ort{benutzerordner, true, {}};
        ort.fehler = QStringLiteral("Es gibt keinen persönlichen Ordner, in dem das Spiel seine "
                                    "Dateien ablegen kann.");
        return ort;
    }
    if (!QDir().mkpath(benutzerordner) || !QFileInfo(benutzerordner).isDir()) {
        Programmort ort{benutzerordner, true, {}};
        ort.fehler = MitUrsache(
            QStringLiteral("Der Ordner für die Dateien des Spiels kann nicht angelegt werden:\n%1")
                .arg(benutzerordner),
            benutzerordner);
        return ort;
    }
    return Gefuellt(benutzerordner, quellen);
}

Programmort SystemProgrammort()
{
    const QString programmordner = QCoreApplication::applicationDirPath();
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Installed data lies beside the executable's folder, so that an installation under
    // any prefix finds its own; the XDG data folders are asked after it.
    QStringList mitgeliefert{QDir(programmordner).filePath(QStringLiteral(LEXIVOR_DATEN_RELATIV))};
    mitgeliefert +=
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("lexivor"),
                                  QStandardPaths::LocateDirectory);
    return ProgrammortWaehlen(
        programmordner, daten.isEmpty() ? QString() : daten + "/lexivor", mitgeliefert,
        QDir(programmordner).filePath(QStringLiteral(LEXIVOR_GEMEINSAM_RELATIV)));
}
