/*
 * Ends a game. The Auswerten button shows the verdict by the last word's outcome and, after a
 * guessed last word, adds the bonus and ranks the total in the high score table. The Highscore
 * button then closes the game window and shows the table.
 */
#include "spiel.h"

#include "files/formate.h"

void Spiel::auswertungKlick()
{
    using enum Element;
    f.setzeSichtbar(cmd_ende, false);
    for (const Element e :
         {lbl_buchstaben, lbl_runde, lbl_fehlversuche, lbl_punkte, lbl_spielername, lbl_restzeit})
        f.setzeSichtbar(e, false);
    if (s.WortGeschafft == 1)
        f.setzeText(lbl_auswertung,
                    "Geschafft, sie haben " + Zahltext(s.Gesamtpunkte) + " Punkte erreicht !");
    if (s.WortGeschafft == 0)
        f.setzeText(lbl_auswertung, QStringLiteral("Das war leider nicht so gut ! GAME OVER"));
    f.setzeSichtbar(lbl_auswertung, true);
    // With 1 failed attempt the bonus is 600 - 200 = 400. The total is raised before the third
    // bonus label shows it and before HighscoreLesen ranks it.
    if (s.WortGeschafft != 0) {
        f.setzeText(lbl_bonus(0), "Sie haben noch " + Zahltext(s.MaxFehlversuche - s.Fehlversuche) +
                                      " Fehlversuche übrig !");
        f.setzeText(lbl_bonus(1),
                    "das gibt nochmal " + Zahltext(600 - 200 * s.Fehlversuche) + " Bonuspunkte");
        for (int i = 0; i < 3; ++i)
            f.setzeSichtbar(lbl_bonus(i), true);
        s.Gesamtpunkte = (s.Gesamtpunkte + 600) - float(200 * s.Fehlversuche);
        f.setzeText(lbl_bonus(2), "Gesamtpunkte: " + Zahltext(s.Gesamtpunkte));
        HighscoreLesen(s.Gesamtpunkte);
    }
    f.setzeSichtbar(cmd_HighScore, true);
}

void Spiel::highscoreKlick()
{
    // Set first, so the close that follows passes schliessenAnfrage without asking.
    s.SpielBeendet = 1;
    f.setzeSichtbar(Element::cmd_HighScore, false);
    f.schliessen();
    f.highscoresZeigen();
}
