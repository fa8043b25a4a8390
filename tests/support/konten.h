#pragma once

#include <functional>
#include <sys/types.h>

// Two accounts of one group, by number, for the tests of a game folder that players share:
// ids no one on the computer has, so nothing of a real user is touched. Each account has a
// group of its own as well, as Debian gives every user one. Only root can become them.
struct Konten {
    uid_t a = 0;
    uid_t b = 0;
    gid_t eigeneA = 0;
    gid_t eigeneB = 0;
    gid_t gruppe = 0;
};

// Whether this process can switch accounts (it runs as root).
bool KontenMoeglich();
// Unused ids, the same in every call.
const Konten& TestKonten();

// Runs `pruefung` in a child process as the account, in its own group and the shared one, with
// the umask given; true when it returned true.
bool AlsKonto(uid_t konto, gid_t eigene, gid_t gruppe, const std::function<bool()>& pruefung,
              mode_t umask = 022);
bool AlsA(const std::function<bool()>& pruefung, mode_t umask = 022);
bool AlsB(const std::function<bool()>& pruefung, mode_t umask = 022);

// Lets every account reach the folder (a temporary folder is root's alone).
void FuerAlleBegehbar(const char* ordner);
