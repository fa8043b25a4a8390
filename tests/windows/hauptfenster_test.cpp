/*
 * Tests the main window and the topic chooser it leads to: layout, icon, the Spiel menu, quitting,
 * the name prompt and how the entered name is cleaned and stored in wort.dat. It also covers which
 * files the chooser lists, when it reloads them, and the way back from options and highscores.
 * Answers queued in eingabe and meldung are consumed by the prompts and questions in the order
 * they are asked, so each test queues them before the action that asks.
 */
#include "fensteraufbau.h"

#include "files/spielername.h"
#include "symbol.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <sys/stat.h>

namespace {

using Antwort = Meldungsdienst::Antwort;

class Hauptfenster : public Fensteraufbau {};

TEST_F(Hauptfenster, AufbauWieEntworfen)
{
    Form1& f = programm.form1();
    EXPECT_EQ(f.windowTitle(), "Lexivor by Dornquist Software");
    // The central widget's size is checked rather than the window's, so the menu bar's height does
    // not count.
    EXPECT_EQ(f.centralWidget()->size(), QSize(534, 210));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowIcon().isNull());
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* titel = finde<QLabel>(&f, "lbl_dornquist");
    EXPECT_EQ(titel->pos(), QPoint(32, 40));
    EXPECT_EQ(titel->font().family(), "Comic Sans MS");
    EXPECT_EQ(titel->font().pointSizeF(), 20.25);
    EXPECT_TRUE(titel->font().bold());
    // QFontInfo reports the family actually matched, so the requested "Comic Sans MS" is expected
    // to resolve to Comic Neue in bold.
    EXPECT_EQ(QFontInfo(titel->font()).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(titel->font()).styleName(), "Bold");
    // Width is compared with the size hint, so a label narrower than its text fails.
    EXPECT_GE(titel->width(), titel->sizeHint().width()) << "sized to its text";
    auto* version = finde<QLabel>(&f, "lbl_version");
    EXPECT_EQ(version->geometry(), QRect(416, 80, 89, 18));
    EXPECT_EQ(version->text(), "Version V1.0b");
    EXPECT_EQ(QFontInfo(version->font()).family(), "Liberation Sans");
}

// The icon built into the program is the icon theme's picture at every size a window shows,
// pixel for pixel, and every window shows the same one.
TEST_F(Hauptfenster, SymbolIstDasBildDesThemas)
{
    const QIcon& symbol = Programmsymbol();
    for (const int groesse : {16, 22, 24, 32, 48, 64}) {
        // Each size is loaded from the theme folder, and both images are converted to one pixel
        // format so the comparison does not depend on how each was stored.
        const QImage bild =
            QImage(QStringLiteral(LEXIVOR_SYMBOLE "/%1x%1/de.dornquist.Lexivor.png").arg(groesse))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(bild.isNull()) << groesse;
        const QImage gezeigt = symbol.pixmap(QSize(groesse, groesse))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(gezeigt, bild) << groesse;
    }
    // Equal cache keys mean the main window and the application show the same icon that
    // Programmsymbol returns.
    EXPECT_EQ(programm.form1().windowIcon().cacheKey(), symbol.cacheKey());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), symbol.cacheKey());
}

TEST_F(Hauptfenster, MenueSpiel)
{
    auto* spiel = finde<QMenu>(&programm.form1(), "Spiel");
    EXPECT_EQ(spiel->title(), "Spiel");
    QStringList eintraege;
    // Each action becomes objectName|text, or objectName|- for a separator, with |shortcut
    // appended only when one is set. One list comparison then checks order, texts and shortcuts.
    for (QAction* a : spiel->actions())
        eintraege.append(a->objectName() + (a->isSeparator() ? "|-" : "|" + a->text()) +
                         (a->shortcut().isEmpty() ? "" : "|" + a->shortcut().toString()));
    EXPECT_EQ(eintraege, (QStringList{"Neu|Neu", "Trennlinie|-", "Optionen|Optionen",
                                      "Barrierefreiheit|&Barrierefreiheit …",
                                      "Highscores|Highscores", "Trennlinie1|-", "Ende|Ende"}));
}

