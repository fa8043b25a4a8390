/*
 * Tests Systemzufall and Systemuhr. Seeding two generators with the same float gives the same
 * draw, and a different seed gives a different draw. Draws over 2000 seeds stay within [0, 1), and
 * the clock reads within one day's 86400 seconds.
 */
#include "files/systemdienste.h"

#include <gtest/gtest.h>

namespace {

TEST(Systemdienste, GleicheSaatGibtGleicheZiehung)
{
    Systemzufall a;
    Systemzufall b;
    a.neuStarten(43210.5f);
    b.neuStarten(43210.5f);
    EXPECT_EQ(a.ziehen(), b.ziehen());
    b.neuStarten(43210.75f);
    EXPECT_NE(a.ziehen(), b.ziehen());
}

TEST(Systemdienste, ZiehungLiegtImHalboffenenEinheitsintervall)
{
    Systemzufall zufall;
    for (int saat = 0; saat < 2000; ++saat) {
        zufall.neuStarten(float(saat) * 0.37f);
        const double r = zufall.ziehen();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Systemdienste, UhrZaehltSekundenSeitMitternacht)
{
    Systemuhr uhr;
    const double jetzt = uhr.sekundenSeitMitternacht();
    EXPECT_GE(jetzt, 0.0);
    EXPECT_LT(jetzt, 86400.0);
}

} // namespace
