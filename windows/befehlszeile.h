#pragma once

#include <QString>

#include <functional>

class QApplication;

// What the terminal learns of one of the two programs. Both take no arguments but --help
// and --version, which answer on the terminal and open no window, so they work without a
// display too.
struct Programmangaben {
    // The name for the desktop and the terminal; empty for the game's own.
    QString name;
    // The desktop entry's name, which Wayland matches the windows to; with `name`.
    QString desktopname;
    QString beschreibung;
    // How a message on the terminal names the program: "Das Spiel".
    QString wer;
};

// The start both programs share: answers --help and --version, sets up the windows' look,
// refuses any other argument with a German message on the terminal, then runs `fenster`
// and returns its exit status.
int Starten(int argc, char* argv[], const Programmangaben& programm,
            const std::function<int()>& fenster);
