/*
 * Tests erstellen, which turns a word list into a topic file: a count line, then one lowercase
 * word per line, every line ending in CRLF. Parameterised suites run both shipped sample lists to
 * standard output, into a target file and in strict mode. They feed single cases to ListeLesen and
 * compare the words and the line and reason of each finding. They also try targets that must be
 * refused. Each test works in its own Programmordner and checks the exit status and the exact
 * standard error lines. Results also go through ThemaPruefen, so erstellen's output is held to
 * pruefen's rules.
 */
#include "aufruf.h"
#include "thema/erstellen.h"
#include "thema/pruefen.h"

#include "programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Anlass = Befund::Anlass;
using Art = Befund::Art;

// What both shipped lists hold: ß, umlauts, accents, capitals, a duplicate, comments, blank
// lines, a digit and an apostrophe.
const QByteArray ThemaDerProben = "12\r\n"
                                  "baer\r\n"
                                  "strasse\r\n"
                                  "creme brulee\r\n"
                                  "hund\r\n"
                                  "grosse maus\r\n"
                                  "aeffchen\r\n"
                                  "facade\r\n"
                                  "oeuvre\r\n"
                                  "thorshoefn\r\n"
                                  "smorrebrod\r\n"
                                  "oel-tank\r\n"
                                  "muesli\r\n";

// The three messages both samples give, in line order; each test appends its own summary, since
// that names the target or standard output.
QStringList MeldungenDerProbe(const QString& liste)
{
    return {
        liste + QString::fromUtf8(":7: Hinweis: „hund“ steht schon in Zeile 6; ausgelassen."),
        liste + QString::fromUtf8(":8: Warnung: „3D-Drucker“ enthält „3“; dafür hat das Spiel "
                                  "keinen Knopf. Ausgelassen."),
        liste + QString::fromUtf8(":18: Warnung: „Rock 'n' Roll“ enthält „'“; dafür hat das "
                                  "Spiel keinen Knopf. Ausgelassen."),
    };
}

// The parameter is a sample file name; liste() turns it into its path beside the tests.
class Proben : public ::testing::TestWithParam<const char*> {
protected:
    QString liste() const { return Probe(QString::fromUtf8(GetParam())); }
    Programmordner ordner;
};

TEST_P(Proben, AufDieStandardausgabe)
{
    // Without a target the topic goes to standard output and every message to standard error.
    const Lauf lauf = Aufruf({"erstellen", liste()});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, ThemaDerProben);
    // The summary counts match the messages above: two warnings make "2 ausgelassen", the hint
    // makes "1 doppelt", and 12 is the count line of ThemaDerProben.
    EXPECT_EQ(lauf.fehlerZeilen(), MeldungenDerProbe(liste())
                                       << liste() + ": 12 Wörter ausgegeben, 2 ausgelassen, "
                                                    "1 doppelt");
}

TEST_P(Proben, InDieZieldatei)
{
    const QString ziel = ordner.pfad("Dat/Allerlei");
    // The target's folder must exist beforehand; a missing folder is refused, as the ordnerFehlt
    // case shows.
    QDir().mkpath(ordner.pfad("Dat"));
    const Lauf lauf = Aufruf({"erstellen", liste(), ziel});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehlerZeilen(),
              MeldungenDerProbe(liste())
                  << ziel + ": 12 Wörter geschrieben, 2 ausgelassen, 1 doppelt");
    EXPECT_EQ(ordner.lesen("Dat/Allerlei"), ThemaDerProben);
}

TEST_P(Proben, StrengBrichtAbOhneZuSchreiben)
{
    // The target is filled first so the test can show that a strict failure leaves it byte for
    // byte as it was.
    ordner.schreiben("Allerlei", "1\r\nalt\r\n");
    const Lauf lauf = Aufruf({"erstellen", "--streng", liste(), ordner.pfad("Allerlei")});
    EXPECT_EQ(lauf.status, 1);
    const QStringList fehler = lauf.fehlerZeilen();
    ASSERT_EQ(fehler.size(), 4) << lauf.fehler.toStdString();
    EXPECT_TRUE(fehler[1].startsWith(liste() + ":8: Fehler: ")) << fehler[1].toStdString();
    EXPECT_TRUE(fehler[2].startsWith(liste() + ":18: Fehler: ")) << fehler[2].toStdString();
    EXPECT_EQ(fehler[3], liste() + QString::fromUtf8(": Fehler: 2 Wörter können nicht "
                                                     "übernommen werden; nichts geschrieben."));
    EXPECT_EQ(ordner.lesen("Allerlei"), "1\r\nalt\r\n");
}

