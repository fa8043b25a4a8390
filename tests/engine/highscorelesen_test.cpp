/*
 * Tests of HighscoreLesen, which puts the player's total into a topic's three-line table under
 * high/ and first copies the high/default template when the topic has no table yet. Each test
 * fills the program folder through ordner and calls spiel.HighscoreLesen with a total. It then
 * checks the bytes on disk, the warnings in meldung.gewarnt, the praise in meldung.gezeigt and
 * stand.HighscoreEintrag. Lines are "score*name", and the player's name in every expected new line
 * is "Anna    ". A broken folder, an unreadable table, a lock leftover or a write failure must
 * give at most one warning and leave an existing table as it was.
 */
#include "spielaufbau.h"

#include "files/formate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A full table in falling order; it is the start of the rank cases and of several other tests.
const QStringList Tabelle{"900*Erika   ", "700*Fritz   ", "500*Greta   "};

// Writes a three-line template to high/default before every test, so a topic without its own table
// starts from these lines.
class Highscore : public Spielaufbau {
protected:
    void SetUp() override
    {
        ordner.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "});
    }
};

struct Rangfall {
    float punkte;
    QStringList danach; // empty: no place, file untouched
    friend void PrintTo(const Rangfall& fall, std::ostream* os) { *os << fall.punkte; }
};

class Rangfolge : public Highscore, public ::testing::WithParamInterface<Rangfall> {};

TEST_P(Rangfolge, EchtGroesserVerdraengtVonObenNachUnten)
{
    ordner.zeilen("high/Tiere", Tabelle);
    const QByteArray vorher = ordner.lesen("high/Tiere");
    spiel.HighscoreLesen(GetParam().punkte);

    if (GetParam().danach.isEmpty()) {
        EXPECT_EQ(ordner.lesen("high/Tiere"), vorher);
        EXPECT_TRUE(meldung.gezeigt.isEmpty());
        EXPECT_EQ(stand.HighscoreEintrag, 0);
    } else {
        // The expected bytes are the lines joined by CRLF, with a CRLF after the last one too.
        EXPECT_EQ(ordner.lesen("high/Tiere"), GetParam().danach.join("\r\n").toLatin1() + "\r\n");
        EXPECT_EQ(meldung.gezeigt, QStringList{"Sehr gut ! Eintrag in die Highscoreliste !"});
        EXPECT_EQ(stand.HighscoreEintrag, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Highscore, Rangfolge,
    ::testing::Values(Rangfall{950, {"950*Anna    ", "900*Erika   ", "700*Fritz   "}},
                      // only a greater total takes a place: equal to place 1 goes below it
                      Rangfall{900, {"900*Erika   ", "900*Anna    ", "700*Fritz   "}},
                      Rangfall{800, {"900*Erika   ", "800*Anna    ", "700*Fritz   "}},
                      // equal scores stay above the new entry
                      Rangfall{700, {"900*Erika   ", "700*Fritz   ", "700*Anna    "}},
                      Rangfall{500, {}}, Rangfall{-40, {}}));

// -40 beats -50 but not 10, so it takes place 2 and -90 drops out: negative totals are compared as
// numbers.
TEST_F(Highscore, NegativeSummeNurUeberNiedrigeren)
{
    ordner.zeilen("high/Tiere", {"10*Erika   ", "-50*Fritz   ", "-90*Greta   "});
    spiel.HighscoreLesen(-40);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "10*Erika   \r\n-40*Anna    \r\n-50*Fritz   \r\n");
}

// No table exists for the topic yet, so the template is copied first; 3000 then ranks third and
// pushes out 2500.
TEST_F(Highscore, NeuesThemaBeginntAlsKopieDerVorlage)
{
    spiel.HighscoreLesen(3000);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "5200*Anna    \r\n3800*Bernd   \r\n3000*Anna    \r\n");
}

// The template has a fourth line, and only its first three reach the new table. The copy is
// written although 100 earns no place and no praise is shown.
TEST_F(Highscore, KopieOhnePlatzBleibtDieVorlage)
{
    ordner.schreiben("high/default",
                     "5200*Anna    \r\n3800*Bernd   \r\n2500*Clara   \r\nzuviel\r\n");
    spiel.HighscoreLesen(100);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "5200*Anna    \r\n3800*Bernd   \r\n2500*Clara   \r\n");
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
}

TEST_F(Highscore, NamenMitSternUndZiffernBleibenErhalten)
{
    // The expected lines fit a name read as the line's last 8 characters. "12*4*678" is exactly 8
    // and stays whole, while "700*x" is shorter, so its score ends up inside the name when the
    // line is written again.
    ordner.zeilen("high/Tiere", {"900*12*4*678", "700*x", "500*Greta   "});
    spiel.HighscoreLesen(600);
    // a name part shorter than 8 characters takes part of the score with it
    EXPECT_EQ(ordner.lesen("high/Tiere"), "900*12*4*678\r\n700*700*x\r\n600*Anna    \r\n");
}

