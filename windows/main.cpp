#include "befehlszeile.h"
#include "files/dateiliste.h"
#include "files/pfade.h"
#include "files/programmverzeichnis.h"
#include "files/systemdienste.h"
#include "oberflaeche.h"
#include "programm.h"
#include "qtdienste.h"
#include "symbol.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (NurAufDemTerminal(argc, argv))
        return AufDemTerminalAntworten(argc, argv);

    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);
    BefehlszeilePruefen(anwendung);

    QtMeldung meldung;
    QtEingabe eingabe;
    Systemuhr uhr;
    Systemzufall zufall;
    const Programmort ort = SystemProgrammort();
    if (!ort.fehler.isEmpty()) {
        meldung.warnen(ort.fehler);
        return 1;
    }
    if (ort.installiert)
        SymbolAusDemThema();
    // What a write killed by a crash or a power cut left behind goes before anyone sees it.
    SchreibresteEntfernen(ort.verzeichnis);
    SchreibresteEntfernen(Highscoreverzeichnis(ort.verzeichnis));

    Dienste dienste{meldung, eingabe, uhr, zufall, ort.verzeichnis};
    Programm programm(dienste);
    programm.beimBeenden = [] {
        QApplication::exit(0);
    };
    programm.starten();
    return QApplication::exec();
}
