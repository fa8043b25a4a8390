#pragma once

#include <QLabel>

// What a screen reader is told of the game, beyond the visible texts.

// The masked word spelled letter by letter, with the count of the letters still unknown.
QString Buchstabiert(const QString& SuchWort);

// Says a text once as a status message, without taking the focus. Qt from 6.8 on announces it
// itself; before, the text of this invisible status object changes, which the accessibility
// bus reports.
class Ansage : public QLabel {
public:
    explicit Ansage(QWidget* fenster);
    void sagen(const QString& text);
};

// A label whose text changes often, such as the countdown: a screen reader reads it when
// asked, but is not told of every change.
void LeiseBeschriften(QLabel* label);
