/*
 * Checks how the game folder is chosen at start. A program folder with topics is used as it is;
 * otherwise a shared folder or the player's own folder is filled from shipped data without
 * replacing anything already there, and failures come back as one message in fehler. Tests that
 * depend on write permission run their check through AlsGewoehnlicherNutzer, because root may
 * write anywhere, and they return a bool instead of using EXPECT inside. Further checks cover the
 * warning about a program folder that others may change and the name of the shared folder.
 */
#include "files/programmverzeichnis.h"
#include "konten.h"
#include "programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The shipped data of a release: two topics, the template, a name.
struct Lieferung {
    // Each Lieferung is a fresh folder holding two topics, the high-score template and wort.dat,
    // and is passed to ProgrammortWaehlen as the place to copy from.
    Lieferung()
    {
        daten.thema("Tiere", {"hund"});
        daten.thema("Länder", {"chile"});
        daten.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "});
        daten.zeilen("wort.dat", {"Spieler "});
    }
    Programmordner daten;
};

// Runs `pruefung` as an ordinary user: root may write into any folder, read-only or not.
bool AlsGewoehnlicherNutzer(const std::function<bool()>& pruefung)
{
    // When not running as root, write permissions already apply, so the check runs in this
    // process.
    if (::geteuid() != 0)
        return pruefung();
    // As root the check runs in a forked child, so the drop of rights below never reaches the test
    // process; anything the child writes stays on disk for the parent to check afterwards.
    const pid_t kind = ::fork();
    if (kind == 0) {
        // The group is set first, because after setuid the child could no longer change it; a
        // failed drop exits with 2, which the parent counts as a failed check.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(pruefung() ? 0 : 1);
    }
    // True only for a normal exit with 0: a child killed by a signal, or one ending with 1 or 2,
    // fails the check.
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Programmort, OrdnerMitThemenIstDasProgrammverzeichnis)
{
    for (const char* themen : {"Dat", "dat"}) {
        Programmordner programm;
        Programmordner benutzer;
        programm.thema("Tiere", {"hund"});
        if (QString(themen) != "Dat")
            QDir(programm.pfad()).rename("Dat", themen);
        // The empty list means there is no shipped data to copy from; a program folder with topics
        // needs none.
        const Programmort ort = ProgrammortWaehlen(programm.pfad(), benutzer.pfad("lexivor"), {});
        EXPECT_EQ(ort.verzeichnis, programm.pfad()) << themen;
        EXPECT_FALSE(ort.installiert);
        EXPECT_TRUE(ort.fehler.isEmpty());
        EXPECT_FALSE(benutzer.gibt("lexivor")) << "the player's folder is not touched";
    }
}

TEST(Programmort, OhneThemenWirdDerOrdnerDesSpielersGefuellt)
{
    Lieferung lieferung;
    Programmordner programm; // like /usr/games: the executable alone
    Programmordner benutzer;
    // The first candidate does not exist, so the second must be the one copied from.
    const Programmort ort = ProgrammortWaehlen(programm.pfad(), benutzer.pfad("lexivor"),
                                               {programm.pfad("fehlt"), lieferung.daten.pfad()});
    EXPECT_TRUE(ort.installiert);
    EXPECT_TRUE(ort.fehler.isEmpty()) << ort.fehler.toStdString();
    EXPECT_EQ(ort.verzeichnis, benutzer.pfad("lexivor"));
    for (const char* datei : {"Dat/Tiere", "Dat/Länder", "high/default", "wort.dat"})
        EXPECT_EQ(benutzer.lesen(QStringLiteral("lexivor/") + datei), lieferung.daten.lesen(datei))
            << datei;
    EXPECT_TRUE(QFileInfo(benutzer.pfad("lexivor/wort.dat")).isWritable());
}

