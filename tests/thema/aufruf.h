/*
 * Runs the program's code in-process through Ausfuehren, with both output streams caught in memory
 * buffers, and returns the status and bytes as a Lauf. Probe builds paths to the sample files.
 */
#pragma once

#include "thema/befehle.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

// One run of the program's code with its output caught.
struct Lauf {
    // Stays -1 unless a run sets it.
    int status = -1;
    QByteArray aus;
    QByteArray fehler;

    QStringList ausZeilen() const { return zeilen(aus); }
    QStringList fehlerZeilen() const { return zeilen(fehler); }

private:
    static QStringList zeilen(const QByteArray& text)
    {
        QStringList liste = QString::fromUtf8(text).split(u'\n');
        // A trailing newline would split into a final empty item, which is dropped: "a\nb\n" gives
        // two lines, and empty text gives none.
        if (!liste.isEmpty() && liste.back().isEmpty())
            liste.removeLast();
        return liste;
    }
};

inline Lauf Aufruf(const QStringList& argumente)
{
    QBuffer aus;
    QBuffer fehler;
    aus.open(QIODevice::WriteOnly);
    fehler.open(QIODevice::WriteOnly);
    Lauf lauf;
    // The program name goes in front of the arguments as argv[0].
    lauf.status = Ausfuehren(QStringList{QStringLiteral("lexivor-thema")} + argumente, aus, fehler);
    lauf.aus = aus.data();
    lauf.fehler = fehler.data();
    return lauf;
}

// A file kept beside the tests.
inline QString Probe(const QString& name)
{
    return QStringLiteral(LEXIVOR_PROBEN "/") + name;
}
