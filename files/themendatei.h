#pragma once

#include <QString>

#include <optional>

// Topic files: line 1 holds the number of words, every further line one word. The game and
// the topic tool judge them by these same rules, so that a file the tool passes plays
// without a message.

// Longer words would not fit the game window.
constexpr int LaengstesWort = 100;
// Words shorter than this show their first letter from the start, and its button goes.
constexpr int HinweisUnter = 8;

// The high score template lies among the tables under this name, so no topic may bear it.
inline const QString Vorlagenname = QStringLiteral("default");

// The file lists of the game pass over names beginning with a dot, as the desktop's do: a
// topic of such a name is never offered.
inline bool VerstecktesThema(const QString& name)
{
    return name.startsWith(u'.');
}

// The number of the word the draw r (0 ≤ r < 1) gives for the count of line 1.
double Wortnummer(double anzahl, double r);
// The greatest number any draw can give: the words up to it must all be playable.
double GroessteWortnummer(double anzahl);

// What keeps the game from playing with a topic of this name, or nothing.
std::optional<QString> Namensfehler(const QString& thema);
// What keeps the game from playing with this count, or nothing.
std::optional<QString> Anzahlfehler(double anzahl);
// What keeps the game from playing the word in line `zeile` of the file, or nothing.
std::optional<QString> Wortfehler(const QString& wort, qint64 zeile);

inline const QString ZuWenigeWoerter =
    QStringLiteral("Die Datei enthält weniger Wörter, als ihre erste Zeile angibt.");
inline const QString LeereDatei = QStringLiteral("Die Datei ist leer.");
