#pragma once

#include "engine/spiel.h"
#include "engine/spielfenster.h"

#include <QDialog>

#include <array>

class Programm;
class QPushButton;
class QTimer;
class Textlabel;

// The game window: the controls the rules write to, and the key that reveals the word.
class FrmGame : public QDialog, public Spielfenster {
public:
    explicit FrmGame(Programm& programm);

    // Sets the counters of a new game; runs at every opening, before the window is shown.
    void laden();
    Spiel& spiel() { return spiel_; }

    void setzeText(Element element, const QString& text) override;
    QString text(Element element) const override;
    void setzeSichtbar(Element element, bool sichtbar) override;
    void setzeBuchstabeSichtbar(int index, bool sichtbar) override;
    QString buchstabe(int index) const override;
    void setzeTimer(bool an) override;
    QString caption() const override { return windowTitle(); }
    void schliessen() override;
    void hauptfensterZeigen() override;
    void highscoresZeigen() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // The window has no cancel button: Escape does nothing.
    void reject() override {}

private:
    Textlabel* neuesLabel(Element element, QRect platz, const QFont& schrift,
                          bool zentriert = false);
    QPushButton* neuerKnopf(Element element, QRect platz);
    QWidget* element(Element e) const;
    QPushButton* knopf(Element e) const;

    Programm& programm_;
    std::array<QWidget*, Elementvorgaben.size()> elemente_{};
    std::array<QPushButton*, AnzahlBuchstaben> cmd_a_{};
    QTimer* Timer1;
    Spiel spiel_;
};
