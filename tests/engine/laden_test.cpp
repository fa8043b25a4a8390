/*
 * Tests of what opening the game window does, and of the close request. oeffnen resets the round,
 * failure and point counters and the finished flag, and sets the limits and labels. It also reads
 * option.dat, after which the window waits with Start shown, no timer and no letter buttons.
 * schliessenAnfrage asks the player only while the game is not finished, and returns whether the
 * window may close.
 */
#include "spielaufbau.h"

namespace {

using enum Element;
using Antwort = Meldungsdienst::Antwort;

class Laden : public Spielaufbau {};

TEST_F(Laden, SetztZaehlerUndBeschriftungen)
{
    // Values a previous game could leave behind; each must be back at 0 after oeffnen.
    stand.AnzahlRunden = 7;
    stand.Fehlversuche = 2;
    stand.Gesamtpunkte = 1234;
    stand.SpielBeendet = 1;
    oeffnen();

    EXPECT_EQ(stand.AnzahlRunden, 0);
    EXPECT_EQ(stand.Fehlversuche, 0);
    EXPECT_EQ(stand.Gesamtpunkte, 0);
    EXPECT_EQ(stand.SpielBeendet, 0);
    EXPECT_EQ(stand.MaxRunden, 10);
    EXPECT_EQ(stand.MaxFehlversuche, 3);
    EXPECT_EQ(stand.Fehlletters, 5);
    // Umbruch holds "\n\r" in that order.
    EXPECT_EQ(stand.Umbruch, QStringLiteral("\n\r"));
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 0 von 3");
    // At load the round label has no colon, unlike the "Runde: 1 von 10" form shown after Start.
    EXPECT_EQ(fenster.text(lbl_runde), "Runde 0 von 10");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 0 von 5");
    EXPECT_EQ(fenster.text(lbl_spielername), "Name: Anna    ");
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "");
    EXPECT_FALSE(fenster.timer);
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    EXPECT_FALSE(fenster.sichtbar(cmd_ende));
}

TEST_F(Laden, FehlendeOptionsdateiWirdStillAngelegt)
{
    oeffnen();
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
    EXPECT_EQ(optionen.Grossbuchstaben, 0);
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
}

TEST_F(Laden, GrossbuchstabenIstDieZweiteZiffer)
{
    // The second digit is taken as its number, not as a switch: "05000" gives 5.
    for (const auto& [zeile, wert] : {std::pair{"01000", 1}, {"00000", 0}, {"05000", 5}}) {
        ordner.zeilen("option.dat", {zeile});
        oeffnen();
        EXPECT_EQ(optionen.Grossbuchstaben, wert) << zeile;
    }
}

// The capitals option is read when the window loads and nowhere else: a change of the file
// during a game shows only in the next one.
TEST_F(Laden, GrossbuchstabenGeltenAbDemNaechstenSpiel)
{
    ordner.zeilen("option.dat", {"00000"});
    // kokosnuss has 9 characters, so there is no hint. Pressing "s" opens places 5, 8 and 9 in
    // lower case, and after the file change a tick and "x" still show that form.
    spieleWort("kokosnuss");
    ordner.zeilen("option.dat", {"01000"});
    druecke(u"s");
    EXPECT_EQ(fenster.text(Element::lbl_suchwort), "****s**ss");
    spiel.tick();
    druecke(u"x");
    EXPECT_EQ(fenster.text(Element::lbl_suchwort), "****s**ss");

    // Only a new oeffnen reads the changed file, so the next word shows its letters as capitals.
    oeffnen();
    spiel.startKlick();
    druecke(u"s");
    EXPECT_EQ(fenster.text(Element::lbl_suchwort), "****S**SS");
}

TEST_F(Laden, OriginalWortBleibtUeberDasSpielHinaus)
{
    // oeffnen keeps these two values, unlike the counters.
    stand.OriginalWort = "hund";
    stand.Restzeit = 500;
    oeffnen();
    EXPECT_EQ(stand.OriginalWort, "hund");
    EXPECT_EQ(stand.Restzeit, 500);
}

TEST_F(Laden, RuecksetzenUndAllesausSchaltenAlleBuchstaben)
{
    spiel.rücksetzen();
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "abcdefghijklmnopqrstuvwxyz");
    spiel.allesaus();
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "");
}

TEST_F(Laden, SchliessenMitJaZeigtDasHauptfenster)
{
    oeffnen();
    meldung.antworten = {Antwort::Ja};
    EXPECT_TRUE(spiel.schliessenAnfrage());
    EXPECT_EQ(meldung.gefragt, QStringList{"Laufendes Spiel beenden ?"});
    EXPECT_TRUE(fenster.ereignisse.contains("Hauptfenster"));
}

TEST_F(Laden, SchliessenMitNeinAendertNichtsAuchNichtDenCountdown)
{
    spieleWort("katze");
    const QString vorher = fenster.text(lbl_suchwort);
    fenster.ereignisse.clear();

    // Nein must leave the timer running, raise no window event and change neither the word nor the
    // round count.
    meldung.antworten = {Antwort::Nein};
    EXPECT_FALSE(spiel.schliessenAnfrage());
    EXPECT_TRUE(fenster.timer);
    EXPECT_TRUE(fenster.ereignisse.isEmpty());
    EXPECT_EQ(fenster.text(lbl_suchwort), vorher);
    EXPECT_EQ(stand.AnzahlRunden, 0);
}

TEST_F(Laden, SpielBeendetSchliesstOhneFrage)
{
    oeffnen();
    // With the game finished, the close goes through without a question and without showing the
    // main window.
    stand.SpielBeendet = 1;
    EXPECT_TRUE(spiel.schliessenAnfrage());
    EXPECT_TRUE(meldung.gefragt.isEmpty());
    EXPECT_FALSE(fenster.ereignisse.contains("Hauptfenster"));
}

} // namespace
