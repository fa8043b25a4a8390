#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// What --help prints.
QString Hilfetext();

// Runs the program on its command line (the program's name first) and returns its exit
// status: 0 done, 1 a file has a problem or could not be written, 2 wrong usage.
int Ausfuehren(const QStringList& argumente, QIODevice& aus, QIODevice& fehler);
