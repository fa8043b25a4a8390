/*
 * Computes WCAG contrast from relative luminance and uses it twice. KontrastEinrichten shifts the
 * palette's selection colour until its text reaches KontrastText, and Fokusfarbe falls back to the
 * text colour when the selection lacks KontrastRahmen against window, button or list backgrounds.
 */
#include "kontrast.h"

#include <QPalette>

#include <cmath>

namespace {

double Leuchtdichte(const QColor& farbe)
{
    const auto linear = [](double kanal) {
        // Undoes the sRGB gamma of one channel from 0 to 1; with the weights below, which sum to
        // 1, black gives 0 and white gives 1.
        return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The hue stays; only the lightness moves away from the text's.
QColor Abgesetzt(QColor grund, const QColor& text)
{
    // Dark text, under 0.18 luminance, makes the background lighter; light text makes it darker.
    const bool heller = Leuchtdichte(text) < 0.18;
    // Each step moves the lightness by 5 %, for at most 100 steps, and stops at 4.6 to leave a
    // margin above 4.5.
    for (int schritt = 0; schritt < 100 && Kontrast(grund, text) < KontrastText + 0.1; ++schritt)
        grund = heller ? grund.lighter(105) : grund.darker(105);
    return grund;
}

} // namespace

double Kontrast(const QColor& a, const QColor& b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KontrastEinrichten(QPalette& palette)
{
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(gruppe, QPalette::HighlightedText);
        palette.setColor(gruppe, QPalette::Highlight,
                         Abgesetzt(palette.color(gruppe, QPalette::Highlight), text));
    }
}

QColor Fokusfarbe(const QPalette& palette)
{
    const QColor auswahl = palette.color(QPalette::Active, QPalette::Highlight);
    // On a dark palette the selection may be as dark as the window: the text colour is not.
    for (const auto rolle : {QPalette::Window, QPalette::Button, QPalette::Base})
        if (Kontrast(auswahl, palette.color(QPalette::Active, rolle)) < KontrastRahmen)
            return palette.color(QPalette::Active, QPalette::WindowText);
    return auswahl;
}
