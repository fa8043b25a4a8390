#include "spielaufbau.h"

namespace {

class Textbox : public Spielaufbau {
protected:
    void SetUp() override
    {
        stand.OriginalWort = "hund";
        stand.AnzahlRunden = 4;
    }
};

TEST_F(Textbox, WortNurMitErsterZifferEins)
{
    for (const auto& [zeile, text] : {std::pair{"10000", "Schade, Zeit abgelaufen !\n\nhund"},
                                      {"01000", "Schade, Zeit abgelaufen !"},
                                      {"x1000", "Schade, Zeit abgelaufen !"}}) {
        ordner.zeilen("option.dat", {zeile});
        meldung.gezeigt.clear();
        spiel.textbox("Schade, Zeit abgelaufen !");
        EXPECT_EQ(meldung.gezeigt, QStringList{text}) << zeile;
    }
    EXPECT_EQ(optionen.ZeigeWort, 0);
}

TEST_F(Textbox, AuchDieGewinnmeldungBekommtDasWort)
{
    ordner.zeilen("option.dat", {"10000"});
    spiel.textbox("  Sehr gut ! \n\r\n\rPunkte: 556");
    EXPECT_EQ(meldung.gezeigt, QStringList{"  Sehr gut ! \n\r\n\rPunkte: 556\n\nhund"});
    EXPECT_EQ(optionen.ZeigeWort, 1);
}

TEST_F(Textbox, TimerAusVorDerBoxRundeDanachGezaehlt)
{
    fenster.setzeTimer(true);
    int rundenBeiDerMeldung = -1;
    bool timerBeiDerMeldung = true;
    meldung.beimZeigen = [&](const QString&) {
        rundenBeiDerMeldung = stand.AnzahlRunden;
        timerBeiDerMeldung = fenster.timer;
    };
    spiel.textbox("x");
    EXPECT_EQ(rundenBeiDerMeldung, 4);
    EXPECT_FALSE(timerBeiDerMeldung);
    EXPECT_EQ(stand.AnzahlRunden, 5);
}

TEST_F(Textbox, FehlendeOptionsdateiZeigtKeinWort)
{
    spiel.textbox("x");
    EXPECT_EQ(meldung.gezeigt, QStringList{"x"});
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
}

struct Punktefall {
    float restzeit;
    const char* wort;
    int fehler;
    int wortpunkte;
    friend void PrintTo(const Punktefall& fall, std::ostream* os) { *os << fall.wortpunkte; }
};

class Punkte : public Spielaufbau, public ::testing::WithParamInterface<Punktefall> {};

TEST_P(Punkte, AusRestzeitLaengeUndFehlern)
{
    stand.Restzeit = GetParam().restzeit;
    stand.OriginalWort = QString::fromLatin1(GetParam().wort);
    stand.Gesamtpunkte = 1000;
    spiel.punkte(GetParam().fehler);
    EXPECT_EQ(stand.Restzeit, GetParam().restzeit * 5);
    EXPECT_EQ(stand.Wortpunkte, GetParam().wortpunkte);
    EXPECT_EQ(stand.Gesamtpunkte, 1000 + GetParam().wortpunkte);
}

INSTANTIATE_TEST_SUITE_P(Textbox, Punkte,
                         ::testing::Values(Punktefall{100, "affe-x", 2, 556},
                                           Punktefall{1, "abcdefghijklmnopqrstuvwxyz abc", 5, -95},
                                           Punktefall{0, "hund", 0, 104}));

} // namespace
