#include "spielaufbau.h"

namespace {

using enum Element;

class Countdown : public Spielaufbau {
protected:
    void SetUp() override { spieleWort("kokosnuss"); }
};

struct Tickfall {
    float nachSekunden;
    const char* label;
    bool endet;
    friend void PrintTo(const Tickfall& fall, std::ostream* os) { *os << fall.label; }
};

class Tick : public Countdown, public ::testing::WithParamInterface<Tickfall> {};

TEST_P(Tick, RundetAbUndEndetBeiNullOderWeniger)
{
    tickNach(GetParam().nachSekunden);
    EXPECT_EQ(fenster.text(lbl_restzeit), GetParam().label);
    EXPECT_EQ(stand.RestzeitText, GetParam().label);
    EXPECT_EQ(meldung.gezeigt.size(), GetParam().endet ? 1 : 0);
    EXPECT_EQ(fenster.timer, !GetParam().endet);
}

INSTANTIATE_TEST_SUITE_P(Countdown, Tick,
                         ::testing::Values(Tickfall{1.01f, "Restzeit: 119 Sekunden", false},
                                           Tickfall{2.3f, "Restzeit: 118 Sekunden", false},
                                           Tickfall{119.5f, "Restzeit: 1 Sekunden", false},
                                           Tickfall{120.6f, "Restzeit: 0 Sekunden", true},
                                           // a late tick that jumps over 0 ends the word too
                                           Tickfall{121.4f, "Restzeit: 0 Sekunden", true},
                                           Tickfall{300, "Restzeit: 0 Sekunden", true}));

TEST_F(Countdown, ZeitendeZaehltEinenFehlversuch)
{
    druecke(u"ab");
    tickNach(121);
    EXPECT_EQ(meldung.gezeigt, QStringList{"Schade, Zeit abgelaufen !"});
    EXPECT_EQ(stand.AnzahlRunden, 1);
    EXPECT_EQ(stand.Fehlversuche, 1);
    EXPECT_EQ(stand.WortGeschafft, 0);
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 1 von 3");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 0 von 5");
    EXPECT_EQ(fenster.text(lbl_suchwort), " ");
    EXPECT_EQ(fenster.text(cmd_Start), "Nächstes Wort");
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "");
    EXPECT_FALSE(fenster.timer);
}

TEST_F(Countdown, ZeitendeDesZehntenWortesZaehltKeinenFehlversuch)
{
    stand.AnzahlRunden = 9;
    stand.Fehlversuche = 3;
    druecke(u"ab");
    tickNach(121);
    EXPECT_EQ(stand.Fehlversuche, 3);
    EXPECT_EQ(stand.WortGeschafft, 0);
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 0 von 3");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 2 von 5");
    EXPECT_FALSE(fenster.sichtbar(cmd_Start));
    EXPECT_TRUE(fenster.sichtbar(cmd_ende));
}

TEST_F(Countdown, ZeitendeAlsVierterFehlversuchEndetDasSpiel)
{
    stand.AnzahlRunden = 4;
    stand.Fehlversuche = 3;
    tickNach(121);
    EXPECT_EQ(fenster.text(lbl_fehlversuche), "Fehlversuche: 4 von 3");
    EXPECT_FALSE(fenster.sichtbar(cmd_Start));
    EXPECT_TRUE(fenster.sichtbar(cmd_ende));
}

TEST_F(Countdown, ZeigeWortHaengtDasWortAn)
{
    ordner.zeilen("option.dat", {"10000"});
    tickNach(121);
    EXPECT_EQ(meldung.gezeigt, QStringList{"Schade, Zeit abgelaufen !\n\nkokosnuss"});
}

// The timer's first tick comes one interval after it is switched on; read after that, the
// start time would leave less than a second until the first tick and show 120 there.
TEST_F(Countdown, StartzeitVorDemEinschaltenDesTimersGelesen)
{
    tickNach(30.5f);
    druecke(u"kosnu");
    fenster.ereignisse.clear();
    uhr.beimLesen = [this](double gelesen) {
        fenster.ereignisse.append(QStringLiteral("Uhr %1").arg(gelesen));
        uhr.jetzt += 0.25; // every reading later than the one before
    };
    const double beimDruck = uhr.jetzt;
    spiel.startKlick();
    ASSERT_GE(fenster.ereignisse.size(), 2);
    EXPECT_EQ(fenster.ereignisse.mid(0, 2),
              (QStringList{QStringLiteral("Uhr %1").arg(beimDruck), "Timer an"}));
    EXPECT_EQ(stand.Startzeit, beimDruck);
}

