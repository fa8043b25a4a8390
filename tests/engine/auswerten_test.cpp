/*
 * Tests how letter presses are evaluated during one round, using the Spielaufbau fixture. Each
 * test sets up a word with spieleWort, presses keys with druecke, and then checks the window's
 * texts, which letter buttons are visible, the timer and the Spielstand counters. At a round's end
 * the window is reset while the message box is open, so the Buchstaben fixture takes a snapshot
 * when the box opens. The parameterised cases cover the tenth word, which always ends the game.
 */
#include "spielaufbau.h"

namespace {

using enum Element;

// Once the message is closed, the search label already shows " ", so the mask and the wrong-letter
// count can only be checked from this snapshot.
class Buchstaben : public Spielaufbau {
protected:
    // What the window showed while the round-end message was open.
    struct Momentaufnahme {
        QString suchwort, buchstaben;
        // Defaults to true so that a message that never appears leaves the timer true, and any
        // EXPECT_FALSE on it fails.
        bool timer = true;
    };
    Momentaufnahme beiDerMeldung;

    void SetUp() override
    {
        meldung.beimZeigen = [this](const QString&) {
            beiDerMeldung = {fenster.text(lbl_suchwort), fenster.text(lbl_buchstaben),
                             fenster.timer};
        };
    }
};

TEST_F(Buchstaben, EinDruckZeigtJedesVorkommen)
{
    spieleWort("kokosnuss");
    druecke(u"s");
    // One press reveals all three s; letters not yet guessed show as '*'.
    EXPECT_EQ(fenster.text(lbl_suchwort), "****s**ss");
    EXPECT_EQ(stand.AnzahlFehlLetters, 0);
    // The button of a letter that was pressed is hidden; buttons are indexed from 'a' = 0.
    EXPECT_FALSE(fenster.buchstabeSichtbar('s' - 'a'));
    EXPECT_TRUE(fenster.timer);
}

TEST_F(Buchstaben, KleinUndGrossSindVerschieden)
{
    spieleWort("Elefante");
    druecke(u"e");
    // The pressed 'e' does not reveal the capital E.
    EXPECT_EQ(stand.SuchWort, "**e****e");
    EXPECT_EQ(stand.AnzahlFehlLetters, 0);
}

TEST_F(Buchstaben, FalscherBuchstabeZeigtDieMaskeUnveraendert)
{
    spieleWort("kokosnuss");
    druecke(u"s");
    druecke(u"a");
    EXPECT_EQ(fenster.text(lbl_suchwort), "****s**ss");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 1 von 5");
    EXPECT_FALSE(fenster.buchstabeSichtbar(0));
}

TEST_F(Buchstaben, FuenfterFalscherGehtWeiterSechsterVerliert)
{
    spieleWort("kokosnuss");
    // Five wrong letters are still allowed; the sixth loses the word, so the label reads "6 von
    // 5".
    druecke(u"abcde");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 5 von 5");
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_TRUE(fenster.timer);

    druecke(u"f");
    EXPECT_EQ(meldung.gezeigt, QStringList{"Schade, Begriff nicht erraten !"});
    EXPECT_EQ(beiDerMeldung.buchstaben, "Falsche Buchstaben: 6 von 5");
    EXPECT_EQ(beiDerMeldung.suchwort, "*********");
    EXPECT_FALSE(beiDerMeldung.timer);
    EXPECT_EQ(stand.Fehlversuche, 1);
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 1 von 3");
    EXPECT_EQ(stand.WortGeschafft, 0);
    EXPECT_EQ(stand.AnzahlRunden, 1);
    EXPECT_EQ(fenster.text(lbl_suchwort), " ");
    EXPECT_EQ(fenster.text(cmd_Start), "Nächstes Wort");
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    EXPECT_FALSE(fenster.sichtbar(cmd_ende));
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "");
    EXPECT_FALSE(fenster.timer);
}

