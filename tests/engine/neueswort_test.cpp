/*
 * Tests of what a press of Start does: it draws a word from the topic file Dat/<thema>, hides it
 * behind a mask, resets the per-word counters and starts the timer. The draw is floor(r × count) +
 * 1, where r comes from zufall, which is reseeded from uhr before each word. The count is taken
 * from the file's first line. A file that cannot be played must give one warning naming the topic
 * and leave the window, the game state and the folder as they were before the press.
 */
#include "spielaufbau.h"

#include <QDir>

#include <cmath>

namespace {

using enum Element;

class NeuesWort : public Spielaufbau {};

struct Maskenfall {
    const char* wort;
    const char* anzeige;
    const char* verborgeneKnoepfe;
    friend void PrintTo(const Maskenfall& fall, std::ostream* os) { *os << fall.wort; }
};

class Maske : public NeuesWort, public ::testing::WithParamInterface<Maskenfall> {};

TEST_P(Maske, ZeigtHinweisBindestricheUndDoppelteBlanks)
{
    // Words below 8 characters show their first letter wherever it occurs and hide its button.
    // Longer words show only stars. Hyphens and blanks are shown, and each blank is doubled.
    spieleWort(QString::fromUtf8(GetParam().wort));
    EXPECT_EQ(fenster.text(lbl_suchwort), QString::fromUtf8(GetParam().anzeige));
    // Gathers, in button order, the letters whose button is hidden, to compare them with the
    // case's expected string.
    QString verborgen;
    for (int i = 0; i < AnzahlBuchstaben; ++i)
        if (!fenster.buchstabeSichtbar(i))
            verborgen += Buchstabentext(i);
    EXPECT_EQ(verborgen, GetParam().verborgeneKnoepfe);
}

// "rote beete" has 10 characters but shows 11, because its blank becomes two; "pak choi" has 8
// characters, so it gets no hint.
INSTANTIATE_TEST_SUITE_P(
    Woerter, Maske,
    ::testing::Values(
        // 7 characters: the first letter and its repetitions are shown, its button hidden
        Maskenfall{"papagei", "p*p****", "p"},
        // 8 characters: no hint
        Maskenfall{"elefante", "********", ""},
        // a capital is a different character and stays hidden
        Maskenfall{"aAaa", "a*aa", "a"}, Maskenfall{"e-bass", "e-****", "e"},
        Maskenfall{"rote beete", "****  *****", ""}, Maskenfall{"see-elefant", "***-*******", ""},
        Maskenfall{"pak choi", "***  ****", ""}, Maskenfall{"a", "a", "a"}));

TEST_F(NeuesWort, StartSchaltetAufWortLaeuft)
{
    // The clock reading becomes Startzeit unchanged.
    uhr.jetzt = 50000.25f;
    spieleWort("hund");
    EXPECT_FALSE(fenster.sichtbar(cmd_Start));
    EXPECT_TRUE(fenster.timer);
    EXPECT_EQ(stand.Startzeit, 50000.25f);
    // The word gets 121 as its time limit.
    EXPECT_EQ(stand.Zeitlimit, 121);
    EXPECT_EQ(stand.AnzahlFehlLetters, 0);
    EXPECT_EQ(stand.OriginalWort, "hund");
    EXPECT_EQ(stand.SuchWort, "h***");
    EXPECT_EQ(stand.ErsterBuchstabe, "h");
    EXPECT_EQ(fenster.text(lbl_runde), "Runde: 1 von 10");
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 0 von 5");
    EXPECT_EQ(fenster.text(lbl_anzahl), "Anzahl Wörter: 1");
    // until the first tick the countdown label keeps its text
    EXPECT_EQ(fenster.text(lbl_restzeit), "Restzeit");
    // Only the button for "h", the hint letter of "hund", is hidden.
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "abcdefgijklmnopqrstuvwxyz");
}

