// pruefen must agree with the game: a file it passes plays without a message at every
// draw, and a file the game refuses at some draw it reports as an error. The game itself
// draws here, once for every word number its count can give.

#include "thema/pruefen.h"

#include "files/formate.h"
#include "files/textdatei.h"
#include "files/themendatei.h"
#include "spielaufbau.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <set>
#include <sys/stat.h>

namespace {

// What stands at the topic's path: a regular file, nothing, a folder, a named pipe, a link to a
// file, or a link to nothing.
enum class Art { Datei, Fehlt, Ordner, Rohr, Verknuepfung, VerwaisteVerknuepfung };

// spielbar is what the game must do with the case: true when no draw shows a message. thema sets
// the file name, so that "default" can be tried.
struct Spielfall {
    const char* name;
    QByteArray inhalt;
    bool spielbar;
    Art art = Art::Datei;
    const char* thema = "Tiere";
    friend void PrintTo(const Spielfall& fall, std::ostream* os) { *os << fall.name; }
};

class Spielvergleich : public Spielaufbau, public ::testing::WithParamInterface<Spielfall> {
protected:
    QString themendatei() const { return ordner.pfad("Dat/" + thema); }

    // Must run first, because it sets thema from the case and themendatei() depends on it. An
    // ASSERT inside leaves only this function, not the test.
    void anlegen()
    {
        const Spielfall& fall = GetParam();
        thema = QString::fromUtf8(fall.thema);
        QDir().mkpath(ordner.pfad("Dat"));
        switch (fall.art) {
        case Art::Datei:
            ordner.schreiben("Dat/" + thema, fall.inhalt);
            break;
        case Art::Fehlt:
            break;
        case Art::Ordner:
            QDir().mkpath(themendatei());
            break;
        case Art::Rohr:
            ASSERT_EQ(::mkfifo(QFile::encodeName(themendatei()).constData(), 0600), 0);
            break;
        case Art::Verknuepfung:
            ordner.schreiben("woanders", fall.inhalt);
            // The words lie in "woanders", and both the game and pruefen must reach them through
            // the link.
            QFile::link(ordner.pfad("woanders"), themendatei());
            break;
        case Art::VerwaisteVerknuepfung:
            QFile::link(ordner.pfad("nirgends"), themendatei());
            break;
        }
    }

