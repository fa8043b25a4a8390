/*
 * Turns the game's twip layout into pixels and fonts using two factors: the one the player chose,
 * held in gewaehlt, and the one for the window being laid out, held in massstab. A window calls
 * FensterMassstab first, which may shrink massstab so the window fits the screen. Pixel, Twips,
 * Schrift and FensterSchrift then read that shared value until the next window calls it, so
 * windows must be laid out one after another. Textlabel grows to fit its text, while Festlabel
 * keeps its size and shortens its text.
 */
#include "gestaltung.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The player's factor starts at 1, so windows laid out before any choice use 100 %.
double gewaehlt = 1;
// After FensterMassstab this is never above gewaehlt; GroesseWaehlen sets both to the same value.
double massstab = 1;

// Room for what the window system adds around a window, its title bar and borders: a window
// is centred before they are known, so they count twice on each side.
constexpr int RahmenBreite = 40;
constexpr int RahmenHoehe = 64;

} // namespace

// Rounds half up: at massstab 1, 22 twips give floor(29.5 / 15) = 1 pixel and 23 give floor(30.5 /
// 15) = 2; at 1.5, 15 twips give floor(30 / 15) = 2.
int Pixel(int twips)
{
    // at 100 % the same as (twips + 7) / 15
    return int(std::floor((twips * massstab + 7.5) / 15));
}

QRect Twips(int links, int oben, int breite, int hoehe)
{
    return {Pixel(links), Pixel(oben), Pixel(breite), Pixel(hoehe)};
}

// An unchanged factor returns early, so the application font is not set again for nothing.
void GroesseWaehlen(double faktor)
{
    if (faktor == gewaehlt)
        return;
    gewaehlt = faktor;
    massstab = faktor;
    // message boxes, menus and every control without a font of its own
    QApplication::setFont(Standardschrift());
}

double GewaehlteGroesse()
{
    return gewaehlt;
}

// Example: a window of 8055 × 7320 twips is 537 × 488 pixels. On an available area of 1280 × 680
// with chosen factor 2, the room is 1240 × 616, and 616 / 488 ≈ 1.26 is the smallest of the three
// values, so massstab becomes about 1.26. Without any screen it stays at the chosen factor.
double FensterMassstab(QWidget* fenster, int breiteTwips, int hoeheTwips)
{
    massstab = gewaehlt;
    QScreen* bildschirm =
        fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (bildschirm) {
        const QSize platz =
            bildschirm->availableGeometry().size() - QSize(RahmenBreite, RahmenHoehe);
        const double breite = breiteTwips / 15.0;
        const double hoehe = hoeheTwips / 15.0;
        // A desktop that scales everything itself may leave too little room even for 100 %.
        massstab = std::min({massstab, platz.width() / breite, platz.height() / hoehe});
    }
    return massstab;
}

QFont Standardschrift()
{
    return Schrift(QStringLiteral("MS Sans Serif"), 8.25);
}

// GroesseWaehlen sized the application font with the full chosen factor, which is too large for a
// window made smaller, so only such a window gets a font of its own.
void FensterSchrift(QWidget* fenster)
{
    if (massstab != gewaehlt)
        fenster->setFont(Standardschrift());
}

QFont Schrift(const QString& familie, double punkte, bool fett)
{
    QFont schrift(familie);
    schrift.setPointSizeF(punkte * massstab);
    schrift.setWeight(fett ? QFont::Bold : QFont::Normal);
    return schrift;
}

QFont ComicSans(double punkte, bool fett)
{
    return Schrift(QStringLiteral("Comic Sans MS"), punkte, fett);
}

void Zentrieren(QWidget* fenster)
{
    QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    fenster->move(rahmen.topLeft());
}

// The middle is taken once from the given rectangle; later size changes keep it.
Textlabel::Textlabel(QWidget* eltern, const QString& name, const QString& text, QRect platz,
                     Ausrichtung ausrichtung)
    : QLabel(eltern)
    , ausrichtung_(ausrichtung)
    , mitte_(platz.center().x())
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment((ausrichtung == Ausrichtung::Mitte ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignTop);
    setGeometry(platz);
    setzeText(text);
}

void Textlabel::setzeText(const QString& text)
{
    setText(text);
    anpassen();
}

// A label placed at x 100 with width 200 has its middle at 199, so a centred text 80 pixels wide
// then starts at 159.
void Textlabel::anpassen()
{
    const QSize groesse = sizeHint();
    const int links = ausrichtung_ == Ausrichtung::Mitte ? mitte_ - groesse.width() / 2 : x();
    setGeometry(links, y(), groesse.width(), groesse.height());
}

Festlabel::Festlabel(QWidget* eltern, const QString& name, const QString& text, QRect platz)
    : QLabel(text, eltern)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometry(platz);
}

void Festlabel::paintEvent(QPaintEvent* ereignis)
{
    // Multi-line text is never shortened; a text that fits also clears any tooltip left from a
    // longer earlier one.
    if (text().contains(u'\n') ||
        fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
        setToolTip({});
        QLabel::paintEvent(ereignis);
        return;
    }
    setToolTip(text());
    QPainter maler(this);
    const QString gekuerzt =
        fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    style()->drawItemText(&maler, contentsRect(), int(alignment()), palette(), isEnabled(),
                          gekuerzt, foregroundRole());
}
