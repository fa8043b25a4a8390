#pragma once

#include <QString>
#include <QStringView>

// The number at the start of a line: blanks (not tabs) skipped, an optional sign, digits and
// an optional "." with more digits; reading stops at the first character that cannot
// continue the number. 0 when the line starts with no number; `gefunden` tells the two
// zeros apart. Always finite: a number beyond a double reads as the largest one.
double ZahlAmZeilenanfang(QStringView zeile, bool* gefunden = nullptr);

// A number in its shortest decimal form: no blanks, "-" before negative values, no
// decimal point for whole values.
QString Zahltext(double zahl);
QString Zahltext(float zahl);
QString Zahltext(int zahl);

// Names in the game's files occupy the last 8 characters of a line.
constexpr int Namenslaenge = 8;
QString LetzteAchtZeichen(const QString& zeile);

// A line of a high score table: the score, "*", the name.
QString Tabellenzeile(double punkte, const QString& name);
