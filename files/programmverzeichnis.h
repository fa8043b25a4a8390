#pragma once

#include <QString>
#include <QStringList>

// Where the game keeps its files. Three kinds of game folder, one program directory for the
// rest of the game, in this order:
// - a program folder: the executable's own folder holds the topic folder "Dat" (in any case)
//   and can be written; everything lives beside the executable, as in a folder copied from
//   a friend;
// - the shared folder of an installed game, when an administrator made it and the player may
//   write in it: the tables, topics, name and options of everyone who plays on the computer;
// - the player's own data folder.
// The last two are filled from the shipped data, and so is the player's folder from a program
// folder that cannot be written.
struct Programmort {
    QString verzeichnis;
    bool installiert = false;
    // Why the player's folder cannot be used, as a German message; empty when it can.
    QString fehler;
    // What could not be made in a shared folder that is used all the same.
    QString hinweis;
};

// Decides the way of running. `benutzerordner` is the player's data folder for the game,
// empty when there is none (no home); `mitgeliefert` the folders that may hold the shipped
// data, the first with a topic folder wins; `gemeinsam` the folder the players of a computer
// may share. In the installed way the game folder is filled with what it lacks, and the
// player's folder is made first.
Programmort ProgrammortWaehlen(const QString& programmordner, const QString& benutzerordner,
                               const QStringList& mitgeliefert, const QString& gemeinsam = {});

// Copies every file of `quelle` that `ziel` lacks, creating folders on the way; a file or a
// link that is there is never replaced, so edited topics, names, options and tables stay. The
// topic folder is matched without regard to case, so a "dat" is filled instead of getting a
// twin "Dat". Returns an empty text, or what went wrong as a German sentence.
QString DatenErgaenzen(const QString& quelle, const QString& ziel);

// The folder the players of the computer share: the one the administrator names in
// LEXIVOR_GEMEINSAMER_ORDNER, else the installation's own (…/var/games/lexivor).
QString GemeinsamerOrdner(const QString& programmordner);

// The way of running of this program, from where its executable lies, the shared folder and
// the shipped data beside the executable's folder, the player's XDG data folder and the XDG
// data folders.
Programmort SystemProgrammort();

// Whether someone besides the owner and root may change the folder or a folder above it, and
// so put another program in the place of this one.
bool FuerAndereBeschreibbar(const QString& ordner);
// The warning for a program folder others may change; empty when only its owner may.
QString Programmordnerwarnung(const QString& programmordner);

// What the player is told when the topic folder or the high score folder of the game folder
// cannot be used, and how the game goes on; empty when it can. `anlegen` makes a missing high
// score folder, as the first table does.
QString Themenordnermeldung(const QString& spielordner);
QString Highscoreordnermeldung(const QString& spielordner, bool anlegen);

// Tells once at the start what is wrong with the game folder's own folders, and what could
// not be filled; the game plays on.
class Dateiprobleme;
void SpielordnerPruefen(const Programmort& ort, Dateiprobleme& probleme);
