// Checks every topic file shipped in data/Dat: the file format, the game's spelling of the
// words, and that each word is real German as far as the system's German word list knows.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

#ifndef LEXIVOR_WOERTERBUCH
// The build can define LEXIVOR_WOERTERBUCH to use another word list; this path is used only when
// it does not.
#define LEXIVOR_WOERTERBUCH "/usr/share/dict/ngerman"
#endif

const char* const woerterbuchPfad = LEXIVOR_WOERTERBUCH;
// At least 12 topic files, each with at least 150 words; a word may have at most 40 bytes, so
// "abcdefghij" four times passes and one letter more fails.
constexpr std::size_t mindestensThemen = 12;
constexpr std::size_t mindestensWoerter = 150;
constexpr std::size_t hoechstensZeichen = 40;

struct Wort {
    int zeile; // line number in the file, counted from 1
    std::string text;
};

// A file with format errors still returns every line after the first as a word, so the spelling
// and dictionary checks run on it as well.
struct Themendatei {
    std::vector<Wort> woerter;
    std::vector<std::string> fehler; // format errors, each naming its line
};

std::string themenordner()
{
    // LEXIVOR_DATEN has no fallback here, so the build must define it.
    return std::string(LEXIVOR_DATEN) + "/Dat";
}

std::vector<std::string> alleThemen()
{
    // QDir::Files lists only regular, non-hidden files, sorted by name, so subfolders are skipped
    // and the test instances always come in the same order.
    std::vector<std::string> themen;
    const QDir ordner(QString::fromStdString(themenordner()));
    for (const QString& name : ordner.entryList(QDir::Files, QDir::Name))
        themen.push_back(name.toStdString());
    return themen;
}

