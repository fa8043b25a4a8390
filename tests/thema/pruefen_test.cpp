/*
 * Checks ThemaPruefen, which reads a topic file and reports its findings, and the pruefen command
 * run through Aufruf. The parameterized suite writes each case's bytes to a fresh Programmordner
 * as "Tiere", reduces the report to (Art, zeile, Anlass) tuples in report order, and compares them
 * and the playable word count with the table. Further tests cover the file's name and kind, the
 * printed output and exit status for several files, a file name that is not UTF-8, and every topic
 * in the shipped data folder. In the printed report, the files with Fehler come out as "nicht
 * spielbar" and the one with only a Hinweis as "in Ordnung".
 */
#include "aufruf.h"
#include "thema/pruefen.h"

#include "programmordner.h"

#include <QDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Anlass = Befund::Anlass;
using Art = Befund::Art;
using Eintrag = std::tuple<Art, qint64, Anlass>;

struct Pruefall {
    const char* name;
    QByteArray inhalt;
    std::vector<Eintrag> befunde;
    qint64 woerter = 0; // when the file can be played
    // Lets gtest print the case's name on failure instead of the raw bytes of its members.
    friend void PrintTo(const Pruefall& fall, std::ostream* os) { *os << fall.name; }
};

// gtest builds a new fixture for each case, so each case gets its own Programmordner and no file
// of an earlier case is left behind.
class Befunde : public ::testing::TestWithParam<Pruefall> {
protected:
    Programmordner ordner;
};

TEST_P(Befunde, NachZeileUndAnlass)
{
    // The name stays "Tiere" so that findings on the name itself, which NameUndDateiart covers,
    // never enter these cases.
    ordner.schreiben("Tiere", GetParam().inhalt);
    const Pruefbericht bericht = ThemaPruefen(ordner.pfad("Tiere"));
    std::vector<Eintrag> befunde;
    for (const Befund& befund : bericht.befunde)
        befunde.emplace_back(befund.art, befund.zeile, befund.anlass);
    EXPECT_EQ(befunde, GetParam().befunde);
    EXPECT_EQ(bericht.woerter, GetParam().woerter);
}

constexpr Art F = Art::Fehler;
constexpr Art H = Art::Hinweis;

