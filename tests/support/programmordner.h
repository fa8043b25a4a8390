#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "qtausgabe.h"

// A program folder of its own for each test.
class Programmordner {
public:
    Programmordner() = default;
    // Removes what schreibenRoh made first: QTemporaryDir cannot name such files.
    ~Programmordner();
    Programmordner(Programmordner&&) = default;
    Programmordner& operator=(Programmordner&&) = default;

    QString pfad() const { return ordner_.path(); }
    QString pfad(const QString& relativ) const { return ordner_.filePath(relativ); }

    // Copies every file below the folder `quelle` to the same place in this one.
    void kopieren(const QString& quelle) const;
    // Writes the bytes, creating folders on the way.
    void schreiben(const QString& relativ, const QByteArray& bytes) const;
    // The same for a path given by its bytes, for names that are not UTF-8.
    void schreibenRoh(const QByteArray& relativ, const QByteArray& bytes) const;
    // Writes the lines with CR LF, Windows-1252.
    void zeilen(const QString& relativ, const QStringList& zeilen) const;
    // A topic file: the count line, then the words.
    void thema(const QString& name, const QStringList& woerter) const;

    QByteArray lesen(const QString& relativ) const;
    bool gibt(const QString& relativ) const;

private:
    QTemporaryDir ordner_;
    mutable QList<QByteArray> roh_;
};

// While it lives, no file of this process can grow: every write fails, also as root.
class Schreibsperre {
public:
    Schreibsperre();
    ~Schreibsperre();
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

private:
    unsigned long long alt_;
};
