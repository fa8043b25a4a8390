#include "fensteraufbau.h"

#include "files/formate.h"
#include "gestaltung.h"
#include "kontrast.h"

#include <QListView>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

using enum Element;

// Keys go to the window as the window system delivers them: Qt's focus handling, the default
// button and the dialog's own keys all take part.
class Tastatur : public Fensteraufbau {
protected:
    ~Tastatur() override { GroesseWaehlen(1); }

    static QWindow* fenster(QWidget* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w->windowHandle();
    }

    static void taste(QWidget* w, Qt::Key key, Qt::KeyboardModifiers umschalter = {})
    {
        QTest::keyClick(fenster(w), key, umschalter);
    }

    // Tab until the control has the focus; the number of presses it took.
    int tabBis(QWidget* w, QWidget* ziel)
    {
        for (int n = 0; n <= 40; ++n) {
            if (QApplication::focusWidget() == ziel)
                return n;
            taste(w, Qt::Key_Tab);
        }
        ADD_FAILURE() << "nie erreicht: " << ziel->objectName().toStdString();
        return -1;
    }

    QPushButton* knopf(const QString& name)
    {
        return finde<QPushButton>(programm.frm_game(), name);
    }

    // The chooser from "Neu", the topic reached with the arrow keys and opened with Enter.
    FrmGame* perTastaturOeffnen(const QString& thema)
    {
        eingabe.antworten.push_back("Anna");
        menue("Neu");
        Form2* wahl = programm.form2();
        fenster(wahl);
        EXPECT_EQ(QApplication::focusWidget(), wahl->File1);
        for (int i = 0; i < 40 && wahl->gewaehlteDatei() != thema; ++i)
            taste(wahl, Qt::Key_Down);
        EXPECT_EQ(wahl->gewaehlteDatei(), thema);
        taste(wahl, Qt::Key_Return);
        if (programm.frm_game())
            fenster(programm.frm_game());
        return programm.frm_game();
    }
};

TEST_F(Tastatur, WahlOeffnetDasThemaMitEnter)
{
    FrmGame* f = perTastaturOeffnen("Tiere");
    ASSERT_TRUE(f);
    EXPECT_EQ(sichtbareFenster(), QStringList{"frm_game"});
    EXPECT_EQ(f->windowTitle(), "Tiere");
    // one game window, not one for the key and one for the activation
    int spiele = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        spiele += qobject_cast<FrmGame*>(w) != nullptr;
    EXPECT_EQ(spiele, 1);
}

// Ten words with Tab and Space. After every word's box the focus is on the button that leads
// on, and a second press there never scores the word again.
TEST_F(Tastatur, ZehnWoerterMitTabUndLeertaste)
{
    const QStringList woerter{"hund",  "katze", "maus", "esel",  "kuh",
                              "schaf", "ziege", "affe", "tiger", "pferd"};
    ordner.thema("Kurz", woerter);
    FrmGame* f = perTastaturOeffnen("Kurz");
    ASSERT_TRUE(f);
    ASSERT_EQ(QApplication::focusWidget(), knopf("cmd_Start"));
    int drucke = 0;
    int buchstaben = 0;
    float erwartet = 0;
    zufall.r = 0.05;
    // Enter presses the default button
    taste(f, Qt::Key_Return);
    for (int wort = 0; wort < 10; ++wort) {
        ASSERT_TRUE(f->findChild<QTimer*>("Timer1")->isActive()) << wort;
        // the focus rests on the first letter shown
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus && fokus->isVisible() && fokus->objectName().startsWith("cmd_a("));
        for (const QChar c : QString(programm.spielstand.OriginalWort)) {
            QPushButton* b = knopf(Buchstabenname(c.unicode() - 'a'));
            if (!b->isVisible())
                continue;
            drucke += tabBis(f, b) + 1;
            ++buchstaben;
            taste(f, Qt::Key_Space);
            ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
        }
        ASSERT_EQ(meldung.gezeigt.size(), wort + 1);
        erwartet += float(programm.spielstand.Wortpunkte);
        const bool letztes = wort == 9;
        ASSERT_EQ(QApplication::focusWidget(), knopf(letztes ? "cmd_ende" : "cmd_Start"));
        if (letztes)
            break;
        // The press after the box, Space or Enter in turn, is the player's "Nächstes Wort":
        // it starts the next word and scores nothing again.
        zufall.r = (wort + 1.5) / 10;
        const float vorher = programm.spielstand.Gesamtpunkte;
        taste(f, wort % 2 ? Qt::Key_Return : Qt::Key_Space);
        EXPECT_EQ(programm.spielstand.Gesamtpunkte, vorher);
        EXPECT_EQ(programm.spielstand.AnzahlRunden, wort + 1);
        EXPECT_EQ(meldung.gezeigt.size(), wort + 1);
    }
    EXPECT_EQ(programm.spielstand.AnzahlRunden, 10);
    EXPECT_EQ(programm.spielstand.Gesamtpunkte, erwartet);
    std::printf("Tastendrücke je Buchstabe: %.1f\n", double(drucke) / buchstaben);
}