TEST(Programmort, SchreibgeschuetzterProgrammordnerNimmtDenOrdnerDesSpielers)
{
    Lieferung lieferung;
    Programmordner programm;
    Programmordner benutzer;
    programm.thema("Tiere", {"hund"});
    // read-only for everyone; the ordinary user may read the shipped data and write only
    // into the player's folder
    QFile::setPermissions(programm.pfad(), QFile::Permissions(0x5555));
    QFile::setPermissions(benutzer.pfad(), QFile::Permissions(0x7777));
    QFile::setPermissions(lieferung.daten.pfad(), QFile::Permissions(0x5555));
    const QString ziel = benutzer.pfad("lexivor");
    // The ordinary user can write only below the player's folder, so a pass shows that the copy
    // went there.
    EXPECT_TRUE(AlsGewoehnlicherNutzer([&] {
        const Programmort ort = ProgrammortWaehlen(programm.pfad(), ziel, {lieferung.daten.pfad()});
        return ort.installiert && ort.verzeichnis == ziel && ort.fehler.isEmpty() &&
               QFileInfo::exists(ziel + "/Dat/Tiere");
    }));
    // Gives the owner back write access once the check is over.
    QFile::setPermissions(programm.pfad(), QFile::Permissions(0x7700));
}

TEST(Programmort, VorhandenesWirdNieErsetztFehlendesErgaenzt)
{
    Lieferung lieferung;
    Programmordner benutzer;
    // a player's folder from an earlier release, its topic folder written "dat"
    benutzer.zeilen("lexivor/dat/Tiere", {"2", "katze", "maus"});
    benutzer.zeilen("lexivor/wort.dat", {"Erika   "});
    benutzer.zeilen("lexivor/option.dat", {"11000"});
    benutzer.zeilen("lexivor/high/Tiere", {"900*Erika   ", "0*x", "0*y"});
    // A link that points to nothing sits at high/default; it must stay a link and must not be
    // replaced by the template.
    QFile::link(benutzer.pfad("nirgends"), benutzer.pfad("lexivor/high/default"));
    const QByteArray vorher = benutzer.lesen("lexivor/dat/Tiere");

    // The program folder is never created, so only the player's folder is considered.
    const Programmort ort = ProgrammortWaehlen(benutzer.pfad("programm"), benutzer.pfad("lexivor"),
                                               {lieferung.daten.pfad()});
    EXPECT_TRUE(ort.fehler.isEmpty()) << ort.fehler.toStdString();
    EXPECT_EQ(benutzer.lesen("lexivor/dat/Tiere"), vorher);
    EXPECT_EQ(benutzer.lesen("lexivor/wort.dat"), "Erika   \r\n");
    EXPECT_EQ(benutzer.lesen("lexivor/option.dat"), "11000\r\n");
    EXPECT_EQ(benutzer.lesen("lexivor/high/Tiere"), "900*Erika   \r\n0*x\r\n0*y\r\n");
    EXPECT_TRUE(QFileInfo(benutzer.pfad("lexivor/high/default")).isSymLink()) << "a link stays";
    EXPECT_EQ(benutzer.lesen("lexivor/dat/Länder"), lieferung.daten.lesen("Dat/Länder"))
        << "a newly shipped topic appears";
    // The new topic goes into the existing "dat" folder, which is found without regard to case,
    // rather than into a new "Dat".
    EXPECT_FALSE(QFileInfo::exists(benutzer.pfad("lexivor/Dat"))) << "no twin topic folder";
}

// The lambda may create files in the player's temporary folder before it returns the path; an
// empty path stands for a player without a home folder.
struct Fehlerfall {
    const char* name;
    std::function<QString(const Programmordner&)> ordner; // the player's folder
    const char* meldungsteil;
    friend void PrintTo(const Fehlerfall& fall, std::ostream* os) { *os << fall.name; }
};

class Unbrauchbar : public ::testing::TestWithParam<Fehlerfall> {};

