#pragma once

#include <QString>

// One thing the tool has to say about a line of a file, or about the whole file.
struct Befund {
    enum class Art {
        Fehler,  // the game cannot play the file, or the run fails
        Warnung, // a word of a list is left out
        Hinweis, // worth knowing, changes nothing
    };
    enum class Anlass {
        Lesen,         // the file cannot be read (further)
        Leer,          // nothing in the file
        Name,          // the topic name is taken
        Anzahl,        // the count of line 1 is negative
        Wort,          // the game refuses the word
        ZuWenige,      // a word the draw can give is missing
        Zeichen,       // characters without a letter button
        Trenner,       // a blank or hyphen at the start, at the end, or doubled
        OhneZahl,      // line 1 holds no number, or 0
        Bruch,         // the count has a fraction
        NachDerZahl,   // more text after the count
        Ueberzaehlig,  // words after the last one the draw can give
        LeereZeilen,   // empty lines after the last word the draw can give
        Doppelt,       // the same word twice
        Kodierung,     // the file looks like UTF-8
        Versteckt,     // the topic chooser does not show the file
        Ungelesen,     // lines the game never reads could not be read
        Ziel,          // the file to write cannot be written
        Aufzaehlung,   // a list marker before the word, taken off
        Wortgruppe,    // several words on one line: one word with blanks
        WenigeWoerter, // fewer words than a game has rounds
        Fremdname,     // a name Windows cannot give a file
    };

    Art art;
    Anlass anlass;
    qint64 zeile = 0; // 0: the whole file
    QString text;
};

// „text“, as the findings quote a word or a name.
QString InAnfuehrung(const QString& text);

// "Fehler", "Warnung", "Hinweis".
QString Artname(Befund::Art art);

// "datei:zeile: Fehler: text", without the line when none applies.
QString Befundzeile(const QString& datei, const Befund& befund);

// "1 Wort", "2 Wörter".
QString Woerter(qint64 anzahl);
// "mit 1 Wort", "mit 2 Wörtern".
QString MitWoertern(qint64 anzahl);
