#pragma once

class QCoreApplication;

// The game takes no arguments but --help and --version, which answer on the terminal and
// open no window, so they work without a display too.

// Whether the arguments ask only for a text on the terminal.
bool NurAufDemTerminal(int argc, char* argv[]);
// Prints it and returns the exit status.
int AufDemTerminalAntworten(int argc, char* argv[]);
// After the window system has taken its own arguments: anything left ends the program
// with a German message on the terminal.
void BefehlszeilePruefen(const QCoreApplication& anwendung);
