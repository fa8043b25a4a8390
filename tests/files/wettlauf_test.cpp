// A member of the group who wants to harm another: while B's game works in the shared folder,
// A swaps its folders for links into B's private folder as fast as the kernel lets her. B's
// private folder must stay as it was, and nothing of it may reach the shared folder.

#include "files/dateiliste.h"
#include "files/pfade.h"
#include "files/schreibrechte.h"
#include "files/textdatei.h"
#include "konten.h"
#include "testspiel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Name(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

// Every entry below the folder with its bytes and times: what must not change.
std::string Abbild(const QString& ordner)
{
    QStringList abbild;
    QDirIterator eintraege(ordner,
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
    while (eintraege.hasNext()) {
        const QString pfad = eintraege.next();
        struct stat info {};
        ::lstat(Name(pfad).constData(), &info);
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        abbild.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(pfad)
                          .arg(info.st_mode, 0, 8)
                          .arg(info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec)
                          .arg(QString::fromLatin1(datei.readAll().toHex())));
    }
    abbild.sort();
    return abbild.join(u'\n').toStdString();
}

// Whether any file below the folder holds the bytes.
bool Enthaelt(const QString& ordner, const QByteArray& bytes)
{
    QDirIterator dateien(ordner, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        QFile datei(dateien.next());
        if (datei.open(QIODevice::ReadOnly) && datei.readAll().contains(bytes))
            return true;
    }
    return false;
}

constexpr const char Geheim[] = "GEHEIM-nur-fuer-Bernd";

class Wettlauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!KontenMoeglich())
            GTEST_SKIP() << "Nur root kann zu den Konten der Gruppe wechseln.";
        // In memory where there is such a folder: thousands of writes, each made durable,
        // would otherwise take minutes on a disk.
        if (QDir("/dev/shm").exists())
            basis_.emplace(QStringLiteral("/dev/shm/lexivor-wettlauf-XXXXXX"));
        else
            basis_.emplace();
        ASSERT_TRUE(basis_->isValid());
        ::chmod(Name(basis_->path()).constData(), 0755);
        // The shared folder as the package leaves it.
        for (const char* ordner : {"spiel", "spiel/high", "spiel/Dat"})
            Anlegen(ordner, 0, k.gruppe, 02775);
        Anlegen("b", k.b, k.eigeneB, 0700);
        Datei("spiel/high/default", {"0*Niemand ", "0*Niemand ", "0*Niemand "}, 0, k.gruppe, 0664);
        Datei("spiel/Dat/Tiere", {"1", "hund"}, 0, k.gruppe, 0664);
        // B's private files, named as the game names its own: a table, a topic, the template,
        // and an old file that looks like a leftover of a write.
        for (const char* name : {"Tiere", "Biene", "default", "geheim", "Tiere.AbCdEf"})
            Datei(QStringLiteral("b/") + name, {Geheim, "2", "3"}, k.b, k.eigeneB, 0600);
        const timespec alt[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, Name(pfad("b/Tiere.AbCdEf")).constData(), alt, 0);
        vorher_ = Abbild(pfad("b"));
    }

    void TearDown() override
    {
        if (tauscher_ > 0) {
            ::kill(tauscher_, SIGKILL);
            ::waitpid(tauscher_, nullptr, 0);
        }
    }

    QString pfad(const QString& relativ) const { return basis_->filePath(relativ); }

    void Anlegen(const char* name, uid_t besitzer, gid_t gruppe, mode_t modus)
    {
        const QByteArray ordner = Name(pfad(name));
        ASSERT_EQ(::mkdir(ordner.constData(), 0700), 0);
        ASSERT_EQ(::chown(ordner.constData(), besitzer, gruppe), 0);
        ASSERT_EQ(::chmod(ordner.constData(), modus), 0);
    }

    void Datei(const QString& name, const QStringList& zeilen, uid_t besitzer, gid_t gruppe,
               mode_t modus)
    {
        ASSERT_TRUE(ZeilenSchreiben(pfad(name), zeilen));
        ASSERT_EQ(::chown(Name(pfad(name)).constData(), besitzer, gruppe), 0);
        ASSERT_EQ(::chmod(Name(pfad(name)).constData(), modus), 0);
    }

    // A swaps the folder with a link into B's private folder and back, without a pause,
    // until the test ends: each swap is one atomic exchange of the two names.
    void Tauschen(const QStringList& ordner)
    {
        for (const QString& name : ordner)
            ASSERT_TRUE(AlsA([&] { return QFile::link(pfad("b"), pfad("spiel/" + name + ".b")); }));
        tauscher_ = ::fork();
        if (tauscher_ == 0) {
            const gid_t gruppen[] = {k.gruppe};
            if (::setgroups(1, gruppen) != 0 || ::setgid(k.eigeneA) != 0 || ::setuid(k.a) != 0)
                ::_exit(2);
            const int spiel = ::open(Name(pfad("spiel")).constData(), O_PATH | O_DIRECTORY);
            std::vector<QByteArray> namen;
            for (const QString& name : ordner)
                namen.push_back(Name(name));
            for (;;)
                for (const QByteArray& name : namen) {
                    const QByteArray link = name + ".b";
                    ::syscall(SYS_renameat2, spiel, name.constData(), spiel, link.constData(),
                              RENAME_EXCHANGE);
                }
        }
        ASSERT_GT(tauscher_, 0);
    }

    void Pruefen()
    {
        ::kill(tauscher_, SIGKILL);
        ::waitpid(tauscher_, nullptr, 0);
        tauscher_ = 0;
        EXPECT_EQ(Abbild(pfad("b")), vorher_);
        EXPECT_FALSE(Enthaelt(pfad("spiel"), Geheim))
            << "ein Byte aus Bernds privatem Ordner im geteilten Ordner";
    }

    const Konten& k = TestKonten();
    std::optional<QTemporaryDir> basis_;
    std::string vorher_;
    pid_t tauscher_ = 0;
};

