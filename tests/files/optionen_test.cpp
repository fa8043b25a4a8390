#include "files/optionen.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <gtest/gtest.h>

namespace {

struct Optionsfall {
    const char* name;
    QByteArray inhalt;
    QString zeile;
    QByteArray danach;
    friend void PrintTo(const Optionsfall& fall, std::ostream* os) { *os << fall.name; }
};

class Optionsdatei : public ::testing::TestWithParam<Optionsfall> {};

TEST_P(Optionsdatei, UnbrauchbareDateiWirdStillNeuAngelegt)
{
    Programmordner ordner;
    if (!GetParam().inhalt.isNull())
        ordner.schreiben("option.dat", GetParam().inhalt);
    SkriptMeldung meldung;
    EXPECT_EQ(OptionszeileLesen(ordner.pfad(), meldung), GetParam().zeile);
    EXPECT_EQ(ordner.lesen("option.dat"), GetParam().danach);
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Optionen, Optionsdatei,
    ::testing::Values(Optionsfall{"fehlt", QByteArray(), "00000", "00000\r\n"},
                      Optionsfall{"leer", "", "00000", "00000\r\n"},
                      Optionsfall{"nurEinZeichen", "1\r\n", "00000", "00000\r\n"},
                      Optionsfall{"zweitesKeineZiffer", "1x000\r\n", "00000", "00000\r\n"},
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

TEST(Optionen, NichtSchreibbareDateiMeldetEinmalUndSchaltetAllesAus)
{
    Programmordner ordner;
    ordner.schreiben("datei", "kein ordner");
    SkriptMeldung meldung;
    // a program folder below a plain file cannot hold any file, whoever runs the test
    EXPECT_EQ(OptionszeileLesen(ordner.pfad("datei"), meldung), "00000");
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].contains("option.dat"));
}

TEST(Optionen, FehlgeschlagenesSpeichernBehaeltDieAlteZeile)
{
    Programmordner ordner;
    ordner.schreiben("option.dat", "10000\r\n");
    SkriptMeldung meldung;
    bool gespeichert = true;
    {
        Schreibsperre sperre;
        gespeichert = OptionszeileSchreiben(ordner.pfad(), "01000", meldung);
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(ordner.lesen("option.dat"), "10000\r\n");
    EXPECT_EQ(meldung.gewarnt.size(), 1);
}

TEST(Optionen, ZweiterWertIstDieZiffer)
{
    EXPECT_EQ(ZweiterWert("01000"), 1);
    EXPECT_EQ(ZweiterWert("05000"), 5);
    EXPECT_EQ(ZweiterWert("10000"), 0);
}

} // namespace
