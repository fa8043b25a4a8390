/*
 * Starts a program from its command line. If any argument is a help or version query, only a
 * QCoreApplication is built, so no display is needed, and the parser answers it. Otherwise a full
 * QApplication is set up and any leftover argument is refused with status 2 before `fenster` runs.
 * Naming comes before parsing, so help and version show the right name.
 */
#include "befehlszeile.h"

#include "oberflaeche.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

// Matches whole arguments only, at any position: "--help=x" or "-hv" do not count here.
bool NurAufDemTerminal(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* frage : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], frage) == 0)
                return true;
    return false;
}

void Benennen(const Programmangaben& programm)
{
    AnwendungBenennen();
    // With an empty name, whatever AnwendungBenennen set stays.
    if (programm.name.isEmpty())
        return;
    QCoreApplication::setApplicationName(programm.name);
    QGuiApplication::setDesktopFileName(programm.desktopname);
}

// The arguments the window system left over; --help and --version end the program here.
QStringList Uebrige(const QCoreApplication& anwendung, const Programmangaben& programm)
{
    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(programm.beschreibung);
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
    // QCommandLineParser::process prints help or version and exits the process on those options.
    // On an unknown option it prints an error and exits.
    befehlszeile.process(anwendung);
    return befehlszeile.positionalArguments();
}

} // namespace

int Starten(int argc, char* argv[], const Programmangaben& programm,
            const std::function<int()>& fenster)
{
    if (NurAufDemTerminal(argc, argv)) {
        QCoreApplication anwendung(argc, argv);
        DeutschEinrichten(anwendung);
        Benennen(programm);
        Uebrige(anwendung, programm);
        return 0;
    }

    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    Benennen(programm);
    const QStringList uebrig = Uebrige(anwendung, programm);
    // For example, "lexivor foo bar" prints the program's `wer`, "foo bar" and the invoked path,
    // then returns 2 without opening a window.
    if (!uebrig.isEmpty()) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QStringLiteral("%1 nimmt keine Argumente an: %2\nMehr mit: %3 --help")
                           .arg(programm.wer, uebrig.join(u' '),
                                QCoreApplication::arguments().constFirst())));
        return 2;
    }
    return fenster();
}