TEST_F(NeuesWort, ZiehungIstAbgerundetesProduktPlusEins)
{
    ordner.thema(thema, {"eins", "zwei", "drei", "vier"});
    oeffnen();
    // With four words, r = 0.25 gives floor(1.0) + 1 = 2 and r = 0.9999 gives floor(3.9996) + 1 =
    // 4, while 0.2499 still gives 1.
    for (const auto& [r, nummer] : {std::pair{0.0, 1}, {0.2499, 1}, {0.25, 2}, {0.9999, 4}}) {
        zufall.r = r;
        spiel.startKlick();
        EXPECT_EQ(stand.Wortnummer, nummer) << r;
    }
    EXPECT_EQ(stand.OriginalWort, "vier");
}

// The largest draw below 1 gives the last word, for every count: with 1 added before the
// rounding down, the counts 1, 2, 4, … would round up to one word beyond the file.
TEST_F(NeuesWort, GroessteZiehungGibtDasLetzteWort)
{
    // std::nextafter(1.0, 0.0) is the largest double below 1.
    const double groesste = std::nextafter(1.0, 0.0);
    for (const int anzahl : {1, 2, 3, 4, 8, 1000, 1024}) {
        QStringList woerter;
        for (int i = 1; i <= anzahl; ++i)
            woerter.append(QStringLiteral("wort-%1").arg(i));
        ordner.thema(thema, woerter);
        oeffnen();
        zufall.r = groesste;
        spiel.startKlick();
        EXPECT_EQ(stand.Wortnummer, anzahl);
        EXPECT_EQ(stand.OriginalWort, woerter.last()) << anzahl;
    }
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
}

TEST_F(NeuesWort, ZiehungStartetDenZufallVorJedemWortNeuAusDerUhr)
{
    ordner.thema(thema, {"eins", "zwei"});
    oeffnen();
    uhr.jetzt = 100.5f;
    spiel.startKlick();
    uhr.jetzt = 200.75f;
    spiel.startKlick();
    // Each Start reseeds with the clock reading of that moment, so two presses give two seeds.
    EXPECT_EQ(zufall.saaten, (std::vector<float>{100.5f, 200.75f}));
}

TEST_F(NeuesWort, WoerterNachDerAnzahlKommenNieVor)
{
    // The first line says 3 while four words follow. r = 0.9999 gives floor(2.9997) + 1 = 3, so
    // "vier" can never be drawn.
    ordner.zeilen("Dat/" + thema, {"3", "eins", "zwei", "drei", "vier"});
    oeffnen();
    zufall.r = 0.9999;
    spiel.startKlick();
    EXPECT_EQ(stand.OriginalWort, "drei");
}

// Any count from 0 up to 1 draws the first word, as a first line without a number does.
TEST_F(NeuesWort, AnzahlUnterEinsGibtDasErsteWort)
{
    // "0.5" gives floor(0.49995) + 1 = 1. The label shows "-0" as 0, and a tab before the 3 makes
    // that line count as having no number, so it also shows 0.
    for (const auto& [zeile, anzeige] : {std::pair{"0", "Anzahl Wörter: 0"},
                                         {"0.5", "Anzahl Wörter: 0.5"},
                                         {"-0", "Anzahl Wörter: 0"},
                                         {"\t3", "Anzahl Wörter: 0"},
                                         {" 0 Wörter", "Anzahl Wörter: 0"}}) {
        ordner.zeilen("Dat/" + thema, {QString::fromUtf8(zeile), "eins", "zwei", "drei"});
        oeffnen();
        zufall.r = 0.9999;
        spiel.startKlick();
        EXPECT_EQ(stand.OriginalWort, "eins") << zeile;
        EXPECT_EQ(fenster.text(lbl_anzahl), QString::fromUtf8(anzeige)) << zeile;
    }
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
}

TEST_F(NeuesWort, ErsteZeileOhneZahlGibtImmerDasErsteWort)
{
    // "Tiere" is no number, so the label shows 0 and the draw gives word 1 even with r = 0.9.
    ordner.zeilen("Dat/" + thema, {"Tiere", "eins", "zwei"});
    oeffnen();
    zufall.r = 0.9;
    spiel.startKlick();
    EXPECT_EQ(stand.OriginalWort, "eins");
    EXPECT_EQ(fenster.text(lbl_anzahl), "Anzahl Wörter: 0");
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
}

