/*
 * Tests the highscore viewer opened from "Highscores": its layout, which files in the high folder
 * become list entries, and how a chosen file's lines fill the score and name labels. The score is
 * read from the start of each line and the name is its last eight characters. Rows are joined with
 * CRLF, and three rows are shown even for a shorter or vanished file.
 */
#include "fensteraufbau.h"

#include <QFontInfo>

namespace {

class Betrachter : public Fensteraufbau {
protected:
    Highscore* oeffnen()
    {
        menue("Highscores");
        return programm.highscore();
    }

    // Reads a label of the currently open viewer by object name, and finde records a failure if it
    // is missing.
    QString text(const QString& name) { return finde<QLabel>(programm.highscore(), name)->text(); }
};

TEST_F(Betrachter, AufbauWieEntworfen)
{
    Highscore* h = oeffnen();
    EXPECT_EQ(h->windowTitle(), "Highscores");
    EXPECT_EQ(h->size(), QSize(537, 488));
    EXPECT_FALSE(h->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(text("lbl_Files"), "Bitte Highscorefile auswählen");
    EXPECT_EQ(text("lbl_temp1"), "Thema");
    EXPECT_EQ(text("lbl_temp2"), "Score:");
    EXPECT_EQ(text("lbl_temp3"), "Name:");
    EXPECT_EQ(text("lbl_tempscore"), "");
    EXPECT_EQ(h->File1->geometry(), QRect(24, 40, 185, 366));
    EXPECT_EQ(h->lbl_zurück->text(), "&Fertig");
    EXPECT_EQ(h->lbl_zurück->geometry(), QRect(344, 280, 72, 25));
    EXPECT_EQ(QFontInfo(h->lbl_zurück->font()).family(), "Liberation Sans");
    auto* thema = finde<QLabel>(h, "lbl_temp1");
    EXPECT_EQ(thema->font().pointSizeF(), 14.25);
    EXPECT_TRUE(thema->font().bold());
    EXPECT_EQ(h->focusWidget(), h->lbl_zurück);
    QWidget* naechstes = h->lbl_zurück->nextInFocusChain();
    // Widgets in the chain that do not take focus by Tab, such as labels, are skipped to find
    // where Tab actually goes.
    while (!(naechstes->focusPolicy() & Qt::TabFocus))
        naechstes = naechstes->nextInFocusChain();
    EXPECT_EQ(naechstes, h->File1);
}

TEST_F(Betrachter, ListetAlleTabellenMitDerVorlage)
{
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bernd   ", "-40*Clara   "});
    Highscore* h = oeffnen();
    // There are two entries: the "default" table from the copied program data and the one written
    // above.
    EXPECT_EQ(h->File1->count(), 2);
    klick(h->File1, "default");
    EXPECT_EQ(text("lbl_temp1"), "default");
    // These scores come from the copied default table, not from high/Tiere.
    EXPECT_EQ(text("lbl_tempscore"), "5200\r\n3800\r\n2500");
}

// What a write killed before its end left behind, and the lock of a running update, are no
// tables.
TEST_F(Betrachter, ListetKeineResteUndSperren)
{
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bernd   ", "-40*Clara   "});
    ordner.zeilen("high/Tiere.ukFsvd", {"850*Anna    "});
    ordner.zeilen("high/.Tiere.lock", {"4711"});
    QDir().mkpath(ordner.pfad("high/Ordner"));
    Highscore* h = oeffnen();
    QStringList liste;
    for (int i = 0; i < h->File1->count(); ++i)
        liste.append(h->File1->item(i)->text());
    // Only real tables are listed; the leftover, the lock file and the folder are not.
    EXPECT_EQ(liste, (QStringList{"default", "Tiere"}));
}

TEST_F(Betrachter, ZeigtPunkteUndNamenInDateiReihenfolge)
{
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bernd   ", "-40*Clara   "});
    Highscore* h = oeffnen();
    klick(h->File1, "Tiere");
    EXPECT_EQ(text("lbl_temp1"), "Tiere");
    EXPECT_EQ(text("lbl_tempscore"), "850\r\n700\r\n-40");
    EXPECT_EQ(text("lbl_tempname"), "Anna    \r\nBernd   \r\nClara   ");
}

TEST_F(Betrachter, HalbeWerteRundenZurGeradenZahl)
{
    ordner.zeilen("high/Tiere", {"850.5*Anna    ", "851.5*Bernd   ", "-2.5*Clara   "});
    klick(oeffnen()->File1, "Tiere");
    // Halves round to the even neighbour: 850.5 gives 850, 851.5 gives 852 and -2.5 gives -2.
    EXPECT_EQ(text("lbl_tempscore"), "850\r\n852\r\n-2");
}

TEST_F(Betrachter, KurzeOderVerschwundeneDateiZeigtWasDaIst)
{
    ordner.zeilen("high/Tiere", {"850*Anna    "});
    ordner.zeilen("high/Weg", {"1*x"});
    Highscore* h = oeffnen();
    klick(h->File1, "Tiere");
    // A one-line file still yields three rows, with the missing two left empty.
    EXPECT_EQ(text("lbl_tempscore"), "850\r\n\r\n");
    EXPECT_EQ(text("lbl_tempname"), "Anna    \r\n\r\n");

    QFile::remove(ordner.pfad("high/Weg"));
    // A file that vanished after listing still shows its name as the title, with three empty rows.
    klick(h->File1, "Weg");
    EXPECT_EQ(text("lbl_tempscore"), "\r\n\r\n");
    EXPECT_EQ(text("lbl_temp1"), "Weg");
}

// The list takes the focus by Tab, which makes its first entry current without choosing it:
// nothing is shown. An entry chosen shows its table, as a click does.
TEST_F(Betrachter, TabZeigtNichtsWahlZeigtDieTabelle)
{
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bo      ", "-40*Carla   "});
    Highscore* h = oeffnen();
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    h->lbl_zurück->setFocus();
    QTest::keyClick(h->lbl_zurück, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), h->File1);
    // Tab only makes an entry current, so the labels keep their first texts.
    EXPECT_EQ(text("lbl_temp1"), "Thema");
    EXPECT_EQ(text("lbl_tempscore"), "");
    // an entry made current and chosen, as an arrow key does (played with real keys in the
    // keyboard tests)
    ASSERT_EQ(h->File1->count(), 2);
    // setCurrentRow makes row 1 both current and selected, which shows its table as a click would.
    h->File1->setCurrentRow(1);
    EXPECT_EQ(text("lbl_temp1"), "Tiere");
    EXPECT_EQ(text("lbl_tempscore"), "850\r\n700\r\n-40");
    klick(h->File1, "default");
    EXPECT_EQ(text("lbl_temp1"), "default");
}

TEST_F(Betrachter, NamenSindDieLetztenAchtZeichen)
{
    ordner.zeilen("high/Tiere", {"850*Annabella", "700*Bo", "1e3*12*4*5678"});
    klick(oeffnen()->File1, "Tiere");
    // "Annabella" loses its first letter to keep eight. "700*Bo" has only six characters, so the
    // whole line is the name. For "1e3*12*4*5678" the name is the last eight characters, "*"
    // included, and the score is 1, not 1000.
    EXPECT_EQ(text("lbl_tempname"), "nnabella\r\n700*Bo\r\n2*4*5678");
    EXPECT_EQ(text("lbl_tempscore"), "850\r\n700\r\n1");
}

TEST_F(Betrachter, FertigFuehrtZumHauptfenster)
{
    oeffnen()->lbl_zurück->click();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

TEST_F(Betrachter, SchliessfeldFuehrtZumHauptfenster)
{
    oeffnen()->close();
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
}

} // namespace
