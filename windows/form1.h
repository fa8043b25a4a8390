#pragma once

#include <QMainWindow>

class Programm;

// The main window: the program starts here and every other window returns here.
class Form1 : public QMainWindow {
public:
    explicit Form1(Programm& programm);

    // Asks for the player's name, offering the last one from wort.dat.
    void NameEingeben();

    QString SpielerName;
    QString NamenEingabe;
    int NameAbbruch = 0;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void neu();

    Programm& programm_;
};
