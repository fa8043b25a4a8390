#include "befehlszeile.h"

#include "oberflaeche.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace {

void Einrichten(QCommandLineParser& befehlszeile)
{
    befehlszeile.setApplicationDescription(
        QStringLiteral("Lexivor – ein Wortratespiel: zehn Wörter eines Themas, Buchstabe um "
                       "Buchstabe erraten.\nOhne Optionen startet das Spiel."));
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
}

} // namespace

bool NurAufDemTerminal(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* frage : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], frage) == 0)
                return true;
    return false;
}

int AufDemTerminalAntworten(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    AnwendungBenennen();
    DeutschEinrichten(anwendung);
    QCommandLineParser befehlszeile;
    Einrichten(befehlszeile);
    // shows the help or the version and ends the program
    befehlszeile.process(anwendung);
    return 0;
}

void BefehlszeilePruefen(const QCoreApplication& anwendung)
{
    QCommandLineParser befehlszeile;
    Einrichten(befehlszeile);
    befehlszeile.process(anwendung);
    if (!befehlszeile.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Das Spiel nimmt keine Argumente an: %1\n"
                                               "Mehr mit: %2 --help")
                                    .arg(befehlszeile.positionalArguments().join(u' '),
                                         QCoreApplication::arguments().constFirst())));
        std::exit(2);
    }
}
