#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The files of a game folder as the topic chooser and the high score viewer list them:
// regular files and links to them, no hidden files, no leftovers of a write that was broken
// off; ordered by name without regard to case, as the file lists of the desktop have it.
QStringList Dateiliste(const QString& ordner);

// The same list held as the folder gave the names, in one buffer: a folder of thousands of
// topics costs no string of its own per name, and a name becomes one when it is shown.
class Namensliste {
public:
    qsizetype size() const;
    QString at(qsizetype i) const;
    // -1 when the name is not in the list.
    qsizetype indexOf(const QString& name) const;
    QStringList alle() const;

    // The same names in the same order.
    friend bool operator==(const Namensliste& a, const Namensliste& b);

private:
    friend Namensliste Dateinamen(const QString& ordner);

    QByteArray roh_;             // the names, each ended by a zero
    std::vector<quint32> folge_; // where each name starts in roh_, in the list's order
};

Namensliste Dateinamen(const QString& ordner);

// A file whose name is not UTF-8 (from an old archive, say) is listed with U+FFFD where its
// bytes were, and cannot be opened by that name. For such a name: what the player reads and
// how to rename the file. Nothing when a file of the folder bears the name as it stands.
std::optional<QString> Namenslesefehler(const QString& ordner, const QString& name);

// A write replaces a file through a temporary file beside it, named like the file with a dot
// and six letters, and renamed over it at the end. A write killed before the rename leaves
// that file behind; this removes such leftovers of the files in the folder.
void SchreibresteEntfernen(const QString& ordner);
