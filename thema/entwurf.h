#pragma once

#include "befund.h"
#include "erstellen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A topic as it is being written in a window: a name and a word list, one word a line, with
// blank lines and "#" comments as `erstellen` takes them. Its findings come from the code of
// `erstellen` (the list) and `pruefen` (the file the list makes), so the window and the tool
// say the same.
struct Themenentwurf {
    Wortliste liste;
    // The lines of the topic file, count first; empty when no file can be made.
    QStringList zeilen;
    // By line of the word list; 0 for the whole topic.
    QList<Befund> befunde;

    bool speicherbar() const;
    // Why it cannot be saved: the first error. Empty when it can.
    QString grund() const;
};

// What keeps a name from being the name of a new topic file in the topic folder: empty, not
// one plain file name, hidden from the topic chooser, too long for its high score table, or
// the name of the table template. Nothing when it can be.
std::optional<QString> Themennamenfehler(const QString& name);

Themenentwurf EntwurfPruefen(const QString& name, const QStringList& zeilen);