// The evaluation by Enter enters the table once; further presses change nothing but lead on.
TEST_F(Tastatur, AuswertenTraegtEinmalEin)
{
    ordner.thema("Kurz", {"hund"});
    ordner.zeilen("high/Kurz", {"900*Bo      ", "500*Carla   ", "100*Dora    "});
    FrmGame* f = perTastaturOeffnen("Kurz");
    ASSERT_TRUE(f);
    programm.spielstand.Fehlversuche = 0;
    for (int wort = 0; wort < 10; ++wort) {
        taste(f, Qt::Key_Return);
        for (const QChar c : QStringLiteral("und")) {
            tabBis(f, knopf(Buchstabenname(c.unicode() - 'a')));
            taste(f, Qt::Key_Space);
        }
    }
    ASSERT_EQ(QApplication::focusWidget(), knopf("cmd_ende"));
    taste(f, Qt::Key_Return);
    EXPECT_FALSE(knopf("cmd_ende")->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), knopf("cmd_HighScore"));
    const QByteArray tabelle = ordner.lesen("high/Kurz");
    const int eintraege = int(meldung.gezeigt.count("Sehr gut ! Eintrag in die Highscoreliste !"));
    EXPECT_EQ(eintraege, 1);
    // the total is in the table once, Bo keeps his place
    const QString total = Zahltext(programm.spielstand.Gesamtpunkte);
    EXPECT_EQ(QString::fromLatin1(tabelle).count(total + "*Anna"), 1) << tabelle.toStdString();
    EXPECT_TRUE(tabelle.contains("Bo")) << tabelle.toStdString();
    // Enter now presses "Highscore ": the viewer, and the table as it was
    taste(f, Qt::Key_Return);
    EXPECT_EQ(sichtbareFenster(), QStringList{"highscore"});
    EXPECT_EQ(ordner.lesen("high/Kurz"), tabelle);
}

TEST_F(Tastatur, BetrachterFolgtDenPfeiltasten)
{
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bo      ", "-40*Carla   "});
    menue("Highscores");
    Highscore* h = programm.highscore();
    fenster(h);
    ASSERT_EQ(QApplication::focusWidget(), h->lbl_zurück);
    taste(h, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), h->File1);
    const auto thema = [&] {
        return finde<QLabel>(h, "lbl_temp1")->text();
    };
    EXPECT_EQ(thema(), "Thema");
    for (int i = 0; i < 40 && thema() != "Tiere"; ++i)
        taste(h, Qt::Key_Down);
    EXPECT_EQ(thema(), "Tiere");
    EXPECT_EQ(finde<QLabel>(h, "lbl_tempscore")->text(), "850\r\n700\r\n-40");
    taste(h, Qt::Key_Up);
    EXPECT_EQ(thema(), h->File1->currentItem()->text());
    EXPECT_NE(thema(), "Tiere");
}