TEST_F(Hauptfenster, EndeUndSchliessenBeendenSofort)
{
    menue("Ende");
    EXPECT_TRUE(programm.beendet());
    // Ende closes every window at once.
    EXPECT_TRUE(sichtbareFenster().isEmpty());
}

TEST_F(Hauptfenster, SchliessfeldBeendetSofort)
{
    programm.form1().close();
    EXPECT_TRUE(programm.beendet());
    // Closing by the title bar asks nothing either: no question is recorded.
    EXPECT_TRUE(meldung.gefragt.isEmpty());
}

struct Namensfall {
    const char* name;
    QByteArray wortDat; // null: no wort.dat
    QString eingabe;
    QString angeboten;
    QString spielerName;
    QByteArray danach; // null: the file keeps its bytes
    friend void PrintTo(const Namensfall& fall, std::ostream* os) { *os << fall.name; }
};

class NameEingeben : public Hauptfenster, public ::testing::WithParamInterface<Namensfall> {};

TEST_P(NameEingeben, BietetAnUndSpeichertNurAenderungen)
{
    const Namensfall& fall = GetParam();
    // A null wortDat removes the file, so nothing is offered and the typed name is written.
    // Otherwise the case's bytes, control bytes included, are written as they are.
    if (fall.wortDat.isNull())
        QFile::remove(ordner.pfad("wort.dat"));
    else
        ordner.schreiben("wort.dat", fall.wortDat);
    // Only one answer is queued, and the test then requires the prompt to have been shown exactly
    // once.
    eingabe.antworten = {fall.eingabe};

    menue("Neu");

    ASSERT_EQ(eingabe.aufrufe.size(), 1u);
    EXPECT_EQ(eingabe.aufrufe[0].aufforderung, "Geben sie bitte ihren Namen ein ! (8 Zeichen)");
    EXPECT_EQ(eingabe.aufrufe[0].titel, "Spielername eingeben");
    EXPECT_EQ(eingabe.aufrufe[0].vorgabe, fall.angeboten);
    EXPECT_EQ(programm.form1().SpielerName, fall.spielerName);
    // Unless a case gives new bytes, the file must still hold what was written before the prompt.
    EXPECT_EQ(ordner.lesen("wort.dat"), fall.danach.isNull() ? fall.wortDat : fall.danach);
    // Cleaning the input with NameBereinigen decides whether the prompt counts as cancelled. An
    // input that is empty after cleaning, such as "" or "\r\n", keeps the player on Form1;
    // otherwise the chooser opens.
    const bool abgebrochen = NameBereinigen(fall.eingabe).isEmpty();
    EXPECT_EQ(sichtbareFenster(), QStringList{abgebrochen ? "Form1" : "Form2"});
}

