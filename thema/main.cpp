#include "befehle.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexivor-thema"));

    // Unbuffered, so that what goes to the terminal on the two streams keeps its order.
    QFile aus;
    QFile fehler;
    aus.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    fehler.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return Ausfuehren(QCoreApplication::arguments(), aus, fehler);
}