TEST_F(Buchstaben, GeratenesWortZeigtPunkteMitZweiUmbruechen)
{
    spieleWort("hund");
    tickNach(20.3f); // 100 seconds left
    druecke(u"xund");

    EXPECT_EQ(beiDerMeldung.suchwort, "hund");
    EXPECT_FALSE(beiDerMeldung.timer);
    // 150 + 5 × 100 − 4 × 4 − (20 × 1 + 30)
    EXPECT_EQ(meldung.gezeigt, QStringList{"  Sehr gut ! \n\r\n\rPunkte: 584"});
    EXPECT_EQ(stand.Wortpunkte, 584);
    EXPECT_EQ(fenster.text(lbl_punkte), "Gesamtpunkte: 584");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 0 von 5");
    EXPECT_EQ(stand.WortGeschafft, 1);
    EXPECT_EQ(stand.AnzahlRunden, 1);
    EXPECT_EQ(fenster.text(lbl_suchwort), " ");
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    EXPECT_FALSE(fenster.timer);
}

TEST_F(Buchstaben, GrossbuchstabenErstNachDemErstenBuchstaben)
{
    // With '1' as the second character of option.dat, letters show as capitals. The window shows
    // each blank as two blanks, while SuchWort keeps one blank in lowercase.
    ordner.zeilen("option.dat", {"01000"});
    spieleWort("rote beete");
    EXPECT_EQ(fenster.text(lbl_suchwort), "****  *****");
    druecke(u"e");
    EXPECT_EQ(fenster.text(lbl_suchwort), "***E  *EE*E");
    EXPECT_EQ(stand.SuchWort, "***e *ee*e");
}

TEST_F(Buchstaben, NurDieEinsBedeutetGrossbuchstaben)
{
    // Any other value in that place, here '5', keeps lowercase.
    ordner.zeilen("option.dat", {"05000"});
    spieleWort("rote beete");
    druecke(u"e");
    EXPECT_EQ(fenster.text(lbl_suchwort), "***e  *ee*e");
}

TEST(Gross, NurAbisZWerdenGross)
{
    for (const auto& [vorher, nachher] :
         {std::pair{"ab-ü  z", "AB-ü  Z"}, {"*ß9Ä", "*ß9Ä"}, {"", ""}}) {
        QString text = QString::fromUtf8(vorher);
        Spiel::gross(text);
        EXPECT_EQ(text, QString::fromUtf8(nachher));
    }
}

TEST_F(Buchstaben, VierterVerlorenerBegriffEndetDasSpiel)
{
    spieleWort("kokosnuss");
    // Three lost words are set directly, so the next loss is the fourth.
    stand.Fehlversuche = 3;
    druecke(u"abcdef");
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 4 von 3");
    EXPECT_FALSE(fenster.sichtbar(cmd_Start));
    EXPECT_TRUE(fenster.sichtbar(cmd_ende));
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "");
}

struct Zehntes {
    const char* name;
    const char* tasten;
    int fehlversucheVorher;
    int fehlversucheNachher;
    float geschafft;
    friend void PrintTo(const Zehntes& fall, std::ostream* os) { *os << fall.name; }
};

class ZehntesWort : public Buchstaben, public ::testing::WithParamInterface<Zehntes> {};

TEST_P(ZehntesWort, EndetDasSpiel)
{
    spieleWort("hund");
    // Nine rounds are set, so this word is the tenth. The keys of each case either guess "hund" or
    // give six wrong letters.
    stand.AnzahlRunden = 9;
    stand.Fehlversuche = GetParam().fehlversucheVorher;
    druecke(QString::fromLatin1(GetParam().tasten));
    EXPECT_EQ(stand.AnzahlRunden, 10);
    EXPECT_EQ(stand.Fehlversuche, GetParam().fehlversucheNachher);
    EXPECT_EQ(stand.WortGeschafft, GetParam().geschafft);
    EXPECT_FALSE(fenster.sichtbar(cmd_Start));
    EXPECT_TRUE(fenster.sichtbar(cmd_ende));
}

INSTANTIATE_TEST_SUITE_P(Spielende, ZehntesWort,
                         ::testing::Values(Zehntes{"geraten", "und", 0, 0, 1},
                                           Zehntes{"verloren", "abcefg", 0, 1, 0},
                                           // both game-end tests apply at once
                                           Zehntes{"verlorenAlsVierter", "abcefg", 3, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
