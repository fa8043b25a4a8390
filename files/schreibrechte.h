#pragma once

#include <QString>

#include <sys/types.h>

// What the game may write where, and with which rights: the one place that decides it.
//
// A game folder may be the player's alone, or shared by the accounts of a group (a class, a
// family). A shared folder is open to everyone in it: another member may put a link or a
// pipe where a table belongs, or swap a folder for a link while a write is under way. So in a
// folder that others may write, the game follows only links that the player or the system
// made, and whatever it makes there is the group's as well, never anyone else's. In a folder
// that only the player can write, links are followed and the rights stay as they are.

struct Ordnerrechte {
    // Someone other than the player (or the system) may put entries into the folder.
    bool offen = false;
    // The folder's group may write in it: what the game makes there is the group's as well.
    bool gruppeSchreibt = false;
    gid_t gruppe = 0;
};

// The rights of an existing folder, by its path or open; one that cannot be looked at counts
// as open.
Ordnerrechte OrdnerrechteVon(const QString& ordner);
Ordnerrechte OrdnerrechteVon(int ordnerFd);

// The path a write to `pfad` lands at: absolute, with every link on the way resolved, so no
// part of it is a link any more. Empty when the way leads through a link the player may not
// follow: one in an open folder that belongs neither to the player nor to the system. What
// does not exist yet is kept as it is named.
QString Schreibziel(const QString& pfad);

// Opens the folder at a path without links (from Schreibziel) for writing in it. In an open
// folder the way may have been swapped for a link since it was looked at: then the folder
// opened is not the one meant, and -1 is returned, as when it cannot be opened. Where it lies
// the kernel tells in /proc; without /proc nothing is written in an open folder.
int OrdnerOeffnen(const QString& ordner);

// Gives what the player has just made (open as `fd`, a file or a folder) the rights its
// folder passes on: in a folder its group may write, the group may read and write it too and
// it belongs to the folder's group; in an open folder, no one else may write it.
void RechteWeitergeben(int fd, const Ordnerrechte& ordner);

// The same for a file that a library made at the path: only a regular file of the player's,
// never through a link.
void RechteWeitergebenAn(const QString& datei);

// Makes the folder and every missing folder above it with the rights their folders pass on.
// False when it cannot be made or is no folder, or the way leads through a link not to follow.
bool OrdnerAnlegen(const QString& pfad);

// Removes the entry at the path, in the folder the path names: a link itself, never what it
// leads to, and only where the way to the folder may be followed.
bool Entfernen(const QString& pfad);

// Renames an entry within one game folder, never through a link on the way; replaces what is
// at `nach`.
bool Umbenennen(const QString& von, const QString& nach);
