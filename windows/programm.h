#pragma once

#include "engine/spielstand.h"
#include "files/barrierefreiheit.h"
#include "files/dienste.h"

#include <QPointer>

#include <functional>
#include <memory>

class Einstellungen;
class Form1;
class Form2;
class FrmGame;
class Highscore;
class QWidget;

// The windows of the game and what lives as long as the program: the game state and the
// options. Exactly one window is visible at a time; the windows tell what happened by their
// signals, and every hand-over is made here.
class Programm {
public:
    explicit Programm(Dienste& dienste);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    void starten();
    // Ends the program at once, without questions: every window goes, then beimBeenden runs.
    void beenden();
    bool beendet() const { return beendet_; }
    std::function<void()> beimBeenden;

    // The file selected in the topic chooser, read at every word.
    QString gewaehltesThema() const;

    Form1& form1() const { return *form1_; }
    Form2* form2() const;
    FrmGame* frm_game() const;
    Einstellungen* einstellungen() const;
    Highscore* highscore() const;

    Dienste& dienste;
    Spielstand spielstand;
    Optionsschalter optionen;
    // What the player opted into, read before the first window is laid out.
    Barrierefreiheit zugang;

private:
    static void anzeigen(QWidget* fenster);
    void hauptfensterZeigen();
    // "Neu" after the name: the topic chooser, loaded when it is not.
    void themenwahlZeigen();
    void themenwahlGeschlossen();
    void spielOeffnen(const QString& thema);
    void einstellungenOeffnen();
    void highscoresOeffnen();
    void barrierefreiheitOeffnen();
    void barrierefreiheitAnwenden();

    std::unique_ptr<Form1> form1_;
    QPointer<Form2> form2_;
    QPointer<FrmGame> frm_game_;
    QPointer<Einstellungen> einstellungen_;
    QPointer<Highscore> highscore_;
    bool beendet_ = false;
};