constexpr int Runden = 2000;

// B's game through the writer, the reader and the remover themselves, each 2,000 times.
TEST_F(Wettlauf, NichtsLandetImPrivatenOrdner)
{
    Tauschen({"high", "Dat"});
    EXPECT_TRUE(AlsB([&] {
        for (int i = 0; i < Runden; ++i) {
            // A table made from the template, as the first entry of a topic does.
            const Zeilen vorlage = ZeilenLesen(pfad("spiel/high/default"), 3);
            if (vorlage.gelesen())
                ZeilenSchreiben(pfad("spiel/high/Tiere"), vorlage.zeilen);
            // A table read, ranked and written back: what the read finds lands in the
            // shared folder.
            const Zeilen tabelle = ZeilenLesen(pfad("spiel/high/Tiere"), 3);
            ZeilenSchreiben(pfad("spiel/letzte"), tabelle.zeilen);
            ZeilenSchreiben(pfad("spiel/high/Tiere"), {"700*Bernd   "});
            // A topic saved and deleted.
            ZeilenSchreiben(pfad("spiel/Dat/Biene"), {"1", "biene"});
            Entfernen(pfad("spiel/Dat/Biene"));
            // The start's removal of leftovers, and the lists of the chooser and the viewer.
            SchreibresteEntfernen(pfad("spiel/high"));
            SchreibresteEntfernen(pfad("spiel/Dat"));
            for (const QString& name : Dateiliste(pfad("spiel/Dat")))
                ZeilenSchreiben(pfad("spiel/gezeigt"),
                                ZeilenLesen(pfad("spiel/Dat/" + name), 3).zeilen);
            OrdnerAnlegen(pfad("spiel/high"));
        }
        return true;
    }));
    Pruefen();
}

// The same against the topic tool, a process of its own, as a teacher would run it.
TEST_F(Wettlauf, ThemenwerkzeugSchreibtNieImPrivatenOrdner)
{
    Datei("liste", {"Biene", "Hummel"}, 0, 0, 0644);
    // A copy B may run wherever the build lies.
    const QString programm = pfad("lexivor-thema");
    ASSERT_TRUE(QFile::copy(LEXIVOR_THEMA_PROGRAMM, programm));
    ASSERT_EQ(::chmod(Name(programm).constData(), 0755), 0);
    Tauschen({"Dat"});
    EXPECT_TRUE(AlsB([&] {
        int geschrieben = 0;
        for (int i = 0; i < Runden / 10; ++i) {
            QProcess thema;
            thema.start(programm, {"erstellen", pfad("liste"), pfad("spiel/Dat/Biene")});
            if (thema.waitForFinished(10000) && thema.exitStatus() == QProcess::NormalExit &&
                thema.exitCode() == 0)
                ++geschrieben;
        }
        // Whenever the real folder was in place, the tool wrote the topic.
        return geschrieben > 0;
    }));
    Pruefen();
}

} // namespace
