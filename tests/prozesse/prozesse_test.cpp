// Several processes on the same files: a writer killed at any moment leaves its table whole
// and at most a leftover that the game removes and no list shows; two running copies of the
// game that update one table lose no entry; a lock left by a killed copy does not block.

#include "fassungen.h"
#include "konten.h"
#include "spielaufbau.h"

#include "files/dateiliste.h"
#include "files/pfade.h"
#include "files/textdatei.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The helper program as a child process, its input and output on pipes.
class Kind {
public:
    explicit Kind(const std::vector<std::string>& argumente)
    {
        int ein[2], aus[2];
        if (::pipe2(ein, O_CLOEXEC) != 0 || ::pipe2(aus, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, ein[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&aktionen, aus[1], STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(LEXIVOR_PROZESSHELFER)};
        for (const std::string& argument : argumente)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, LEXIVOR_PROZESSHELFER, &aktionen, nullptr, argv.data(), environ) !=
            0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&aktionen);
        ::close(ein[0]);
        ::close(aus[1]);
        eingabe_ = ein[1];
        ausgabe_ = aus[0];
    }

    ~Kind()
    {
        toeten();
        ::close(eingabe_);
        ::close(ausgabe_);
    }

    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;

    bool laeuft() const { return pid_ > 0; }

    // Waits for the line the helper writes once it is ready; false when it ended first.
    bool bereit()
    {
        char c;
        while (::read(ausgabe_, &c, 1) == 1)
            if (c == '\n')
                return true;
        return false;
    }

    void freigeben()
    {
        const char start = 's';
        ASSERT_EQ(::write(eingabe_, &start, 1), 1);
    }

    void toeten()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // The exit code; -1 when the helper did not end on its own within the time (a hang,
    // not a measurement) and was killed.
    int ende(std::chrono::seconds frist)
    {
        const auto bis = std::chrono::steady_clock::now() + frist;
        while (std::chrono::steady_clock::now() < bis) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        toeten();
        return -1;
    }

private:
    pid_t pid_ = -1;
    int eingabe_ = -1;
    int ausgabe_ = -1;
};

QByteArray Kodiert(const QStringList& zeilen)
{
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += zeile.toLatin1() + "\r\n";
    return bytes;
}

constexpr timespec Gestern[2] = {{0, UTIME_OMIT}, {86400, 0}};

// The helper's arguments for a run as one of the test accounts.
std::vector<std::string> Als(uid_t konto, gid_t eigene, std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), {"konto", std::to_string(konto), std::to_string(eigene),
                                         std::to_string(TestKonten().gruppe)});
    return argumente;
}

// Everything in a folder, hidden files included, in the order of their code units.
QStringList AllesIn(const QString& ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    namen.sort();
    return namen;
}

class Prozesse : public Spielaufbau {
protected:
    void SetUp() override
    {
        // a helper that died must not take the test with it when its input is written to
        std::signal(SIGPIPE, SIG_IGN);
        QDir().mkpath(ordner.pfad("high"));
    }

    QString tabelle() const { return Highscoredatei(ordner.pfad(), thema); }

    using Aufruf = std::function<std::vector<std::string>(std::vector<std::string>)>;

    // Two copies enter rising totals into the table at once, odd ones for Anna and even ones
    // for Bernd: nearly every update changes the table, and each copy's read must see the
    // other's last write. `anna` and `bernd` may start a copy as another account.
    void Wettlauf(int anzahl, const Aufruf& anna = Selbst, const Aufruf& bernd = Selbst)
    {
        const std::string pfad = ordner.pfad().toStdString();
        const std::string n = std::to_string(anzahl);
        Kind a(anna({"highscore", pfad, "1", "2", n, "Anna    "}));
        Kind b(bernd({"highscore", pfad, "2", "2", n, "Bernd   "}));
        ASSERT_TRUE(a.bereit());
        ASSERT_TRUE(b.bereit());
        a.freigeben();
        b.freigeben();
        EXPECT_EQ(a.ende(std::chrono::seconds(120)), 0);
        EXPECT_EQ(b.ende(std::chrono::seconds(120)), 0);

        EXPECT_EQ(ordner.lesen("high/" + thema),
                  Kodiert({QStringLiteral("%1*Bernd   ").arg(2 * anzahl),
                           QStringLiteral("%1*Anna    ").arg(2 * anzahl - 1),
                           QStringLiteral("%1*Bernd   ").arg(2 * anzahl - 2)}));
        EXPECT_EQ(AllesIn(ordner.pfad("high")), (QStringList{"Tiere", "default"}));
    }

    static std::vector<std::string> Selbst(std::vector<std::string> argumente) { return argumente; }
};