    // The count as the game reads it, 0 when it cannot.
    double anzahl() const
    {
        // Reads only the first line; without a first line the count is 0.
        const Zeilen erste = ZeilenLesen(themendatei(), 1);
        return erste.zeilen.isEmpty() ? 0 : ZahlAmZeilenanfang(erste.zeilen.front());
    }
};

// Draws that give every word number up to `bis`, and the smallest and the largest draw.
std::vector<double> Ziehungen(double anzahl, double bis)
{
    // For the count 3 and bis 3 the draws are 0, the largest double below 1, then 1/6, 1/2 and
    // 5/6, one in the middle of each third. A count below 1 gets only the two ends. The min keeps
    // every draw below 1.
    const double groessteZiehung = std::nextafter(1.0, 0.0);
    std::vector<double> r{0.0, groessteZiehung};
    if (anzahl >= 1)
        for (double k = 1; k <= bis; ++k)
            r.push_back(std::min((k - 0.5) / anzahl, groessteZiehung));
    return r;
}

TEST_P(Spielvergleich, PruefenUrteiltWieDasSpiel)
{
    anlegen();
    oeffnen();
    const double zaehlt = anzahl();
    // Past what any file here holds, more draws would only find the same missing line.
    const double bis = std::min(GroessteWortnummer(zaehlt), 64.0);
    std::set<double> gezogen;
    QStringList meldungen;
    for (const double r : Ziehungen(zaehlt, bis)) {
        gezogen.insert(Wortnummer(zaehlt, r));
        zufall.r = r;
        // Comparing the count before and after keeps only a warning that this start added, so a
        // draw without a message adds nothing.
        const qsizetype vorher = meldung.gewarnt.size();
        spiel.startKlick();
        if (meldung.gewarnt.size() > vorher)
            meldungen.append(meldung.gewarnt.back());
    }
    // Proves the draws reached every word number up to bis; otherwise a line could go unchecked
    // and the two verdicts could agree by chance.
    for (double k = 1; k <= bis; ++k)
        ASSERT_TRUE(gezogen.count(k)) << "nie gezogen: " << k;

    const Pruefbericht bericht = ThemaPruefen(themendatei());
    // First the game is checked against the table, then pruefen against the game.
    EXPECT_EQ(meldungen.isEmpty(), GetParam().spielbar) << meldungen.join("; ").toStdString();
    EXPECT_EQ(bericht.spielbar(), meldungen.isEmpty());
    // Each problem the game names, pruefen names in the same words.
    for (const QString& meldungstext : meldungen) {
        // The text after the first line of the game's message names the problem, and some Fehler
        // of pruefen must contain it word for word.
        const QString problem = meldungstext.section(u'\n', 1);
        const bool genannt =
            std::any_of(bericht.befunde.begin(), bericht.befunde.end(), [&](const Befund& b) {
                return b.art == Befund::Art::Fehler && b.text.contains(problem);
            });
        EXPECT_TRUE(genannt) << problem.toStdString();
    }
}

// genauHundert with 100 letters plays and zuLang with 101 does not. A line of 70000 bytes is one
// the game cannot read when it lies within the count.
const QByteArray Hundert(100, 'a');
const QByteArray UeberlangeZeile(70000, 'a');

// Some verdicts below: "-0" and "0.5" play, "-0.5" does not. "Katze" with a capital fails where
// "Elefante" passes. With the count 2 a capitalised third word is never drawn, so
// zweierpotenzMitSchlechtemWortDanach still plays. For a first line of 0, or one without a number,
// only the first word counts.
INSTANTIATE_TEST_SUITE_P(
    Themendateien, Spielvergleich,
    ::testing::Values(
        Spielfall{"inOrdnung", "3\r\nhund\r\nkatze\r\nmaus\r\n", true},
        Spielfall{"fehlt", {}, false, Art::Fehlt}, Spielfall{"ordner", {}, false, Art::Ordner},
        Spielfall{"rohr", {}, false, Art::Rohr},
        Spielfall{"verknuepfung", "3\r\nhund\r\nkatze\r\nmaus\r\n", true, Art::Verknuepfung},
        Spielfall{"verwaisteVerknuepfung", {}, false, Art::VerwaisteVerknuepfung},
        Spielfall{"nameDerVorlage", "3\r\nhund\r\nkatze\r\nmaus\r\n", false, Art::Datei, "default"},
        Spielfall{"leer", "", false}, Spielfall{"nurEinZeilenende", "\r\n", false},
        Spielfall{"anzahlNegativ", "-3\r\nhund\r\n", false},
        Spielfall{"anzahlKnappNegativ", "-0.5\r\nhund\r\n", false},
        Spielfall{"anzahlMinusNull", "-0\r\nhund\r\n", true},
        Spielfall{"zuWenige", "5\r\nhund\r\nkatze\r\n", false},
        Spielfall{"anzahlUeberInt", "3000000000\r\nhund\r\n", false},
        Spielfall{"riesigeAnzahl", QByteArray(400, '9') + "\r\nhund\r\n", false},
        Spielfall{"leereZeile", "3\r\nhund\r\n\r\nmaus\r\n", false},
        Spielfall{"leereZeilenDanach", "3\r\nhund\r\nkatze\r\nmaus\r\n\r\n\r\n", true},
        Spielfall{"grosserAnfangKurz", "3\r\nhund\r\nKatze\r\nmaus\r\n", false},
        Spielfall{"grosserAnfangLang", "3\r\nhund\r\nElefante\r\nmaus\r\n", true},
        Spielfall{"umlautAnfang", "3\r\nhund\r\n\xE4pfel\r\nmaus\r\n", false},
        Spielfall{"utf8Umlaut", "3\r\nb\xC3\xA4r\r\nkatze\r\nmaus\r\n", true},
        Spielfall{"utf8UmlautAnfang", "3\r\nhund\r\n\xC3\xA4pfel\r\nmaus\r\n", false},
        Spielfall{"zuLang", "3\r\nhund\r\n" + Hundert + "a\r\nmaus\r\n", false},
        Spielfall{"genauHundert", "3\r\nhund\r\n" + Hundert + "\r\nmaus\r\n", true},
        Spielfall{"nullMitSchlechtemErstenWort", "0\r\nHund\r\nkatze\r\n", false},
        Spielfall{"nullMitGutemErstenWort", "0\r\nhund\r\nKatze\r\n", true},
        Spielfall{"ohneZahlMitSchlechtemErstenWort", "Tiere\r\nHund\r\nkatze\r\n", false},
        Spielfall{"ohneZahlMitGutemErstenWort", "Tiere\r\nhund\r\n\r\nKatze\r\n", true},
        Spielfall{"schlechtesWortNachDerAnzahl", "3\r\nhund\r\nkatze\r\nmaus\r\nEsel\r\n", true},
        Spielfall{"bruchMitSchlechtemLetztenWort", "2.5\r\nhund\r\nkatze\r\nMaus\r\n", false},
        Spielfall{"bruchMitGenugWoertern", "2.5\r\nhund\r\nkatze\r\nmaus\r\n", true},
        Spielfall{"bruchUnterEins", "0.5\r\nhund\r\n", true},
        // a count of a power of two: even the largest draw stays within the count
        Spielfall{"zweierpotenz", "4\r\nhund\r\nkatze\r\nmaus\r\nesel\r\n", true},
        Spielfall{"eins", "1\r\nhund\r\n", true},
        Spielfall{"zweierpotenzMitSchlechtemWortDanach", "2\r\nhund\r\nkatze\r\nKuh\r\n", true},
        Spielfall{"ersteZeileZuLang", QByteArray(70000, '1') + "\r\nhund\r\n", false},
        Spielfall{"ueberlangeZeileDavor", "3\r\nhund\r\n" + UeberlangeZeile + "\r\nmaus\r\n",
                  false},
        Spielfall{"ueberlangeZeileDanach", "3\r\nhund\r\nkatze\r\nmaus\r\n" + UeberlangeZeile,
                  true},
        Spielfall{"zeilenenden", "3\rhund\nkatze\r\nmaus", true},
        Spielfall{"binaerMuell", QByteArray("\x00\xFF\x01\x81\r\n\x00\x00", 7), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
