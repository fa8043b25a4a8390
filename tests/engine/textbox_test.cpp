/*
 * Tests of textbox, which shows a round-end message, and of punkte, which scores a word. textbox
 * reads option.dat on each call and appends the word after a blank line only when the file's first
 * digit is 1. It stops the timer before the box and counts the round after it. The Rundenende
 * cases record the window from inside the box through meldung.beimZeigen and compare it with the
 * window after the box has closed.
 */
#include "spielaufbau.h"

#include <functional>

namespace {

class Textbox : public Spielaufbau {
protected:
    // Every test starts with "hund" as the word and 4 rounds played.
    void SetUp() override
    {
        stand.OriginalWort = "hund";
        stand.AnzahlRunden = 4;
    }
};

TEST_F(Textbox, WortNurMitErsterZifferEins)
{
    // Only a "1" in first place shows the word; "01000" and "x1000" do not, and the last pass
    // leaves ZeigeWort at 0.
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
    // The word is appended even to a text with its own line breaks, and ZeigeWort becomes 1.
    spiel.textbox("  Sehr gut ! \n\r\n\rPunkte: 556");
    EXPECT_EQ(meldung.gezeigt, QStringList{"  Sehr gut ! \n\r\n\rPunkte: 556\n\nhund"});
    EXPECT_EQ(optionen.ZeigeWort, 1);
}

TEST_F(Textbox, TimerAusVorDerBoxRundeDanachGezaehlt)
{
    fenster.setzeTimer(true);
    int rundenBeiDerMeldung = -1;
    bool timerBeiDerMeldung = true;
    // Runs while the box is shown and records the round count and timer state at that moment: 4
    // rounds and timer off, then 5 rounds afterwards.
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
    // textbox creates the missing option.dat with its default line and shows no word.
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
}

// What the player sees of a word's end: the window as it is while the round-end box is open,
// and after the box was closed.
struct Anblick {
    // The texts of the points, wrong-letter and failed-attempt labels, the mask and the visible
    // letter buttons; start tells whether the Start button is visible.
    QString punkte, buchstaben, fehlversuche, suchwort, buchstabenknoepfe;
    bool start;
    bool operator==(const Anblick&) const = default;
    friend void PrintTo(const Anblick& a, std::ostream* os)
    {
        *os << a.punkte.toStdString() << " | " << a.buchstaben.toStdString() << " | "
            << a.fehlversuche.toStdString() << " | \"" << a.suchwort.toStdString() << "\" | "
            << a.buchstabenknoepfe.toStdString() << " | Start " << a.start;
    }
};

// Declared ahead so that Wortende can hold a function taking the fixture.
class Rundenende;

struct Wortende {
    const char* name;
    std::function<void(Rundenende&)> spielen;
    Anblick waehrend, danach;
    friend void PrintTo(const Wortende& fall, std::ostream* os) { *os << fall.name; }
};

// Its using-declarations make druecke and tickNach public, so that the lambdas in Wortende,
// outside the class, can call them. anblick reads the six parts of the window that an Anblick
// holds.
class Rundenende : public Spielaufbau, public ::testing::WithParamInterface<Wortende> {
public:
    using Spielaufbau::druecke;
    using Spielaufbau::tickNach;

protected:
    Anblick anblick() const
    {
        using enum Element;
        return {fenster.text(lbl_punkte),       fenster.text(lbl_buchstaben),
                fenster.text(lbl_fehlversuche), fenster.text(lbl_suchwort),
                fenster.sichtbareBuchstaben(),  fenster.sichtbar(cmd_Start)};
    }
};

TEST_P(Rundenende, ZaehltErstNachDerMeldung)
{
    spieleWort("hund");
    Anblick waehrend;
    // Captures the window at the moment the box is shown.
    meldung.beimZeigen = [&](const QString&) {
        waehrend = anblick();
    };
    // Plays the case's moves on this fixture; they must lead to exactly one shown box.
    GetParam().spielen(*this);
    ASSERT_EQ(meldung.gezeigt.size(), 1);
    EXPECT_EQ(waehrend, GetParam().waehrend);
    EXPECT_EQ(anblick(), GetParam().danach);
}

// In all three cases the letter buttons are already gone while the box is open. After it, Start is
// back and the mask shows a single blank.
INSTANTIATE_TEST_SUITE_P(
    Textbox, Rundenende,
    ::testing::Values(
        // the total and the wrong letters change only after the box; the letters are gone
        // before it
        Wortende{"geraten",
                 [](Rundenende& r) {
                     r.druecke(u"x");
                     r.tickNach(1.5);
                     r.druecke(u"und");
                 },
                 {"Gesamtpunkte: 0", "Falsche Buchstaben: 1 von 5", "Fehlversuche: 0 von 3", "hund",
                  "", false},
                 {"Gesamtpunkte: 679", "Falsche Buchstaben: 0 von 5", "Fehlversuche: 0 von 3", " ",
                  "", true}},
        // the failed attempt counts after the box; the wrong letters stay at 6 of 5
        Wortende{"sechsterFehler",
                 [](Rundenende& r) { r.druecke(u"abcefg"); },
                 {"Gesamtpunkte: 0", "Falsche Buchstaben: 6 von 5", "Fehlversuche: 0 von 3", "h***",
                  "", false},
                 {"Gesamtpunkte: 0", "Falsche Buchstaben: 6 von 5", "Fehlversuche: 1 von 3", " ",
                  "", true}},
        // the word is cleared only after the box
        Wortende{"zeitende",
                 [](Rundenende& r) {
                     r.druecke(u"ab");
                     r.tickNach(120.5);
                 },
                 {"Gesamtpunkte: 0", "Falsche Buchstaben: 2 von 5", "Fehlversuche: 0 von 3", "h***",
                  "", false},
                 {"Gesamtpunkte: 0", "Falsche Buchstaben: 0 von 5", "Fehlversuche: 1 von 3", " ",
                  "", true}}),
    [](const auto& info) { return std::string(info.param.name); });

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
    // punkte is expected to multiply Restzeit by 5 in place and to add Wortpunkte to Gesamtpunkte.
    stand.Restzeit = GetParam().restzeit;
    stand.OriginalWort = QString::fromLatin1(GetParam().wort);
    stand.Gesamtpunkte = 1000;
    spiel.punkte(GetParam().fehler);
    EXPECT_EQ(stand.Restzeit, GetParam().restzeit * 5);
    EXPECT_EQ(stand.Wortpunkte, GetParam().wortpunkte);
    EXPECT_EQ(stand.Gesamtpunkte, 1000 + GetParam().wortpunkte);
}

// The second case gives -95, so word points can be negative and lower the total; with no time
// left, "hund" still earns 104.
INSTANTIATE_TEST_SUITE_P(Textbox, Punkte,
                         ::testing::Values(Punktefall{100, "affe-x", 2, 556},
                                           Punktefall{1, "abcdefghijklmnopqrstuvwxyz abc", 5, -95},
                                           Punktefall{0, "hund", 0, 104}));

} // namespace
