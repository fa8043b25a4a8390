#include "files/systemdienste.h"
#include "oberflaeche.h"
#include "programm.h"
#include "qtdienste.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);

    QtMeldung meldung;
    QtEingabe eingabe;
    Systemuhr uhr;
    Systemzufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, Programmverzeichnis()};
    Programm programm(dienste);
    programm.beimBeenden = [] {
        QApplication::exit(0);
    };
    programm.starten();
    return QApplication::exec();
}
