#pragma once

#include <QMainWindow>

class Programm;
class QListWidget;

// The topic chooser. It stays loaded, hidden, while a game runs and keeps the chosen file
// selected: the game reads the topic from it at every word.
class Form2 : public QMainWindow {
public:
    explicit Form2(Programm& programm);

    QString gewaehlteDatei() const;
    QListWidget* File1;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Programm& programm_;
};
