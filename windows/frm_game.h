#pragma once

#include "engine/spiel.h"
#include "engine/spielfenster.h"

#include <QDialog>

#include <array>

struct Dienste;
class Ansage;
class QPushButton;
class QTimer;
class Textlabel;

// The game window: the controls the rules write to, and the key that reveals the word.
class FrmGame : public QDialog, public Spielfenster {
    Q_OBJECT
public:
    // The game state, the options and the player's name outlive the window; the topic is
    // asked for at every word.
    FrmGame(Spielstand& spielstand, Optionsschalter& optionen, Dienste& dienste,
            const QString& spielerName, std::function<QString()> gewaehltesThema);

    // Sets the counters of a new game; runs at every opening, before the window is shown.
    void laden();
    Spiel& spiel() { return spiel_; }
    // Letter keys guess as the letter buttons do, for players who asked for it.
    void setzeTastatur(bool an) { tastatur_ = an; }

    void setzeText(Element element, const QString& text) override;
    QString text(Element element) const override;
    void setzeSichtbar(Element element, bool sichtbar) override;
    void setzeBuchstabeSichtbar(int index, bool sichtbar) override;
    void setzeAlleBuchstabenSichtbar(bool sichtbar) override;
    QString buchstabe(int index) const override;
    void setzeTimer(bool an) override;
    QString caption() const override { return windowTitle(); }
    void schliessen() override;
    void hauptfensterZeigen() override;
    void highscoresZeigen() override;

signals:
    // Left with Yes to the closing question.
    void zurueckZumHauptfenster();
    // Left through the Highscore button.
    void highscoresGewaehlt();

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
    void buchstabeRaten(int index);
    // After Start the search begins at the first letter, after a guess behind its letter.
    void fokusWeitergeben(int nachBuchstabe = -1);
    void wortendeAnsagen();

    const Spielstand& spielstand_;
    const Optionsschalter& optionen_;
    std::array<QWidget*, Elementvorgaben.size()> elemente_{};
    // The letter buttons lie on a layer of their own over the whole window, so that all of
    // them can appear in one step.
    QWidget* buchstabenebene_;
    std::array<QPushButton*, AnzahlBuchstaben> cmd_a_{};
    QTimer* Timer1;
    Ansage* ansage_;
    QStringList falsche_;
    float letzteRestzeit_ = 0;
    bool tastatur_ = false;
    Spiel spiel_;
};