TEST_F(Prozesse, GetoeteterSchreiberHinterlaesstEineGanzeFassung)
{
    const auto fassungen = Tabellenfassungen();
    std::vector<QByteArray> ganze;
    for (const QStringList& fassung : fassungen)
        ganze.push_back(Kodiert(fassung));
    ASSERT_TRUE(ZeilenSchreiben(tabelle(), fassungen[0]));

    std::mt19937 zufall(20240613);
    std::uniform_int_distribution<int> mikrosekunden(0, 20000);
    const QString high = ordner.pfad("high");
    int wechsel = 0;
    int reste = 0;
    QByteArray vorher = ganze[0];
    constexpr int Durchlaeufe = 250;
    for (int i = 0; i < Durchlaeufe; ++i) {
        // from the version after the one in place, so that a finished write shows
        Kind schreiber({"schreiben", tabelle().toStdString(), std::to_string(i + 1)});
        ASSERT_TRUE(schreiber.laeuft());
        ASSERT_TRUE(schreiber.bereit());
        std::this_thread::sleep_for(std::chrono::microseconds(mikrosekunden(zufall)));
        schreiber.toeten();

        const QByteArray jetzt = ordner.lesen("high/" + thema);
        ASSERT_NE(std::find(ganze.begin(), ganze.end(), jetzt), ganze.end())
            << "Durchlauf " << i << ": " << jetzt.size() << " Bytes";
        wechsel += jetzt != vorher;
        vorher = jetzt;
        EXPECT_EQ(Dateiliste(high), QStringList{thema}) << "Durchlauf " << i;
        reste += AllesIn(high).size() > 1;
        // the game that left them died long ago
        for (const QString& name : AllesIn(high))
            ::utimensat(AT_FDCWD, QFile::encodeName(high + u'/' + name).constData(), Gestern,
                        AT_SYMLINK_NOFOLLOW);
        SchreibresteEntfernen(high);
        ASSERT_EQ(AllesIn(high), QStringList{thema}) << "Durchlauf " << i;
    }
    // The kills fell into the writing, not all before it.
    EXPECT_GT(wechsel, 0);
    std::printf("%d Abbrüche, %d Wechsel der Fassung, %d Schreibreste\n", Durchlaeufe, wechsel,
                reste);
}

TEST_F(Prozesse, ZweiKopienVerlierenKeinenEintrag)
{
    // The table is made from the template by whichever copy comes first.
    ordner.zeilen("high/default", {"0*Niemand ", "0*Niemand ", "0*Niemand "});
    Wettlauf(100);
}

TEST_F(Prozesse, SperreEinerGetoetetenKopieHaeltNichtAuf)
{
    ordner.zeilen("high/" + thema, {"900*Erika   ", "700*Fritz   ", "500*Greta   "});
    {
        Kind kopie({"sperren", ordner.pfad("high").toStdString()});
        ASSERT_TRUE(kopie.bereit());
        kopie.toeten();
    }

    spiel.HighscoreLesen(800);
    EXPECT_TRUE(meldung.gewarnt.isEmpty()) << meldung.gewarnt.join("\n").toStdString();
    EXPECT_EQ(ordner.lesen("high/" + thema),
              Kodiert({"900*Erika   ", "800*Anna    ", "700*Fritz   "}));
}

// A copy that holds the lock past the wait is told of, and the table stays.
TEST_F(Prozesse, SperreEinerLaufendenKopieWirdGemeldet)
{
    ordner.zeilen("high/" + thema, {"900*Erika   ", "700*Fritz   ", "500*Greta   "});
    Kind kopie({"sperren", ordner.pfad("high").toStdString()});
    ASSERT_TRUE(kopie.bereit());
    spiel.HighscoreLesen(800);
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt.first().contains("anderen laufenden Spiel"));
    EXPECT_EQ(ordner.lesen("high/" + thema),
              Kodiert({"900*Erika   ", "700*Fritz   ", "500*Greta   "}));
    kopie.toeten();
}

// The game folder shared by a group, as an administrator sets it up: root's, the group may
// write, new entries keep the group.
class ZweiKonten : public Prozesse {
protected:
    void SetUp() override
    {
        if (!KontenMoeglich())
            GTEST_SKIP() << "Nur root kann zu den Konten der Gruppe wechseln.";
        Prozesse::SetUp();
        ordner.zeilen("high/default", {"0*Niemand ", "0*Niemand ", "0*Niemand "});
        FuerAlleBegehbar(QFile::encodeName(ordner.pfad()).constData());
        for (const char* teil : {"", "/high"}) {
            const QByteArray pfad = QFile::encodeName(ordner.pfad() + teil);
            ASSERT_EQ(::chown(pfad.constData(), 0, k.gruppe), 0);
            ASSERT_EQ(::chmod(pfad.constData(), 02775), 0);
        }
    }

    const Konten& k = TestKonten();
};

TEST_F(ZweiKonten, VerlierenKeinenEintrag)
{
    Wettlauf(
        50, [&](auto argumente) { return Als(k.a, k.eigeneA, std::move(argumente)); },
        [&](auto argumente) { return Als(k.b, k.eigeneB, std::move(argumente)); });
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(tabelle()).constData(), &info), 0);
    EXPECT_EQ(info.st_gid, k.gruppe);
    EXPECT_EQ(info.st_mode & 0060, 0060u);
}

// A lock left by a game of another account that was killed is taken over.
TEST_F(ZweiKonten, SperreEinesGetoetetenSpielsEinesAnderenKontos)
{
    ordner.zeilen("high/" + thema, {"900*Erika   ", "700*Fritz   ", "500*Greta   "});
    ASSERT_EQ(::chown(QFile::encodeName(tabelle()).constData(), 0, k.gruppe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tabelle()).constData(), 0664), 0);
    {
        Kind kopie(Als(k.a, k.eigeneA, {"sperren", ordner.pfad("high").toStdString()}));
        ASSERT_TRUE(kopie.bereit());
        kopie.toeten();
    }

    EXPECT_TRUE(AlsB([&] {
        spiel.HighscoreLesen(800);
        return meldung.gewarnt.isEmpty();
    }));
    EXPECT_EQ(ordner.lesen("high/" + thema),
              Kodiert({"900*Erika   ", "800*Anna    ", "700*Fritz   "}));
}

} // namespace
