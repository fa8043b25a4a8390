/*
 * Tests the end-of-game evaluation started by auswertungKlick. The counters are set directly
 * instead of playing a game. Each test starts from a default high score table of three entries, in
 * the form score, '*', name padded to eight characters. The tests check the bonus for the
 * remaining misses, whether the topic's table "high/Tiere" is written, and the order of events:
 * the table is written while the congratulation is shown, and the Highscore button appears only
 * after it.
 */
#include "spielaufbau.h"

namespace {

using enum Element;

class Endauswertung : public Spielaufbau {
protected:
    void SetUp() override
    {
        ordner.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "});
        oeffnen();
        // Game over: only the evaluation button is left
        fenster.setzeSichtbar(cmd_Start, false);
        fenster.setzeSichtbar(cmd_ende, true);
    }

    // Only these three fields are set before the click, so the evaluation is worked out from them
    // alone.
    void auswerten(float geschafft, int fehlversuche, float punkte)
    {
        stand.WortGeschafft = geschafft;
        stand.Fehlversuche = fehlversuche;
        stand.Gesamtpunkte = punkte;
        spiel.auswertungKlick();
    }

    void erwarteZaehlerVerborgen()
    {
        for (const Element e : {lbl_buchstaben, lbl_runde, lbl_fehlversuche, lbl_punkte,
                                lbl_spielername, lbl_restzeit})
            EXPECT_FALSE(fenster.sichtbar(e)) << Vorgabe(e).objektname.toString().toStdString();
        for (const Element e : {lbl_anzahl, lbl_suchwort, lbl_cheat})
            EXPECT_TRUE(fenster.sichtbar(e)) << Vorgabe(e).objektname.toString().toStdString();
        EXPECT_FALSE(fenster.sichtbar(cmd_ende));
        EXPECT_TRUE(fenster.sichtbar(cmd_HighScore));
        EXPECT_TRUE(fenster.sichtbar(lbl_auswertung));
    }
};

TEST_F(Endauswertung, LetztesWortGeratenGibtBonus)
{
    // 0 misses leave 3, and the bonus is 200 each: 300 + 600 = 900.
    auswerten(1, 0, 300);
    erwarteZaehlerVerborgen();
    EXPECT_EQ(fenster.text(lbl_auswertung), "Geschafft, sie haben 300 Punkte erreicht !");
    EXPECT_EQ(fenster.text(lbl_bonus(0)), "Sie haben noch 3 Fehlversuche übrig !");
    EXPECT_EQ(fenster.text(lbl_bonus(1)), "das gibt nochmal 600 Bonuspunkte");
    EXPECT_EQ(fenster.text(lbl_bonus(2)), "Gesamtpunkte: 900");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fenster.sichtbar(lbl_bonus(i)));
    EXPECT_EQ(stand.Gesamtpunkte, 900);
    // 900 gets no place, but the topic now has its table
    EXPECT_EQ(ordner.lesen("high/Tiere"), ordner.lesen("high/default"));
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
}

// The table is already written while the congratulation is open; the Highscore button
// comes only after it.
TEST_F(Endauswertung, TabelleVorDerGlueckwunschmeldungKnopfDanach)
{
    QByteArray tabelleBeiDerMeldung;
    bool knopfBeiDerMeldung = true;
    meldung.beimZeigen = [&](const QString&) {
        tabelleBeiDerMeldung = ordner.lesen("high/Tiere");
        knopfBeiDerMeldung = fenster.sichtbar(cmd_HighScore);
    };
    auswerten(1, 0, 6000);
    EXPECT_EQ(meldung.gezeigt, QStringList{"Sehr gut ! Eintrag in die Highscoreliste !"});
    // 6000 + 600 = 6600 takes first place, and 2500 drops out of the three places.
    EXPECT_EQ(tabelleBeiDerMeldung, "6600*Anna    \r\n5200*Anna    \r\n3800*Bernd   \r\n");
    EXPECT_FALSE(knopfBeiDerMeldung);
    EXPECT_TRUE(fenster.sichtbar(cmd_HighScore));
}

TEST_F(Endauswertung, NachDreiVerlorenenWoerternKeinBonusAberHighscore)
{
    // Three misses leave 0, so there is no bonus, but 6000 still ranks first.
    auswerten(1, 3, 6000);
    EXPECT_EQ(fenster.text(lbl_bonus(0)), "Sie haben noch 0 Fehlversuche übrig !");
    EXPECT_EQ(fenster.text(lbl_bonus(1)), "das gibt nochmal 0 Bonuspunkte");
    EXPECT_EQ(fenster.text(lbl_bonus(2)), "Gesamtpunkte: 6000");
    EXPECT_EQ(meldung.gezeigt, QStringList{"Sehr gut ! Eintrag in die Highscoreliste !"});
    EXPECT_TRUE(ordner.lesen("high/Tiere").startsWith("6000*Anna    \r\n5200*Anna    \r\n"));
}

TEST_F(Endauswertung, LetztesWortVerlorenIstGameOver)
{
    // WortGeschafft 0 means game over: no bonus lines are shown and no topic table is written.
    auswerten(0, 1, 5000);
    erwarteZaehlerVerborgen();
    EXPECT_EQ(fenster.text(lbl_auswertung), "Das war leider nicht so gut ! GAME OVER");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(fenster.sichtbar(lbl_bonus(i)));
    EXPECT_EQ(stand.Gesamtpunkte, 5000);
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
}

TEST_F(Endauswertung, HighscoreKnopfSchliesstOhneFrageUndZeigtDieListe)
{
    auswerten(0, 4, 0);
    spiel.highscoreKlick();
    EXPECT_EQ(stand.SpielBeendet, 1);
    EXPECT_FALSE(fenster.sichtbar(cmd_HighScore));
    // Only the events from the close onward are checked: the window closes first, then the list is
    // shown.
    EXPECT_EQ(fenster.ereignisse.mid(fenster.ereignisse.indexOf("schliessen")),
              (QStringList{"schliessen", "Highscores"}));
    EXPECT_TRUE(spiel.schliessenAnfrage());
    EXPECT_TRUE(meldung.gefragt.isEmpty());
}

TEST_F(Endauswertung, SchliessenNachDerAuswertungFragtNoch)
{
    auswerten(0, 4, 0);
    // Answering No keeps the window open; exactly one question is asked.
    meldung.antworten = {Meldungsdienst::Antwort::Nein};
    EXPECT_FALSE(spiel.schliessenAnfrage());
    EXPECT_EQ(meldung.gefragt.size(), 1);
}

} // namespace