// What erstellen makes, pruefen passes without a word to say.
TEST_P(Proben, ErgebnisBestehtDiePruefung)
{
    // The words go through Themeninhalt directly rather than through the command, so this checks
    // the library functions together.
    ordner.schreiben("Allerlei", Themeninhalt(ListeLesen(liste(), false).woerter));
    const Pruefbericht bericht = ThemaPruefen(ordner.pfad("Allerlei"));
    // value(0) yields a default Befund when the list is empty, so the failure message can be built
    // without indexing an empty list.
    EXPECT_TRUE(bericht.befunde.isEmpty())
        << Befundzeile("", bericht.befunde.value(0)).toStdString();
    EXPECT_EQ(bericht.woerter, 12);
}

// Both encodings must give identical topic bytes. The name generator turns "liste_utf8.txt" into
// "liste_utf8", since completeBaseName drops the last suffix.
INSTANTIATE_TEST_SUITE_P(Listen, Proben,
                         ::testing::Values("liste_utf8.txt", "liste_windows1252.txt"),
                         [](const auto& info) {
                             return QFileInfo(info.param).completeBaseName().toStdString();
                         });

struct Listenfall {
    const char* name;
    QByteArray inhalt;
    QStringList woerter;
    // the line and reason of each message, in order
    std::vector<std::pair<qint64, Anlass>> befunde = {};
    // Makes gtest print the case's name instead of its raw bytes.
    friend void PrintTo(const Listenfall& fall, std::ostream* os) { *os << fall.name; }
};

class Liste : public ::testing::TestWithParam<Listenfall> {
protected:
    Programmordner ordner;
};

TEST_P(Liste, LiestUndSchreibtUm)
{
    ordner.schreiben("liste", GetParam().inhalt);
    const Wortliste liste = ListeLesen(ordner.pfad("liste"), false);
    EXPECT_TRUE(liste.gelesen);
    EXPECT_EQ(liste.woerter, GetParam().woerter);
    std::vector<std::pair<qint64, Anlass>> befunde;
    // Only line and reason are compared, so the wording of messages can change without breaking
    // these cases.
    for (const Befund& befund : liste.befunde)
        befunde.emplace_back(befund.zeile, befund.anlass);
    EXPECT_EQ(befunde, GetParam().befunde);
}

const QByteArray Hundert(100, 'a');

