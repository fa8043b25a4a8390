/*
 * Checks the spelling helpers for topic words. Spielschreibweise lowers a word and writes it in
 * the game's letters, and FremdeZeichen lists what is left that the game cannot take.
 * TrennerFalsch flags misplaced spaces and hyphens, and IstUtf8 and SiehtNachUtf8Aus judge raw
 * bytes.
 */
#include "thema/schreibweise.h"

#include "qtausgabe.h"

#include <gtest/gtest.h>

namespace {

struct Umschrift {
    const char* eingabe; // UTF-8
    const char* wort;
};

class Umschreiben : public ::testing::TestWithParam<Umschrift> {};

TEST_P(Umschreiben, SchreibtWieDasSpiel)
{
    EXPECT_EQ(Spielschreibweise(QString::fromUtf8(GetParam().eingabe)),
              QString::fromUtf8(GetParam().wort));
}

// Ä, Ö, Ü and ß become two letters, even inside "Ångström", while ø and marked letters like å
// become a single plain letter. Capitals are lowered along the way, except that Ω comes back
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Woerter, Umschreiben,
    ::testing::Values(Umschrift{"Hund", "hund"}, Umschrift{"GROSSE MAUS", "grosse maus"},
                      Umschrift{"see-elefant", "see-elefant"},
                      // umlauts and ß spelt out, capitals too
                      Umschrift{"Bär", "baer"}, Umschrift{"ÖL", "oel"}, Umschrift{"Über", "ueber"},
                      Umschrift{"Straße", "strasse"}, Umschrift{"GROẞ", "gross"},
                      // marks dropped
                      Umschrift{"Crème brûlée", "creme brulee"}, Umschrift{"Ñandú", "nandu"},
                      Umschrift{"Façade", "facade"}, Umschrift{"Łódź", "lodz"},
                      Umschrift{"naïve", "naive"}, Umschrift{"Ångström", "angstroem"},
                      // letters Unicode does not split, and ligatures of two letters
                      Umschrift{"Ærø", "aero"}, Umschrift{"Œuvre", "oeuvre"},
                      Umschrift{"Smørrebrød", "smorrebrod"}, Umschrift{"Þór", "thor"},
                      Umschrift{"Ðan", "dan"}, Umschrift{"ĳssel", "ijssel"},
                      // "a" and a combining diaeresis, as some systems store "ä"
                      Umschrift{"Ba\xCC\x88r", "baer"},
                      // what has no plain letter stays, for the caller to refuse
                      Umschrift{"3D-Drucker", "3d-drucker"},
                      Umschrift{"Rock 'n' Roll", "rock 'n' roll"}, Umschrift{"Ωmega", "Ωmega"},
                      Umschrift{"Coca™", "coca™"}, Umschrift{"a\tb", "a\tb"}));

// Each foreign character is named once, in order of first appearance: "3-33" gives only „3“.
// Capitals count as foreign, as the B of "Bär" shows, while space and hyphen pass.
TEST(FremdeZeichen, NenntJedesZeichenEinmal)
{
    EXPECT_EQ(FremdeZeichen(u"rote beete-salat"), "");
    EXPECT_EQ(FremdeZeichen(u"Bär"), QString::fromUtf8("„B“, „ä“"));
    EXPECT_EQ(FremdeZeichen(u"3-33"), QString::fromUtf8("„3“"));
    // invisible characters by their code
    EXPECT_EQ(FremdeZeichen(u"a\tb\u00A0c"), "U+0009, U+00A0");
}

// Any space or hyphen at either end counts as wrong, and so do two in a row in any mix. The empty
// word and a lone letter do not count as wrong.
TEST(TrennerFalsch, AmRandOderDoppelt)
{
    for (const char* wort : {"-ab", "ab-", " ab", "ab ", "a--b", "a  b", "a- b", "a -b", "-"})
        EXPECT_TRUE(TrennerFalsch(QString::fromUtf8(wort))) << wort;
    for (const char* wort : {"", "a", "a-b", "a b", "see-elefant", "rote beete"})
        EXPECT_FALSE(TrennerFalsch(QString::fromUtf8(wort))) << wort;
}

// IstUtf8 takes plain ASCII, but SiehtNachUtf8Aus wants more: "hund" passes the first and fails
// the second. A multibyte letter, or a byte order mark before the count, makes the second one
// true.
TEST(Kodierung, Utf8NurMitGueltigenFolgen)
{
    EXPECT_TRUE(IstUtf8("hund"));
    EXPECT_FALSE(SiehtNachUtf8Aus("hund"));
    EXPECT_TRUE(SiehtNachUtf8Aus("B\xC3\xA4r"));
    EXPECT_TRUE(SiehtNachUtf8Aus("\xEF\xBB\xBF"
                                 "3"));
    // Windows-1252 "Bär", a cut sequence, an overlong form
    for (const QByteArray& bytes :
         {QByteArray("B\xE4r"), QByteArray("B\xC3"), QByteArray("\xC0\xAF")}) {
        EXPECT_FALSE(IstUtf8(bytes)) << bytes.toHex().toStdString();
        EXPECT_FALSE(SiehtNachUtf8Aus(bytes)) << bytes.toHex().toStdString();
    }
}

} // namespace