// Line 1 holds the number of words, every further line one word; all lines end in CR LF.
Themendatei leseThema(const std::string& name)
{
    Themendatei thema;
    QFile datei(QString::fromStdString(themenordner() + "/" + name));
    // An unreadable file gives one error and no words.
    if (!datei.open(QIODevice::ReadOnly)) {
        thema.fehler.push_back("nicht lesbar");
        return thema;
    }
    const std::string bytes = datei.readAll().toStdString();
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    // Lines are split at LF. A final piece without LF is still a line but is flagged. A file that
    // ends in LF yields no empty last line: "2\r\na\r\nb" gives three lines, and only "b" is
    // reported for not ending in CR LF.
    while (anfang < bytes.size()) {
        std::size_t ende = bytes.find('\n', anfang);
        const bool ohneLf = ende == std::string::npos;
        if (ohneLf)
            ende = bytes.size();
        std::string zeile = bytes.substr(anfang, ende - anfang);
        const int nummer = static_cast<int>(zeilen.size()) + 1;
        // A line counts as CR LF only if an LF was found and the byte before it is CR; only that
        // one CR is stripped.
        const bool crlf = !ohneLf && !zeile.empty() && zeile.back() == '\r';
        if (crlf)
            zeile.pop_back();
        const std::string ort = "Zeile " + std::to_string(nummer) + " \"" + zeile + "\"";
        if (!crlf)
            thema.fehler.push_back(ort + " endet nicht auf CR LF");
        // Any CR left after stripping is a stray CR inside the line: "a\r\r\n" becomes "a\r" and
        // is reported.
        if (zeile.find('\r') != std::string::npos)
            thema.fehler.push_back(ort + " enthält ein CR");
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    // Only a file of zero bytes gets here.
    if (zeilen.empty()) {
        thema.fehler.push_back("leer");
        return thema;
    }
    const std::string& anzahl = zeilen.front();
    // The count must be one to five ASCII digits, so "+5" and " 5" are rejected and std::stoi
    // cannot overflow.
    const bool zahl =
        !anzahl.empty() && anzahl.size() < 6 &&
        std::all_of(anzahl.begin(), anzahl.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!zahl)
        thema.fehler.push_back("Zeile 1 ist keine Anzahl: \"" + anzahl + "\"");
    else if (std::stoi(anzahl) != static_cast<int>(zeilen.size()) - 1)
        thema.fehler.push_back("Zeile 1 nennt " + anzahl + " Wörter, es folgen aber " +
                               std::to_string(zeilen.size() - 1));
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        thema.woerter.push_back({static_cast<int>(i) + 1, zeilen[i]});
    return thema;
}

// The game's spelling: small letters a-z, parts joined by a single blank or hyphen.
std::optional<std::string> schreibfehler(const std::string& wort)
{
    // Returns no value for a valid word, otherwise the reason it is invalid.
    if (wort.empty())
        return "leer";
    if (wort.size() > hoechstensZeichen)
        return "länger als " + std::to_string(hoechstensZeichen) + " Zeichen";
    // Starting with true makes a leading separator look like a doubled one. After the loop, true
    // means the word ends in a separator.
    bool trennerDavor = true;
    for (const char c : wort) {
        const bool trenner = c == ' ' || c == '-';
        // The check works on bytes, so the UTF-8 bytes of ä or ß, capitals, digits and tabs all
        // fail here.
        if (!trenner && (c < 'a' || c > 'z'))
            return "unerlaubtes Zeichen";
        if (trenner && trennerDavor)
            return "Leerzeichen oder Bindestrich am Anfang oder doppelt";
        trennerDavor = trenner;
    }
    if (trennerDavor)
        return "Leerzeichen oder Bindestrich am Ende";
    return std::nullopt;
}

// Splits at every blank and hyphen. Because the loop runs while anfang <= size, the part after the
// last separator is kept: "t-shirt" gives "t", then anfang = 2, no more separators, so "shirt",
// then anfang = 8 and the loop stops. "" gives one empty part.
std::vector<std::string> teile(const std::string& wort)
{
    std::vector<std::string> ergebnis;
    std::size_t anfang = 0;
    while (anfang <= wort.size()) {
        const std::size_t ende = std::min(wort.find_first_of(" -", anfang), wort.size());
        ergebnis.push_back(wort.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return ergebnis;
}

using Woerterbuch = std::unordered_set<std::string>;

// Collects every reading of a word part: each ae, oe, ue and ss either as written or as ä, ö,
// ü and ß.
void lesarten(const std::string& teil, std::size_t ab, std::string& lesart,
              std::vector<std::string>& alle)
{
    // A full reading has been built once every byte of the part is used.
    if (ab == teil.size()) {
        alle.push_back(lesart);
        return;
    }
    static const std::pair<std::string, std::string> umschriften[] = {
        {"ae", "ä"}, {"oe", "ö"}, {"ue", "ü"}, {"ss", "ß"}};
    // The prefix length is saved so that each branch can cut lesart back to it before trying the
    // next choice.
    const std::size_t laenge = lesart.size();
    // The first branch keeps the byte as written.
    lesart += teil[ab];
    lesarten(teil, ab + 1, lesart, alle);
    for (const auto& [umschrift, zeichen] : umschriften) {
        // compare at the end of the part looks at fewer than two bytes, so it cannot match there.
        // Overlapping pairs branch separately: in "schlussstrich" the pairs at 5 and 6 give
        // "schlussstrich", "schlußstrich" and "schlusßtrich".
        if (teil.compare(ab, 2, umschrift) == 0) {
            lesart.resize(laenge);
            lesart += zeichen;
            lesarten(teil, ab + 2, lesart, alle);
        }
    }
    // Restores the caller's prefix so the caller's own later branches start from the right place.
    lesart.resize(laenge);
}

std::vector<std::string> lesarten(const std::string& teil)
{
    std::vector<std::string> alle;
    std::string lesart;
    lesarten(teil, 0, lesart, alle);
    return alle;
}

bool steht(const Woerterbuch& buch, const std::string& teil)
{
    // n non-overlapping pairs give 2^n readings. The part is found if any one of them is in the
    // set: "baer" matches through "bär", while "daer" only yields "daer" and "där".
    const std::vector<std::string> alle = lesarten(teil);
    return std::any_of(alle.begin(), alle.end(), [&](const auto& l) { return buch.count(l) > 0; });
}

// Those entries of the word list, in small letters, that a word part of a topic could be.
const Woerterbuch* woerterbuch()
{
    // Built once per process and shared by both tests that need it. If the file cannot be opened,
    // every call returns null.
    static const std::optional<Woerterbuch> geladen = []() -> std::optional<Woerterbuch> {
        QFile datei(woerterbuchPfad);
        if (!datei.open(QIODevice::ReadOnly))
            return std::nullopt;
        // Only readings that some topic part could have are kept, so the set stays small instead
        // of holding the whole word list.
        Woerterbuch gesucht;
        for (const std::string& thema : alleThemen())
            for (const Wort& wort : leseThema(thema).woerter)
                for (const std::string& teil : teile(wort.text))
                    for (std::string& lesart : lesarten(teil))
                        gesucht.insert(std::move(lesart));
        Woerterbuch gefunden;
        const QByteArray text = datei.readAll();
        std::string eintrag;
        // The loop runs one step past the end so that an entry without a final newline is still
        // checked.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                if (gesucht.count(eintrag))
                    gefunden.insert(eintrag);
                eintrag.clear();
                continue;
            }
            char c = text[i];
            // Ä, Ö and Ü are C3 84, C3 96 and C3 9C in UTF-8; ä, ö and ü lie 0x20 above.
            const bool umlaut = (c == '\x84' || c == '\x96' || c == '\x9c') && !eintrag.empty() &&
                                eintrag.back() == '\xc3';
            // Lowercases ASCII A–Z and the second byte of Ä, Ö and Ü, so "Ärgernis" is stored as
            // "ärgernis". Other bytes are kept as they are.
            if ((c >= 'A' && c <= 'Z') || umlaut)
                c = static_cast<char>(c + 0x20);
            eintrag += c;
        }
        return gefunden;
    }();
    return geladen ? &*geladen : nullptr;
}

struct Ausnahmen {
    std::map<std::string, std::string> gruende; // word part -> why it is right German
    std::vector<std::string> fehler;
};

const Ausnahmen& ausnahmen()
{
    // Each line is a word part, a tab and a reason. Empty lines and lines starting with '#' are
    // skipped. Text mode turns CR LF into LF before the LF is stripped.
    static const Ausnahmen geladen = [] {
        Ausnahmen a;
        QFile datei(LEXIVOR_AUSNAHMEN);
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
            a.fehler.push_back("nicht lesbar: " LEXIVOR_AUSNAHMEN);
            return a;
        }
        for (int nummer = 1; !datei.atEnd(); ++nummer) {
            std::string zeile = datei.readLine().toStdString();
            if (!zeile.empty() && zeile.back() == '\n')
                zeile.pop_back();
            if (zeile.empty() || zeile.front() == '#')
                continue;
            const std::size_t tab = zeile.find('\t');
            // Without a tab, substr takes the whole line as the word, and the next check reports
            // it as having no reason.
            const std::string wort = zeile.substr(0, tab);
            const std::string ort = "Zeile " + std::to_string(nummer) + " \"" + wort + "\": ";
            // The reason must contain at least one byte after the tab that is not a blank or a
            // tab.
            if (tab == std::string::npos ||
                zeile.find_first_not_of(" \t", tab) == std::string::npos)
                a.fehler.push_back(ort + "ohne Grund");
            else if (schreibfehler(wort) || wort.find_first_of(" -") != std::string::npos)
                a.fehler.push_back(ort + "kein einzelner Wortteil in der Schreibweise des Spiels");
            else if (!a.gruende.emplace(wort, zeile.substr(tab + 1)).second)
                a.fehler.push_back(ort + "doppelt");
        }
        return a;
    }();
    return geladen;
}

