/*
 * Drives the game window FrmGame through the Fensteraufbau fixture, whose services the tests steer
 * by hand: meldung takes answers from a queue and records what it asked and showed, uhr.jetzt and
 * zufall.r are set directly, and ordner supplies topics. Each test opens a game for Anna through
 * spielen and finds controls by object name on the window programm.frm_game() currently returns.
 * The tests then check layout, focus, keys, closing and whole games. One test builds its own
 * FrmGame on the system clock to time the first tick.
 */
#include "fensteraufbau.h"

#include "files/systemdienste.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QTimer>

namespace {

using enum Element;
using Antwort = Meldungsdienst::Antwort;

// Every lookup goes through programm.frm_game() on each call, so after a window is closed and a
// new game opened, the helpers reach the new window.
class Spielfenster : public Fensteraufbau {
protected:
    // Starts a game for the player Anna on the given topic and returns the window of that game.
    FrmGame* spielen(const QString& thema = "Tiere")
    {
        neuesSpiel("Anna", thema);
        return programm.frm_game();
    }

    QPushButton* knopf(const QString& name)
    {
        return finde<QPushButton>(programm.frm_game(), name);
    }
    QLabel* label(const QString& name) { return finde<QLabel>(programm.frm_game(), name); }
    // Maps a lowercase letter to its button index by its distance from 'a': 'k' gives 10. Only 'a'
    // to 'z' reach one of the 26 buttons.
    QPushButton* buchstabe(QChar c) { return knopf(Buchstabenname(c.unicode() - 'a')); }

