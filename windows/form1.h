#pragma once

#include <QMainWindow>

struct Dienste;

// The main window: the program starts here and every other window returns here.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Dienste& dienste);

    // Asks for the player's name, offering the last one from wort.dat.
    void NameEingeben();

    QString SpielerName;
    QString NamenEingabe;
    int NameAbbruch = 0;

signals:
    // "Neu" with a name: the topic chooser is wanted.
    void themenwahlGewuenscht();
    void optionenGewaehlt();
    // "Barrierefreiheit …": the dialog opens over the main window, which stays.
    void barrierefreiheitGewaehlt();
    void highscoresGewaehlt();
    // "Ende", or the window closed: the program ends.
    void endeGewaehlt();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void neu();

    Dienste& dienste_;
};
