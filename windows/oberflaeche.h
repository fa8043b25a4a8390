#pragma once

#include <QString>

class Dateiprobleme;
class Meldungsdienst;
class QApplication;
class QCoreApplication;

// The program's name, version and application id, as the desktop and the terminal see them.
void AnwendungBenennen();
// German texts in Qt's own dialogs, menus and command-line messages.
void DeutschEinrichten(QCoreApplication& anwendung);

// Sets up what all windows share: the name and German texts above, the fonts of the game
// with free look-alikes where they are missing, and the default font.
void OberflaecheEinrichten(QApplication& anwendung);

// The game folder this program works on, by the rule both programs share; installed, the
// windows take the icon theme's icon. Empty after a message when there is none. Warns when
// others may change the program's folder, and tells once what is wrong with the game folder
// (through `probleme` when given, so the game does not tell it again).
QString SpielordnerEinrichten(Meldungsdienst& meldung, Dateiprobleme* probleme = nullptr);
