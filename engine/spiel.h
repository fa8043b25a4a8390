#pragma once

#include "files/dienste.h"
#include "spielfenster.h"
#include "spielstand.h"

#include <functional>

// The seconds a word has unless the player asks for more. The points count the time as if every
// word had them, so that more time never earns more points for the same pace.
constexpr float Wortzeit = 121;

// The masked word as the window shows it: every blank doubled.
QString Anzeigeform(const QString& SuchWort);

// The rules of one game, played on the game window. The procedures are grouped by step of
// the game, one file a step, as the comments below say.
class Spiel {
public:
    Spiel(Spielstand& spielstand, Optionsschalter& optionen, Spielfenster& fenster,
          Dienste& dienste, const QString& spielerName, std::function<QString()> gewaehltesThema);

    // laden.cpp: the window's creation, its load, its close request
    void erstellen();
    void laden();
    // true when the window may close.
    bool schliessenAnfrage();
    void rücksetzen();
    void allesaus();

    // neueswort.cpp: the Start button
    void startKlick();
    // Empty when a word was drawn, else what is wrong with the topic file.
    QString neueswort(int AnzahlRunden);
    void ersetzen(const QString& T, int A);

    // auswerten.cpp: the letter buttons
    void buchstabenKlick(int index);
    void Auswerten(QString& Buchstabe, QString& OriginalWort, QString& SuchWort,
                   int& AnzahlFehlLetters, int& AnzahlRunden, int& Fehlletters);
    static void gross(QString& Ausgabe);

    // textbox.cpp: the end of a word
    void textbox(QString boxtext);
    void punkte(int AnzahlFehlLetters);

    // zeitende.cpp: the countdown
    void tick();
    void Zeitende();

    // endauswertung.cpp: the end of the game
    void auswertungKlick();
    void highscoreKlick();

    // highscorelesen.cpp
    void HighscoreLesen(float Gesamtpunkte);

private:
    float sekundenUebrig(double jetzt) const;
    void zeigeFalscheBuchstaben(int anzahl);
    void zeigeFehlversuche();
    void spielende();
    bool tabelleAusVorlageAnlegen(const QString& tabelle);

    Spielstand& s;
    Optionsschalter& optionen;
    Spielfenster& f;
    Dienste& dienste;
    const QString& SpielerName;
    std::function<QString()> gewaehltesThema;
    // Whether the running word has had its first tick; a word guessed before it is
    // scored with the time left at the guess.
    bool getickt = false;
};
