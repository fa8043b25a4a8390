#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The controls of the game window that the rules write to.
enum class Element {
    lbl_auswertung,
    lbl_punkte,
    lbl_spielername,
    lbl_bonus_0,
    lbl_bonus_1,
    lbl_bonus_2,
    lbl_runde,
    cmd_Start,
    lbl_fehlversuche,
    cmd_ende,
    lbl_buchstaben,
    lbl_suchwort,
    cmd_HighScore,
    lbl_cheat,
    lbl_restzeit,
    lbl_anzahl,
};

constexpr Element lbl_bonus(int index)
{
    return Element(int(Element::lbl_bonus_0) + index);
}

constexpr int AnzahlBuchstaben = 26;

// How a control looks each time the window opens.
struct Elementvorgabe {
    Element element;
    QStringView objektname;
    QStringView text;
    bool sichtbar;
};

extern const std::array<Elementvorgabe, 16> Elementvorgaben;

const Elementvorgabe& Vorgabe(Element element);
QString Buchstabenname(int index); // "cmd_a(0)" ... "cmd_a(25)"
QString Buchstabentext(int index); // "a" ... "z"

// The game window as the rules see it. The real window implements it with widgets,
// tests with a plain recorder.
class Spielfenster {
public:
    virtual ~Spielfenster() = default;

    // Label text or button caption.
    virtual void setzeText(Element element, const QString& text) = 0;
    virtual QString text(Element element) const = 0;
    virtual void setzeSichtbar(Element element, bool sichtbar) = 0;

    virtual void setzeBuchstabeSichtbar(int index, bool sichtbar) = 0;
    // All 26 letter buttons, in index order; the window may show them in one step.
    virtual void setzeAlleBuchstabenSichtbar(bool sichtbar) = 0;
    virtual QString buchstabe(int index) const = 0;

    // The one-second countdown timer.
    virtual void setzeTimer(bool an) = 0;

    // The window's caption: the topic's file name.
    virtual QString caption() const = 0;
    // Asks the window to close, as its close box would.
    virtual void schliessen() = 0;
    virtual void hauptfensterZeigen() = 0;
    virtual void highscoresZeigen() = 0;
};