TEST_F(NeuesWort, JedesWortBeginntMitNullFalschenBuchstaben)
{
    ordner.thema(thema, {"hund", "katze"});
    oeffnen();
    starteWort(1, 2);
    druecke(u"abcefg"); // the sixth wrong letter: the label shows 6 of 5 and stays so
    ASSERT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 6 von 5");
    // A new word resets the wrong-letter count to 0 even after it passed the limit, and again
    // after one wrong letter on "katze".
    starteWort(2, 2);
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 0 von 5");
    EXPECT_EQ(stand.AnzahlFehlLetters, 0);
    druecke(u"x");
    starteWort(1, 2);
    EXPECT_EQ(fenster.text(lbl_buchstaben), "Falsche Buchstaben: 0 von 5");
}

TEST_F(NeuesWort, KeineGrossbuchstabenBeimZiehen)
{
    ordner.zeilen("option.dat", {"01000"});
    // Capitals in option.dat do not reach the hint letter, which stays lower case in the mask.
    spieleWort("hund");
    EXPECT_EQ(fenster.text(lbl_suchwort), "h***");
}

TEST_F(NeuesWort, DerThemennameWirdBeiJedemWortGelesen)
{
    ordner.thema("Tiere", {"hund"});
    ordner.thema("Obst", {"apfel"});
    oeffnen();
    spiel.startKlick();
    // thema changes between two presses and the second press already uses the new name, so the
    // name is read again for each word.
    thema = "Obst";
    spiel.startKlick();
    EXPECT_EQ(stand.OriginalWort, "apfel");
}

TEST_F(NeuesWort, ThemenordnerDarfKleinGeschriebenSein)
{
    // The folder name here is "dat" in lower case, and Start still finds the word.
    ordner.zeilen("dat/" + thema, {"1", "hund"});
    oeffnen();
    spiel.startKlick();
    EXPECT_EQ(stand.OriginalWort, "hund");
}

struct Dateifehler {
    const char* name;
    QByteArray inhalt; // null: the file is missing
    const char* meldungsteil;
    double r = 0;
    friend void PrintTo(const Dateifehler& fall, std::ostream* os) { *os << fall.name; }
};

class KaputteThemendatei : public NeuesWort, public ::testing::WithParamInterface<Dateifehler> {};

// A topic file that cannot be played is named in a message, and the window goes back to
// where it was before the press: nothing counted, nothing written.
TEST_P(KaputteThemendatei, MeldetUndLaesstDasFensterWieVorher)
{
    if (!GetParam().inhalt.isNull())
        ordner.schreiben("Dat/" + thema, GetParam().inhalt);
    oeffnen();
    // Between words after a lost word, so the labels have something to lose
    fenster.setzeText(lbl_runde, "Runde: 3 von 10");
    fenster.setzeText(lbl_buchstaben, "Falsche Buchstaben: 6 von 5");
    fenster.setzeText(cmd_Start, "Nächstes Wort");
    stand.AnzahlRunden = 3;
    stand.AnzahlFehlLetters = 6;
    stand.OriginalWort = "vorher";
    // Copies of the state and of all label texts before the press, for comparison afterwards.
    const Spielstand vorher = stand;
    const auto texteVorher = fenster.texte;
    // Some cases need an r high enough that the draw reaches past the broken part of the file.
    zufall.r = GetParam().r;

    spiel.startKlick();

    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].contains("\"Tiere\"")) << meldung.gewarnt[0].toStdString();
    EXPECT_TRUE(meldung.gewarnt[0].contains(QString::fromUtf8(GetParam().meldungsteil)))
        << meldung.gewarnt[0].toStdString();
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    EXPECT_EQ(fenster.texte, texteVorher);
    EXPECT_EQ(fenster.sichtbareBuchstaben(), "");
    EXPECT_FALSE(fenster.timer);
    EXPECT_EQ(stand.AnzahlRunden, vorher.AnzahlRunden);
    EXPECT_EQ(stand.AnzahlFehlLetters, vorher.AnzahlFehlLetters);
    EXPECT_EQ(stand.OriginalWort, vorher.OriginalWort);
    EXPECT_EQ(stand.Startzeit, vorher.Startzeit);
    // Only option.dat may lie in the program folder as a file, so a failed Start must write
    // nothing there.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList{"option.dat"});
}

