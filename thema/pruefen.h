#pragma once

#include "befund.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

struct Pruefbericht {
    QList<Befund> befunde;
    // The number of words the draw can give, when the file can be played.
    qint64 woerter = 0;

    bool spielbar() const;
    qsizetype anzahl(Befund::Art art) const;
};

// The note on a topic file the chooser will not show, or nothing.
std::optional<Befund> Versteckhinweis(const QString& name);

// Reads a topic file as the game does at each word, and tells what keeps any draw from
// playing it (errors), and what a player making the list should know (notes). The topic
// name is the file name.
Pruefbericht ThemaPruefen(const QString& pfad);
// The same for the lines of a topic file not yet written, named `name`.
Pruefbericht ZeilenPruefen(const QString& name, const QStringList& zeilen);

// Checks the files one after the other and writes what it found, and a line on each file.
// 0 when all of them can be played, else 1.
int Pruefen(const QStringList& dateien, QTextStream& aus);
