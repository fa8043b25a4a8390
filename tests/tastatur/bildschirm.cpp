/*
 * Starts a virtual X server and a window manager as child processes for the lifetime of a
 * Bildschirm, and stops both when it is destroyed. The constructor finds both programs on the PATH
 * and picks a free display. It starts Xvfb there and waits for its socket, then sets DISPLAY
 * before starting icewm. A failing step leaves its reason in fehler and returns early. The
 * destructor stops the processes in reverse order.
 */
#include "bildschirm.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t Starten(const QString& programm, const QStringList& argumente)
{
    QList<QByteArray> teile{programm.toLocal8Bit()};
    for (const QString& a : argumente)
        teile.append(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        // its messages stay out of the test's output
        if (FILE* leer = std::freopen("/dev/null", "w", stderr))
            (void)leer;
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return kind;
}

void Beenden(pid_t kind)
{
    // 0 means never started and -1 a failed fork; kill on these would signal a whole process group
    // or every process, so both are skipped.
    if (kind <= 0)
        return;
    ::kill(kind, SIGTERM);
    ::waitpid(kind, nullptr, 0);
}

bool Laeuft(pid_t kind)
{
    return ::waitpid(kind, nullptr, WNOHANG) == 0;
}

} // namespace

Bildschirm::Bildschirm(const char* groesse)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString wm = QStandardPaths::findExecutable(QStringLiteral("icewm"));
    if (xvfb.isEmpty() || wm.isEmpty()) {
        fehler = QStringLiteral("Xvfb oder icewm fehlt (scripts/einrichten.sh installiert beide)");
        return;
    }
    // Counts up from 70 past any display whose lock file or socket exists, e.g. with :70 and :71
    // taken the screen becomes :72.
    int nummer = 70;
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(nummer)) ||
           QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nummer)))
        ++nummer;
    const QString anzeige = QStringLiteral(":%1").arg(nummer);
    server_ = Starten(xvfb, {anzeige, QStringLiteral("-screen"), QStringLiteral("0"),
                             QString::fromLatin1(groesse) + QStringLiteral("x24"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(nummer);
    // Waits at most 100 × 50 ms = 5 s, and stops early once Xvfb has exited.
    for (int i = 0; i < 100 && !QFile::exists(sockel) && Laeuft(server_); ++i)
        QThread::msleep(50);
    if (!QFile::exists(sockel)) {
        fehler = QStringLiteral("Xvfb startete nicht auf %1").arg(anzeige);
        return;
    }
    // Set before icewm is forked, since the child inherits the environment; the tests' Qt
    // application reads it too.
    qputenv("DISPLAY", anzeige.toLatin1());
    fensterverwaltung_ = Starten(wm, {});
    // the window manager takes the screen before the first window is shown
    QThread::msleep(1500);
    if (!Laeuft(fensterverwaltung_))
        fehler = QStringLiteral("icewm startete nicht");
}

Bildschirm::~Bildschirm()
{
    Beenden(fensterverwaltung_);
    Beenden(server_);
}
