#pragma once

class QApplication;
class QCoreApplication;

// The program's name, version and application id, as the desktop and the terminal see them.
void AnwendungBenennen();
// German texts in Qt's own dialogs, menus and command-line messages.
void DeutschEinrichten(QCoreApplication& anwendung);

// Sets up what all windows share: the name and German texts above, the fonts of the game
// with free look-alikes where they are missing, and the default font.
void OberflaecheEinrichten(QApplication& anwendung);
