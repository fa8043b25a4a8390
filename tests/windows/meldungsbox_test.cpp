/*
 * Tests the Qt message and input boxes. The factory functions Meldungsbox and Eingabebox are
 * checked for title, icon, German button texts, default button and line breaks. The QtMeldung and
 * QtEingabe services are checked with real modal boxes. Because a service call blocks until its
 * box is answered, each such test schedules a zero-delay timer before the call; the timer fires
 * inside the box's event loop, inspects the active modal widget and answers it.
 */
#include "qtdienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(Meldungsbox, FrageMitJaNeinUndNeinAlsVorgabe)
{
    const auto box = Meldungsbox("Laufendes Spiel beenden ?", QMessageBox::Question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    EXPECT_EQ(box->windowTitle(), "Lexivor");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->text(), "Laufendes Spiel beenden ?");
    // No is the default button, so Enter answers No.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Ja");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "&Nein");
}

TEST(Meldungsbox, HinweisNurMitOkOhneSymbol)
{
    const auto box = Meldungsbox("x", QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "OK");
}

TEST(Meldungsbox, JedeArtZeilenumbruchWirdEinUmbruch)
{
    // the win message breaks its lines with LF CR
    const auto box = Meldungsbox("  Sehr gut ! \n\r\n\rPunkte: 556\n\nhund", QMessageBox::NoIcon,
                                 QMessageBox::Ok, QMessageBox::Ok);
    // The two LF CR pairs after "Sehr gut !" become two breaks, and the two lone LFs before "hund"
    // stay two.
    EXPECT_EQ(box->text(), "  Sehr gut ! \n\nPunkte: 556\n\nhund");
    // Plain text format keeps the message from being read as rich text.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(Meldungsbox, EingabeboxAufDeutsch)
{
    const auto box = Eingabebox("Geben sie bitte ihren Namen ein ! (8 Zeichen)",
                                "Spielername eingeben", "Spieler ");
    EXPECT_EQ(box->windowTitle(), "Spielername eingeben");
    EXPECT_EQ(box->labelText(), "Geben sie bitte ihren Namen ein ! (8 Zeichen)");
    EXPECT_EQ(box->textValue(), "Spieler ");
    box->show();
    auto* knoepfe = box->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(knoepfe);
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
}

TEST(Meldungsbox, KontextmenueAufDeutsch)
{
    QLineEdit feld;
    feld.setText("Anna");
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (QAction* a : menue->actions())
        texte.append(a->text());
    const QString alle = texte.join(" | ");
    // Only two entries are checked, each by substring, so other menu entries do not matter.
    EXPECT_TRUE(alle.contains("&Rückgängig")) << alle.toStdString();
    EXPECT_TRUE(alle.contains("Alles auswählen")) << alle.toStdString();
}

// The boxes as the game shows them, through the real service: each belongs to the window
// the player sees, modal to it, so it has no taskbar entry of its own and stays in front.
struct Gesehen {
    // QPointer clears itself if the recorded parent is destroyed, so a stale pointer is never
    // compared.
    QPointer<QWidget> eltern;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    QString vorgabe;
    // The defaults describe a box that was never seen, so if the callback did not run, the later
    // checks fail.
    bool modal = false;
};

class EchteBoxen : public ::testing::Test {
protected:
    EchteBoxen()
    {
        // Every box is expected to be parented to this shown, active window.
        fenster.setObjectName("frm_game");
        fenster.show();
        fenster.activateWindow();
    }

    // Once the service's box is open: notes what it looks like, then answers it.
    void dannAntworten(const std::function<void(QMessageBox*)>& antwort)
    {
        // The zero-delay timer fires only once the blocking service call runs the box's event
        // loop, so it must be scheduled before that call.
        QTimer::singleShot(0, [this, antwort] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            // The values follow Gesehen's field order: parent, icon, empty button list, empty
            // default text, then modality.
            gesehen = {box->parentWidget(), box->icon(), {}, {}, box->isModal()};
            for (QAbstractButton* knopf : box->buttons())
                gesehen.knoepfe.append(knopf->text());
            if (box->defaultButton())
                gesehen.vorgabe = box->defaultButton()->text();
            // The answer runs last, so the box is recorded before it closes.
            antwort(box);
        });
    }

    QWidget fenster;
    QtMeldung meldung;
    Gesehen gesehen;
};

TEST_F(EchteBoxen, RundenendeOhneSymbolNurOk)
{
    dannAntworten([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    meldung.zeigen("Schade, Zeit abgelaufen !");
    EXPECT_EQ(gesehen.eltern, &fenster);
    EXPECT_EQ(gesehen.symbol, QMessageBox::NoIcon);
    EXPECT_EQ(gesehen.knoepfe, QStringList{"OK"});
    EXPECT_TRUE(gesehen.modal);
}

TEST_F(EchteBoxen, SchliessfrageBleibtBeiEscapeUndEnterImSpiel)
{
    using enum Meldungsdienst::Antwort;
    for (const auto& [taste, erwartet] :
         {std::pair{Qt::Key_Escape, Nein}, {Qt::Key_Return, Nein}, {Qt::Key_unknown, Ja}}) {
        dannAntworten([taste = taste](QMessageBox* box) {
            if (taste == Qt::Key_unknown)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, taste);
        });
        EXPECT_EQ(meldung.fragen("Laufendes Spiel beenden ?"), erwartet) << taste;
        EXPECT_EQ(gesehen.eltern, &fenster);
        EXPECT_EQ(gesehen.symbol, QMessageBox::Question);
        EXPECT_EQ(gesehen.vorgabe, "&Nein");
        EXPECT_TRUE(gesehen.modal);
    }
}

TEST_F(EchteBoxen, WarnungMitSymbolAmFenster)
{
    dannAntworten([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    meldung.warnen("Die Datei fehlt.");
    EXPECT_EQ(gesehen.eltern, &fenster);
    EXPECT_EQ(gesehen.symbol, QMessageBox::Warning);
    EXPECT_EQ(gesehen.knoepfe, QStringList{"OK"});
}

TEST(Meldungsbox, EingabeGibtBeiAbbrechenLeerZurueck)
{
    QtEingabe eingabe;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->setTextValue("Tom");
        box->reject();
    });
    // Rejecting returns an empty string, even though "Tom" was typed.
    EXPECT_EQ(eingabe.abfragen("a", "b", "Anna"), "");
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->setTextValue("Tom");
        box->accept();
    });
    // Accepting returns the typed text, not the offered "Anna".
    EXPECT_EQ(eingabe.abfragen("a", "b", "Anna"), "Tom");
}

} // namespace
