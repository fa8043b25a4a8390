/*
 * Plays whole games through the fixture on a ten-word topic with a three-entry default high score
 * table. The first test goes through guessed, lost and timed-out words to the evaluation, the
 * bonus and the topic table. The second checks that an options file the game cannot use gives one
 * warning per game. The third checks that reopening resets the counters.
 */
#include "spielaufbau.h"

#include <QDir>
#include <QFile>

namespace {

using enum Element;

class GanzesSpiel : public Spielaufbau {
protected:
    void SetUp() override
    {
        // starteWort(n, 10) is used with n matching each word's position, so word n here is the
        // word the test spells out.
        ordner.thema(thema, {"hund", "katze", "maus", "pferd", "esel", "kuh", "schaf", "ziege",
                             "affe", "tiger"});
        ordner.zeilen("high/default", {"5200*Clara   ", "3800*Bernd   ", "2500*Dora    "});
    }

    void rateSchnell(int nummer, QStringView buchstaben)
    {
        // The tick leaves 119 seconds, and the letters passed complete the word, so every quick
        // word scores between 695 and 703.
        starteWort(nummer, 10);
        tickNach(1.5f); // 119 seconds left
        druecke(buchstaben);
    }
};

TEST_F(GanzesSpiel, ZehnWoerterBisInDieTabelle)
{
    oeffnen();
    starteWort(1, 10);
    tickNach(20.5f);
    druecke(u"und"); // 150 + 500 − 16 − 30
    EXPECT_EQ(fenster.text(lbl_punkte), "Gesamtpunkte: 604");

    starteWort(2, 10);
    tickNach(40.2f);
    druecke(u"atze"); // 150 + 400 − 20 − 30
    EXPECT_EQ(fenster.text(lbl_punkte), "Gesamtpunkte: 1104");

    starteWort(3, 10);
    // None of these letters is in "maus", so six wrong letters lose the word.
    druecke(u"bcdefg"); // lost at the sixth wrong letter
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 1 von 3");

    starteWort(4, 10);
    tickNach(121); // timed out
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 2 von 3");
    EXPECT_EQ(fenster.text(lbl_runde), "Runde: 4 von 10");

    // 1104 plus 699, 703, 695, 695, 699 and 695 gives the 5290 checked below.
    rateSchnell(5, u"sl");   // 699
    rateSchnell(6, u"uh");   // 703
    rateSchnell(7, u"chaf"); // 695
    rateSchnell(8, u"ieg");  // 695
    rateSchnell(9, u"fe");   // 699
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    rateSchnell(10, u"iger"); // 695
    EXPECT_EQ(fenster.text(lbl_runde), "Runde: 10 von 10");
    EXPECT_EQ(fenster.text(lbl_punkte), "Gesamtpunkte: 5290");
    EXPECT_FALSE(fenster.sichtbar(cmd_Start));
    EXPECT_TRUE(fenster.sichtbar(cmd_ende));
    EXPECT_EQ(meldung.gezeigt.size(), 10);
    EXPECT_EQ(meldung.gezeigt[2], "Schade, Begriff nicht erraten !");
    EXPECT_EQ(meldung.gezeigt[3], "Schade, Zeit abgelaufen !");

    spiel.auswertungKlick();
    EXPECT_EQ(fenster.text(lbl_auswertung), "Geschafft, sie haben 5290 Punkte erreicht !");
    // Two misses leave 1: a bonus of 200, and 5290 + 200 = 5490.
    EXPECT_EQ(fenster.text(lbl_bonus(0)), "Sie haben noch 1 Fehlversuche übrig !");
    EXPECT_EQ(fenster.text(lbl_bonus(1)), "das gibt nochmal 200 Bonuspunkte");
    EXPECT_EQ(fenster.text(lbl_bonus(2)), "Gesamtpunkte: 5490");
    EXPECT_EQ(meldung.gezeigt.last(), "Sehr gut ! Eintrag in die Highscoreliste !");
    EXPECT_EQ(ordner.lesen("high/Tiere"), "5490*Anna    \r\n5200*Clara   \r\n3800*Bernd   \r\n");
    // Only the topic's table is written; the default table stays as it was.
    EXPECT_EQ(ordner.lesen("high/default"), "5200*Clara   \r\n3800*Bernd   \r\n2500*Dora    \r\n");

    spiel.highscoreKlick();
    EXPECT_TRUE(spiel.schliessenAnfrage());
    EXPECT_TRUE(meldung.gefragt.isEmpty());
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
}

// An options file the game cannot use is told once, not at the start and again at every
// word's end.
TEST_F(GanzesSpiel, EinProblemEineMeldung)
{
    // A directory where option.dat should be makes the options file unusable.
    QDir().mkpath(ordner.pfad("option.dat"));
    oeffnen();
    for (int wort = 1; wort <= 10; ++wort) {
        starteWort(wort, 10);
        druecke(u"bcdfgjlmnopqvwxy");
        // The loop stops as soon as the game has ended.
        if (!fenster.sichtbar(cmd_Start))
            break;
    }
    EXPECT_GE(meldung.gezeigt.size(), 4) << "every word ended with its box";
    ASSERT_EQ(meldung.gewarnt.size(), 1) << meldung.gewarnt.join(" | ").toStdString();
    EXPECT_TRUE(meldung.gewarnt[0].contains("option.dat"));

    // solved, and back again in the next game: told again
    QDir(ordner.pfad("option.dat")).removeRecursively();
    oeffnen();
    QFile::remove(ordner.pfad("option.dat"));
    QDir().mkpath(ordner.pfad("option.dat"));
    oeffnen();
    EXPECT_EQ(meldung.gewarnt.size(), 2);
}

TEST_F(GanzesSpiel, ZweitesSpielBeginntMitFrischenZaehlern)
{
    oeffnen();
    starteWort(1, 10);
    tickNach(20.5f);
    druecke(u"und");
    oeffnen();
    EXPECT_EQ(stand.Gesamtpunkte, 0);
    EXPECT_EQ(stand.AnzahlRunden, 0);
    // Between games the label reads "Runde 0 von 10", without the colon used during play.
    // OriginalWort still holds the last word.
    EXPECT_EQ(fenster.text(lbl_runde), "Runde 0 von 10");
    EXPECT_EQ(stand.OriginalWort, "hund");
}

} // namespace
