/*
 * Checks the number and line helpers of the high-score format: reading a leading number together
 * with its found flag, writing a number in its shortest decimal form, taking the last eight
 * characters as the name, and joining points and name with '*' into a table line.
 */
#include "files/formate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Zahlfall {
    const char* zeile;
    double wert;
    bool gefunden;
    friend void PrintTo(const Zahlfall& fall, std::ostream* os) { *os << fall.zeile; }
};

class ZahlAmAnfang : public ::testing::TestWithParam<Zahlfall> {};

TEST_P(ZahlAmAnfang, LiestNurDieZahlVorne)
{
    // Starts as the opposite of the expected flag, so the check proves that the function wrote it.
    bool gefunden = !GetParam().gefunden;
    EXPECT_EQ(ZahlAmZeilenanfang(QString::fromUtf8(GetParam().zeile), &gefunden), GetParam().wert);
    EXPECT_EQ(gefunden, GetParam().gefunden);
}

// Only blanks before the number are skipped. The number stops at the first character that cannot
// continue it, so "1e5" and "1,5" both give 1, while a lone sign or point finds nothing and gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Formate, ZahlAmAnfang,
    ::testing::Values(Zahlfall{"850*Anna    ", 850, true}, Zahlfall{"-40*Bernd   ", -40, true},
                      Zahlfall{"*Clara   ", 0, false}, Zahlfall{"   77", 77, true},
                      Zahlfall{"+12abc", 12, true}, Zahlfall{"850.5*x", 850.5, true},
                      Zahlfall{".5", 0.5, true}, Zahlfall{"-.25", -0.25, true},
                      Zahlfall{"12.*", 12, true}, Zahlfall{"1e5", 1, true},
                      Zahlfall{"1,5", 1, true}, Zahlfall{"0", 0, true}, Zahlfall{"- 5", 0, false},
                      Zahlfall{".", 0, false}, Zahlfall{"", 0, false}, Zahlfall{"Tiere", 0, false},
                      // blanks are skipped, tabs are not
                      Zahlfall{"\t850*Anna    ", 0, false}, Zahlfall{" \t7", 0, false}));

// Digits beyond the range of double give the largest finite value with the sign kept; a fraction
// too small to hold gives 0.
TEST(Formate, UeberlangeZahlWirdDieGroessteEndliche)
{
    const double groesste = std::numeric_limits<double>::max();
    EXPECT_EQ(ZahlAmZeilenanfang(QString(500, u'9')), groesste);
    EXPECT_EQ(ZahlAmZeilenanfang("-" + QString(400, u'9') + "*Anna    "), -groesste);
    EXPECT_EQ(ZahlAmZeilenanfang("0." + QString(500, u'0') + "1"), 0.0);
}

// Infinity is written as text that reads back as the largest finite double, and NaN becomes "0".
TEST(Formate, ZahltextSchreibtNieUnendlich)
{
    const double groesste = std::numeric_limits<double>::max();
    const QString text = Zahltext(std::numeric_limits<double>::infinity());
    EXPECT_EQ(ZahlAmZeilenanfang(text), groesste) << text.toStdString();
    EXPECT_EQ(Zahltext(-std::numeric_limits<double>::infinity()), "-" + text);
    EXPECT_EQ(Zahltext(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(Formate, ZahltextIstDieKuerzesteForm)
{
    EXPECT_EQ(Zahltext(556), "556");
    EXPECT_EQ(Zahltext(-95), "-95");
    EXPECT_EQ(Zahltext(900.0f), "900");
    EXPECT_EQ(Zahltext(-0.0f), "0");
    EXPECT_EQ(Zahltext(16777216.0f), "16777216");
    EXPECT_EQ(Zahltext(-40.0), "-40");
    EXPECT_EQ(Zahltext(850.5), "850.5");
    EXPECT_EQ(Zahltext(1e20), "100000000000000000000");
    EXPECT_EQ(Zahltext(0.1f), "0.1");
}

TEST(Formate, NameSindDieLetztenAchtZeichen)
{
    EXPECT_EQ(LetzteAchtZeichen("abcdefghijklmn"), "ghijklmn");
    EXPECT_EQ(LetzteAchtZeichen("850*Anna    "), "Anna    ");
    EXPECT_EQ(LetzteAchtZeichen("abcde"), "abcde");
}

TEST(Formate, TabellenzeileAusPunktenUndName)
{
    EXPECT_EQ(Tabellenzeile(720, "Tom     "), "720*Tom     ");
    EXPECT_EQ(Tabellenzeile(-40, "12*4*678"), "-40*12*4*678");
}

} // namespace
