/*
 * Ends a word. textbox shows its message, adding the word when the option asks, and counts the
 * round. punkte scores a guessed word.
 */
#include "spiel.h"

#include "files/formate.h"
#include "files/optionen.h"

void Spiel::textbox(QString boxtext)
{
    const QString Optionszeile = OptionszeileLesen(dienste);
    optionen.ZeigeWort = Optionszeile.startsWith(u'1') ? 1 : 0;
    f.setzeTimer(false);
    if (optionen.ZeigeWort == 1)
        boxtext += "\n\n" + s.OriginalWort;
    dienste.meldung.zeigen(boxtext);
    ++s.AnzahlRunden;
}

void Spiel::punkte(int AnzahlFehlLetters)
{
    // More time than 121 seconds counts as if the word had had 121 seconds.
    if (s.Zeitlimit > Wortzeit)
        s.Restzeit -= s.Zeitlimit - Wortzeit;
    // With 20 seconds left, an 8-letter word and 2 wrong letters score 150 + 100 - 32 - 70 = 148.
    s.Restzeit = s.Restzeit * 5;
    const auto L = float(s.OriginalWort.size());
    s.Wortpunkte = int((150 + s.Restzeit) - 4 * L - float(20 * AnzahlFehlLetters + 30));
    s.Gesamtpunkte = s.Gesamtpunkte + float(s.Wortpunkte);
}
