// lexivor-themen: the topic editor, on the game folder the game itself would use.

#include "befehlszeile.h"
#include "oberflaeche.h"
#include "qtdienste.h"
#include "themeneditor.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

void Benennen()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lexivor-Themen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXIVOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXIVOR_ID ".Themen"));
}

void Einrichten(QCommandLineParser& befehlszeile)
{
    befehlszeile.setApplicationDescription(
        QStringLiteral("Lexivor-Themen – Themen für das Wortratespiel Lexivor anlegen, "
                       "bearbeiten und löschen.\nOhne Optionen öffnet sich das Fenster."));
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
}

} // namespace

int main(int argc, char* argv[])
{
    if (NurAufDemTerminal(argc, argv)) {
        QCoreApplication anwendung(argc, argv);
        Benennen();
        DeutschEinrichten(anwendung);
        QCommandLineParser befehlszeile;
        Einrichten(befehlszeile);
        befehlszeile.process(anwendung);
        return 0;
    }

    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    Benennen();
    QApplication::setQuitOnLastWindowClosed(true);
    QCommandLineParser befehlszeile;
    Einrichten(befehlszeile);
    befehlszeile.process(anwendung);
    if (!befehlszeile.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Lexivor-Themen nimmt keine Argumente an: %1\n"
                                               "Mehr mit: %2 --help")
                                    .arg(befehlszeile.positionalArguments().join(u' '),
                                         QCoreApplication::arguments().constFirst())));
        return 2;
    }

    QtMeldung meldung;
    const QString spielordner = SpielordnerEinrichten(meldung);
    if (spielordner.isEmpty())
        return 1;
    QtListenwahl wahl;
    Themeneditor editor(spielordner, meldung, wahl);
    editor.show();
    return QApplication::exec();
}