// Among the cases: in nurCr a lone CR ends a line and the empty line between is skipped. In
// bemerkungen a # after leading blanks starts a comment, but a # later in a line is an unplayable
// character. In trenner a hyphen passes only between two letters, so leading, trailing, doubled or
// blank-surrounded hyphens are each reported.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Liste,
    ::testing::Values(
        Listenfall{
            "utf8MitBomUndCrLf", "\xEF\xBB\xBFHund\r\nK\xC3\xA4tzchen\r\n", {"hund", "kaetzchen"}},
        Listenfall{"nurCr", "hund\rkatze\r\rmaus", {"hund", "katze", "maus"}},
        Listenfall{"windows1252OhneLetztesZeilenende",
                   "B\xE4r\r\nStra\xDF"
                   "e",
                   {"baer", "strasse"}},
        // tabs and no-break blanks count as blanks
        Listenfall{"leerraum",
                   "\tRote\xC2\xA0\xC2\xA0"
                   "Beete \n",
                   {"rote beete"}},
        Listenfall{"bemerkungen",
                   "#hund\n  # katze\nmaus # keine Bemerkung\n",
                   {},
                   {{3, Anlass::Zeichen}}},
        Listenfall{
            "laenge", Hundert + "\n" + Hundert + "a\n", {QString(Hundert)}, {{2, Anlass::Wort}}},
        Listenfall{"trenner",
                   "-vor\nnach-\na--b\na - b\nsee-elefant\n",
                   {"see-elefant"},
                   {{1, Anlass::Trenner},
                    {2, Anlass::Trenner},
                    {3, Anlass::Trenner},
                    {4, Anlass::Trenner}}},
        // duplicates are found after the spelling is made
        Listenfall{
            "doppelt", "Bär\nbaer\nBAER\n", {"baer"}, {{2, Anlass::Doppelt}, {3, Anlass::Doppelt}}},
        Listenfall{"fremdeSchrift", "\xCE\xA9mega\nomega\n", {"omega"}, {{1, Anlass::Zeichen}}},
        // a UTF-8 line among Windows-1252 ones: the whole list reads as Windows-1252
        Listenfall{"gemischt",
                   "B\xE4r\nM\xC3\xBCsli\n",
                   {"baer"},
                   {{2, Anlass::Kodierung}, {2, Anlass::Zeichen}}},
        Listenfall{"leer", "", {}}, Listenfall{"nurBemerkungen", "# nichts\n\n   \n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The word count comes first, then each word in the given order, each line closed by CRLF.
TEST(Themeninhalt, AnzahlDannWoerterMitCrLf)
{
    EXPECT_EQ(Themeninhalt({"hund", "katze", "rote beete"}),
              "3\r\nhund\r\nkatze\r\nrote beete\r\n");
}

// At a count of a power of two, the largest draw rounds up to one word beyond the count:
// the last word is there once more, so that the game finds a word also then.
TEST(Themeninhalt, AnzahlUndWoerterNichtsMehr)
{
    // also for counts of a power of two, which the largest draw once overshot
    EXPECT_EQ(Themeninhalt({"hund"}), "1\r\nhund\r\n");
    EXPECT_EQ(Themeninhalt({"eins", "zwei"}), "2\r\neins\r\nzwei\r\n");
}

// A single word still makes a topic that pruefen accepts, and the summary uses the singular form.
TEST(Erstellen, EinWortGibtEinSpielbaresThema)
{
    Programmordner ordner;
    ordner.schreiben("liste", "Hund\n");
    const Lauf lauf = Aufruf({"erstellen", ordner.pfad("liste"), ordner.pfad("Tiere")});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(ordner.lesen("Tiere"), "1\r\nhund\r\n");
    ASSERT_EQ(lauf.fehlerZeilen().size(), 1);
    // Only the start is pinned, so the rest of the summary may change.
    EXPECT_TRUE(lauf.fehlerZeilen()[0].startsWith(ordner.pfad("Tiere") + ": 1 Wort"))
        << lauf.fehlerZeilen()[0].toStdString();
    EXPECT_TRUE(ThemaPruefen(ordner.pfad("Tiere")).befunde.isEmpty());
}

struct Zielfall {
    const char* name;
    // prepares the folder and names the target in it
    std::function<QString(Programmordner&)> ziel;
    const char* meldung;
    friend void PrintTo(const Zielfall& fall, std::ostream* os) { *os << fall.name; }
};

class KaputtesZiel : public ::testing::TestWithParam<Zielfall> {
protected:
    Programmordner ordner;
};

// Nothing is written, and what the target names stays as it was.
TEST_P(KaputtesZiel, ScheitertOhneZuSchreiben)
{
    ordner.schreiben("liste", "Hund\nKatze\n");
    const QString ziel = GetParam().ziel(ordner);
    // Taken after the case prepared the folder, and including hidden and system entries, so any
    // entry the failed run adds or removes shows as a difference.
    const QStringList vorher =
        QDir(ordner.pfad())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    const Lauf lauf = Aufruf({"erstellen", ordner.pfad("liste"), ziel});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    ASSERT_EQ(lauf.fehlerZeilen().size(), 1) << lauf.fehler.toStdString();
    // Every refusal is one line, led by the target path and "Fehler".
    EXPECT_TRUE(lauf.fehlerZeilen()[0].startsWith(ziel + ": Fehler: "))
        << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehlerZeilen()[0].contains(QString::fromUtf8(GetParam().meldung)))
        << lauf.fehler.toStdString();
    EXPECT_EQ(QDir(ordner.pfad())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              vorher);
}

// "default" is refused because it names the highscore template. A folder, a dangling link and a
// device are not regular files. A target whose folder is missing is refused rather than created.
INSTANTIATE_TEST_SUITE_P(
    Ziele, KaputtesZiel,
    ::testing::Values(Zielfall{"vorlagenname", [](Programmordner& o) { return o.pfad("default"); },
                               "Vorlage der Highscorelisten"},
                      Zielfall{"ordner",
                               [](Programmordner& o) {
                                   QDir().mkpath(o.pfad("Tiere"));
                                   return o.pfad("Tiere");
                               },
                               "keine gewöhnliche Datei"},
                      Zielfall{"verwaisteVerknuepfung",
                               [](Programmordner& o) {
                                   // A link to a path that is never made, so the target name
                                   // exists only as a dangling link.
                                   QFile::link(o.pfad("nirgends"), o.pfad("Tiere"));
                                   return o.pfad("Tiere");
                               },
                               "keine gewöhnliche Datei"},
                      Zielfall{"geraet",
                               [](Programmordner&) { return QStringLiteral("/dev/null"); },
                               "keine gewöhnliche Datei"},
                      Zielfall{"ordnerFehlt", [](Programmordner& o) { return o.pfad("Dat/Tiere"); },
                               "Der Ordner"}),
    [](const auto& info) { return std::string(info.param.name); });

// An existing file is replaced. A link as target is written through: it stays a link, and the file
// it points to gets the new content.
TEST(Erstellen, ErsetztEineDateiUndSchreibtDurchEineVerknuepfung)
{
    Programmordner ordner;
    ordner.schreiben("liste", "Hund\nKatze\nMaus\n");
    ordner.schreiben("Tiere", "1\r\nalt\r\n");
    ordner.schreiben("echt", "1\r\nalt\r\n");
    QFile::link(ordner.pfad("echt"), ordner.pfad("Verweis"));
    EXPECT_EQ(Aufruf({"erstellen", ordner.pfad("liste"), ordner.pfad("Tiere")}).status, 0);
    EXPECT_EQ(Aufruf({"erstellen", ordner.pfad("liste"), ordner.pfad("Verweis")}).status, 0);
    EXPECT_EQ(ordner.lesen("Tiere"), "3\r\nhund\r\nkatze\r\nmaus\r\n");
    EXPECT_EQ(ordner.lesen("echt"), "3\r\nhund\r\nkatze\r\nmaus\r\n");
    EXPECT_TRUE(QFileInfo(ordner.pfad("Verweis")).isSymLink());
}

// The list is read in full before the target is written, so a list can be converted in place.
TEST(Erstellen, ListeUndZielDuerfenDieselbeDateiSein)
{
    Programmordner ordner;
    ordner.schreiben("Tiere", "Hund\nKatze\nMaus\n");
    EXPECT_EQ(Aufruf({"erstellen", ordner.pfad("Tiere"), ordner.pfad("Tiere")}).status, 0);
    EXPECT_EQ(ordner.lesen("Tiere"), "3\r\nhund\r\nkatze\r\nmaus\r\n");
}

// Comment, blank line and a word with a digit leave nothing playable. The status is then 1, no
// file appears, and standard output stays empty too.
TEST(Erstellen, OhneSpielbaresWortEntstehtNichts)
{
    Programmordner ordner;
    ordner.schreiben("liste", "# nur eine Bemerkung\n\n3D\n");
    const Lauf lauf = Aufruf({"erstellen", ordner.pfad("liste"), ordner.pfad("Tiere")});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_FALSE(ordner.gibt("Tiere"));
    EXPECT_EQ(lauf.fehlerZeilen().back(),
              ordner.pfad("liste") + ": Fehler: Die Liste enthält kein Wort, das das Spiel "
                                     "spielen kann; nichts geschrieben.");
    // nor on standard output
    EXPECT_EQ(Aufruf({"erstellen", ordner.pfad("liste")}).aus, "");
}

TEST(Erstellen, UnlesbareListe)
{
    Programmordner ordner;
    QDir().mkpath(ordner.pfad("ordner"));
    ordner.schreiben("lang", "hund\n" + QByteArray(70000, 'a') + "\n");
    // Each unreadable list gives exactly one error line and status 1, and the target is never
    // created.
    for (const auto& [liste, meldung] :
         {std::pair{ordner.pfad("fehlt"), QStringLiteral(": Fehler: Die Datei fehlt.")},
          {ordner.pfad("ordner"), QStringLiteral(": Fehler: Das ist keine gewöhnliche Datei.")},
          {ordner.pfad("lang"),
           QStringLiteral(":2: Fehler: Die Datei hat eine Zeile mit mehr als 65536 Zeichen.")}}) {
        const Lauf lauf = Aufruf({"erstellen", liste, ordner.pfad("Tiere")});
        EXPECT_EQ(lauf.status, 1) << liste.toStdString();
        EXPECT_EQ(lauf.fehlerZeilen(), QStringList{liste + meldung});
        EXPECT_FALSE(ordner.gibt("Tiere"));
    }
}

TEST(Erstellen, VersteckterNameGehtMitHinweis)
{
    Programmordner ordner;
    ordner.schreiben("liste", "Hund\nKatze\nMaus\n");
    // A name starting with a dot is written anyway, and a Hinweis is the first line on standard
    // error.
    const Lauf lauf = Aufruf({"erstellen", ordner.pfad("liste"), ordner.pfad(".Tiere")});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(ordner.lesen(".Tiere"), "3\r\nhund\r\nkatze\r\nmaus\r\n");
    EXPECT_TRUE(lauf.fehlerZeilen().value(0).startsWith(ordner.pfad(".Tiere") + ": Hinweis: "));
}

} // namespace
