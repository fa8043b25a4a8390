#pragma once

#include <QColor>

class QPalette;

// Contrast ratio of two colours by the WCAG formula: from 1 (same) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);

// The least contrasts every player gets: text on a selection, and the focus frame against
// what surrounds it.
constexpr double KontrastText = 4.5;
constexpr double KontrastRahmen = 3;
// Width of the focus frame in pixels.
constexpr int Fokusbreite = 2;

// Darkens or lightens the selection where its text would be too faint on it.
void KontrastEinrichten(QPalette& palette);

// The colour of the focus frame: the selection's, which stands out from windows, buttons and
// lists alike.
QColor Fokusfarbe(const QPalette& palette);
