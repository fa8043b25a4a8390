/*
 * Checks how option.dat is read, created and written. A missing or empty file is created quietly
 * with the default line, and an unusable one is read as all options off and left alone. A file
 * that cannot be created or read warns once, through the script's message service, until the
 * problem is gone.
 */
#include "files/optionen.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The services a reader of option.dat needs, on a program folder of its own.
struct Optionsaufbau {
    Programmordner ordner;
    // Built from the path of ordner, so ordner must be declared above it; the two references below
    // point into skript and live as long as it does.
    Skriptdienste skript{ordner.pfad()};
    SkriptMeldung& meldung = skript.meldung;
    Dienste& dienste = skript.dienste;
};

struct Optionsfall {
    const char* name;
    QByteArray inhalt;
    QString zeile;
    QByteArray danach;
    friend void PrintTo(const Optionsfall& fall, std::ostream* os) { *os << fall.name; }
};

class Optionsdatei : public ::testing::TestWithParam<Optionsfall> {};

TEST_P(Optionsdatei, NurFehlendeOderLeereDateiWirdStillAngelegt)
{
    Optionsaufbau a;
    // A null inhalt writes no file at all, while an empty one writes an empty file.
    if (!GetParam().inhalt.isNull())
        a.ordner.schreiben("option.dat", GetParam().inhalt);
    EXPECT_EQ(OptionszeileLesen(a.dienste), GetParam().zeile);
    EXPECT_EQ(a.ordner.lesen("option.dat"), GetParam().danach);
    EXPECT_TRUE(a.meldung.gewarnt.isEmpty());
}

// The first character may be anything and the second must be a digit; a line shorter than two
// characters counts as unusable.
INSTANTIATE_TEST_SUITE_P(
    Optionen, Optionsdatei,
    ::testing::Values(Optionsfall{"fehlt", QByteArray(), "00000", "00000\r\n"},
                      Optionsfall{"leer", "", "00000", "00000\r\n"},
                      // an unusable first line reads as both options off, and stays: the
                      // file may be a note of the player's that a link points to
                      Optionsfall{"leereZeile", "\r\nNotiz\r\n", "00000", "\r\nNotiz\r\n"},
                      Optionsfall{"nurEinZeichen", "1\r\n", "00000", "1\r\n"},
                      Optionsfall{"zweitesKeineZiffer", "1x000\r\nNotiz", "00000",
                                  "1x000\r\nNotiz"},
                      Optionsfall{"gueltig", "10000\r\n", "10000", "10000\r\n"},
                      Optionsfall{"erstesBeliebig", "x5\r\n", "x5", "x5\r\n"},
                      Optionsfall{"nurLf", "01000\n", "01000", "01000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Optionen, StandardzeileHatSiebenBytes)
{
    Programmordner ordner;
    ASSERT_TRUE(OptionenAnlegen(ordner.pfad()));
    EXPECT_EQ(ordner.lesen("option.dat"), QByteArray("\x30\x30\x30\x30\x30\x0D\x0A"));
}

TEST(Optionen, NichtAnlegbareDateiMeldetEinmalUndSchaltetAllesAus)
{
    Optionsaufbau a;
    a.ordner.schreiben("datei", "kein ordner");
    // a program folder below a plain file cannot hold any file, whoever runs the test
    a.dienste.programmverzeichnis = a.ordner.pfad("datei");
    // Three reads in a row, each returning the default, must still give a single warning.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(OptionszeileLesen(a.dienste), "00000");
    ASSERT_EQ(a.meldung.gewarnt.size(), 1) << "one problem, one box";
    EXPECT_TRUE(a.meldung.gewarnt[0].contains("option.dat"));
    EXPECT_TRUE(a.meldung.gewarnt[0].contains("angelegt"));
}

TEST(Optionen, OrdnerStattDateiWirdEinmalGemeldetBisErBehobenIst)
{
    Optionsaufbau a;
    QDir().mkpath(a.ordner.pfad("option.dat"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(OptionszeileLesen(a.dienste), "00000");
    ASSERT_EQ(a.meldung.gewarnt.size(), 1);
    EXPECT_TRUE(a.meldung.gewarnt[0].contains("kann nicht gelesen werden"));
    EXPECT_TRUE(QFileInfo(a.ordner.pfad("option.dat")).isDir()) << "nothing replaced";

    // solved: read quietly; the same problem again: told again
    QDir(a.ordner.pfad("option.dat")).removeRecursively();
    // The read after the folder is removed creates the file quietly. This success clears the
    // memory of the warning, so the folder made again below is reported a second time.
    EXPECT_EQ(OptionszeileLesen(a.dienste), "00000");
    EXPECT_EQ(a.meldung.gewarnt.size(), 1);
    // Removes the file created by that read, so the folder can take its place again.
    QFile::remove(a.ordner.pfad("option.dat"));
    QDir().mkpath(a.ordner.pfad("option.dat"));
    OptionszeileLesen(a.dienste);
    EXPECT_EQ(a.meldung.gewarnt.size(), 2);
}

TEST(Optionen, FehlgeschlagenesSpeichernBehaeltDieAlteZeile)
{
    Optionsaufbau a;
    a.ordner.schreiben("option.dat", "10000\r\n");
    bool gespeichert = true;
    {
        // While sperre exists the write fails; the old line must stay and one warning must appear.
        Schreibsperre sperre;
        gespeichert = OptionszeileSchreiben(a.dienste, "01000");
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(a.ordner.lesen("option.dat"), "10000\r\n");
    EXPECT_EQ(a.meldung.gewarnt.size(), 1);
}

TEST(Optionen, ZweiterWertIstDieZiffer)
{
    EXPECT_EQ(ZweiterWert("01000"), 1);
    EXPECT_EQ(ZweiterWert("05000"), 5);
    EXPECT_EQ(ZweiterWert("10000"), 0);
}

} // namespace
