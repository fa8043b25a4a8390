#pragma once

#include "engine/spielstand.h"

#include <QWidget>

struct Dienste;
class Festlabel;
class QListWidget;
class QPushButton;
class Textlabel;

// The high score viewer: any table of the folder "high", the template included.
class Highscore : public QWidget {
    Q_OBJECT
public:
    explicit Highscore(Dienste& dienste);

    // Shows the three places of a table, best first.
    void dateiZeigen(const QString& name);

    QListWidget* File1;
    QPushButton* lbl_zurück;

signals:
    // Left by "&Fertig" or the close box.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Dienste& dienste_;
    Textlabel* lbl_Files;
    Festlabel* lbl_temp1;
    Festlabel* lbl_tempscore;
    Festlabel* lbl_tempname;
    Dreierliste<QString> ListeZeile;
    Dreierliste<double> ListePunkte;
    Dreierliste<QString> ListeName;
};
