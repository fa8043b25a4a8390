#pragma once

#include "dienste.h"

#include <QString>

// option.dat holds one line of 5 characters: character 1 "1" shows the word in every
// round-end message, character 2 is the digit of the capitals option.

inline const QString Standardoptionen = QStringLiteral("00000");

// Writes the default line; false when the file could not be written.
bool OptionenAnlegen(const QString& programmverzeichnis);

// The options line, at least 2 characters with a digit second. A missing, empty or
// malformed file is replaced by the default and read again; when even that fails the
// player is told and the default is used, so both options are off.
QString OptionszeileLesen(const QString& programmverzeichnis, Meldungsdienst& meldung);

// Replaces the options line; on failure the player is told and the old file stays.
bool OptionszeileSchreiben(const QString& programmverzeichnis, const QString& zeile,
                           Meldungsdienst& meldung);

// The numeric value of the second character of a line that OptionszeileLesen returned.
int ZweiterWert(const QString& optionszeile);
