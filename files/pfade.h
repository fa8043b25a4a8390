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

// The words of each topic as the teacher typed them in the topic editor, in UTF-8 under the
// topic's name: beside the topic folder, so the game never lists or reads them.
QString Wortlistenverzeichnis(const QString& programmverzeichnis);
QString Wortlistendatei(const QString& programmverzeichnis, const QString& thema);

QString Highscoreverzeichnis(const QString& programmverzeichnis);
QString Highscoredatei(const QString& programmverzeichnis, const QString& thema);
QString Vorlagedatei(const QString& programmverzeichnis);
