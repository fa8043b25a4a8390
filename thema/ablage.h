#pragma once

#include "files/textdatei.h"

#include <QString>
#include <QStringList>

#include <optional>

// A topic of the game folder together with the word list it was made of: the topic file in
// the game's spelling, and beside it the words as the teacher typed them (capitals, umlauts,
// ß), which the game never reads.

// The words of a topic file's lines: those the game can draw by its count line. Nothing when
// the first line holds no whole number, so the lines are no topic file. `uebrig` counts the
// lines after them that hold something.
std::optional<QStringList> WoerterDerThemendatei(const QStringList& zeilen,
                                                 qint64* uebrig = nullptr);

struct GeladenesThema {
    Lesedatei::Zustand zustand = Lesedatei::Zustand::Fehlt;
    // For the word area, one word a line.
    QStringList zeilen;
    // From the teacher's word list; else the words as the topic file stores them.
    bool wieGetippt = false;
    // Lines of the topic file after the words the game draws; they are not taken.
    qint64 uebrig = 0;

    bool gelesen() const { return zustand == Lesedatei::Zustand::Offen; }
};
// The teacher's word list when it still makes the topic file as it is; else the words of the
// topic file, as a topic made elsewhere or changed since has them.
GeladenesThema ThemaLaden(const QString& spielordner, const QString& thema);

enum class Ablage {
    Gespeichert,
    // The topic is saved, its word list is not: it opens in the game's spelling.
    OhneWortliste,
    // Something other than a file is where the topic goes; nothing written.
    KeineDatei,
    // The topic stays as it was.
    Gescheitert,
};
// Writes the topic file and the word list beside it.
Ablage ThemaAblegen(const QString& spielordner, const QString& thema,
                    const QStringList& themenzeilen, const QStringList& getippt);

// Removes the topic and its word list; its high score table stays.
bool ThemaEntfernen(const QString& spielordner, const QString& thema);

// Gives the topic, its word list and its high score table the new name, replacing what
// bears it.
bool ThemaUmbenennen(const QString& spielordner, const QString& von, const QString& nach);

// A word list as a plain text file for others: UTF-8, CR LF.
bool WortlisteSchreiben(const QString& pfad, const QStringList& zeilen);
