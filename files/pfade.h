#pragma once

#include <QString>

// Every file of the game lives in the program directory, the folder that holds the
// executable.

QString Optionsdatei(const QString& programmverzeichnis);
QString Wortdatei(const QString& programmverzeichnis);

// The topic folder "Dat" in any case, "dat" or "DAT"; empty when there is none.
QString VorhandenerThemenordner(const QString& verzeichnis);
// The topic directory "Dat", also when a copy names it "dat" or "DAT".
QString Themenverzeichnis(const QString& programmverzeichnis);
QString Themendatei(const QString& programmverzeichnis, const QString& thema);

QString Highscoreverzeichnis(const QString& programmverzeichnis);
QString Highscoredatei(const QString& programmverzeichnis, const QString& thema);
QString Vorlagedatei(const QString& programmverzeichnis);
