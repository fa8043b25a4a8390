#pragma once

#include <QString>

#include <array>

// Three values numbered 1 to 3, the places of a high score table.
template <typename T> class Dreierliste {
public:
    T& operator()(int platz) { return werte_.at(platz - 1); }
    const T& operator()(int platz) const { return werte_.at(platz - 1); }

private:
    std::array<T, 3> werte_{};
};

// Everything one game counts, limits, shows and times. It lives for the whole program run:
// closing the game window keeps it, and the next game's load sets the counters again.
struct Spielstand {
    float Gesamtpunkte = 0;
    QString SuchWort;
    QString Buchstabe;
    QString OriginalWort;
    QString ErsterBuchstabe;
    QString RestzeitText;
    int AnzahlFehlLetters = 0;
    int AnzahlRunden = 0;
    int Fehlversuche = 0;
    int MaxRunden = 0;
    int Fehlletters = 0;
    int MaxFehlversuche = 0;
    float HighscoreEintrag = 0;
    int Wortpunkte = 0;
    int SpielBeendet = 0;
    QString Meldung;
    QString Umbruch;
    QString Anzeige;
    Dreierliste<QString> HsZeile;
    Dreierliste<QString> HsName;
    int Wortnummer = 0;
    Dreierliste<double> HsPunkte;
    // The clock readings in double precision: in single precision a reading late in the day
    // is up to 8 ms off, and the first tick could find less than a second gone.
    double Startzeit = 0;
    double Tickzeit = 0;
    double AnzahlWoerter = 0;
    float WortGeschafft = 0;
    float Zeitlimit = 0;
    float Restzeit = 0;
};

// The two options, program-wide: Grossbuchstaben is read at every load of the game
// window, ZeigeWort at every round-end message.
struct Optionsschalter {
    float Grossbuchstaben = 0;
    int ZeigeWort = 0;
    // Seconds per word a player asked for, 0 for no limit; 121 unless asked.
    int Zeitvorgabe = 121;
};
