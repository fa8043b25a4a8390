#pragma once

#include "dienste.h"

#include <QString>

#include <optional>

// wort.dat keeps the name of the last player in its first line.

// The first line; nothing when the file is missing or holds no line.
std::optional<QString> SpielernamenLesen(const QString& programmverzeichnis);

// Replaces the file with the one line; on failure the player is told.
bool SpielernamenSchreiben(const QString& programmverzeichnis, const QString& name,
                           Meldungsdienst& meldung);