// In zuWenigeWoerter, count 5 and r = 0.9 draw floor(4.5) + 1 = 5, but only two words follow. In
// ueberlangeZeileDavor, r = 0.9 draws word 2, "hund", yet the 70000-character line before it must
// still be reported. In zehnMegabyteZeile, 10 << 20 is 10485760 characters with no line end.
INSTANTIATE_TEST_SUITE_P(
    Themendatei, KaputteThemendatei,
    ::testing::Values(
        Dateifehler{"fehlt", QByteArray(), "fehlt"}, Dateifehler{"leer", "", "leer"},
        Dateifehler{"anzahlNegativ", "-3\r\nhund\r\n", "kleiner als 0"},
        Dateifehler{"anzahlKnappNegativ", "-0.5\r\nhund\r\n", "kleiner als 0"},
        Dateifehler{"zuWenigeWoerter", "5\r\nhund\r\nkatze\r\n", "weniger", 0.9},
        Dateifehler{"riesigeAnzahl", QByteArray(400, '9') + "\r\nhund\r\n", "weniger", 0.5},
        Dateifehler{"leereZeile", "2\r\n\r\nkatze\r\n", "Zeile 2 ist leer"},
        Dateifehler{"grosserAnfang", "1\r\nHund\r\n", "Zeile 2 beginnt nicht"},
        Dateifehler{"umlautAnfang", "1\r\n\xE4pfel\r\n", "Zeile 2 beginnt nicht"},
        Dateifehler{"zuLang", "1\r\n" + QByteArray(101, 'a') + "\r\n", "länger als 100"},
        Dateifehler{"zehnMegabyteZeile", "1\r\n" + QByteArray(10 << 20, 'a'), "mehr als 65536"},
        Dateifehler{"ueberlangeZeileDavor", "2\r\n" + QByteArray(70000, 'a') + "\r\nhund\r\n",
                    "mehr als 65536", 0.9},
        Dateifehler{"binaerMuell", QByteArray("\x00\xFF\x01\x81\r\n\x00\x00", 7), "beginnt nicht"}),
    [](const auto& info) { return std::string(info.param.name); });

// A topic whose file name is not UTF-8 is chosen as the list shows it; Start says why it
// cannot be read and how to rename it, and the window stays as it was.
TEST_F(NeuesWort, NameNichtInUtf8)
{
    // The file name is written as raw bytes that are not UTF-8.
    ordner.schreibenRoh("Dat/K\xF6rper", "1\r\nhund\r\n");
    // thema holds the name as the topic list shows it, which differs from the bytes on disk.
    thema = QString::fromUtf8("K\xEF\xBF\xBDrper");
    oeffnen();
    const auto texteVorher = fenster.texte;
    spiel.startKlick();
    // The one message names the topic, says why its file cannot be read and suggests a new name.
    EXPECT_EQ(meldung.gewarnt,
              QStringList{QString::fromUtf8(
                  "Mit der Themen-Datei \"K\xEF\xBF\xBDrper\" kann nicht gespielt werden:\nDer "
                  "Name der Datei kann nicht gelesen werden, denn er ist nicht in UTF-8 "
                  "geschrieben. Bitte benennen Sie die Datei um, zum Beispiel in „Körper“.")});
    EXPECT_TRUE(fenster.sichtbar(cmd_Start));
    EXPECT_EQ(fenster.texte, texteVorher);
    EXPECT_FALSE(fenster.timer);
    EXPECT_EQ(stand.OriginalWort, "");
}

TEST_F(NeuesWort, LetztesWortOhneZeilenendeWirdGelesen)
{
    // The last word has no CRLF after it, and r = 0.9 with count 2 draws it.
    ordner.schreiben("Dat/" + thema, "2\r\nhund\r\nkatze");
    oeffnen();
    zufall.r = 0.9;
    spiel.startKlick();
    EXPECT_EQ(stand.OriginalWort, "katze");
}

// Unlike "Hund" in the grosserAnfang case, which is refused, a word of 8 characters may start with
// a capital.
TEST_F(NeuesWort, AchtBuchstabenMitGrossemAnfangSindSpielbar)
{
    // only words shorter than 8 characters need a button for their first letter
    spieleWort("Elefante");
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
    EXPECT_EQ(fenster.text(lbl_suchwort), "********");
}

} // namespace
