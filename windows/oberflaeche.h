#pragma once

class QApplication;

// Sets up what all windows share: German texts in Qt's own dialogs and menus, the fonts
// of the game with free look-alikes where they are missing, and the default font.
void OberflaecheEinrichten(QApplication& anwendung);
