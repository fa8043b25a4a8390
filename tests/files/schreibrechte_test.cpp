// A game folder that the accounts of a group share: what one player makes there the others
// may change, and no member can make another's game write anywhere else.
#include "files/dateiliste.h"
#include "files/schreibrechte.h"
#include "files/textdatei.h"
#include "konten.h"
#include "programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Name(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

struct stat Eintrag(const QString& pfad)
{
    struct stat info {};
    ::lstat(Name(pfad).constData(), &info);
    return info;
}

// A temporary folder as the tests' root: in it the shared game folder "spiel", root's and
// the group's as an administrator sets it up, and a private folder of each account.
class Geteilt : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!KontenMoeglich())
            GTEST_SKIP() << "Nur root kann zu den Konten der Gruppe wechseln.";
        FuerAlleBegehbar(Name(ordner.pfad()).constData());
        Anlegen("spiel", 0, k.gruppe, 02775);
        Anlegen("a", k.a, k.eigeneA, 0700);
        Anlegen("b", k.b, k.eigeneB, 0700);
    }

    void Anlegen(const QString& name, uid_t besitzer, gid_t gruppe, mode_t modus)
    {
        const QByteArray pfad = Name(ordner.pfad(name));
        ASSERT_EQ(::mkdir(pfad.constData(), 0700), 0);
        ASSERT_EQ(::chown(pfad.constData(), besitzer, gruppe), 0);
        ASSERT_EQ(::chmod(pfad.constData(), modus), 0);
    }

    QString spiel(const QString& relativ) const { return ordner.pfad("spiel/" + relativ); }

    const Konten& k = TestKonten();
    Programmordner ordner;
};

// What a member makes in the shared folder belongs to the group and the group may change
// it (everyone may read it, as the tables shipped there), also with a private umask and in a folder
// without the setgid bit; no one else may.
TEST_F(Geteilt, WasEinerAnlegtKoennenAlleDerGruppeAendern)
{
    for (const mode_t ordnermodus : {02775, 0775}) {
        ASSERT_EQ(::chmod(Name(ordner.pfad("spiel")).constData(), ordnermodus), 0);
        EXPECT_TRUE(AlsA(
            [&] {
                return OrdnerAnlegen(spiel("high")) &&
                       ZeilenSchreiben(spiel("high/Tiere"), {"1*Anna    "}) &&
                       ZeilenSchreiben(spiel("option.dat"), {"00000"});
            },
            077))
            << std::oct << ordnermodus;
        for (const char* datei : {"high/Tiere", "option.dat"}) {
            const struct stat info = Eintrag(spiel(datei));
            EXPECT_EQ(info.st_uid, k.a) << datei;
            EXPECT_EQ(info.st_gid, k.gruppe) << datei;
            EXPECT_EQ(info.st_mode & 0777, 0664u) << datei << " " << std::oct << info.st_mode;
        }
        const struct stat high = Eintrag(spiel("high"));
        EXPECT_EQ(high.st_gid, k.gruppe);
        EXPECT_EQ(high.st_mode & 07777, 02770u) << std::oct << high.st_mode;

        EXPECT_TRUE(AlsB([&] {
            return ZeilenSchreiben(spiel("high/Tiere"), {"2*Bernd   "}) &&
                   ZeilenSchreiben(spiel("option.dat"), {"11000"});
        }));
        EXPECT_EQ(QFile(spiel("high/Tiere")).size(), 12);
        EXPECT_EQ(Eintrag(spiel("option.dat")).st_gid, k.gruppe);
        EXPECT_EQ(Eintrag(spiel("option.dat")).st_mode & 0777, 0664u) << "the folder's rights";
        ASSERT_TRUE(QDir(spiel("high")).removeRecursively());
        ASSERT_TRUE(QFile::remove(spiel("option.dat")));
    }
}

// A rewritten file has the rights the folder gives, whatever another member did to the old
// one: locked away from its owner, writable for everyone, set-id, executable.
TEST_F(Geteilt, NeueDateiHatDieRechteDesOrdners)
{
    for (const mode_t alt : {06777, 0060, 0777, 0400}) {
        ASSERT_TRUE(AlsA([&] { return ZeilenSchreiben(spiel("wort.dat"), {"Anna    "}); }));
        ASSERT_EQ(::chmod(Name(spiel("wort.dat")).constData(), alt), 0);
        ASSERT_TRUE(AlsB([&] { return ZeilenSchreiben(spiel("wort.dat"), {"Bernd   "}); }))
            << std::oct << alt;
        EXPECT_EQ(Eintrag(spiel("wort.dat")).st_mode & 07777, 0664u)
            << std::oct << alt << " -> " << Eintrag(spiel("wort.dat")).st_mode;
        EXPECT_EQ(Eintrag(spiel("wort.dat")).st_uid, k.b);
    }
}

struct Falle {
    const char* name;
    // Where B's game writes, in the shared folder.
    const char* ziel;
    // What member A leaves in the shared folder `spiel` towards B's private folder `b`.
    bool (*legen)(const QString& spiel, const QString& b);
};

