#pragma once

#include <QString>

// What a player opts into so that the game suits them: more time, letters from the keyboard,
// larger windows. Kept per account in the configuration folder the desktop names, never in
// the game folder: in a shared folder each player keeps their own.
struct Barrierefreiheit {
    // Seconds per word: 121 by default, 242, or 0 for no limit.
    int zeitlimit = 121;
    bool tastatur = false;
    // Percent of the size the windows are laid out in: 100, 150 or 200.
    int groesse = 100;

    friend bool operator==(const Barrierefreiheit&, const Barrierefreiheit&) = default;
};

// $XDG_CONFIG_HOME/lexivor/barrierefreiheit.conf, ~/.config when the variable is unset.
QString BarrierefreiheitDatei();

// Values the game does not offer read as the defaults; a missing file is the defaults.
Barrierefreiheit BarrierefreiheitLesen();
// False when the file could not be written.
bool BarrierefreiheitSchreiben(const Barrierefreiheit& einstellungen);