// One message that names the folder and says why; the program ends with it.
TEST_P(Unbrauchbar, GibtEineMeldungMitOrdnerUndGrund)
{
    Lieferung lieferung;
    Programmordner benutzer;
    benutzer.schreiben("datei", "keine Ordner hier");
    const QString ordner = GetParam().ordner(benutzer);
    const Programmort ort =
        ProgrammortWaehlen(benutzer.pfad("programm"), ordner, {lieferung.daten.pfad()});
    // A failure still leaves installiert set, so only fehler tells the two apart.
    EXPECT_TRUE(ort.installiert);
    EXPECT_TRUE(ort.fehler.contains(QString::fromUtf8(GetParam().meldungsteil)))
        << ort.fehler.toStdString();
    // An empty folder has no path to name, so only the reason is checked.
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(ort.fehler.contains(ordner)) << ort.fehler.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programmort, Unbrauchbar,
    ::testing::Values(Fehlerfall{"keinZuhause", [](const Programmordner&) { return QString(); },
                                 "keinen persönlichen Ordner"},
                      Fehlerfall{"dateiStattOrdner",
                                 [](const Programmordner& b) { return b.pfad("datei/lexivor"); },
                                 "liegt eine Datei"},
                      Fehlerfall{"dateiStattThemenordner",
                                 [](const Programmordner& b) {
                                     // A plain file where the topic folder belongs, so no topic
                                     // can be written below it.
                                     b.schreiben("lexivor/Dat",
                                                 "eine Datei, wo der Themenordner hingehört");
                                     return b.pfad("lexivor");
                                 },
                                 "liegt eine Datei"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Programmort, VollerDatentraegerWirdGemeldet)
{
    Lieferung lieferung;
    Programmordner benutzer;
    Programmort ort;
    {
        // While sperre exists writes fail, as they would on a full disk.
        Schreibsperre sperre;
        ort = ProgrammortWaehlen(benutzer.pfad("programm"), benutzer.pfad("lexivor"),
                                 {lieferung.daten.pfad()});
    }
    EXPECT_TRUE(ort.fehler.contains(benutzer.pfad("lexivor"))) << ort.fehler.toStdString();
    EXPECT_TRUE(ort.fehler.contains("kann nicht angelegt werden")) << ort.fehler.toStdString();
    // nothing half-written stays behind to pass for a whole file next time
    for (const char* datei : {"Dat/Tiere", "Dat/Länder", "high/default", "wort.dat"})
        EXPECT_FALSE(benutzer.gibt(QStringLiteral("lexivor/") + datei)) << datei;
}

TEST(Programmort, OhneMitgelieferteDatenSpieltEinGefuellterOrdnerWeiter)
{
    Programmordner benutzer;
    // Without shipped data an empty player's folder cannot be filled, and the message names the
    // shipped topics; once a topic exists there, the same call starts without a message.
    Programmort ort = ProgrammortWaehlen(benutzer.pfad("programm"), benutzer.pfad("lexivor"), {});
    EXPECT_TRUE(ort.fehler.contains("mitgelieferten Themen")) << ort.fehler.toStdString();
    benutzer.zeilen("lexivor/Dat/Tiere", {"1", "hund"});
    ort = ProgrammortWaehlen(benutzer.pfad("programm"), benutzer.pfad("lexivor"), {});
    EXPECT_TRUE(ort.fehler.isEmpty()) << ort.fehler.toStdString();
}

} // namespace

// The order of the game folders: a writable program folder with topics, then the shared
// folder where the player may write in it, then the player's own.
TEST(Programmort, GeteilterOrdnerKommtVorDemDesSpielers)
{
    Lieferung lieferung;
    Programmordner ort;
    QFile::setPermissions(lieferung.daten.pfad(), QFile::Permissions(0x5555));
    QDir().mkpath(ort.pfad("geteilt"));
    QDir().mkpath(ort.pfad("nurlesbar"));
    QFile::setPermissions(ort.pfad("nurlesbar"), QFile::Permissions(0x5555));
    FuerAlleBegehbar(QFile::encodeName(ort.pfad()).constData());
    QFile::setPermissions(ort.pfad("geteilt"), QFile::Permissions(0x7777));
    const QString eigener = ort.pfad("eigener/lexivor");
    QDir().mkpath(ort.pfad("eigener"));
    QFile::setPermissions(ort.pfad("eigener"), QFile::Permissions(0x7777));

    EXPECT_TRUE(AlsGewoehnlicherNutzer([&] {
        // The fourth argument names the shared folder. It is chosen only when it exists and the
        // ordinary user may write there, and it is then filled like the player's folder.
        const Programmort geteilt = ProgrammortWaehlen(
            ort.pfad("programm"), eigener, {lieferung.daten.pfad()}, ort.pfad("geteilt"));
        const Programmort nichtBeschreibbar = ProgrammortWaehlen(
            ort.pfad("programm"), eigener, {lieferung.daten.pfad()}, ort.pfad("nurlesbar"));
        // A missing shared folder falls back to the player's own folder, which is then filled.
        const Programmort fehlt = ProgrammortWaehlen(ort.pfad("programm"), eigener,
                                                     {lieferung.daten.pfad()}, ort.pfad("fehlt"));
        return geteilt.verzeichnis == ort.pfad("geteilt") && geteilt.fehler.isEmpty() &&
               QFileInfo::exists(ort.pfad("geteilt/Dat/Tiere")) &&
               QFileInfo::exists(ort.pfad("geteilt/high/default")) &&
               nichtBeschreibbar.verzeichnis == eigener && fehlt.verzeichnis == eigener &&
               QFileInfo::exists(eigener + "/Dat/Tiere");
    }));
    // Gives the owner back write access to the read-only folder once the check is over.
    QFile::setPermissions(ort.pfad("nurlesbar"), QFile::Permissions(0x7700));
}

// A program folder with topics that cannot be written is the shipped data: read, not written.
TEST(Programmort, SchreibgeschuetzterProgrammordnerIstDieLieferung)
{
    Programmordner programm;
    Programmordner benutzer;
    programm.thema("Tiere", {"hund"});
    programm.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "});
    QFile::setPermissions(programm.pfad(), QFile::Permissions(0x5555));
    QFile::setPermissions(benutzer.pfad(), QFile::Permissions(0x7777));
    const QString ziel = benutzer.pfad("lexivor");
    EXPECT_TRUE(AlsGewoehnlicherNutzer([&] {
        // There is no shipped-data list, so the read-only program folder itself is what gets
        // copied.
        const Programmort ort = ProgrammortWaehlen(programm.pfad(), ziel, {});
        return ort.verzeichnis == ziel && ort.fehler.isEmpty();
    }));
    // Read after the child has ended, since its copies stay on disk.
    EXPECT_EQ(benutzer.lesen("lexivor/Dat/Tiere"), programm.lesen("Dat/Tiere"));
    EXPECT_EQ(benutzer.lesen("lexivor/high/default"), programm.lesen("high/default"));
    QFile::setPermissions(programm.pfad(), QFile::Permissions(0x7700));
}

// A pipe or a link that a member of the group put into a shared program folder does not stop
// the start of an account outside the group, which fills its own folder from there.
TEST(Programmort, PipeImGeteiltenProgrammordnerHaeltDenStartNichtAuf)
{
    Programmordner programm;
    Programmordner benutzer;
    programm.thema("Tiere", {"hund"});
    programm.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "});
    // mkfifo creates named pipes; opening one for reading waits for a writer, so copying it would
    // hang the start.
    ASSERT_EQ(::mkfifo(QFile::encodeName(programm.pfad("high/Falle")).constData(), 0666), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(programm.pfad("Dat/Rohr")).constData(), 0666), 0);
    QFile::setPermissions(programm.pfad(), QFile::Permissions(0x5555));
    QFile::setPermissions(benutzer.pfad(), QFile::Permissions(0x7777));
    const QString ziel = benutzer.pfad("lexivor");
    // The alarm set inside ends the process after 20 seconds by default, so a wait on a pipe
    // cannot hang the run.
    EXPECT_TRUE(AlsGewoehnlicherNutzer([&] {
        // a start that waits on the pipe ends here
        ::alarm(20);
        const Programmort ort = ProgrammortWaehlen(programm.pfad(), ziel, {});
        return ort.verzeichnis == ziel && ort.fehler.isEmpty();
    }));
    EXPECT_EQ(benutzer.lesen("lexivor/Dat/Tiere"), programm.lesen("Dat/Tiere"));
    // The pipes are skipped, while the ordinary topic file is copied.
    EXPECT_FALSE(benutzer.gibt("lexivor/high/Falle"));
    EXPECT_FALSE(benutzer.gibt("lexivor/Dat/Rohr"));
    QFile::setPermissions(programm.pfad(), QFile::Permissions(0x7700));
}

