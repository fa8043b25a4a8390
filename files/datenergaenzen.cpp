// Fills the program folder of a build with the shipped data it lacks.

#include "programmverzeichnis.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 3) {
        std::fputs("Aufruf: datenergaenzen QUELLE ZIEL\n", stderr);
        return 2;
    }
    const QString fehler = DatenErgaenzen(argumente.at(1), argumente.at(2));
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
