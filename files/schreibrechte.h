#pragma once

#include <QByteArray>
#include <QString>

#include <dirent.h>
#include <memory>
#include <sys/types.h>

// What the game may read and write where, and with which rights: the one place that decides.
//
// A game folder may be the player's alone, or shared by the accounts of a group (a class, a
// family). A shared folder is open to everyone in it: another member may put a link or a pipe
// where a table belongs, or swap a folder for a link while the game is at work. So every path
// is walked from the root one entry at a time, each opened without following a link, and
// every decision is taken on what is held open, never on a path looked at before: a link is
// followed only when the player or the system made it, or when no one else may write in the
// folder it lies in. Whatever the game makes in a folder its group may write is the group's
// as well, never anyone else's.

struct Ordnerrechte {
    // Someone other than the player (or the system) may put entries into the folder.
    bool offen = false;
    // The folder's group may write in it: what the game makes there is the group's as well.
    bool gruppeSchreibt = false;
    gid_t gruppe = 0;
};

// The rights of an open folder; one that cannot be looked at counts as open.
Ordnerrechte OrdnerrechteVon(int ordnerFd);

// An open file or folder, closed with its owner.
class Deskriptor {
public:
    Deskriptor() = default;
    explicit Deskriptor(int fd)
        : fd_(fd)
    {
    }
    ~Deskriptor();
    Deskriptor(Deskriptor&& anderer) noexcept;
    Deskriptor& operator=(Deskriptor&& anderer) noexcept;
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0; }
    // Hands the descriptor over: the caller closes it.
    int abgeben();

private:
    int fd_ = -1;
};

// Where an entry of a path lies: its folder, held open, and its name there.
struct Ort {
    // Open only to name entries in it (O_PATH): to read it, open "." in it.
    Deskriptor ordner;
    QByteArray name;
    // Why the folder was not reached, as errno: ENOENT, ENOTDIR, EACCES, or ELOOP for a link
    // not to follow (or a chain too long).
    int fehler = 0;
    // The name was reached through a link: what it names should be there.
    bool ueberVerweis = false;

    bool erreicht() const { return ordner.offen(); }
};

// Walks to the folder of the path's last entry. With `letztenFolgen`, a link that is the last
// entry is followed as well, under the same rule, until a name is reached that is no link to
// follow; without, the last entry is named as it is.
Ort OrtFinden(const QString& pfad, bool letztenFolgen);

// Opens the folder at the path for reading its entries, for locking and for naming entries in
// it. An invalid descriptor when it cannot be reached or is no folder; `fehler` then says why,
// as OrtFinden does.
Deskriptor OrdnerOeffnen(const QString& ordner, int* fehler = nullptr);

// Reads the entries of a folder held open; the descriptor stays the caller's. Null when it
// cannot be read.
using Verzeichnis = std::unique_ptr<DIR, int (*)(DIR*)>;
Verzeichnis EintraegeLesen(int ordnerFd);

// Opens a regular file for reading, never waiting: not through a link not to follow, never a
// pipe or a device, never a file larger than `groesste` bytes, and in a folder others may
// write never a file with a second name (a hard link another account may have made to a file
// of the player's). On failure the descriptor is invalid and `fehler` says why: ENOENT or
// ENOTDIR when it is missing, ELOOP for a link not to follow, ENXIO for what is no regular
// file, EFBIG for one too large, other values when it may not be read.
Deskriptor DateiOeffnen(const QString& pfad, qint64 groesste, int& fehler);

// Whether a folder is there to use, and if not, why.
enum class Ordnerzustand {
    Da,
    Fehlt,
    KeinOrdner,
    FremderVerweis,
    NichtZugaenglich,
};
Ordnerzustand OrdnerzustandVon(const QString& ordner);

// Why the game cannot use the folder, as a German sentence naming it; empty when it can.
QString Ordnerproblem(const QString& ordner);

// Gives what the player has just made (open as `fd`, a file or a folder) the rights its
// folder passes on: in a folder its group may write, the group may read and write it too and
// it belongs to the folder's group; in an open folder, no one else may write it.
void RechteWeitergeben(int fd, const Ordnerrechte& ordner);

// The rights of a file the game writes anew: in a folder its group may write, read and write
// for the group and read for everyone, whatever the umask of the member who writes it.
constexpr mode_t Gruppendateirechte = 0664;

// Makes the folder and every missing folder above it with the rights their folders pass on.
// False when it cannot be made or is no folder, or the way leads through a link not to follow.
bool OrdnerAnlegen(const QString& pfad);

// Removes the entry at the path, in the folder the path names: a link itself, never what it
// leads to, and only where the way to the folder may be followed.
bool Entfernen(const QString& pfad);

// Gives an entry a new name, also in another folder of the same disk: the entry itself, a
// link as a link, and only where the ways to both folders may be followed. Whatever was at
// the new name is replaced.
bool Umbenennen(const QString& von, const QString& nach);

// Keeps two running games from changing the files of a folder at once: a lock on the folder
// itself, so no file of anyone's can be put in its way, and a game that dies loses it.
class Ordnersperre {
public:
    // Waits at most that long for another game to let go.
    Ordnersperre(const QString& ordner, int wartezeitMs);

    enum class Ergebnis { Gesperrt, Besetzt, KeinOrdner };
    Ergebnis ergebnis() const { return ergebnis_; }

private:
    Deskriptor ordner_;
    Ergebnis ergebnis_ = Ergebnis::KeinOrdner;
};