// Whoever may change the folder that holds the program may put another program in its place:
// the start warns of such a folder and names the shared folder as the way to share.
TEST(Programmort, WarnungVorEinemOrdnerDenAndereAendernDuerfen)
{
    Programmordner ort;
    QDir().mkpath(ort.pfad("oben/programm"));
    // programm and oben are the modes of the program folder and of the folder above it; warnung
    // says whether a warning is expected.
    struct Fall {
        const char* name;
        mode_t programm;
        mode_t oben;
        bool warnung;
    };
    // Group or other write on the program folder warns, and so does group write on the folder
    // above even with setgid. A folder above that is writable by all but carries the sticky bit
    // does not warn, since there only owners may rename or remove what lies in it.
    for (const Fall& fall : {Fall{"eigener", 0755, 0755, false}, Fall{"gruppe", 0775, 0755, true},
                             Fall{"alle", 0757, 0755, true}, Fall{"obenGruppe", 0755, 02775, true},
                             Fall{"obenKlebrig", 0755, 01777, false}}) {
        ::chmod(QFile::encodeName(ort.pfad("oben")).constData(), fall.oben);
        ::chmod(QFile::encodeName(ort.pfad("oben/programm")).constData(), fall.programm);
        // The modes from the round before are overwritten each time, so each case sees only its
        // own.
        const QString warnung = Programmordnerwarnung(ort.pfad("oben/programm"));
        EXPECT_EQ(!warnung.isEmpty(), fall.warnung) << fall.name;
        if (fall.warnung) {
            EXPECT_TRUE(warnung.contains(ort.pfad("oben/programm"))) << warnung.toStdString();
            EXPECT_TRUE(warnung.contains("gemeinsamen Spielen")) << warnung.toStdString();
        }
    }
    // The build's own program folder is no such folder.
    EXPECT_TRUE(Programmordnerwarnung(LEXIVOR_PROGRAMMORDNER).isEmpty());
}

// The shared folder is named without ".." in messages, and an administrator may name another.
TEST(Programmort, GemeinsamerOrdnerOhneUmwege)
{
    // Unset first, so the default shared folder is derived from the given program folder.
    qunsetenv("LEXIVOR_GEMEINSAMER_ORDNER");
    const QString eigener = GemeinsamerOrdner("/usr/games");
    EXPECT_FALSE(eigener.contains("..")) << eigener.toStdString();
    EXPECT_TRUE(eigener.endsWith("/var/games/lexivor")) << eigener.toStdString();
    // A set variable overrides the default, and its ".." is resolved before the path is returned.
    qputenv("LEXIVOR_GEMEINSAMER_ORDNER", "/srv/klasse/../lexivor");
    EXPECT_EQ(GemeinsamerOrdner("/usr/games"), "/srv/lexivor");
    // Unset again, so later tests see the default.
    qunsetenv("LEXIVOR_GEMEINSAMER_ORDNER");
}
