/*
 * Checks where the game's files lie: fixed names below the program folder, and a topic folder
 * found whatever its case, named "Dat" when none exists.
 */
#include "files/pfade.h"
#include "programmordner.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(Pfade, AlleDateienLiegenImProgrammordner)
{
    EXPECT_EQ(Optionsdatei("/p"), "/p/option.dat");
    EXPECT_EQ(Wortdatei("/p"), "/p/wort.dat");
    EXPECT_EQ(Highscoredatei("/p", "Tiere"), "/p/high/Tiere");
    EXPECT_EQ(Vorlagedatei("/p"), "/p/high/default");
}

TEST(Pfade, ThemenordnerWirdOhneRuecksichtAufGrossschreibungGefunden)
{
    // Each spelling gets a fresh folder, so only one topic folder exists per round.
    for (const char* name : {"Dat", "dat", "DAT"}) {
        Programmordner ordner;
        QDir().mkpath(ordner.pfad(name));
        EXPECT_EQ(Themendatei(ordner.pfad(), "Tiere"), ordner.pfad(name) + "/Tiere") << name;
    }
}

TEST(Pfade, FehlenderThemenordnerHeisstDat)
{
    Programmordner ordner;
    EXPECT_EQ(Themenverzeichnis(ordner.pfad()), ordner.pfad("Dat"));
}

} // namespace