// The cases trace the rules. The offer is the last eight characters of the line: "ab123456789xyz"
// offers "56789xyz". A changed name is padded with blanks or cut to eight and written back with
// CRLF: "Tom" becomes "Tom     " and "Friedrich" becomes "Friedric". An unchanged answer, even the
// three letters "Tom", leaves name and file as they were. A difference in case alone counts as a
// change. Control bytes in the file are dropped from the offer, which is then shown unpadded as
// "Spieler".
INSTANTIATE_TEST_SUITE_P(
    Hauptfenster, NameEingeben,
    ::testing::Values(
        Namensfall{"vierzehnZeichenUnveraendert", "ab123456789xyz\r\n", "56789xyz", "56789xyz",
                   "56789xyz", QByteArray()},
        Namensfall{"dreiBuchstaben", "Spieler \r\n", "Tom", "Spieler ", "Tom     ", "Tom     \r\n"},
        Namensfall{"neunBuchstaben", "Spieler \r\n", "Friedrich", "Spieler ", "Friedric",
                   "Friedric\r\n"},
        Namensfall{"vierzehnBuchstaben", "Spieler \r\n", "Maximiliananna", "Spieler ", "Maximili",
                   "Maximili\r\n"},
        Namensfall{"dreiBlanks", "Spieler \r\n", "   ", "Spieler ", "        ", "        \r\n"},
        Namensfall{"grosserAnfangIstAenderung", "spieler \r\n", "Spieler ", "spieler ", "Spieler ",
                   "Spieler \r\n"},
        Namensfall{"kurzeZeileBleibtKurz", "Tom\r\n", "Tom", "Tom", "Tom", QByteArray()},
        Namensfall{"abbrechen", "Spieler \r\n", "", "Spieler ", "Spieler ", QByteArray()},
        Namensfall{"ohneWortDat", QByteArray(), "Anna", "", "Anna    ", "Anna    \r\n"},
        // what is typed or pasted is cleaned before it is compared or stored: no line
        // breaks or control characters, one byte a character, cut by whole characters
        Namensfall{"eingefuegterZeilenumbruch", "Spieler \r\n", "ab\r\ncd\t", "Spieler ",
                   "abcd    ", "abcd    \r\n"},
        Namensfall{"ohneWindows1252", "Spieler \r\n", "Łukasz", "Spieler ", "Lukasz  ",
                   "Lukasz  \r\n"},
        Namensfall{"ungarisch", "Spieler \r\n", "Erdős Pál", "Spieler ", "Erdos Pá",
                   "Erdos P\xE1\r\n"},
        Namensfall{"emojiAmSchnitt", "Spieler \r\n", "Annabel\U0001F600x", "Spieler ", "Annabel?",
                   "Annabel?\r\n"},
        Namensfall{"nurSteuerzeichen", "Spieler \r\n", "\r\n", "Spieler ", "Spieler ",
                   QByteArray()},
        Namensfall{"steuerzeichenInWortDat",
                   "Sp\x01iel\x7F\x81"
                   "er\r\n",
                   "Tom", "Spieler", "Tom     ", "Tom     \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, ThemenwahlZeigtDieThemenUndVerstecktDasHauptfenster)
{
    eingabe.antworten = {"Anna"};
    menue("Neu");
    Form2* wahl = programm.form2();
    ASSERT_TRUE(wahl);
    // Choosing "Neu" hides the main window, leaving only the chooser visible.
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form2"});
    EXPECT_EQ(wahl->windowTitle(), "Lexivor");
    EXPECT_EQ(wahl->centralWidget()->size(), QSize(499, 349));
    EXPECT_TRUE(wahl->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(wahl->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QStringList themen = wahl->themen();
    // The list must equal the Dat folder's files in name order, ignoring case.
    EXPECT_EQ(themen,
              QDir(ordner.pfad("Dat")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    EXPECT_GE(themen.size(), 6);
    EXPECT_EQ(wahl->File1->geometry(), QRect(152, 88, 193, 215));
    EXPECT_EQ(wahl->File1->toolTip(), "Doppel-Klick auf gewünschtes Thema");
    EXPECT_EQ(wahl->File1->font().family(), "Comic Sans MS");
    EXPECT_EQ(wahl->File1->font().pointSizeF(), 9.75);
    EXPECT_EQ(finde<QLabel>(wahl, "lbl_thema")->text(), "Bitte Themen-Datei auswählen:");
    auto* ende = finde<QAction>(wahl, "Ende");
    EXPECT_EQ(ende->text(), "Ende       ");
    EXPECT_EQ(ende->shortcut(), QKeySequence("Ctrl+E"));
}

// The chooser lists what can be played: regular files and links to them, by name without
// regard to case; no hidden files, folders, devices, pipes, and no leftovers of a write that
// was broken off.
TEST_F(Hauptfenster, ThemenwahlListetNurSpielbareDateien)
{
    QDir(ordner.pfad("Dat")).removeRecursively();
    // The names mix case, umlauts, a leading digit, an underscore and suffixes on an existing
    // topic, to test both the sort and which suffixed names count as leftovers.
    const QStringList themen{"zebra",     "Äpfel", "apfel", "Birnen",    "Länder",
                             "10 Zahlen", "_x",    "Tiere", "Tiere.bak", "Tiere.2"};
    for (const QString& name : themen)
        ordner.thema(name, {"hund"});
    ordner.thema(".versteckt", {"hund"});
    ordner.thema("Tiere.ukFsvd", {"hund"}); // a write to "Tiere" killed before its rename
    ordner.thema("Weg.abcdef", {"hund"});   // its base is gone: a topic of its own
    QDir().mkpath(ordner.pfad("Dat/Ordner"));
    // A folder and a link to a device sit among the topics and must not be listed, while the link
    // to the regular file "Tiere" must be.
    QFile::link("/dev/zero", ordner.pfad("Dat/Null"));
    QFile::link(ordner.pfad("Dat/Tiere"), ordner.pfad("Dat/Tierverweis"));
    ::mkfifo(QFile::encodeName(ordner.pfad("Dat/Rohr")).constData(), 0600);

    eingabe.antworten = {"Anna"};
    menue("Neu");
    const QStringList gelistet = programm.form2()->themen();
    // Expected are all names from the loop plus the link to a file and the topic whose base is
    // missing. The hidden file, the leftover "Tiere.ukFsvd", the folder, the device link and the
    // pipe are left out.
    QStringList erwartet = themen + QStringList{"Tierverweis", "Weg.abcdef"};
    QDir dat(ordner.pfad("Dat"));
    // the order of today's file lists, ignoring case
    std::sort(erwartet.begin(), erwartet.end(),
              [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(gelistet, erwartet);
}

TEST_F(Hauptfenster, BildschirmleserNenntDieThemenlisteBeimNamen)
{
    eingabe.antworten = {"Anna"};
    menue("Neu");
    // The list's accessible name must equal the label text shown above it.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(programm.form2()->File1);
    ASSERT_TRUE(zugang);
    EXPECT_EQ(zugang->text(QAccessible::Name), "Bitte Themen-Datei auswählen:");
}

TEST_F(Hauptfenster, DoppelklickOeffnetDasSpielMitDemThemaAlsTitel)
{
    // neuesSpiel queues the name, runs "Neu" and double-clicks the topic, so the game window
    // replaces the chooser.
    neuesSpiel("Anna", "Tiere");
    EXPECT_EQ(sichtbareFenster(), QStringList{"frm_game"});
    EXPECT_EQ(programm.frm_game()->windowTitle(), "Tiere");
    EXPECT_EQ(programm.gewaehltesThema(), "Tiere");
}

TEST_F(Hauptfenster, NachDemSpielBehaeltDieWahlIhreAuswahl)
{
    neuesSpiel("Anna", "Tiere");
    // The Ja answer is consumed by the question asked when the running game window closes.
    meldung.antworten = {Antwort::Ja};
    programm.frm_game()->close();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});

    Form2* vorher = programm.form2();
    eingabe.antworten = {"Anna"};
    menue("Neu");
    // The same chooser object comes back, with the topic just played still selected.
    EXPECT_EQ(programm.form2(), vorher);
    EXPECT_EQ(programm.form2()->gewaehlteDatei(), "Tiere");
}

TEST_F(Hauptfenster, GeschlosseneWahlLaedtBeimNaechstenMalNeu)
{
    // Two names are queued because each "Neu" asks for one.
    eingabe.antworten = {"Anna", "Anna"};
    menue("Neu");
    programm.form2()->close();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});

    ordner.thema("Autos", {"bus"});
    menue("Neu");
    // A topic added while the chooser was closed is listed when it opens again.
    EXPECT_TRUE(programm.form2()->themen().contains("Autos"));
}

// A topic saved while the game runs is in the chooser at its next showing; the topic played
// stays chosen, and a chosen topic deleted meanwhile leaves nothing chosen.
TEST_F(Hauptfenster, WahlListetBeimZeigenNeu)
{
    neuesSpiel("Anna", "Tiere");
    meldung.antworten = {Antwort::Ja};
    programm.frm_game()->close();
    Form2* vorher = programm.form2();

    ordner.thema("Autos", {"bus"});
    eingabe.antworten = {"Anna"};
    menue("Neu");
    EXPECT_EQ(programm.form2(), vorher);
    // A count is used rather than contains, so a topic listed twice after the reload also fails.
    EXPECT_EQ(programm.form2()->themen().count("Autos"), 1);
    EXPECT_EQ(programm.form2()->gewaehlteDatei(), "Tiere");
    EXPECT_EQ(programm.gewaehltesThema(), "Tiere");

    doppelklick(programm.form2()->File1, "Autos");
    meldung.antworten = {Antwort::Ja};
    programm.frm_game()->close();
    // Removing the selected topic's file before the next "Neu" must leave nothing selected.
    QFile::remove(ordner.pfad("Dat/Autos"));
    eingabe.antworten = {"Anna"};
    menue("Neu");
    EXPECT_FALSE(programm.form2()->themen().contains("Autos"));
    EXPECT_EQ(programm.form2()->gewaehlteDatei(), "");
}

// The list only chooses: no key or click turns an entry into a field that renames it.
TEST_F(Hauptfenster, ThemenlisteIstNichtZuBearbeiten)
{
    eingabe.antworten = {"Anna"};
    menue("Neu");
    Form2* wahl = programm.form2();
    const QStringList vorher = wahl->themen();
    klick(wahl->File1, "Tiere");
    // F2 starts editing in Qt item views. If an editor exists at all, it must not be shown.
    QTest::keyClick(wahl->File1, Qt::Key_F2);
    auto* feld = wahl->File1->findChild<QLineEdit*>();
    EXPECT_FALSE(feld && feld->isVisible());
    // Keys go to the editor if there is one, otherwise to the list. They must change neither the
    // names, the selection nor the visible window.
    QWidget* ziel = feld ? static_cast<QWidget*>(feld) : wahl->File1;
    QTest::keyClicks(ziel, "Affen");
    QTest::keyClick(ziel, Qt::Key_Tab);
    EXPECT_EQ(wahl->themen(), vorher);
    EXPECT_EQ(wahl->gewaehlteDatei(), "Tiere");
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form2"});
}

TEST_F(Hauptfenster, StrgEImMenueDerWahlFuehrtZurueck)
{
    eingabe.antworten = {"Anna"};
    menue("Neu");
    finde<QAction>(programm.form2(), "Ende")->trigger();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

TEST_F(Hauptfenster, LeererThemenordnerZeigtLeereListe)
{
    for (const QString& name : QDir(ordner.pfad("Dat")).entryList(QDir::Files))
        QFile::remove(ordner.pfad("Dat/" + name));
    eingabe.antworten = {"Anna"};
    menue("Neu");
    EXPECT_TRUE(programm.form2()->themen().isEmpty());
    // A double-click on the empty list stays in the chooser instead of starting a game.
    QTest::mouseDClick(programm.form2()->File1->viewport(), Qt::LeftButton);
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form2"});
}

TEST_F(Hauptfenster, FehlenderThemenordnerWirdGemeldet)
{
    QDir(ordner.pfad("Dat")).removeRecursively();
    eingabe.antworten = {"Anna"};
    menue("Neu");
    // With the Dat folder gone, "Neu" warns exactly once and returns to the main window.
    EXPECT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

TEST_F(Hauptfenster, OptionenUndHighscoresFuehrenHinUndZurueck)
{
    menue("Optionen");
    // Each dialog replaces the main window while it is open, and its own button brings the main
    // window back.
    EXPECT_EQ(sichtbareFenster(), QStringList{"einstellungen"});
    programm.einstellungen()->optionenOK->click();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});

    menue("Highscores");
    EXPECT_EQ(sichtbareFenster(), QStringList{"highscore"});
    programm.highscore()->lbl_zurück->click();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

} // namespace
