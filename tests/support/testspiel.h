#pragma once

#include "engine/spiel.h"
#include "protokollfenster.h"
#include "skriptdienste.h"

// A game on a recorder window with scripted services: the buttons of the game pressed
// without widgets, by a helper program or a fuzz target.
struct Testspiel : Skriptdienste {
    Testspiel(const QString& programmverzeichnis, const QString& thema, const QString& name)
        : Skriptdienste(programmverzeichnis)
        , spielerName(name)
        , spiel(stand, optionen, fenster, dienste, spielerName, [thema] { return thema; })
    {
        fenster.titel = thema;
    }

    Protokollfenster fenster;
    Spielstand stand;
    Optionsschalter optionen;
    const QString spielerName;
    Spiel spiel;
};
