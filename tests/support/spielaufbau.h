#pragma once

#include "engine/spiel.h"
#include "programmordner.h"
#include "protokollfenster.h"
#include "skriptdienste.h"

#include <gtest/gtest.h>

// A game on a recorder window, with a program folder of its own, scripted boxes, a clock
// set by hand and a fixed draw.
class Spielaufbau : public ::testing::Test {
protected:
    Spielaufbau() { fenster.titel = thema; }

    // Opens the window for a game: creation and load, as the topic chooser does it.
    void oeffnen()
    {
        spiel.erstellen();
        spiel.laden();
    }

    // Opens the window on a topic of this one word and presses Start.
    void spieleWort(const QString& wort)
    {
        ordner.thema(thema, {wort});
        oeffnen();
        spiel.startKlick();
    }

    // Presses Start with the word at `nummer` (1-based) of a topic of `anzahl` words.
    void starteWort(int nummer, int anzahl)
    {
        zufall.r = (nummer - 0.5) / anzahl;
        spiel.startKlick();
    }

    // Presses the buttons of these letters, in order.
    void druecke(QStringView buchstaben)
    {
        for (const QChar c : buchstaben)
            spiel.buchstabenKlick(c.unicode() - u'a');
    }

    void tickNach(float sekunden)
    {
        uhr.jetzt = stand.Startzeit + sekunden;
        spiel.tick();
    }

    Programmordner ordner;
    Protokollfenster fenster;
    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, ordner.pfad()};
    Spielstand stand;
    Optionsschalter optionen;
    QString spielerName = QStringLiteral("Anna    ");
    QString thema = QStringLiteral("Tiere");
    Spiel spiel{stand, optionen, fenster, dienste, spielerName, [this] {
                    return thema;
                }};
};
