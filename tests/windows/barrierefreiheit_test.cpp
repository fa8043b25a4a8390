/*
 * Tests for the accessibility settings and for what a screen reader gets from the game windows.
 * The fixture builds on Fensteraufbau: it opens the "Barrierefreiheit" dialog from the menu and
 * acts inside it from a zero-delay timer, starts games, and drives the countdown by setting the
 * fake clock and firing Timer1's timeout by hand. The tests check the dialog's contents, where OK
 * stores its values, that Abbrechen stores nothing, the three time limits, guessing by keyboard,
 * accessible names and descriptions, that hidden buttons do nothing, and palette contrast by the
 * WCAG formula.
 */
#include "fensteraufbau.h"

#include "files/barrierefreiheit.h"
#include "gestaltung.h"
#include "kontrast.h"
#include "vorlesen.h"
#include "zugangsdialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <cmath>

namespace {

using enum Element;

class Zugang : public Fensteraufbau {
protected:
    // Removes any settings file a test stored, so its values cannot reach the next test, and calls
    // GroesseWaehlen(1) on the way out.
    ~Zugang() override
    {
        QFile::remove(BarrierefreiheitDatei());
        GroesseWaehlen(1);
    }

    // Opens "Barrierefreiheit …" from the menu, lets `tun` set the controls, then presses OK
    // or Abbrechen.
    void waehlen(const std::function<void(Zugangsdialog*)>& tun, bool ok = true)
    {
        // The dialog is modal, so menue() does not return until it closes. The zero-delay timer
        // therefore runs inside the dialog's own event loop, where the dialog is the active modal
        // widget. Its button click ends that loop. A failed ASSERT_TRUE only leaves the lambda, so
        // gesehen stays false and the EXPECT_TRUE after menue() reports it.
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Zugangsdialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            gesehen = true;
            tun(d);
            auto* knoepfe = d->findChild<QDialogButtonBox*>();
            knoepfe->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        menue("Barrierefreiheit");
        EXPECT_TRUE(gesehen);
    }

    FrmGame* spielen()
    {
        neuesSpiel("Anna", "Tiere");
        return programm.frm_game();
    }

    void starten()
    {
        zufall.r = 0;
        finde<QPushButton>(programm.frm_game(), "cmd_Start")->click();
    }

    QString restzeitNach(double sekunden)
    {
        // Moves the fake clock to Startzeit plus the given seconds and invokes Timer1's timeout
        // slot directly, so one tick runs without waiting. With the default limit, 1.01 seconds
        // gives "Restzeit: 119 Sekunden".
        uhr.jetzt = programm.spielstand.Startzeit + sekunden;
        QMetaObject::invokeMethod(programm.frm_game()->findChild<QTimer*>("Timer1"), "timeout");
        return finde<QLabel>(programm.frm_game(), "lbl_restzeit")->text();
    }