// Worked cases: "bruch" has the count 2.5 and needs three words, so three words give woerter 3
// while two give ZuWenige in bruchZuWenige. A first line whose count cannot be read ("Tiere", "0",
// a tab before the digit, a leading byte order mark) gives OhneZahl and woerter 1, but a leading
// space is read past: " 3 Woerter" counts 3 and notes NachDerZahl. Past the counted words only the
// first non-empty line gets Ueberzaehlig, without a Doppelt. A 70000-byte line is a Lesen error
// inside the count but only Ungelesen after it.
INSTANTIATE_TEST_SUITE_P(
    Dateien, Befunde,
    ::testing::Values(
        Pruefall{"inOrdnung", "3\r\nhund\r\nkatze\r\nrote beete\r\n", {}, 3},
        // LF, lone CR and a last line without its end read as the game reads them
        Pruefall{"zeilenenden", "3\nhund\rkatze\r\nmaus", {}, 3},
        Pruefall{"leer", "", {{F, 0, Anlass::Leer}}},
        Pruefall{"anzahlNegativ", "-2\r\nHund\r\n", {{F, 1, Anlass::Anzahl}}},
        Pruefall{"jedesSchlechteWort",
                 "5\r\nhund\r\n\r\nHund\r\n" + QByteArray(101, 'a') + "\r\n\xE4pfel\r\n",
                 {{F, 3, Anlass::Wort},
                  {F, 4, Anlass::Wort},
                  {F, 5, Anlass::Wort},
                  {F, 6, Anlass::Wort}}},
        Pruefall{"zuWenige", "5\r\nhund\r\nkatze\r\n", {{F, 0, Anlass::ZuWenige}}},
        // the largest draw of a count of a power of two stays within the count
        Pruefall{"zweierpotenz", "2\r\nhund\r\nkatze\r\n", {}, 2},
        Pruefall{"eins", "1\r\nhund\r\n", {}, 1},
        Pruefall{"ueberlangeZeileImSpiel",
                 "2\r\nhund\r\n" + QByteArray(70000, 'a') + "\r\n",
                 {{F, 3, Anlass::Lesen}}},
        Pruefall{"ueberlangeZeileDanach",
                 "3\r\nhund\r\nkatze\r\nmaus\r\n" + QByteArray(70000, 'a'),
                 {{H, 5, Anlass::Ungelesen}},
                 3},
        Pruefall{"ohneZahl",
                 "Tiere\r\nhund\r\nKatze\r\nmaus\r\n",
                 {{H, 1, Anlass::OhneZahl}, {H, 3, Anlass::Ueberzaehlig}},
                 1},
        Pruefall{"tabulatorVorDerZahl", "\t3\r\nhund\r\n", {{H, 1, Anlass::OhneZahl}}, 1},
        Pruefall{"null", "0\r\nhund\r\n", {{H, 1, Anlass::OhneZahl}}, 1},
        Pruefall{"bruch", "2.5\r\nhund\r\nkatze\r\nmaus\r\n", {{H, 1, Anlass::Bruch}}, 3},
        Pruefall{"bruchZuWenige",
                 "2.5\r\nhund\r\nkatze\r\n",
                 {{H, 1, Anlass::Bruch}, {F, 0, Anlass::ZuWenige}}},
        Pruefall{"textNachDerZahl",
                 " 3 Woerter\r\nhund\r\nkatze\r\nmaus\r\n",
                 {{H, 1, Anlass::NachDerZahl}},
                 3},
        Pruefall{"mehrWoerterUndLeereZeilen",
                 "3\r\nhund\r\nkatze\r\nmaus\r\n\r\nesel\r\n\r\n",
                 {{H, 6, Anlass::Ueberzaehlig}, {H, 5, Anlass::LeereZeilen}},
                 3},
        Pruefall{"nurLeereZeilenDanach",
                 "3\r\nhund\r\nkatze\r\nmaus\r\n\r\n\r\n",
                 {{H, 5, Anlass::LeereZeilen}},
                 3},
        Pruefall{"fremdeZeichen",
                 "5\r\nhund\r\nElefante\r\nk\xE4tzchen\r\nzebra 2\r\nstra\xDF"
                 "e\r\n",
                 {{H, 3, Anlass::Zeichen},
                  {H, 4, Anlass::Zeichen},
                  {H, 5, Anlass::Zeichen},
                  {H, 6, Anlass::Zeichen}},
                 5},
        Pruefall{"trenner",
                 "3\r\nhund \r\nrote  beete\r\nsee-elefant\r\n",
                 {{H, 2, Anlass::Trenner}, {H, 3, Anlass::Trenner}},
                 3},
        Pruefall{"doppelt", "3\r\nhund\r\nkatze\r\nhund\r\n", {{H, 4, Anlass::Doppelt}}, 3},
        // the word only the largest draw reaches may repeat one without a note
        Pruefall{
            "doppeltNachDerAnzahl", "1\r\nhund\r\nhund\r\n", {{H, 3, Anlass::Ueberzaehlig}}, 1},
        Pruefall{"utf8",
                 "3\r\nb\xC3\xA4r\r\nhund\r\nstra\xC3\x9F"
                 "e\r\n",
                 {{H, 2, Anlass::Kodierung}, {H, 2, Anlass::Zeichen}, {H, 4, Anlass::Zeichen}},
                 3},
        Pruefall{"utf8MitBom",
                 "\xEF\xBB\xBF"
                 "3\r\nhund\r\n",
                 {{H, 1, Anlass::Kodierung}, {H, 1, Anlass::OhneZahl}},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Findings that come from the path rather than the content. "default" is an error of the name and
// a leading dot only a hint. A folder, a missing path and /dev/null each give a single Lesen error
// and nothing else.
TEST(Pruefen, NameUndDateiart)
{
    Programmordner ordner;
    ordner.schreiben("default", "3\r\nhund\r\nkatze\r\nmaus\r\n");
    ordner.schreiben(".Tiere", "3\r\nhund\r\nkatze\r\nmaus\r\n");
    QDir().mkpath(ordner.pfad("Ordner"));
    // Line numbers are dropped here, so the findings of a path are compared by kind and cause
    // only.
    const auto anlaesse = [&](const QString& pfad) {
        std::vector<std::pair<Art, Anlass>> ergebnis;
        for (const Befund& befund : ThemaPruefen(pfad).befunde)
            ergebnis.emplace_back(befund.art, befund.anlass);
        return ergebnis;
    };
    using Liste = std::vector<std::pair<Art, Anlass>>;
    EXPECT_EQ(anlaesse(ordner.pfad("default")), (Liste{{F, Anlass::Name}}));
    EXPECT_EQ(anlaesse(ordner.pfad(".Tiere")), (Liste{{H, Anlass::Versteckt}}));
    EXPECT_EQ(anlaesse(ordner.pfad("Ordner")), (Liste{{F, Anlass::Lesen}}));
    EXPECT_EQ(anlaesse(ordner.pfad("fehlt")), (Liste{{F, Anlass::Lesen}}));
    // /dev/null reads as empty, yet it gives Lesen and not the Leer of an empty file.
    EXPECT_EQ(anlaesse("/dev/null"), (Liste{{F, Anlass::Lesen}}));
}

// The whole report: each finding on a line of its own, then a line on the file.
TEST(Pruefen, BerichtUndStatus)
{
    Programmordner ordner;
    ordner.schreiben("Tiere", "3\r\nhund\r\nkatze\r\nhund\r\n");
    ordner.schreiben("Essen", "3\r\nbrot\r\n\r\nKohl\r\n");
    ordner.schreiben("Obst", "4\r\napfel\r\nbirne\r\n");
    const QString tiere = ordner.pfad("Tiere");
    const QString essen = ordner.pfad("Essen");
    const QString obst = ordner.pfad("Obst");
    const QString fehlt = ordner.pfad("Musik");

    // A single Hinweis leaves exit status 0 and nothing on the error output.
    Lauf lauf = Aufruf({"pruefen", tiere});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(lauf.ausZeilen(),
              (QStringList{tiere + QString::fromUtf8(":4: Hinweis: „hund“ steht schon in Zeile 2 "
                                                     "und wird darum öfter gezogen als die "
                                                     "anderen Wörter."),
                           tiere + QString::fromUtf8(": in Ordnung, 3 Wörter, 1 Hinweis")}));

    // Files are reported in argument order: each finding on its own line, then one summary line
    // per file. One file with a Fehler is enough to make the status 1. Findings on the whole file
    // print without a line number, as for Obst's count and the missing "Musik".
    lauf = Aufruf({"pruefen", essen, tiere, obst, fehlt});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.ausZeilen(),
              (QStringList{
                  essen + ":3: Fehler: Zeile 3 ist leer.",
                  essen + ":4: Fehler: Das Wort in Zeile 4 beginnt nicht mit einem "
                          "Kleinbuchstaben von a bis z.",
                  essen + ": nicht spielbar, 2 Fehler",
                  tiere + QString::fromUtf8(":4: Hinweis: „hund“ steht schon in Zeile 2 und wird "
                                            "darum öfter gezogen als die anderen Wörter."),
                  tiere + QString::fromUtf8(": in Ordnung, 3 Wörter, 1 Hinweis"),
                  obst + QString::fromUtf8(": Fehler: Die Datei enthält weniger Wörter, als ihre "
                                           "erste Zeile angibt. Angegeben: 4, vorhanden: 2."),
                  obst + ": nicht spielbar, 1 Fehler",
                  fehlt + ": Fehler: Die Datei fehlt.",
                  fehlt + ": nicht spielbar, 1 Fehler",
              }));
}

// A file name that is not UTF-8 comes in as U+FFFD, like the game's list shows it: the
// tool gives the game's advice and fails, without a second finding that the file is missing.
TEST(Pruefen, NameNichtInUtf8)
{
    Programmordner ordner;
    // The name is written as raw bytes, including one that is not valid UTF-8.
    ordner.schreibenRoh("K\xF6rper", "1\r\nhund\r\n");
    const QString pfad = ordner.pfad(QString::fromUtf8("K\xEF\xBF\xBDrper"));
    const Lauf lauf = Aufruf({"pruefen", pfad});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.ausZeilen(),
              (QStringList{pfad + QString::fromUtf8(": Fehler: Der Name der Datei kann nicht "
                                                    "gelesen werden, denn er ist nicht in UTF-8 "
                                                    "geschrieben. Bitte benennen Sie die Datei "
                                                    "um, zum Beispiel in „Körper“."),
                           pfad + ": nicht spielbar, 1 Fehler"}));
}

// Every topic the game ships plays without a message, and every letter can be guessed.
TEST(Pruefen, MitgelieferteThemen)
{
    const QDir ordner(QStringLiteral(LEXIVOR_DATEN "/Dat"));
    const QStringList namen = ordner.entryList(QDir::Files);
    // Without this, an empty or wrong data folder would let the loop below pass without checking
    // anything.
    ASSERT_FALSE(namen.isEmpty());
    QStringList pfade;
    for (const QString& name : namen) {
        pfade.append(ordner.filePath(name));
        // Each shipped file must be playable with at least one word, and none may hold a character
        // finding.
        const Pruefbericht bericht = ThemaPruefen(pfade.back());
        EXPECT_TRUE(bericht.spielbar()) << name.toStdString();
        EXPECT_GT(bericht.woerter, 0) << name.toStdString();
        for (const Befund& befund : bericht.befunde)
            EXPECT_NE(befund.anlass, Anlass::Zeichen) << Befundzeile(name, befund).toStdString();
    }
    // The command over all files at once must pass too, and its output must not contain the
    // wording used for a character the game has no button for.
    const Lauf lauf = Aufruf(QStringList{"pruefen"} + pfade);
    EXPECT_EQ(lauf.status, 0) << lauf.aus.toStdString();
    EXPECT_FALSE(lauf.aus.contains("keinen Knopf")) << lauf.aus.toStdString();
}

} // namespace
