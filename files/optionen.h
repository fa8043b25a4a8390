#pragma once

#include "dienste.h"

#include <QString>

// option.dat holds one line of 5 characters: character 1 "1" shows the word in every
// round-end message, character 2 is the digit of the capitals option.

inline const QString Standardoptionen = QStringLiteral("00000");

// Writes the default line; false when the file could not be written.
bool OptionenAnlegen(const QString& programmverzeichnis);

// The options line, at least 2 characters with a digit second. A missing or empty file gets
// the default line and is read again. A line that is too short or has no digit second reads
// as the default and stays as it is: the file may be a player's own that a link points to.
// A file that cannot be read or made is told once (Dateiprobleme); the game then runs with
// both options off.
QString OptionszeileLesen(Dienste& dienste);

// Replaces the options line; on failure the player is told and the old file stays.
bool OptionszeileSchreiben(Dienste& dienste, const QString& zeile);

// The numeric value of the second character of a line that OptionszeileLesen returned.
int ZweiterWert(const QString& optionszeile);
