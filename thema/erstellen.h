#pragma once

#include "befund.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// A plain word list turned into the words of a topic, in the order of the list.
struct Wortliste {
    QStringList woerter;
    // Each word as it was written, without a list marker.
    QStringList geschrieben;
    // The line of the list each word came from.
    QList<qint64> herkunft;
    // What was left out or could not be read, by line of the list.
    QList<Befund> befunde;
    bool gelesen = true;
    qint64 ausgelassen = 0;
    qint64 doppelt = 0;
};

// The lines of a list file as text: UTF-8 (with or without its byte order mark) or, when the
// bytes are not UTF-8, Windows-1252. What could not be read, and a list that mixes both, are
// said in `befunde`.
struct Listentext {
    QStringList zeilen;
    QList<Befund> befunde;
    bool gelesen = true;
};
Listentext ListentextLesen(const QString& pfad);

// The words of the list's lines, by the rules of ListeLesen below; a line's number is its
// place in `zeilen`, from 1.
Wortliste WoerterUebernehmen(const QStringList& zeilen, bool streng);

// Why no topic can be made of the list: no word left, or (`streng`) words left out. The
// finding speaks of the whole list.
std::optional<Befund> Uebernahmefehler(const Wortliste& liste, bool streng);

// Reads a list in UTF-8 (with or without its byte order mark) or Windows-1252, one word a
// line, and writes each word in the game's spelling. Blank lines and lines starting with "#"
// are skipped; blanks around a word go, blanks inside it shrink to one. A word the game could
// not play, or not let the player guess, is left out with a warning (`streng`: an error),
// a repeated one with a note.
Wortliste ListeLesen(const QString& pfad, bool streng);

// The lines of the topic file of these words: the count, then the words. Where the largest
// draw reaches one word beyond the count (a count of a power of two), the last word follows
// once more, so that no draw finds the file short.
QStringList Themenzeilen(const QStringList& woerter);

// The same lines as the game reads them: Windows-1252 with CR LF.
QByteArray Themeninhalt(const QStringList& woerter);

// Makes the topic file `ziel` from the list, or writes it to `aus` when `ziel` is empty.
// Messages go to `meldungen`. 0 when the file was written, else 1; nothing is written then.
int Erstellen(const QString& liste, const QString& ziel, bool streng, QIODevice& aus,
              QTextStream& meldungen);