    // Every file of the game folder with its bytes.
    QMap<QString, QByteArray> spielordner() const
    {
        QMap<QString, QByteArray> inhalt;
        // Hidden files and subfolders are included, and each file is keyed by its full path. A
        // file written anywhere in the game folder, even a dotfile, therefore changes the map.
        QDirIterator it(ordner.pfad(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            QFile datei(pfad);
            datei.open(QIODevice::ReadOnly);
            inhalt.insert(pfad, datei.readAll());
        }
        return inhalt;
    }
};

TEST_F(Zugang, DialogWieBeschrieben)
{
    waehlen(
        [](Zugangsdialog* d) {
            EXPECT_EQ(d->objectName(), "barrierefreiheit");
            EXPECT_TRUE(d->isModal());
            auto* zeit = d->findChild<QComboBox*>("zeitlimit");
            ASSERT_TRUE(zeit);
            QStringList eintraege;
            for (int i = 0; i < zeit->count(); ++i)
                eintraege.append(zeit->itemText(i));
            // The time limits offered, in order: index 0 is 121 seconds, 1 is 242 and 2 is no
            // limit. The other tests pick their limit by these indexes.
            EXPECT_EQ(eintraege, (QStringList{"121 Sekunden", "242 Sekunden", "Ohne Zeitlimit"}));
            EXPECT_EQ(zeit->currentIndex(), 0);
            auto* tastatur = d->findChild<QCheckBox*>("tastatur");
            ASSERT_TRUE(tastatur);
            EXPECT_EQ(tastatur->text(), "Buchstaben mit der Tastatur raten");
            EXPECT_FALSE(tastatur->isChecked());
            auto* groesse = d->findChild<QComboBox*>("groesse");
            ASSERT_TRUE(groesse);
            eintraege.clear();
            for (int i = 0; i < groesse->count(); ++i)
                eintraege.append(groesse->itemText(i));
            EXPECT_EQ(eintraege, (QStringList{"100 %", "150 %", "200 %"}));
            EXPECT_EQ(groesse->currentIndex(), 0);
            auto* knoepfe = d->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(knoepfe);
            EXPECT_EQ(knoepfe->button(QDialogButtonBox::Ok)->text(), "OK");
            EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
            // the rule of the points and when the main window changes are said
            QStringList texte;
            for (QLabel* l : d->findChildren<QLabel*>())
                texte.append(l->text());
            const QString alle = texte.join(' ');
            EXPECT_TRUE(alle.contains("als hätte das Wort 121 Sekunden")) << alle.toStdString();
            EXPECT_TRUE(alle.contains("beim nächsten Start")) << alle.toStdString();
        },
        false);
    // Abbrechen writes no file and leaves only the main window showing.
    EXPECT_FALSE(QFile::exists(BarrierefreiheitDatei()));
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

TEST_F(Zugang, OkSpeichertImKonfigurationsordnerUndNichtImSpielordner)
{
    // option.dat is written before the snapshot, so the folder is not empty. Equal snapshots
    // before and after OK show that OK writes nothing in the game folder.
    ordner.zeilen("option.dat", {"10000"});
    const auto vorher = spielordner();
    waehlen([](Zugangsdialog* d) {
        d->zeitlimit->setCurrentIndex(2);
        d->tastatur->setChecked(true);
        d->groesse->setCurrentIndex(1);
    });
    EXPECT_EQ(spielordner(), vorher);
    const QString datei = BarrierefreiheitDatei();
    EXPECT_TRUE(datei.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/"));
    ASSERT_TRUE(QFile::exists(datei));
    const Barrierefreiheit gelesen = BarrierefreiheitLesen();
    // Index 2 of the time limit is stored as 0, meaning no limit. Index 1 of the size is stored as
    // 150, and the keyboard box as true.
    EXPECT_EQ(gelesen, (Barrierefreiheit{0, true, 150}));
    // The running program takes the new values at once, as well as the file.
    EXPECT_EQ(programm.zugang, gelesen);
}

TEST_F(Zugang, AbbrechenAendertNichts)
{
    waehlen([](Zugangsdialog* d) { d->zeitlimit->setCurrentIndex(1); }, false);
    EXPECT_FALSE(QFile::exists(BarrierefreiheitDatei()));
    spielen();
    starten();
    EXPECT_EQ(restzeitNach(1.01), "Restzeit: 119 Sekunden");
}

TEST_F(Zugang, MitDoppelterZeitZeigtDerErsteTick241)
{
    waehlen([](Zugangsdialog* d) { d->zeitlimit->setCurrentIndex(1); });
    spielen();
    starten();
    // Index 1 is 242 seconds, so the first tick 1.01 seconds after Start shows 241.
    EXPECT_EQ(restzeitNach(1.01), "Restzeit: 241 Sekunden");
}

TEST_F(Zugang, OhneZeitlimitUeberstehtEinWort200Sekunden)
{
    waehlen([](Zugangsdialog* d) { d->zeitlimit->setCurrentIndex(2); });
    FrmGame* f = spielen();
    starten();
    // Without a limit, 121.5 and even 200 seconds still read "Ohne Zeitlimit". No message appears,
    // the timer keeps running and Start stays hidden, so the game goes on.
    for (const double sekunden : {1.01, 121.5, 200.0})
        EXPECT_EQ(restzeitNach(sekunden), "Ohne Zeitlimit");
    EXPECT_TRUE(meldung.gezeigt.isEmpty());
    EXPECT_TRUE(f->findChild<QTimer*>("Timer1")->isActive());
    EXPECT_FALSE(finde<QPushButton>(f, "cmd_Start")->isVisible());
}

TEST_F(Zugang, EinstellungenGeltenBeimNaechstenStart)
{
    {
        // The values are written straight in INI form, and a freshly built Programm must read
        // them: 242 reaches both zugang and optionen.Zeitvorgabe.
        QSettings s(BarrierefreiheitDatei(), QSettings::IniFormat);
        s.setValue("zeitlimit", 242);
        s.setValue("tastatur", true);
        s.setValue("groesse", 100);
    }
    Programm neu(dienste);
    EXPECT_EQ(neu.zugang, (Barrierefreiheit{242, true, 100}));
    EXPECT_EQ(neu.optionen.Zeitvorgabe, 242);
}

TEST_F(Zugang, FremdeWerteGeltenAlsVorgabe)
{
    {
        QSettings s(BarrierefreiheitDatei(), QSettings::IniFormat);
        // 5 and 1000 are not among the values the dialog offers, and the whole result then equals
        // a default Barrierefreiheit.
        s.setValue("zeitlimit", 5);
        s.setValue("groesse", 1000);
    }
    EXPECT_EQ(BarrierefreiheitLesen(), Barrierefreiheit{});
}

// The first field names the case for gtest. The second says whether the keyboard option is
// switched on, the third whether typed letters are expected to guess.
struct Tippfall {
    const char* name;
    bool tastatur;
    bool raet;
    friend void PrintTo(const Tippfall& fall, std::ostream* os) { *os << fall.name; }
};

class Tippen : public Zugang, public ::testing::WithParamInterface<Tippfall> {};

// Typed letters guess as the buttons do only when the player asked for it.
TEST_P(Tippen, BuchstabenMitDerTastatur)
{
    if (GetParam().tastatur)
        waehlen([](Zugangsdialog* d) { d->tastatur->setChecked(true); });
    ordner.thema("Tiere", {"kokosnuss"});
    FrmGame* f = spielen();
    // before the word: nothing
    QTest::keyClick(f->focusWidget(), Qt::Key_K);
    EXPECT_EQ(programm.spielstand.AnzahlFehlLetters, 0);
    starten();
    const auto tippen = [&](Qt::Key taste) {
        QTest::keyClick(f->focusWidget(), taste);
    };
    // O is in "kokosnuss" and X is not. The second X repeats a tried letter, so with the option on
    // the miss count is 1, not 2. The word then shows o at positions 2 and 4, and the button of o
    // (index 14 from 'a') is hidden.
    tippen(Qt::Key_O);
    tippen(Qt::Key_X);
    tippen(Qt::Key_X); // tried already
    const bool r = GetParam().raet;
    EXPECT_EQ(finde<QLabel>(f, "lbl_suchwort")->text(), r ? "*o*o*****" : "*********");
    EXPECT_EQ(programm.spielstand.AnzahlFehlLetters, r ? 1 : 0);
    EXPECT_EQ(finde<QPushButton>(f, "cmd_a(14)")->isVisible(), !r);
    // an access key and the reveal key still work
    QTest::keyClick(f->focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(finde<QLabel>(f, "lbl_cheat")->text(), " ");
    QTest::keyPress(f->focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(finde<QLabel>(f, "lbl_cheat")->text(), "kokosnuss");
    QTest::keyRelease(f->focusWidget(), Qt::Key_End, Qt::ShiftModifier);
}

INSTANTIATE_TEST_SUITE_P(Zugang, Tippen,
                         ::testing::Values(Tippfall{"an", true, true},
                                           Tippfall{"aus", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a screen reader finds: the word by name and spelled, the letters by name, the wrong
// letters named.
TEST_F(Zugang, VorleserFindetWortBuchstabenUndFehler)
{
    ordner.thema("Tiere", {"kokosnuss"});
    FrmGame* f = spielen();
    starten();
    const auto zugang = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(finde<QWidget>(f, name));
    };
    EXPECT_EQ(zugang("lbl_suchwort")->text(QAccessible::Name), "Suchwort");
    // Before any guess, each of the nine letters is read as "unbekannt".
    EXPECT_EQ(zugang("lbl_suchwort")->text(QAccessible::Description),
              "unbekannt, unbekannt, unbekannt, unbekannt, unbekannt, unbekannt, unbekannt, "
              "unbekannt, unbekannt. 9 Buchstaben unbekannt");
    for (int i = 0; i < AnzahlBuchstaben; ++i)
        EXPECT_EQ(zugang(Buchstabenname(i).toUtf8())->text(QAccessible::Name),
                  QString("Buchstabe ") + QChar('A' + i));
    // the visible captions stay
    EXPECT_EQ(finde<QPushButton>(f, "cmd_a(0)")->text(), "a");
    // The clicks are o (14), x (23) and q (16). O fills two places and leaves 7 unknown. X and Q
    // are listed as wrong, in the order they were pressed.
    finde<QPushButton>(f, "cmd_a(14)")->click();
    finde<QPushButton>(f, "cmd_a(23)")->click();
    finde<QPushButton>(f, "cmd_a(16)")->click();
    EXPECT_EQ(zugang("lbl_suchwort")->text(QAccessible::Description),
              "unbekannt, O, unbekannt, O, unbekannt, unbekannt, unbekannt, unbekannt, unbekannt. "
              "7 Buchstaben unbekannt");
    // a word with the first-letter hint, a blank and a hyphen
    EXPECT_EQ(
        Buchstabiert("k* *-*"),
        "K, unbekannt, Leerzeichen, unbekannt, Bindestrich, unbekannt. 3 Buchstaben unbekannt");
    EXPECT_EQ(zugang("lbl_buchstaben")->text(QAccessible::Description), "Falsch geraten: X, Q");
    // the countdown is read when asked
    restzeitNach(2.5);
    EXPECT_EQ(zugang("lbl_restzeit")->text(QAccessible::Name), "Restzeit: 118 Sekunden");
}

TEST_F(Zugang, VorleserLiestHighscoresAlsZeilen)
{
    // Each line is points, "*", then a name padded to eight characters. The description reads the
    // places in file order, with the names trimmed and negative points kept.
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bo      ", "-40*Carla   "});
    menue("Highscores");
    Highscore* h = programm.highscore();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(h->File1)->text(QAccessible::Name), "Themen");
    klick(h->File1, "Tiere");
    EXPECT_EQ(finde<QLabel>(h, "lbl_tempscore")->accessibleDescription(),
              "Platz 1: 850 Punkte, Anna. Platz 2: 700 Punkte, Bo. Platz 3: -40 Punkte, Carla");
}

// A double-click is one activation: one game window, not one for the click and one for Qt's
// activation.
TEST_F(Zugang, DoppelklickOeffnetEinSpiel)
{
    // Counts the visible FrmGame top-level windows after one game was opened by choosing a topic.
    spielen();
    int spiele = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        spiele += qobject_cast<FrmGame*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(spiele, 1);
}

TEST_F(Zugang, WahlSagtWieGewaehltWird)
{
    eingabe.antworten = {"Anna"};
    menue("Neu");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(programm.form2()->File1)
                  ->text(QAccessible::Description),
              "Eingabetaste oder Doppel-Klick wählt das Thema");
}

// A hidden control never acts, whether the focus held it, a click reached it or a screen
// reader pressed it.
TEST_F(Zugang, VersteckteKnoepfeTunNichts)
{
    // Pressing u, n and d on "hund" leads to exactly one message, as the ASSERT_EQ checks. The
    // points and round count are taken at that moment, so later presses can be checked against
    // them.
    ordner.thema("Tiere", {"hund"});
    FrmGame* f = spielen();
    starten();
    for (const char c : {'u', 'n', 'd'})
        finde<QPushButton>(f, Buchstabenname(c - 'a'))->click();
    ASSERT_EQ(meldung.gezeigt.size(), 1);
    const float punkte = programm.spielstand.Gesamtpunkte;
    // the last letter pressed, now hidden, pressed again by a screen reader and by a click
    QPushButton* d = finde<QPushButton>(f, Buchstabenname('d' - 'a'));
    ASSERT_FALSE(d->isVisible());
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(d);
    ASSERT_TRUE(zugang->actionInterface());
    // Neither an accessible press action nor a click on the hidden d may act. After cmd_ende and
    // cmd_HighScore are also clicked, the message count, points, round count and visible windows
    // are as before, and the focus is on cmd_Start.
    zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    d->click();
    finde<QPushButton>(f, "cmd_ende")->click();
    finde<QPushButton>(f, "cmd_HighScore")->click();
    EXPECT_EQ(meldung.gezeigt.size(), 1);
    EXPECT_EQ(programm.spielstand.Gesamtpunkte, punkte);
    EXPECT_EQ(programm.spielstand.AnzahlRunden, 1);
    EXPECT_EQ(sichtbareFenster(), QStringList{"frm_game"});
    EXPECT_EQ(f->focusWidget(), finde<QPushButton>(f, "cmd_Start"));
}

// The contrast every player gets, from the palette the windows paint with, by the WCAG
// formula: relative luminance of sRGB, (L1 + 0.05) / (L2 + 0.05).
double Leuchtdichte(const QColor& farbe)
{
    // sRGB channel to linear light: values up to 0.04045 are divided by 12.92, larger ones go
    // through the 2.4 power curve. The weighted sum gives relative luminance from 0 for black to 1
    // for white.
    const auto kanal = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) +
           0.0722 * kanal(farbe.blueF());
}

double Verhaeltnis(const QColor& a, const QColor& b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    // Taking the larger luminance over the smaller makes the argument order irrelevant. The result
    // runs from 1 to 21; black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Kontrast, AuswahlUndFokusAusDerPalette)
{
    const QPalette p = QApplication::palette();
    // Selected text against its highlight must reach 4.5 in both active and inactive windows. The
    // focus colour must reach 3 against window, button and base.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive})
        EXPECT_GE(Verhaeltnis(p.color(gruppe, QPalette::HighlightedText),
                              p.color(gruppe, QPalette::Highlight)),
                  4.5)
            << gruppe;
    const QColor fokus = Fokusfarbe(p);
    for (const auto rolle : {QPalette::Window, QPalette::Button, QPalette::Base})
        EXPECT_GE(Verhaeltnis(fokus, p.color(rolle)), 3) << rolle;
    // the formula itself, at its ends and at a known pair
    EXPECT_DOUBLE_EQ(Verhaeltnis(Qt::black, Qt::white), 21);
    // Checks Kontrast from kontrast.h against a known pair: this blue on white comes to about
    // 3.69.
    EXPECT_NEAR(Kontrast(QColor("#308cc6"), Qt::white), 3.69, 0.01);
}

} // namespace
