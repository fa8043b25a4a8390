/*
 * Tests that NameBereinigen turns any input into a single line in which each character fits one
 * Windows-1252 byte, and that the name file is neither read nor replaced when it is a link to a
 * device. The parameterized cases pin down the cleanup: line breaks and control characters are
 * dropped, letters outside the charset fall back to their base letter, and anything else becomes
 * '?'.
 */
#include "files/spielername.h"
#include "files/zeichensatz.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// PrintTo prints only the case name, so a failing case is labelled by it rather than by its
// strings.
struct Namensfall {
    const char* name;
    QString eingabe;
    QString sauber;
    friend void PrintTo(const Namensfall& fall, std::ostream* os) { *os << fall.name; }
};

class Bereinigen : public ::testing::TestWithParam<Namensfall> {};

// Whatever comes in, what comes out is one byte of Windows-1252 a character and one line.
TEST_P(Bereinigen, EinZeichenEinByteEineZeile)
{
    const QString sauber = NameBereinigen(GetParam().eingabe);
    EXPECT_EQ(sauber, GetParam().sauber);
    for (const QChar c : sauber) {
        EXPECT_TRUE(InWindows1252(c.unicode())) << int(c.unicode());
        EXPECT_FALSE(c.isSurrogate());
        EXPECT_NE(c.category(), QChar::Other_Control);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spielername, Bereinigen,
    ::testing::Values(Namensfall{"unveraendert", "Anna Ölß€", "Anna Ölß€"},
                      Namensfall{"zeilenumbrueche", "ab\r\ncd\u2028e\u2029f", "abcdef"},
                      Namensfall{"steuerzeichen",
                                 QString::fromUtf8("a\tb\x01"
                                                   "c\x7f"
                                                   "d\u0085e"),
                                 "abcde"},
                      Namensfall{"grundbuchstaben", "ŁódźŐőĐđ", "LódzOoDd"},
                      Namensfall{"ohneGrundbuchstabe", "漢字\U0001F600", "???"},
                      Namensfall{"halbesZeichen", QString(QChar(0xD83D)) + "x", "?x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Spielername, GeraetStattNamensdateiWirdWederGelesenNochErsetzt)
{
    Programmordner ordner;
    // wort.dat links to /dev/zero, a device that would never end if read.
    ASSERT_TRUE(QFile::link("/dev/zero", ordner.pfad("wort.dat")));
    EXPECT_FALSE(SpielernamenLesen(ordner.pfad()));
    SkriptMeldung meldung;
    // Writing refuses the device, warns exactly once through meldung, and leaves the link pointing
    // where it did.
    EXPECT_FALSE(SpielernamenSchreiben(ordner.pfad(), "Anna    ", meldung));
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_EQ(QFileInfo(ordner.pfad("wort.dat")).symLinkTarget(), "/dev/zero");
}

} // namespace
