/*
 * Finds user and group ids that no one on the computer uses, and runs checks in forked children as
 * those accounts. TestKonten looks the ids up once and keeps them; AlsA and AlsB pass them to
 * AlsKonto, which reads the child's exit status as the answer.
 */
#include "konten.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool uidFrei(uid_t id)
{
    return ::getpwuid(id) == nullptr;
}

bool gidFrei(gid_t id)
{
    return ::getgrgid(id) == nullptr;
}

Konten Suchen()
{
    Konten k;
    // Each id must be free both as a uid and as a gid, so one number can serve as an account and
    // as that account's own group. For example, if 61000 is already a group, the search moves on
    // to 61001. The next search starts after the id just taken.
    unsigned id = 61000;
    const auto naechsteUid = [&] {
        while (!uidFrei(id) || !gidFrei(id))
            ++id;
        return id++;
    };
    k.a = k.eigeneA = naechsteUid();
    k.b = k.eigeneB = naechsteUid();
    k.gruppe = naechsteUid();
    return k;
}

} // namespace

bool KontenMoeglich()
{
    return ::geteuid() == 0;
}

const Konten& TestKonten()
{
    static const Konten konten = Suchen();
    return konten;
}

bool AlsKonto(uid_t konto, gid_t eigene, gid_t gruppe, const std::function<bool()>& pruefung,
              mode_t umask)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        const gid_t gruppen[] = {gruppe};
        // Groups and gid are set before the uid, because once setuid drops root the other two
        // calls would fail; any failure exits with 2, which the parent reads as false.
        if (::setgroups(1, gruppen) != 0 || ::setgid(eigene) != 0 || ::setuid(konto) != 0)
            ::_exit(2);
        // As a process the account started itself: the change of user made this one
        // undumpable, which would hide its own /proc/self from it.
        ::prctl(PR_SET_DUMPABLE, 1);
        ::umask(umask);
        ::_exit(pruefung() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    // A child that a signal killed, or that exited with a status other than 0, counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool AlsA(const std::function<bool()>& pruefung, mode_t umask)
{
    const Konten& k = TestKonten();
    return AlsKonto(k.a, k.eigeneA, k.gruppe, pruefung, umask);
}

bool AlsB(const std::function<bool()>& pruefung, mode_t umask)
{
    const Konten& k = TestKonten();
    return AlsKonto(k.b, k.eigeneB, k.gruppe, pruefung, umask);
}

void FuerAlleBegehbar(const char* ordner)
{
    ::chmod(ordner, 0755);
}
