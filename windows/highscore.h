#pragma once

#include "engine/spielstand.h"

#include <QWidget>

class Festlabel;
class Programm;
class QListWidget;
class QPushButton;
class Textlabel;

// The high score viewer: any table of the folder "high", the template included.
class Highscore : public QWidget {
public:
    explicit Highscore(Programm& programm);

    // Shows the three places of a table, best first.
    void dateiZeigen(const QString& name);

    QListWidget* File1;
    QPushButton* lbl_zurück;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Programm& programm_;
    Textlabel* lbl_Files;
    Festlabel* lbl_temp1;
    Festlabel* lbl_tempscore;
    Festlabel* lbl_tempname;
    Dreierliste<QString> ListeZeile;
    Dreierliste<double> ListePunkte;
    Dreierliste<QString> ListeName;
};
