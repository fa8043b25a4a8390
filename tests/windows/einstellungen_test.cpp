/*
 * Drives the options dialog through the real program. Each test opens it from the main window's
 * "Optionen" entry, sets or reads its two check boxes, and checks what lands in option.dat in the
 * test's program folder. The parameterised suite writes a prepared first line into option.dat and
 * reads back the boxes. The other tests check the layout, writing on OK, leaving by Escape, and
 * the effect on the next game.
 */
#include "fensteraufbau.h"

#include <QCheckBox>

namespace {

class EinstellungenTest : public Fensteraufbau {
protected:
    // The menu entry runs first, so the program's dialog pointer is only read after the dialog has
    // been opened.
    Einstellungen* oeffnen()
    {
        menue("Optionen");
        return programm.einstellungen();
    }
};

struct Ladefall {
    const char* zeile; // null: no option.dat
    bool wortzeigen;
    bool gross;
    friend void PrintTo(const Ladefall& fall, std::ostream* os)
    {
        *os << (fall.zeile ? fall.zeile : "fehlt");
    }
};

class Laden : public EinstellungenTest, public ::testing::WithParamInterface<Ladefall> {};

TEST_P(Laden, SetztDieKaestchenAusDerZeile)
{
    // A null line writes nothing to option.dat before the dialog opens, and both boxes are then
    // expected unchecked.
    if (GetParam().zeile)
        ordner.zeilen("option.dat", {GetParam().zeile});
    Einstellungen* dialog = oeffnen();
    EXPECT_EQ(dialog->CheckBox_wortzeigen->isChecked(), GetParam().wortzeigen);
    EXPECT_EQ(dialog->Checkbox_groß->isChecked(), GetParam().gross);
}

// The cases show that only the character '1' checks a box. The first character drives the word box
// and the second the capitals box, so "12000" checks only the first and "x1000" only the second.
INSTANTIATE_TEST_SUITE_P(
    Einstellungen, Laden,
    ::testing::Values(Ladefall{"10000", true, false}, Ladefall{"01000", false, true},
                      Ladefall{"12000", true, false}, Ladefall{"x1000", false, true},
                      Ladefall{"11000", true, true}, Ladefall{nullptr, false, false}));

TEST_F(EinstellungenTest, AufbauWieEntworfen)
{
    Einstellungen* dialog = oeffnen();
    EXPECT_EQ(dialog->windowTitle(), "Einstellungen");
    EXPECT_EQ(dialog->size(), QSize(312, 213));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->CheckBox_wortzeigen->text(), "Nicht geratene Wörter zeigen");
    EXPECT_EQ(dialog->CheckBox_wortzeigen->geometry(), QRect(8, 8, 297, 25));
    EXPECT_EQ(dialog->Checkbox_groß->text(), "Suchbegriff in Großbuchstaben");
    EXPECT_EQ(dialog->Checkbox_groß->geometry(), QRect(8, 40, 297, 25));
    EXPECT_EQ(dialog->optionenOK->text(), "&ok");
    EXPECT_EQ(dialog->optionenOK->geometry(), QRect(124, 176, 65, 25));
    EXPECT_FALSE(dialog->optionenOK->isDefault());
    EXPECT_FALSE(dialog->optionenOK->autoDefault());
    EXPECT_EQ(finde<QCheckBox>(dialog, "Checkbox_groß"), dialog->Checkbox_groß);
    // Focus starts on the first box, and the tab order then goes to OK before the second box
    // rather than in screen order.
    EXPECT_EQ(dialog->focusWidget(), dialog->CheckBox_wortzeigen);
    EXPECT_EQ(dialog->CheckBox_wortzeigen->nextInFocusChain(), dialog->optionenOK);
    EXPECT_EQ(dialog->optionenOK->nextInFocusChain(), dialog->Checkbox_groß);
}

TEST_F(EinstellungenTest, OkSchreibtDieKaestchen)
{
    for (const auto& [wort, gross, zeile] :
         {std::tuple{true, true, "11000"}, {true, false, "10000"}, {false, false, "00000"}}) {
        // Each round starts from "01777", so the expected lines show that OK writes each box as 1
        // or 0 followed by "000" and CRLF, whatever the last three characters were before.
        ordner.zeilen("option.dat", {"01777"});
        Einstellungen* dialog = oeffnen();
        dialog->CheckBox_wortzeigen->setChecked(wort);
        dialog->Checkbox_groß->setChecked(gross);
        QTest::mouseClick(dialog->optionenOK, Qt::LeftButton);
        EXPECT_EQ(ordner.lesen("option.dat"), QByteArray(zeile) + "\r\n");
        EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
    }
}

TEST_F(EinstellungenTest, OhneDateiAngelegtUndUnveraendertGeschrieben)
{
    Einstellungen* dialog = oeffnen();
    // Merely opening the dialog without option.dat already writes a default line.
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
    dialog->optionenOK->click();
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
}

TEST_F(EinstellungenTest, HauptfensterErscheintVorDemSchreiben)
{
    ordner.zeilen("option.dat", {"00000"});
    Einstellungen* dialog = oeffnen();
    dialog->Checkbox_groß->setChecked(true);
    QStringList beimSchreiben;
    // The warning callback runs while the failed write is reported, so the list captured here
    // shows what was visible at the moment of writing.
    meldung.beimWarnen = [&](const QString&) {
        beimSchreiben = sichtbareFenster();
    };
    {
        Schreibsperre sperre; // the failed write shows when it happened
        dialog->optionenOK->click();
    }
    // Form1 must already be visible when the write happens, and the blocked write leaves the file
    // as it was.
    EXPECT_TRUE(beimSchreiben.contains("Form1"));
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
}

TEST_F(EinstellungenTest, EscapeFuehrtOhneSpeichernZurueck)
{
    ordner.zeilen("option.dat", {"00000"});
    Einstellungen* dialog = oeffnen();
    dialog->CheckBox_wortzeigen->setChecked(true);
    // Escape closes the dialog without writing, even though a box was changed.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(sichtbareFenster(), QStringList{"Form1"});
    EXPECT_EQ(ordner.lesen("option.dat"), "00000\r\n");
}

TEST_F(EinstellungenTest, AenderungWirktBeimNaechstenSpiel)
{
    Einstellungen* dialog = oeffnen();
    dialog->Checkbox_groß->setChecked(true);
    dialog->optionenOK->click();
    neuesSpiel("Anna", "Tiere");
    // The capitals choice saved here shows up in the program's options once a new game is started.
    EXPECT_EQ(programm.optionen.Grossbuchstaben, 1);
}

} // namespace