TEST_F(Countdown, UeberMitternachtLaeuftDieZeitWeiter)
{
    uhr.jetzt = 86380;
    spiel.startKlick();
    uhr.jetzt = 10.5f; // 30.5 seconds later, on the next day
    spiel.tick();
    EXPECT_EQ(fenster.text(lbl_restzeit), "Restzeit: 90 Sekunden");
    uhr.jetzt = 101;
    spiel.tick();
    EXPECT_EQ(meldung.gezeigt, QStringList{"Schade, Zeit abgelaufen !"});
}

TEST_F(Countdown, NachDemWortBehaeltDasLabelSeinenText)
{
    tickNach(30.5f);
    druecke(u"kosnu");
    spiel.startKlick();
    EXPECT_EQ(fenster.text(lbl_restzeit), "Restzeit: 90 Sekunden");
}

TEST_F(Countdown, WortVorDemErstenTickZaehltDieZeitBeimRaten)
{
    tickNach(10.5f); // 110 left
    druecke(u"kosnu");
    EXPECT_EQ(stand.Wortpunkte, 150 + 550 - 36 - 30);

    // guessed 3.5 seconds after the next Start, before its first tick: 117 seconds left,
    // not the 550 that the previous word left behind
    spiel.startKlick();
    uhr.jetzt = stand.Startzeit + 3.5f;
    druecke(u"kosnu");
    EXPECT_EQ(stand.Restzeit, 117 * 5);
    EXPECT_EQ(stand.Wortpunkte, 150 + 585 - 36 - 30);
}

// More time, asked for by the player: the countdown starts from it, and the points count the
// time as if the word had had 121 seconds, so the same pace never earns more.
struct Zeitfall {
    int vorgabe;
    float nachSekunden;
    const char* label;
    friend void PrintTo(const Zeitfall& fall, std::ostream* os)
    {
        *os << fall.vorgabe << "/" << fall.nachSekunden;
    }
};

class MehrZeit : public Spielaufbau, public ::testing::WithParamInterface<Zeitfall> {};

TEST_P(MehrZeit, ZeigtDieZeitUndVerliertKeinWortDavor)
{
    optionen.Zeitvorgabe = GetParam().vorgabe;
    spieleWort("kokosnuss");
    tickNach(GetParam().nachSekunden);
    EXPECT_EQ(fenster.text(lbl_restzeit), GetParam().label);
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_TRUE(fenster.timer);
}

INSTANTIATE_TEST_SUITE_P(Countdown, MehrZeit,
                         ::testing::Values(Zeitfall{242, 1.01f, "Restzeit: 241 Sekunden"},
                                           Zeitfall{242, 200, "Restzeit: 43 Sekunden"},
                                           Zeitfall{0, 1.01f, "Ohne Zeitlimit"},
                                           Zeitfall{0, 200, "Ohne Zeitlimit"},
                                           // past midnight and a whole day of thinking
                                           Zeitfall{0, 86000, "Ohne Zeitlimit"}));

class Zeitwahl : public Spielaufbau {};

TEST_F(Zeitwahl, MitDoppelterZeitEndetDasWortBeiNull)
{
    optionen.Zeitvorgabe = 242;
    spieleWort("kokosnuss");
    tickNach(120.6f);
    tickNach(241.6f);
    EXPECT_EQ(fenster.text(lbl_restzeit), "Restzeit: 1 Sekunden");
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    tickNach(242.6f);
    EXPECT_EQ(meldung.gezeigt, QStringList{"Schade, Zeit abgelaufen !"});
}

// The same word guessed after the same seconds, with each time limit: more time never gives
// more points; without a limit a slow word gives fewer than a quick one.
TEST(Zeitpunkte, GleichesTempoNieMehrPunkte)
{
    struct Wort : Spielaufbau {
        void TestBody() override {}
        int punkteNach(int vorgabe, float sekunden)
        {
            optionen.Zeitvorgabe = vorgabe;
            spieleWort("hund");
            tickNach(sekunden);
            druecke(u"und");
            return stand.Wortpunkte;
        }
    };
    const auto punkteNach = [](int vorgabe, float sekunden) {
        return Wort().punkteNach(vorgabe, sekunden);
    };
    for (const float sekunden : {2.5f, 60.5f, 110.5f}) {
        const int entworfen = punkteNach(121, sekunden);
        EXPECT_EQ(punkteNach(242, sekunden), entworfen) << sekunden;
        EXPECT_EQ(punkteNach(0, sekunden), entworfen) << sekunden;
    }
    EXPECT_EQ(punkteNach(121, 2.5f), 150 + 5 * 118 - 4 * 4 - 30);
    EXPECT_LT(punkteNach(242, 200.5f), punkteNach(121, 110.5f));
    EXPECT_LT(punkteNach(0, 200.5f), 0);
}

} // namespace
