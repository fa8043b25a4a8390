#pragma once

#include <QString>
#include <QStringList>

// Where the game keeps its files. Two ways of running, one program directory for the rest
// of the game:
// - a program folder: the executable's own folder holds the topic folder "Dat" (in any case)
//   and can be written; everything lives beside the executable, as in a folder copied from
//   a friend;
// - installed: the executable lies in a folder the player cannot write (under /usr), and the
//   game keeps its files in the player's own data folder, filled from the shipped data.
struct Programmort {
    QString verzeichnis;
    bool installiert = false;
    // Why the player's folder cannot be used, as a German message; empty when it can.
    QString fehler;
};

// Decides the way of running. `benutzerordner` is the player's data folder for the game,
// empty when there is none (no home); `mitgeliefert` the folders that may hold the shipped
// data, the first with a topic folder wins. In the installed way the player's folder is made
// and filled with what it lacks.
Programmort ProgrammortWaehlen(const QString& programmordner, const QString& benutzerordner,
                               const QStringList& mitgeliefert);

// Copies every file of `quelle` that `ziel` lacks, creating folders on the way; a file or a
// link that is there is never replaced, so edited topics, names, options and tables stay. The
// topic folder is matched without regard to case, so a "dat" is filled instead of getting a
// twin "Dat". Returns an empty text, or what went wrong as a German sentence.
QString DatenErgaenzen(const QString& quelle, const QString& ziel);

// The way of running of this program, from where its executable lies, the player's XDG data
// folder and the shipped data beside the executable or in the XDG data folders.
Programmort SystemProgrammort();
