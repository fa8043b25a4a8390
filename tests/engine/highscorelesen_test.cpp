#include "spielaufbau.h"

#include <QDir>
#include <QFile>

namespace {

const QStringList Tabelle{"900*Erika   ", "700*Fritz   ", "500*Greta   "};

class Highscore : public Spielaufbau {
protected:
    void SetUp() override
    {
        ordner.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   ", "2500*Clara   "});
    }
};

struct Rangfall {
    float punkte;
    QStringList danach; // empty: no place, file untouched
    friend void PrintTo(const Rangfall& fall, std::ostream* os) { *os << fall.punkte; }
};

class Rangfolge : public Highscore, public ::testing::WithParamInterface<Rangfall> {};

TEST_P(Rangfolge, EchtGroesserVerdraengtVonObenNachUnten)
{
    ordner.zeilen("high/Tiere", Tabelle);
    const QByteArray vorher = ordner.lesen("high/Tiere");
    spiel.HighscoreLesen(GetParam().punkte);

    if (GetParam().danach.isEmpty()) {
        EXPECT_EQ(ordner.lesen("high/Tiere"), vorher);
        EXPECT_TRUE(meldung.gezeigt.isEmpty());
        EXPECT_EQ(stand.HighscoreEintrag, 0);
    } else {
        EXPECT_EQ(ordner.lesen("high/Tiere"), GetParam().danach.join("\r\n").toLatin1() + "\r\n");
        EXPECT_EQ(meldung.gezeigt, QStringList{"Sehr gut ! Eintrag in die Highscoreliste !"});
        EXPECT_EQ(stand.HighscoreEintrag, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Highscore, Rangfolge,
    ::testing::Values(Rangfall{950, {"950*Anna    ", "900*Erika   ", "700*Fritz   "}},
                      // only a greater total takes a place: equal to place 1 goes below it
                      Rangfall{900, {"900*Erika   ", "900*Anna    ", "700*Fritz   "}},
                      Rangfall{800, {"900*Erika   ", "800*Anna    ", "700*Fritz   "}},
                      // equal scores stay above the new entry
                      Rangfall{700, {"900*Erika   ", "700*Fritz   ", "700*Anna    "}},
                      Rangfall{500, {}}, Rangfall{-40, {}}));

TEST_F(Highscore, NegativeSummeNurUeberNiedrigeren)
{
    ordner.zeilen("high/Tiere", {"10*Erika   ", "-50*Fritz   ", "-90*Greta   "});
    spiel.HighscoreLesen(-40);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "10*Erika   \r\n-40*Anna    \r\n-50*Fritz   \r\n");
}

TEST_F(Highscore, NeuesThemaBeginntAlsKopieDerVorlage)
{
    spiel.HighscoreLesen(3000);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "5200*Anna    \r\n3800*Bernd   \r\n3000*Anna    \r\n");
}

TEST_F(Highscore, KopieOhnePlatzBleibtDieVorlage)
{
    ordner.schreiben("high/default",
                     "5200*Anna    \r\n3800*Bernd   \r\n2500*Clara   \r\nzuviel\r\n");
    spiel.HighscoreLesen(100);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "5200*Anna    \r\n3800*Bernd   \r\n2500*Clara   \r\n");
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
}

TEST_F(Highscore, NamenMitSternUndZiffernBleibenErhalten)
{
    ordner.zeilen("high/Tiere", {"900*12*4*678", "700*x", "500*Greta   "});
    spiel.HighscoreLesen(600);
    // a name part shorter than 8 characters takes part of the score with it
    EXPECT_EQ(ordner.lesen("high/Tiere"), "900*12*4*678\r\n700*700*x\r\n600*Anna    \r\n");
}

TEST_F(Highscore, FehlendeVorlageWirdGemeldetOhneLeereTabelle)
{
    QFile::remove(ordner.pfad("high/default"));
    spiel.HighscoreLesen(3000);
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].contains("default"));
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
}

TEST_F(Highscore, KurzeVorlageWirdGemeldetOhneLeereTabelle)
{
    ordner.zeilen("high/default", {"5200*Anna    ", "3800*Bernd   "});
    spiel.HighscoreLesen(3000);
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
}

TEST_F(Highscore, FehlenderHighOrdnerWirdAngelegt)
{
    QDir(ordner.pfad("high")).removeRecursively();
    spiel.HighscoreLesen(3000);
    EXPECT_TRUE(QFileInfo(ordner.pfad("high")).isDir());
    EXPECT_EQ(meldung.gewarnt.size(), 1) << "die Vorlage fehlt mit dem Ordner";
    EXPECT_FALSE(ordner.gibt("high/Tiere"));
}

TEST_F(Highscore, TabelleDieNichtLesbarWirdKeineSchleife)
{
    // a directory in place of the table: it can neither be read nor replaced
    QDir().mkpath(ordner.pfad("high/Tiere"));
    spiel.HighscoreLesen(3000);
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_EQ(stand.HighscoreEintrag, 0);
}

TEST_F(Highscore, KurzeTabelleZaehltFehlendePlaetzeAlsLeer)
{
    ordner.zeilen("high/Tiere", {"900*Erika   "});
    spiel.HighscoreLesen(100);
    EXPECT_EQ(ordner.lesen("high/Tiere"), "900*Erika   \r\n100*Anna    \r\n0*        \r\n");
}

TEST_F(Highscore, SchreibfehlerBehaeltDieTabelleUndMeldetIhn)
{
    ordner.zeilen("high/Tiere", Tabelle);
    const QByteArray vorher = ordner.lesen("high/Tiere");
    {
        Schreibsperre sperre;
        spiel.HighscoreLesen(950);
    }
    EXPECT_EQ(ordner.lesen("high/Tiere"), vorher);
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_EQ(stand.HighscoreEintrag, 0);
}

} // namespace
