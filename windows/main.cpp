/*
 * Starts the game: Starten gets the program's description and a function that builds the services,
 * sets up the game folder, opens the main window and runs Qt's event loop.
 */
#include "befehlszeile.h"
#include "files/dateiliste.h"
#include "files/pfade.h"
#include "files/systemdienste.h"
#include "oberflaeche.h"
#include "programm.h"
#include "qtdienste.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const Programmangaben spiel{
        {},
        {},
        QStringLiteral("Lexivor – ein Wortratespiel: zehn Wörter eines Themas, Buchstabe um "
                       "Buchstabe erraten.\nOhne Optionen startet das Spiel."),
        QStringLiteral("Das Spiel")};
    return Starten(argc, argv, spiel, [] {
        QtMeldung meldung;
        QtEingabe eingabe;
        Systemuhr uhr;
        Systemzufall zufall;
        Dienste dienste{meldung, eingabe, uhr, zufall, {}};
        const QString spielordner = SpielordnerEinrichten(meldung, &dienste.probleme);
        // Without a usable game folder the program ends with 1 before any window is made.
        if (spielordner.isEmpty())
            return 1;
        dienste.programmverzeichnis = spielordner;
        // What a write killed by a crash or a power cut left behind goes before anyone sees it.
        SchreibresteEntfernen(spielordner);
        SchreibresteEntfernen(Highscoreverzeichnis(spielordner));

        Programm programm(dienste);
        // Ending the game leaves the event loop, so exec returns 0.
        programm.beimBeenden = [] {
            QApplication::exit(0);
        };
        programm.starten();
        return QApplication::exec();
    });
}