std::string ort(const std::string& thema, const Wort& wort)
{
    return thema + ", Zeile " + std::to_string(wort.zeile) + ", \"" + wort.text + "\"";
}

TEST(Schreibweise, NurKleinbuchstabenMitEinzelnenTrennern)
{
    const struct {
        const char* wort;
        bool richtig;
    } faelle[] = {
        {"baer", true},
        {"rote bete", true},
        {"hals-nasen-ohren-arzt", true},
        {"t-shirt", true},
        {"pharmazeutisch-technischer assistent", true},
        {"", false},
        {"Baer", false},
        {"bär", false},
        {"fußball", false},
        {"abc1", false},
        {"rote  bete", false},
        {" baer", false},
        {"baer ", false},
        {"-baer", false},
        {"baer-", false},
        {"see--elefant", false},
        {"see -elefant", false},
        {"a\tb", false},
        {"abcdefghijabcdefghijabcdefghijabcdefghij", true},
        {"abcdefghijabcdefghijabcdefghijabcdefghijk", false},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(!schreibfehler(fall.wort), fall.richtig) << '"' << fall.wort << '"';
}

TEST(Woerterbuchsuche, JedesAeOeUeUndSsDarfUmlautOderEszettSein)
{
    const Woerterbuch buch{"bär",        "fußball",  "see",  "schlussstrich",
                           "blumenkohl", "ärgernis", "dauer"};
    const struct {
        const char* teil;
        bool gefunden;
    } faelle[] = {
        {"baer", true},          {"fussball", true},
        {"see", true},           {"schlusssstrich", false},
        {"schlussstrich", true}, {"blumenkohl", true},
        {"aergernis", true},     {"dauer", true},
        {"daer", false},         {"baeren", false},
        {"bar", false},          {"", false},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(steht(buch, fall.teil), fall.gefunden) << '"' << fall.teil << '"';
}

class Thema : public ::testing::TestWithParam<std::string> {};

// Each file's errors are reported one by one, so a single run shows all problems instead of
// stopping at the first.
TEST_P(Thema, FormatUndSchreibweise)
{
    const Themendatei thema = leseThema(GetParam());
    for (const std::string& fehler : thema.fehler)
        ADD_FAILURE() << GetParam() << ": " << fehler;
    std::map<std::string, int> ersteZeile;
    for (const Wort& wort : thema.woerter) {
        if (const auto fehler = schreibfehler(wort.text))
            ADD_FAILURE() << ort(GetParam(), wort) << ": " << *fehler;
        // The map keeps a word's first line, so each repeat is reported with the line it repeats.
        const auto [vorher, neu] = ersteZeile.emplace(wort.text, wort.zeile);
        if (!neu)
            ADD_FAILURE() << ort(GetParam(), wort) << ": schon in Zeile " << vorher->second;
    }
    EXPECT_GE(thema.woerter.size(), mindestensWoerter) << GetParam() << ": zu wenige Wörter";
}

TEST_P(Thema, JedesWortIstDeutsch)
{
    const Woerterbuch* buch = woerterbuch();
    ASSERT_TRUE(buch) << woerterbuchPfad
                      << " fehlt: die deutsche Wortliste kommt mit dem Paket wngerman";
    const auto& gruende = ausnahmen().gruende;
    for (const Wort& wort : leseThema(GetParam()).woerter) {
        // A misspelled word might not split into real parts, so it is checked for its form only.
        if (schreibfehler(wort.text))
            continue; // reported with the format
        for (const std::string& teil : teile(wort.text)) {
            // A part passes if any of its readings is in the word list, or if it is listed as an
            // exception.
            if (!steht(*buch, teil) && !gruende.count(teil))
                ADD_FAILURE() << ort(GetParam(), wort) << ": \"" << teil
                              << "\" fehlt in der Wortliste und in den Ausnahmen";
        }
    }
}

std::string testname(const ::testing::TestParamInfo<std::string>& info)
{
    // Test names allow only letters, digits and underscores.
    static const std::pair<std::string, std::string> umlaute[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string name;
    for (std::size_t i = 0; i < info.param.size();) {
        const auto umlaut =
            std::find_if(std::begin(umlaute), std::end(umlaute), [&](const auto& u) {
                return info.param.compare(i, u.first.size(), u.first) == 0;
            });
        if (umlaut != std::end(umlaute)) {
            name += umlaut->second;
            i += umlaut->first.size();
            continue;
        }
        const char c = info.param[i++];
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// alleThemen runs while tests are registered, so the topic folder is read before any test starts.
INSTANTIATE_TEST_SUITE_P(Dat, Thema, ::testing::ValuesIn(alleThemen()), testname);

TEST(Themen, GenugThemen)
{
    EXPECT_GE(alleThemen().size(), mindestensThemen) << "Themen in " << themenordner();
}

TEST(Themen, AusnahmenSindBegruendetUndWerdenGebraucht)
{
    // Checks that the exception list is minimal: every entry must occur in some topic and must not
    // already be found in the word list under any reading.
    const Ausnahmen& a = ausnahmen();
    for (const std::string& fehler : a.fehler)
        ADD_FAILURE() << "Ausnahmen, " << fehler;
    const Woerterbuch* buch = woerterbuch();
    ASSERT_TRUE(buch) << woerterbuchPfad
                      << " fehlt: die deutsche Wortliste kommt mit dem Paket wngerman";
    std::set<std::string> benutzt;
    for (const std::string& thema : alleThemen())
        for (const Wort& wort : leseThema(thema).woerter)
            for (const std::string& teil : teile(wort.text))
                benutzt.insert(teil);
    for (const auto& [wort, grund] : a.gruende) {
        if (!benutzt.count(wort))
            ADD_FAILURE() << "Ausnahme \"" << wort << "\" kommt in keinem Thema vor";
        else if (steht(*buch, wort))
            ADD_FAILURE() << "Ausnahme \"" << wort << "\" steht schon in der Wortliste";
    }
}

} // namespace