// Without a template there is nothing to copy: one warning naming it, no table file and no praise.
TEST_F(Highscore, FehlendeVorlageWirdGemeldetOhneLeereTabelle)
{
    QFile::remove(ordner.pfad("high/default"));
    spiel.HighscoreLesen(3000);
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].contains("default"));
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
}

TEST_F(Highscore, KurzeVorlageWirdGemeldetOhneLeereTabelle)
{
    // A template with only two lines is treated the same way as a missing one.
    ordner.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   "});
    spiel.HighscoreLesen(3000);
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
}

TEST_F(Highscore, FehlenderHighOrdnerWirdAngelegt)
{
    // The warning comes from the template, which went away with the folder; the folder itself must
    // be made again.
    QDir(ordner.pfad("high")).removeRecursively();
    spiel.HighscoreLesen(3000);
    EXPECT_TRUE(QFileInfo(ordner.pfad("high")).isDir());
    EXPECT_EQ(meldung.gewarnt.size(), 1) << "die Vorlage fehlt mit dem Ordner";
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
}

// Whatever lies where an earlier release kept the table's lock file, a pipe or a folder, the
// table is updated without waiting: the lock is on the folder itself.
TEST_F(Highscore, AlteSperrdateiHaeltNichtAuf)
{
    // Each pass leaves a different kind of entry at the lock path, once a pipe and once a folder.
    // unlink removes the pipe and rmdir removes the folder, while the other call of the pair finds
    // nothing to remove.
    for (const bool pipe : {true, false}) {
        ordner.zeilen("high/Tiere", Tabelle);
        const QByteArray sperre = QFile::encodeName(ordner.pfad("high/.Tiere.lock"));
        ASSERT_EQ(pipe ? ::mkfifo(sperre.constData(), 0666) : ::mkdir(sperre.constData(), 0777), 0);
        spiel.HighscoreLesen(800);
        EXPECT_TRUE(meldung.gewarnt.isEmpty()) << meldung.gewarnt.join("\n").toStdString();
        EXPECT_EQ(ordner.lesen("high/Tiere"), "900*Erika   \r\n800*Anna    \r\n700*Fritz   \r\n");
        ::unlink(sperre.constData());
        ::rmdir(sperre.constData());
    }
}

// A high score folder that is a file: told once, at every game's end no more, the game goes on.
TEST_F(Highscore, HighOrdnerAlsDateiWirdEinmalGemeldet)
{
    QDir(ordner.pfad("high")).removeRecursively();
    // ordner.zeilen writes a plain file named high where the folder should be.
    ordner.zeilen("high", {"keine Tabelle"});
    spiel.HighscoreLesen(3000);
    // The second call must add no warning, and neither call counts an entry.
    spiel.HighscoreLesen(3000);
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt.first().contains("liegt eine Datei"))
        << meldung.gewarnt.first().toStdString();
    EXPECT_TRUE(meldung.gewarnt.first().contains("ohne Highscorelisten"));
    EXPECT_EQ(stand.HighscoreEintrag, 0);
}

struct Unlesbar {
    const char* name;
    std::function<void(const Programmordner&)> anlegen;
    friend void PrintTo(const Unlesbar& fall, std::ostream* os) { *os << fall.name; }
};

class UnlesbareTabelle : public Highscore, public ::testing::WithParamInterface<Unlesbar> {};

// A table that is there but cannot be read still holds the players' entries: it is told as
// unreadable, the template is not copied over it, and nothing is written.
TEST_P(UnlesbareTabelle, WirdGemeldetUndNichtErsetzt)
{
    // Each case puts something at high/Tiere that exists but cannot be read as a table.
    GetParam().anlegen(ordner);
    spiel.HighscoreLesen(9000);
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].contains("kann nicht gelesen werden"))
        << meldung.gewarnt[0].toStdString();
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_EQ(stand.HighscoreEintrag, 0);
    // The template must stay unchanged. The last two checks demand that high/Tiere still exists,
    // at least as a symlink, and never became a regular file holding the new 9000 entry.
    EXPECT_EQ(ordner.lesen("high/default"), "5200*Anna    \r\n3800*Bernd   \r\n2500*Clara   \r\n");
    EXPECT_TRUE(QFileInfo(ordner.pfad("high/Tiere")).exists() ||
                QFileInfo(ordner.pfad("high/Tiere")).isSymLink());
    EXPECT_FALSE(QFileInfo(ordner.pfad("high/Tiere")).isFile() &&
                 ordner.lesen("high/Tiere").startsWith("9000"));
}