    // Sends the event straight to the focused widget, or to the window when nothing has focus, so
    // a test sets the exact type and modifiers, including a lone key release.
    void taste(QEvent::Type art, Qt::Key key, Qt::KeyboardModifiers umschalter)
    {
        QWidget* ziel = programm.frm_game()->focusWidget() ? programm.frm_game()->focusWidget()
                                                           : programm.frm_game();
        QKeyEvent ereignis(art, key, umschalter);
        QApplication::sendEvent(ziel, &ereignis);
    }
};

TEST_F(Spielfenster, AufbauWieEntworfen)
{
    FrmGame* f = spielen();
    EXPECT_EQ(f->size(), QSize(661, 442));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(knopf("cmd_Start")->geometry(), QRect(290, 104, 81, 25));
    EXPECT_EQ(knopf("cmd_Start")->text(), "&Start");
    EXPECT_TRUE(knopf("cmd_Start")->isDefault());
    EXPECT_EQ(knopf("cmd_ende")->geometry(), QRect(290, 144, 81, 25));
    EXPECT_EQ(knopf("cmd_HighScore")->geometry(), QRect(278, 240, 105, 25));
    EXPECT_EQ(knopf("cmd_HighScore")->text(), "&Highscore ");
    // Letter buttons sit in two rows with a 32-pixel step: a(0) to a(14) run from x 94 to 542,
    // since (542 − 94) / 14 = 32, and a(15) to a(25) run from x 160 to 480, since (480 − 160) / 10
    // = 32.
    EXPECT_EQ(knopf("cmd_a(0)")->geometry(), QRect(94, 280, 25, 25));
    EXPECT_EQ(knopf("cmd_a(14)")->geometry(), QRect(542, 280, 25, 25));
    EXPECT_EQ(knopf("cmd_a(15)")->geometry(), QRect(160, 312, 25, 25));
    EXPECT_EQ(knopf("cmd_a(25)")->geometry(), QRect(480, 312, 25, 25));
    EXPECT_EQ(knopf("cmd_a(25)")->text(), "z");
    // QFontInfo reports the font actually used, so this checks the resolved family rather than the
    // requested one.
    EXPECT_EQ(QFontInfo(knopf("cmd_a(3)")->font()).family(), "Comic Neue");
    EXPECT_TRUE(knopf("cmd_a(3)")->font().bold());

    EXPECT_EQ(label("lbl_punkte")->pos(), QPoint(16, 16));
    EXPECT_EQ(label("lbl_restzeit")->geometry(), QRect(234, 416, 193, 25));
    EXPECT_EQ(label("lbl_restzeit")->font().pointSizeF(), 9.75);
    // The label asks for Arial Black; the next line checks that the font actually used is Open
    // Sans Extrabold.
    EXPECT_EQ(label("lbl_suchwort")->font().family(), "Arial Black");
    EXPECT_EQ(QFontInfo(label("lbl_suchwort")->font()).family(), "Open Sans Extrabold");
    EXPECT_EQ(label("lbl_suchwort")->font().pointSizeF(), 14.25);
    EXPECT_EQ(label("lbl_cheat")->pos(), QPoint(0, 384));
    // Two blanks before anything is revealed; after End is released the label holds one blank,
    // which the ShiftEnde tests tell apart.
    EXPECT_EQ(label("lbl_cheat")->text(), "  ");
    // centred labels keep their middle on the window's centre line
    for (const char* name : {"lbl_suchwort", "lbl_auswertung", "lbl_bonus(0)"})
        EXPECT_NEAR(label(name)->geometry().center().x(), 330, 1) << name;
}

TEST_F(Spielfenster, BeimOeffnenNurStart)
{
    FrmGame* f = spielen();
    EXPECT_EQ(f->windowTitle(), "Tiere");
    for (int i = 0; i < AnzahlBuchstaben; ++i)
        EXPECT_FALSE(knopf(Buchstabenname(i))->isVisible());
    for (const char* name : {"lbl_auswertung", "lbl_bonus(0)", "lbl_bonus(1)", "lbl_bonus(2)"})
        EXPECT_FALSE(label(name)->isVisible()) << name;
    EXPECT_FALSE(knopf("cmd_ende")->isVisible());
    EXPECT_FALSE(knopf("cmd_HighScore")->isVisible());
    EXPECT_EQ(label("lbl_spielername")->text(), "Name: Anna    ");
    EXPECT_EQ(label("lbl_runde")->text(), "Runde 0 von 10");
    EXPECT_EQ(label("lbl_punkte")->text(), "Gesamtpunkte: 0");
    EXPECT_EQ(label("lbl_anzahl")->text(), "Anzahl Wörter:");
    EXPECT_EQ(f->focusWidget(), knopf("cmd_Start"));
    EXPECT_FALSE(f->findChild<QTimer*>("Timer1")->isActive());
    EXPECT_EQ(f->findChild<QTimer*>("Timer1")->interval(), 1000);
}

TEST_F(Spielfenster, TabReihenfolge)
{
    spielen();
    QStringList reihe;
    // The walk starts at letter a and stops at 29 names: the 26 letters plus Start, ende and
    // HighScore. Hidden widgets stay in the focus chain, so the order is checked before any of
    // them shows.
    QWidget* w = buchstabe('a');
    // labels never take the focus and are passed over
    for (; reihe.size() < 29; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            reihe.append(w->objectName());
    QStringList erwartet;
    for (int i = 0; i < 7; ++i)
        erwartet.append(Buchstabenname(i));
    erwartet.append("cmd_Start");
    for (int i = 7; i < 26; ++i)
        erwartet.append(Buchstabenname(i));
    erwartet << "cmd_ende"
             << "cmd_HighScore";
    EXPECT_EQ(reihe, erwartet);
}

TEST_F(Spielfenster, BarrierefreieNamen)
{
    spielen();
    // Accessible names drop the & of the shortcut and name letters in capitals: button 4 is
    // "Buchstabe E", while the button texts are lowercase.
    for (const auto& [name, text] : {std::pair{"cmd_Start", "Start"},
                                     {"cmd_a(4)", "Buchstabe E"},
                                     {"lbl_runde", "Runde 0 von 10"}}) {
        QAccessibleInterface* zugang =
            QAccessible::queryAccessibleInterface(finde<QWidget>(programm.frm_game(), name));
        ASSERT_TRUE(zugang) << name;
        EXPECT_EQ(zugang->text(QAccessible::Name), text) << name;
    }
}

// Start has the focus after opening, so Return on the focus widget starts the first word: Start
// hides, the letters appear and Timer1 runs.
TEST_F(Spielfenster, EnterDruecktStart)
{
    spielen();
    QTest::keyClick(programm.frm_game()->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(knopf("cmd_Start")->isVisible());
    EXPECT_TRUE(buchstabe('k')->isVisible());
    EXPECT_TRUE(programm.frm_game()->findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(Spielfenster, EscapeTutNichts)
{
    spielen();
    QTest::keyClick(programm.frm_game(), Qt::Key_Escape);
    EXPECT_EQ(sichtbareFenster(), QStringList{"frm_game"});
    EXPECT_TRUE(meldung.gefragt.isEmpty());
}

struct Tastenfall {
    const char* name;
    Qt::KeyboardModifiers umschalter;
    bool zeigt;
    friend void PrintTo(const Tastenfall& fall, std::ostream* os) { *os << fall.name; }
};

class ShiftEnde : public Spielfenster, public ::testing::WithParamInterface<Tastenfall> {};

TEST_P(ShiftEnde, NurMitShiftAllein)
{
    spielen();
    // zufall.r = 0 fixes the word that Start draws; the assert makes sure a word was drawn.
    zufall.r = 0;
    knopf("cmd_Start")->click();
    ASSERT_FALSE(programm.spielstand.OriginalWort.isEmpty());
    // Only Shift reveals the word, alone or with the keypad flag; adding Ctrl or Alt leaves the
    // two-blank text.
    taste(QEvent::KeyPress, Qt::Key_End, GetParam().umschalter);
    EXPECT_EQ(label("lbl_cheat")->text(),
              GetParam().zeigt ? programm.spielstand.OriginalWort : QString("  "));
    // Release sets one blank in every case, also where nothing was shown.
    taste(QEvent::KeyRelease, Qt::Key_End, GetParam().umschalter);
    EXPECT_EQ(label("lbl_cheat")->text(), " ");
}

INSTANTIATE_TEST_SUITE_P(
    Spielfenster, ShiftEnde,
    ::testing::Values(Tastenfall{"shift", Qt::ShiftModifier, true},
                      Tastenfall{"shiftZiffernblock", Qt::ShiftModifier | Qt::KeypadModifier, true},
                      Tastenfall{"ohne", Qt::NoModifier, false},
                      Tastenfall{"strgShift", Qt::ControlModifier | Qt::ShiftModifier, false},
                      Tastenfall{"altShift", Qt::AltModifier | Qt::ShiftModifier, false},
                      Tastenfall{"strg", Qt::ControlModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spielfenster, WortBleibtBisEndeLosgelassenWird)
{
    spielen();
    // Setting the word directly shows that the reveal reads programm.spielstand.OriginalWort and
    // needs no Start.
    programm.spielstand.OriginalWort = "hund";
    taste(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
    // Shift released first, then End repeats: the word stays until End is really released
    QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier, QString(), true);
    // Built by hand because only QKeyEvent's autorep flag, here true, marks this release as a key
    // repeat.
    QApplication::sendEvent(programm.frm_game()->focusWidget(), &wiederholt);
    EXPECT_EQ(label("lbl_cheat")->text(), "hund");
    taste(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(label("lbl_cheat")->text(), " ");
}

TEST_F(Spielfenster, VorDemErstenWortZeigtShiftEndeDasLetzteWort)
{
    programm.spielstand.OriginalWort = "katze"; // from an earlier game
    spielen();
    taste(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(label("lbl_cheat")->text(), "katze");
}

TEST_F(Spielfenster, GetippteBuchstabenRatenNichts)
{
    spielen();
    knopf("cmd_Start")->click();
    const QString vorher = label("lbl_suchwort")->text();
    // Typing letter keys guesses nothing: only the letter buttons count, so neither the hidden
    // word nor the miss count changes.
    QTest::keyClicks(programm.frm_game()->focusWidget(), "aeiou");
    EXPECT_EQ(label("lbl_suchwort")->text(), vorher);
    EXPECT_EQ(programm.spielstand.AnzahlFehlLetters, 0);
}

TEST_F(Spielfenster, SchliessenFragtUndNeinLaesstWeiterspielen)
{
    FrmGame* f = spielen();
    knopf("cmd_Start")->click();
    // Answers are used in order: Nein on the first close keeps the window and its running timer,
    // and Ja on the second closes it, leaving Form1 as the only window.
    meldung.antworten = {Antwort::Nein, Antwort::Ja};
    f->close();
    EXPECT_EQ(sichtbareFenster(), QStringList{"frm_game"});
    EXPECT_TRUE(f->findChild<QTimer*>("Timer1")->isActive());
    f->close();
    EXPECT_EQ(meldung.gefragt,
              (QStringList{"Laufendes Spiel beenden ?", "Laufendes Spiel beenden ?"}));
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

TEST_F(Spielfenster, ZweitesSpielBeginntMitDenTextenDesEntwurfs)
{
    FrmGame* f = spielen();
    knopf("cmd_Start")->click();
    QTimer* timer = f->findChild<QTimer*>("Timer1");
    // A tick five seconds later changes the round's labels, which the next game has to reset.
    uhr.jetzt += 5;
    QMetaObject::invokeMethod(timer, "timeout");
    meldung.antworten = {Antwort::Ja};
    f->close();
    // Runs pending deferred deletions, so any object the close scheduled with deleteLater is gone
    // before the next game opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    eingabe.antworten = {"Anna"};
    menue("Neu");
    doppelklick(programm.form2()->File1, "Tiere");
    EXPECT_EQ(label("lbl_restzeit")->text(), "Restzeit");
    EXPECT_EQ(label("lbl_anzahl")->text(), "Anzahl Wörter:");
    EXPECT_EQ(label("lbl_suchwort")->text(), " ");
    EXPECT_EQ(knopf("cmd_Start")->text(), "&Start");
}

// The first tick, with the real clock and the real timer: one whole second after the press,
// never before, and it shows 119 seconds left.
TEST(Spielfensteruhr, ErsterTickNachEinerGanzenSekunde)
{
    // Builds its own services instead of the fixture's: Systemuhr and Systemzufall, a folder whose
    // topic Tiere holds only hund, and its own SkriptMeldung and SkriptEingabe.
    Programmordner ordner;
    ordner.thema("Tiere", {"hund"});
    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    Systemuhr uhr;
    Systemzufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, ordner.pfad()};
    Spielstand stand;
    Optionsschalter optionen;
    const QString name = QStringLiteral("Anna    ");
    // Two passes, each with a fresh window on the same Spielstand; the second starts after the
    // first set SpielBeendet and must still wait a whole second.
    for (int wort = 0; wort < 2; ++wort) {
        FrmGame fenster(stand, optionen, dienste, name, [] { return QStringLiteral("Tiere"); });
        fenster.laden();
        fenster.show();
        auto* restzeit = fenster.findChild<QLabel*>("lbl_restzeit");
        auto* start = fenster.findChild<QPushButton*>("cmd_Start");
        QElapsedTimer seitDemDruck;
        seitDemDruck.start();
        QTest::mouseClick(start, Qt::LeftButton);
        // Waits up to five seconds for the first change of lbl_restzeit, then checks that at least
        // 1000 ms have passed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return restzeit->text() != "Restzeit"; }, 5000));
        EXPECT_GE(seitDemDruck.elapsed(), 1000);
        EXPECT_EQ(restzeit->text(), "Restzeit: 119 Sekunden");
        stand.SpielBeendet = 1; // closes without the question
    }
}

// A whole game through the real windows: name, topic, ten words with the letter buttons,
// the evaluation, the Highscore button and the viewer with the new entry.
TEST_F(Spielfenster, GanzesSpielDurchDieFenster)
{
    ordner.thema("Kurz", {"hund", "katze", "maus", "esel", "kuh", "schaf", "ziege", "affe", "tiger",
                          "pferd"});
    FrmGame* f = spielen("Kurz");
    QTimer* timer = f->findChild<QTimer*>("Timer1");
    for (int wort = 0; wort < 10; ++wort) {
        // r takes the values 0.05, 0.15, …, 0.95, one per word and each in the middle of its tenth
        // of 0 to 1.
        zufall.r = (wort + 0.5) / 10;
        QTest::mouseClick(knopf("cmd_Start"), Qt::LeftButton);
        uhr.jetzt = programm.spielstand.Startzeit + 2.5f; // 118 seconds left
        QMetaObject::invokeMethod(timer, "timeout");
        const QString wortText = programm.spielstand.OriginalWort;
        // A letter that occurs twice, as the f of affe, is clicked only while its button still
        // shows.
        for (const QChar c : wortText)
            if (buchstabe(c)->isVisible())
                QTest::mouseClick(buchstabe(c), Qt::LeftButton);
    }
    EXPECT_EQ(meldung.gezeigt.size(), 10);
    EXPECT_FALSE(knopf("cmd_Start")->isVisible());
    ASSERT_TRUE(knopf("cmd_ende")->isVisible());

    QTest::mouseClick(knopf("cmd_ende"), Qt::LeftButton);
    // ten words, 150 + 590 − 30 points each less 4 per letter, and the bonus of 600
    const int summe = 10 * (150 + 590 - 30) - 4 * 44;
    EXPECT_EQ(label("lbl_auswertung")->text(),
              QString("Geschafft, sie haben %1 Punkte erreicht !").arg(summe));
    EXPECT_EQ(label("lbl_bonus(2)")->text(), QString("Gesamtpunkte: %1").arg(summe + 600));
    EXPECT_EQ(meldung.gezeigt.last(), "Sehr gut ! Eintrag in die Highscoreliste !");

    QTest::mouseClick(knopf("cmd_HighScore"), Qt::LeftButton);
    // The Highscore button opens the viewer without a question, and the viewer is then the only
    // window shown.
    EXPECT_TRUE(meldung.gefragt.isEmpty());
    EXPECT_EQ(sichtbareFenster(), QStringList{"highscore"});
    Highscore* h = programm.highscore();
    klick(h->File1, "Kurz");
    // Choosing Kurz in the viewer's list shows the new entry: score 7524 and the name Anna
    // followed by four blanks.
    EXPECT_TRUE(finde<QLabel>(h, "lbl_tempscore")->text().startsWith(QString::number(summe + 600)));
    EXPECT_TRUE(finde<QLabel>(h, "lbl_tempname")->text().startsWith("Anna    "));

    QTest::mouseClick(h->lbl_zurück, Qt::LeftButton);
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

} // namespace
