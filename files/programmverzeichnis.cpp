#include "programmverzeichnis.h"

#include "dienste.h"
#include "pfade.h"
#include "schreibrechte.h"
#include "textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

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
bool Kopieren(const QByteArray& inhalt, const QString& ziel)
{
    Schreibdatei schreiben(ziel);
    schreiben.schreiben(inhalt);
    return schreiben.schliessen();
}

// Nothing the game ships lies deeper; a deeper tree is no data of the game's.
constexpr int Tiefste = 8;

// The files below the folder, by their paths relative to it: regular files and links that may
// be followed, every folder walked from the one held open above it, never through a link.
void DateienSammeln(const QString& quelle, const QString& relativ, int tiefe, QStringList& dateien)
{
    const Deskriptor ordner = OrdnerOeffnen(relativ.isEmpty() ? quelle : quelle + u'/' + relativ);
    const Verzeichnis eintraege = EintraegeLesen(ordner.fd());
    if (!eintraege)
        return;
    while (const dirent* e = ::readdir(eintraege.get())) {
        const QByteArray roh(e->d_name);
        if (roh == "." || roh == "..")
            continue;
        const QString name = QFile::decodeName(roh);
        const QString pfad = relativ.isEmpty() ? name : relativ + u'/' + name;
        struct stat info {};
        if (::fstatat(ordner.fd(), e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            if (tiefe < Tiefste)
                DateienSammeln(quelle, pfad, tiefe + 1, dateien);
        } else if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) {
            dateien.append(pfad);
        }
    }
}

} // namespace

QString DatenErgaenzen(const QString& quelle, const QString& ziel)
{
    const QString zielThemen = VorhandenerThemenordner(ziel);
    const QString themenname =
        zielThemen.isEmpty() ? QStringLiteral("Dat") : QFileInfo(zielThemen).fileName();
    QStringList dateien;
    DateienSammeln(quelle, {}, 0, dateien);
    QString fehler;
    for (QString relativ : std::as_const(dateien)) {
        const QString datei = quelle + u'/' + relativ;
        if (relativ.startsWith(QLatin1String("Dat/"), Qt::CaseInsensitive))
            relativ = themenname + relativ.mid(3);
        const QString ziel_datei = ziel + u'/' + relativ;
        if (GibtEintrag(ziel_datei))
            continue;
        // What cannot be read (a pipe, a link not to follow, a file of someone else's that is
        // locked away) is no shipped file: it is passed over, and the game starts all the same.
        QByteArray inhalt;
        if (InhaltLesen(datei, inhalt) != Lesedatei::Zustand::Offen)
            continue;
        // Whatever cannot be made is told, the first thing only; the rest is made as far as
        // it can be.
        const QString ordner = QFileInfo(ziel_datei).path();
        if (!OrdnerAnlegen(ordner)) {
            if (fehler.isEmpty())
                fehler = MitUrsache(
                    QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ordner),
                    ordner);
        } else if (!Kopieren(inhalt, ziel_datei) && fehler.isEmpty()) {
            fehler = MitUrsache(
                QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(ziel_datei),
                ordner);
        }
    }
    return fehler;
}