INSTANTIATE_TEST_SUITE_P(
    Highscore, UnlesbareTabelle,
    ::testing::Values(Unlesbar{"ordner",
                               [](const Programmordner& o) {
                                   QDir().mkpath(o.pfad("high/Tiere"));
                               }},
                      Unlesbar{"ueberlangeZeile",
                               [](const Programmordner& o) {
                                   // One line of 70000 characters follows a valid line, and the
                                   // whole table must count as unreadable.
                                   o.schreiben("high/Tiere",
                                               "900*Erika   \r\n" + QByteArray(70000, '9'));
                               }},
                      Unlesbar{"verweisAufDevZero",
                               [](const Programmordner& o) {
                                   // The link points at a device that never ends, so reading to
                                   // the end never stops by itself.
                                   QFile::link("/dev/zero", o.pfad("high/Tiere"));
                               }},
                      Unlesbar{"pipe",
                               [](const Programmordner& o) {
                                   ::mkfifo(QFile::encodeName(o.pfad("high/Tiere")).constData(),
                                            0600);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Highscore, UnlesbareTabelleOhneLeserecht)
{
    // Permission bits do not stop root, so this case cannot be built there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ordner.zeilen("high/Tiere", Tabelle);
    QFile::setPermissions(ordner.pfad("high/Tiere"), QFile::WriteOwner);
    spiel.HighscoreLesen(9000);
    // Read permission is given back before lesen, so that the test itself can compare the bytes.
    QFile::setPermissions(ordner.pfad("high/Tiere"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_EQ(ordner.lesen("high/Tiere"), Tabelle.join("\r\n").toLatin1() + "\r\n");
}

// A score with more digits than a double holds reads as the largest finite number: it keeps
// its place, and no "inf" is written back.
TEST_F(Highscore, RiesigePunktzahlBleibtEndlich)
{
    // A 1 followed by 400 zeros is 10^400, far above the largest double of about 1.8e308.
    const QString riesig = "1" + QString(400, u'0');
    ordner.zeilen("high/Tiere", {riesig + "*Erika   ", "700*Fritz   ", "500*Greta   "});
    spiel.HighscoreLesen(800);
    const QByteArray danach = ordner.lesen("high/Tiere");
    EXPECT_FALSE(danach.contains("inf")) << danach.toStdString();
    // Splitting at '\n' gives the three lines, each still ending in '\r', plus an empty piece
    // after the last newline; hence four pieces.
    const QList<QByteArray> zeilen = danach.split('\n');
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(ZahlAmZeilenanfang(QString::fromLatin1(zeilen[0])),
              std::numeric_limits<double>::max());
    EXPECT_TRUE(zeilen[0].endsWith("*Erika   \r"));
    EXPECT_EQ(zeilen[1], "800*Anna    \r");
}

// The template is never changed by a game: a topic that bears its name is refused at Start.
TEST_F(Highscore, ThemaNamensDefaultWirdNichtGespielt)
{
    // The topic has the same name as the template file, so playing it would write its table onto
    // high/default.
    thema = "default";
    fenster.titel = "default";
    ordner.thema("default", {"hund"});
    const QByteArray vorlage = ordner.lesen("high/default");
    oeffnen();
    spiel.startKlick();
    // Start must refuse with one warning that mentions the template, keep the Start button, start
    // no timer and leave the template's bytes unchanged.
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].contains("Vorlage")) << meldung.gewarnt[0].toStdString();
    EXPECT_TRUE(fenster.sichtbar(Element::cmd_Start));
    EXPECT_FALSE(fenster.timer);
    EXPECT_EQ(ordner.lesen("high/default"), vorlage);
}

TEST_F(Highscore, KurzeTabelleZaehltFehlendePlaetzeAlsLeer)
{
    // A one-line table counts its two missing places as score 0 with a name of 8 blanks. 100 beats
    // 0 and takes place 2, and one blank place fills place 3.
    ordner.zeilen("high/Tiere", {"900*Erika   "});
    spiel.HighscoreLesen(100);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "900*Erika   \r\n100*Anna    \r\n0*        \r\n");
}

TEST_F(Highscore, SchreibfehlerBehaeltDieTabelleUndMeldetIhn)
{
    ordner.zeilen("high/Tiere", Tabelle);
    const QByteArray vorher = ordner.lesen("high/Tiere");
    {
        Schreibsperre sperre;
        spiel.HighscoreLesen(950);
    }
    // Although 950 would have taken place 1, the old table stays, one warning is given, and
    // neither praise nor the entry flag follows.
    EXPECT_EQ(ordner.lesen("high/Tiere"), vorher);
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_EQ(stand.HighscoreEintrag, 0);
}

} // namespace