// Larger windows: 1.5 times the usual size at 150 %, and at 200 % never beyond the screen.
TEST_F(Tastatur, GroesseDerFenster)
{
    GroesseWaehlen(1.5);
    FrmGame* f = perTastaturOeffnen("Tiere");
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->width(), 661 * 1.5, 1);
    EXPECT_NEAR(f->height(), 442 * 1.5, 1);
    EXPECT_NEAR(knopf("cmd_a(0)")->width(), 25 * 1.5, 1);
    EXPECT_NEAR(knopf("cmd_a(0)")->font().pointSizeF(), 12 * 1.5, 0.01);
    programm.spielstand.SpielBeendet = 1;
    f->close();

    GroesseWaehlen(2);
    f = perTastaturOeffnen("Tiere");
    ASSERT_TRUE(f);
    QTest::qWait(300);
    const QRect platz = f->screen()->availableGeometry();
    EXPECT_EQ(f->screen()->geometry().size(), QSize(1280, 1024));
    EXPECT_GT(f->width(), 661 * 1.8);
    EXPECT_TRUE(platz.contains(f->frameGeometry()))
        << "Fenster " << f->frameGeometry().x() << "," << f->frameGeometry().y() << " "
        << f->frameGeometry().width() << "x" << f->frameGeometry().height() << " in "
        << platz.width() << "x" << platz.height();
    programm.spielstand.SpielBeendet = 1;
    f->close();
}

// With the letters on the keyboard: a typed letter guesses, the access keys stay.
TEST_F(Tastatur, BuchstabenTastenUndZugriffstasten)
{
    programm.zugang.tastatur = true;
    ordner.thema("Kurz", {"kokosnuss"});
    FrmGame* f = perTastaturOeffnen("Kurz");
    ASSERT_TRUE(f);
    f->setzeTastatur(true);
    zufall.r = 0;
    taste(f, Qt::Key_S, Qt::AltModifier);
    // a button's access key clicks it a moment later, as a click shows
    QTest::qWait(300);
    EXPECT_FALSE(knopf("cmd_Start")->isVisible());
    EXPECT_EQ(programm.spielstand.SuchWort, "*********");
    taste(f, Qt::Key_O);
    taste(f, Qt::Key_X);
    EXPECT_EQ(programm.spielstand.SuchWort, "*o*o*****");
    EXPECT_EQ(programm.spielstand.AnzahlFehlLetters, 1);
}

// The focus frame as painted: at least 2 pixels of the focus colour on a focused button and
// around the current entry of the chooser's list.
TEST_F(Tastatur, FokusrahmenZweiPixelBreit)
{
    const QColor fokus = Fokusfarbe(QApplication::palette());
    const auto breite = [&](QWidget* w, QPoint ab) {
        const QImage bild = w->grab().toImage();
        int n = 0;
        while (ab.y() + n < bild.height() && bild.pixel(ab.x(), ab.y() + n) == fokus.rgb())
            ++n;
        return n;
    };
    eingabe.antworten.push_back("Anna");
    menue("Neu");
    QListView* liste = programm.form2()->File1;
    fenster(programm.form2());
    ASSERT_TRUE(liste->hasFocus());
    ASSERT_TRUE(liste->currentIndex().isValid());
    const QRect eintrag = liste->visualRect(liste->currentIndex());
    EXPECT_GE(breite(liste->viewport(), QPoint(eintrag.center().x(), eintrag.top())), Fokusbreite);

    for (int i = 0; i < 40 && programm.form2()->gewaehlteDatei() != "Tiere"; ++i)
        taste(programm.form2(), Qt::Key_Down);
    taste(programm.form2(), Qt::Key_Return);
    FrmGame* f = programm.frm_game();
    ASSERT_TRUE(f);
    fenster(f);
    QPushButton* start = knopf("cmd_Start");
    ASSERT_TRUE(start->hasFocus());
    EXPECT_GE(breite(start, QPoint(start->width() / 2, 1)), Fokusbreite);
}

} // namespace
