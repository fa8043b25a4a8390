#pragma once

#include <QString>
#include <QStringList>

// The files of a game folder as the topic chooser and the high score viewer list them:
// regular files and links to them, no hidden files, no leftovers of a write that was broken
// off; ordered by name without regard to case, as the file lists of the desktop have it.
QStringList Dateiliste(const QString& ordner);

// A write replaces a file through a temporary file beside it, named like the file with a dot
// and six letters, and renamed over it at the end. A write killed before the rename leaves
// that file behind; this removes such leftovers of the files in the folder.
void SchreibresteEntfernen(const QString& ordner);
