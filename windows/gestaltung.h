#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>

class QWidget;

// Places and sizes are laid out in twips: 15 make one pixel at 96 dpi. Qt scales the
// pixels for high-DPI screens itself; a player may ask for larger windows on top (below).
int Pixel(int twips);
QRect Twips(int links, int oben, int breite, int hoehe);

// The size the player chose for the windows, as a factor: 1, 1.5 or 2. Windows
// made afterwards are laid out, and their fonts sized, with it.
void GroesseWaehlen(double faktor);
double GewaehlteGroesse();
// Called by a window before it lays itself out, with its client size in twips: the chosen
// factor, made smaller where the window would not fit the screen's available area. Pixel and
// Schrift use it until the next window is laid out.
double FensterMassstab(QWidget* fenster, int breiteTwips, int hoeheTwips);
// The font of controls without one of their own, in the window's factor, for a window that
// was made smaller than the chosen size. Nothing changes at 100 %.
void FensterSchrift(QWidget* fenster);
QFont Standardschrift();

// A window's title bar with its close box and window menu, but no minimise or maximise
// button unless one is added.
constexpr Qt::WindowFlags MitSchliessfeld = Qt::Window | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowCloseButtonHint;

// A font by the family name the game asks for, in the current window's factor;
// OberflaecheEinrichten maps missing families to free look-alikes.
QFont Schrift(const QString& familie, double punkte, bool fett = false);
QFont ComicSans(double punkte, bool fett = false);

// Puts a window in the middle of the screen it is on.
void Zentrieren(QWidget* fenster);

// A label that keeps its size to its text: its left edge stays, or for centred labels the
// middle.
class Textlabel : public QLabel {
public:
    enum class Ausrichtung { Links, Mitte };

    Textlabel(QWidget* eltern, const QString& name, const QString& text, QRect platz,
              Ausrichtung ausrichtung = Ausrichtung::Links);

    void setzeText(const QString& text);

private:
    void anpassen();

    Ausrichtung ausrichtung_;
    int mitte_;
};

// A label of fixed size; text too long for it ends in "…" and shows whole as a tooltip.
class Festlabel : public QLabel {
public:
    Festlabel(QWidget* eltern, const QString& name, const QString& text, QRect platz);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