class Fallen : public Geteilt, public ::testing::WithParamInterface<Falle> {};

// B's game never writes through what A put there: B's file keeps its bytes.
TEST_P(Fallen, SchreibenLandetNieImFremden)
{
    ASSERT_TRUE(AlsB([&] { return ZeilenSchreiben(ordner.pfad("b/Tiere"), {"nur meins"}); }));
    ASSERT_TRUE(AlsA([&] { return GetParam().legen(ordner.pfad("spiel"), ordner.pfad("b")); }));
    EXPECT_FALSE(AlsB([&] {
        return ZeilenSchreiben(spiel(QString::fromUtf8(GetParam().ziel)), {"7680*Zweite "});
    }));
    EXPECT_EQ(ordner.lesen("b/Tiere"), "nur meins\r\n");
    EXPECT_EQ(
        QDir(ordner.pfad("b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"Tiere"});
}

INSTANTIATE_TEST_SUITE_P(
    Geteilt, Fallen,
    ::testing::Values(Falle{"dateiverweis", "high",
                            [](const QString& spiel, const QString& b) {
                                return QFile::link(b + "/Tiere", spiel + "/high");
                            }},
                      // a folder on the way swapped for a link into B's home
                      Falle{"ordnerverweis", "high/Tiere",
                            [](const QString& spiel, const QString& b) {
                                return QFile::link(b, spiel + "/high");
                            }},
                      // A's link to a link that leads on to B's file
                      Falle{"kette", "high",
                            [](const QString& spiel, const QString& b) {
                                return QFile::link(b + "/Tiere", spiel + "/weiter") &&
                                       QFile::link(spiel + "/weiter", spiel + "/high");
                            }},
                      Falle{"pipe", "high",
                            [](const QString& spiel, const QString&) {
                                return ::mkfifo(Name(spiel + "/high").constData(), 0666) == 0;
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// Removing a topic: a link goes itself, what it leads to stays; a folder swapped for a link
// into B's home is not followed.
TEST_F(Geteilt, EntfernenNieImFremden)
{
    ASSERT_TRUE(AlsB([&] { return ZeilenSchreiben(ordner.pfad("b/Tiere"), {"nur meins"}); }));
    ASSERT_TRUE(AlsA([&] {
        return QFile::link(ordner.pfad("b"), spiel("Dat")) &&
               QFile::link(ordner.pfad("b/Tiere"), spiel("verweis"));
    }));
    EXPECT_TRUE(
        AlsB([&] { return !Entfernen(spiel("Dat/Tiere")) && Entfernen(spiel("verweis")); }));
    EXPECT_EQ(ordner.lesen("b/Tiere"), "nur meins\r\n");
    EXPECT_FALSE(GibtEintrag(spiel("verweis")));
}

// The player's own links are followed, in the shared folder and in a folder of its own.
TEST_F(Geteilt, EigeneVerweiseWerdenDurchgeschrieben)
{
    EXPECT_TRUE(AlsB([&] {
        return ZeilenSchreiben(ordner.pfad("b/echt"), {"alt"}) &&
               QFile::link(ordner.pfad("b/echt"), ordner.pfad("b/verweis")) &&
               QFile::link(ordner.pfad("b/echt"), spiel("verweis")) &&
               ZeilenSchreiben(ordner.pfad("b/verweis"), {"eigen"}) &&
               ordner.lesen("b/echt") == "eigen\r\n" &&
               ZeilenSchreiben(spiel("verweis"), {"geteilt"}) &&
               ordner.lesen("b/echt") == "geteilt\r\n";
    }));
    EXPECT_TRUE(QFileInfo(spiel("verweis")).isSymLink());
}

// Where the kernel says a folder held open lies.
QString OrtVon(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

// In the player's own folders links are followed as the kernel would; a loop is no way.
TEST(OrtFinden, FolgtEigenenVerweisen)
{
    Programmordner ordner;
    QDir().mkpath(ordner.pfad("echt/high"));
    ASSERT_TRUE(QFile::link("echt", ordner.pfad("verweis")));
    ASSERT_TRUE(QFile::link("../echt/high/Tiere", ordner.pfad("echt/zeiger")));
    const QString echt = QFileInfo(ordner.pfad("echt")).canonicalFilePath();
    struct Fall {
        QString pfad;
        bool folgen;
        QString ordner;
        QByteArray name;
    };
    for (const Fall& fall : {Fall{"verweis/high/Tiere", false, echt + "/high", "Tiere"},
                             Fall{"verweis/neu/../high", false, echt, "high"},
                             Fall{"verweis/zeiger", false, echt, "zeiger"},
                             Fall{"verweis/zeiger", true, echt + "/high", "Tiere"}}) {
        const Ort ort = OrtFinden(ordner.pfad(fall.pfad), fall.folgen);
        ASSERT_TRUE(ort.erreicht()) << fall.pfad.toStdString();
        EXPECT_EQ(OrtVon(ort.ordner.fd()), fall.ordner) << fall.pfad.toStdString();
        EXPECT_EQ(ort.name, fall.name) << fall.pfad.toStdString();
    }
    EXPECT_EQ(OrtFinden(ordner.pfad("verweis/fehlt/Tiere"), false).fehler, ENOENT);
    ASSERT_TRUE(QFile::link("schleife", ordner.pfad("schleife")));
    EXPECT_EQ(OrtFinden(ordner.pfad("schleife/Tiere"), false).fehler, ELOOP);
    EXPECT_EQ(OrtFinden(ordner.pfad("schleife"), true).fehler, ELOOP);
}

// A temporary file named as a write names it: what the start removes, and what it leaves.
struct Rest {
    const char* name;
    int alterSekunden;
    bool gesperrt; // a running game is writing it
    bool verweis;  // a link named like a leftover
    bool entfernt;
};

class Schreibreste : public ::testing::TestWithParam<Rest> {};

TEST_P(Schreibreste, NurVerwaisteDateienWerdenEntfernt)
{
    const Rest& rest = GetParam();
    Programmordner ordner;
    ordner.zeilen("Tiere", {"1*Anna    "});
    ordner.zeilen("fremd", {"bleibt"});
    const QString pfad = ordner.pfad("Tiere.AbCdEf");
    if (rest.verweis) {
        ASSERT_TRUE(QFile::link(ordner.pfad("fremd"), pfad));
    } else {
        ordner.zeilen("Tiere.AbCdEf", {"halb"});
    }
    const timespec zeiten[2] = {{::time(nullptr) - rest.alterSekunden, 0},
                                {::time(nullptr) - rest.alterSekunden, 0}};
    ::utimensat(AT_FDCWD, Name(pfad).constData(), zeiten, AT_SYMLINK_NOFOLLOW);
    const int schreiber = ::open(Name(pfad).constData(), O_RDONLY | O_NOFOLLOW);
    if (rest.gesperrt) {
        ASSERT_EQ(::flock(schreiber, LOCK_EX), 0);
    }

    SchreibresteEntfernen(ordner.pfad());

    EXPECT_EQ(!GibtEintrag(pfad), rest.entfernt);
    EXPECT_EQ(ordner.lesen("fremd"), "bleibt\r\n");
    EXPECT_EQ(ordner.lesen("Tiere"), "1*Anna    \r\n");
    if (schreiber >= 0)
        ::close(schreiber);
}

// A table from an old archive, its name in Windows-1252: its leftover goes like any other.
TEST(Schreibreste, RestEinesNichtUtf8NamensWirdEntfernt)
{
    Programmordner ordner;
    ordner.schreibenRoh("K\xF6rper", "1*Anna    \r\n");
    ordner.schreibenRoh("K\xF6rper.AbCdEf", "halb");
    const QByteArray rest = Name(ordner.pfad()) + "/K\xF6rper.AbCdEf";
    const timespec zeiten[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, rest.constData(), zeiten, AT_SYMLINK_NOFOLLOW), 0);

    SchreibresteEntfernen(ordner.pfad());

    struct stat info {};
    EXPECT_NE(::lstat(rest.constData(), &info), 0);
    EXPECT_EQ(::lstat((Name(ordner.pfad()) + "/K\xF6rper").constData(), &info), 0);
}

INSTANTIATE_TEST_SUITE_P(Start, Schreibreste,
                         ::testing::Values(Rest{"verwaist", 3600, false, false, true},
                                           Rest{"wirdGeschrieben", 3600, true, false, false},
                                           Rest{"geradeAngelegt", 0, false, false, false},
                                           Rest{"verweis", 3600, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A second name that A gives to a private file of B's (where the kernel lets her) is not read
// by B's game: in a folder others may write, a file with two names is no file of the game's.
TEST_F(Geteilt, ZweiterNameEinerPrivatenDateiWirdNichtGelesen)
{
    ASSERT_EQ(::chmod(Name(ordner.pfad("b")).constData(), 0711), 0);
    ASSERT_TRUE(AlsB([&] { return ZeilenSchreiben(ordner.pfad("b/geheim"), {"PIN1234"}); }));
    ASSERT_TRUE(AlsA([&] { return OrdnerAnlegen(spiel("high")); }));
    // Made by root, as a kernel without fs.protected_hardlinks would let A make it.
    ASSERT_EQ(
        ::link(Name(ordner.pfad("b/geheim")).constData(), Name(spiel("high/Tiere")).constData()),
        0);
    EXPECT_TRUE(AlsB([&] {
        const Zeilen tabelle = ZeilenLesen(spiel("high/Tiere"), 3);
        return !tabelle.gelesen() && tabelle.zeilen.isEmpty() &&
               tabelle.zustand == Lesedatei::Zustand::KeineDatei;
    }));
    // In a folder of B's own, a second name is B's own business.
    EXPECT_TRUE(AlsB([&] {
        return ::link(Name(ordner.pfad("b/geheim")).constData(),
                      Name(ordner.pfad("b/zweiter")).constData()) == 0 &&
               ZeilenLesen(ordner.pfad("b/zweiter"), 1).gelesen();
    }));
}
