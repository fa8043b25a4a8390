// A second process for the tests of prozesse_test, in one of three modes:
//
//   schreiben TABELLE ERSTE       rewrites the table with the versions of fassungen.h in
//                                 turn, from version ERSTE on, until it is killed
//   highscore ORDNER ERSTE SCHRITT ANZAHL NAME
//                                 waits for a byte on its input, then enters the totals
//                                 ERSTE, ERSTE + SCHRITT, ... (ANZAHL of them) into the
//                                 table of the topic "Tiere" as the game does
//   sperren DATEI                 takes the lock DATEI as the game does and keeps it until
//                                 it is killed
//
// Each mode writes one line to its output once it is ready, so the test knows when to go on.
// Started by root as `konto UID GID GRUPPE MODUS ...`, it first becomes that account, in its
// group GID and the shared group GRUPPE.

#include "fassungen.h"

#include "files/schreibrechte.h"
#include "files/textdatei.h"
#include "testspiel.h"

#include <QLockFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

void bereit(const char* text)
{
    std::puts(text);
    std::fflush(stdout);
}

int schreiben(const QString& tabelle, int erste)
{
    const auto fassungen = Tabellenfassungen();
    bereit("schreibe");
    for (std::size_t i = std::size_t(erste);; ++i)
        if (!ZeilenSchreiben(tabelle, fassungen[i % fassungen.size()]))
            return 1;
}

int highscore(const QString& ordner, int erste, int schritt, int anzahl, const QString& name)
{
    Testspiel t(ordner, QStringLiteral("Tiere"), name);

    bereit("bereit");
    char start;
    if (::read(STDIN_FILENO, &start, 1) != 1)
        return 1;
    for (int i = 0; i < anzahl; ++i) {
        t.spiel.HighscoreLesen(float(erste + i * schritt));
        // A player enters one game at a time: between two entries the other copy gets its
        // turn at the lock, as it would between two games, also on a busy machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (const QString& warnung : t.meldung.gewarnt)
        std::fprintf(stderr, "%s\n", qPrintable(warnung));
    return t.meldung.gewarnt.isEmpty() ? 0 : 1;
}

int sperren(const QString& ordner)
{
    const Ordnersperre sperre(ordner, 0);
    if (sperre.ergebnis() != Ordnersperre::Ergebnis::Gesperrt)
        return 1;
    bereit("gesperrt");
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 5 && std::strcmp(argv[1], "konto") == 0) {
        const gid_t gruppen[] = {gid_t(std::atol(argv[4]))};
        if (::setgroups(1, gruppen) != 0 || ::setgid(gid_t(std::atol(argv[3]))) != 0 ||
            ::setuid(uid_t(std::atol(argv[2]))) != 0)
            return 3;
        ::prctl(PR_SET_DUMPABLE, 1);
        argv[4] = argv[0];
        argv += 4;
        argc -= 4;
    }
    const auto modus = [&](const char* name, int argumente) {
        return argc == 2 + argumente && std::strcmp(argv[1], name) == 0;
    };
    if (modus("schreiben", 2))
        return schreiben(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (modus("highscore", 5))
        return highscore(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                         std::atoi(argv[5]), QString::fromLocal8Bit(argv[6]));
    if (modus("sperren", 1))
        return sperren(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "unbekannter Aufruf\n");
    return 2;
}