namespace {

// Fills the game folder with the shipped files it lacks, from the first source that holds
// topics. A folder filled before still plays without any; one without topics cannot. A shared
// folder that cannot be filled whole is used all the same: what a member of the group did
// to it never keeps the others from playing.
Programmort Gefuellt(const QString& ordner, const QStringList& quellen, bool geteilt = false)
{
    Programmort ort{ordner, true, {}, {}};
    QString quelle;
    for (const QString& kandidat : quellen)
        if (!VorhandenerThemenordner(kandidat).isEmpty() &&
            QFileInfo(kandidat).canonicalFilePath() != QFileInfo(ordner).canonicalFilePath()) {
            quelle = kandidat;
            break;
        }
    if (quelle.isEmpty()) {
        if (VorhandenerThemenordner(ordner).isEmpty() && !geteilt)
            ort.fehler = QStringLiteral("Die mitgelieferten Themen des Spiels fehlen.\n"
                                        "Bitte installieren Sie das Spiel neu.");
        return ort;
    }
    const QString fehler = DatenErgaenzen(quelle, ordner);
    if (!fehler.isEmpty())
        (geteilt ? ort.hinweis : ort.fehler) =
            QStringLiteral("Der Ordner für die Dateien des Spiels kann nicht gefüllt "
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
        return {programmordner, false, {}, {}};
    // A program folder the player cannot write (on a read-only medium, or put under /opt by
    // an administrator) is the shipped data, read and never written.
    QStringList quellen = mitgeliefert;
    if (programmordnerMitThemen)
        quellen.prepend(programmordner);

    // The folder of the group only exists where the administrator has made it, and only its
    // members may write in it.
    const QFileInfo geteilt(gemeinsam);
    if (!gemeinsam.isEmpty() && geteilt.isDir() && geteilt.isWritable())
        return Gefuellt(gemeinsam, quellen, true);

    if (benutzerordner.isEmpty()) {
        Programmort ort{benutzerordner, true, {}, {}};
        ort.fehler = QStringLiteral("Es gibt keinen persönlichen Ordner, in dem das Spiel seine "
                                    "Dateien ablegen kann.");
        return ort;
    }
    if (!QDir().mkpath(benutzerordner) || !QFileInfo(benutzerordner).isDir()) {
        Programmort ort{benutzerordner, true, {}, {}};
        ort.fehler = MitUrsache(
            QStringLiteral("Der Ordner für die Dateien des Spiels kann nicht angelegt werden:\n%1")
                .arg(benutzerordner),
            benutzerordner);
        return ort;
    }
    return Gefuellt(benutzerordner, quellen);
}

QString GemeinsamerOrdner(const QString& programmordner)
{
    const QString benannt = qEnvironmentVariable("LEXIVOR_GEMEINSAMER_ORDNER");
    if (!benannt.isEmpty())
        return QDir::cleanPath(QDir(programmordner).absoluteFilePath(benannt));
    return QDir::cleanPath(
        QDir(programmordner).filePath(QStringLiteral(LEXIVOR_GEMEINSAM_RELATIV)));
}

Programmort SystemProgrammort()
{
    const QString programmordner = QCoreApplication::applicationDirPath();
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Installed data lies beside the executable's folder, so that an installation under
    // any prefix finds its own; the XDG data folders are asked after it.
    QStringList mitgeliefert{
        QDir::cleanPath(QDir(programmordner).filePath(QStringLiteral(LEXIVOR_DATEN_RELATIV)))};
    mitgeliefert +=
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("lexivor"),
                                  QStandardPaths::LocateDirectory);
    return ProgrammortWaehlen(programmordner, daten.isEmpty() ? QString() : daten + "/lexivor",
                              mitgeliefert, GemeinsamerOrdner(programmordner));
}

bool FuerAndereBeschreibbar(const QString& ordner)
{
    // Up to the root: whoever may rename a folder above can put another in its place.
    for (QString pfad = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());;
         pfad = QFileInfo(pfad).path()) {
        struct stat info {};
        if (::stat(QFile::encodeName(pfad).constData(), &info) == 0) {
            // In a sticky folder, such as /tmp, only the owner may rename what is his.
            const bool klebrig = (info.st_mode & S_ISVTX) != 0 && pfad != ordner;
            if (!klebrig && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
                return true;
        }
        if (pfad == u'/' || pfad.isEmpty())
            return false;
    }
}

QString Programmordnerwarnung(const QString& programmordner)
{
    if (!FuerAndereBeschreibbar(programmordner))
        return {};
    return QStringLiteral("Den Ordner des Spiels \"%1\" dürfen auch andere Konten ändern. Wer "
                          "dort schreiben darf, kann das Spiel selbst austauschen und so unter "
                          "dem Namen jedes Spielers Programme ausführen.\nBitte lassen Sie nur "
                          "den Besitzer und root in diesem Ordner schreiben. Zum gemeinsamen "
                          "Spielen ist der Ordner \"%2\" da.")
        .arg(programmordner, GemeinsamerOrdner(programmordner));
}

QString Themenordnermeldung(const QString& spielordner)
{
    const QString themen = Themenverzeichnis(spielordner);
    const QString problem = Ordnerproblem(themen);
    if (problem.isEmpty())
        return {};
    return problem + QStringLiteral("\nDas Spiel zeigt nur die Themen, die es lesen kann.");
}

QString Highscoreordnermeldung(const QString& spielordner, bool anlegen)
{
    const QString high = Highscoreverzeichnis(spielordner);
    const Ordnerzustand zustand = OrdnerzustandVon(high);
    // A missing folder is made with the first table.
    if (zustand == Ordnerzustand::Da ||
        (zustand == Ordnerzustand::Fehlt && (!anlegen || OrdnerAnlegen(high))))
        return {};
    return Ordnerproblem(high) + QStringLiteral("\nDas Spiel läuft ohne Highscorelisten weiter.");
}

void SpielordnerPruefen(const Programmort& ort, Dateiprobleme& probleme)
{
    const QString themen = Themenordnermeldung(ort.verzeichnis);
    const QString high = Highscoreordnermeldung(ort.verzeichnis, false);
    if (!themen.isEmpty())
        probleme.melden(Themenverzeichnis(ort.verzeichnis), themen);
    if (!high.isEmpty())
        probleme.melden(Highscoreverzeichnis(ort.verzeichnis), high);
    // What went wrong while filling the folder is told only when the folders do not say it.
    if (themen.isEmpty() && high.isEmpty() && !ort.hinweis.isEmpty())
        probleme.melden(ort.verzeichnis, ort.hinweis);
}
