#pragma once

#include "dienste.h"

#include <QString>

#include <optional>

// wort.dat keeps the name of the last player in its first line.

// The first line; nothing when the file is missing, cannot be read or holds no line.
std::optional<QString> SpielernamenLesen(const QString& programmverzeichnis);

// Replaces the file with the one line; on failure the player is told.
bool SpielernamenSchreiben(const QString& programmverzeichnis, const QString& name,
                           Meldungsdienst& meldung);

// A name as the game's files can hold it: no control characters or line breaks, every
// character one that Windows-1252 has (a letter with marks it lacks becomes its plain
// letter, anything else "?"), so that every character is one byte and one line stays one.
QString NameBereinigen(const QString& name);
