#pragma once

#include <QMainWindow>

struct Dienste;
class QListWidget;

// The topic chooser. It stays loaded, hidden, while a game runs and keeps the chosen file
// selected: the game reads the topic from it at every word.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form2(Dienste& dienste);

    QString gewaehlteDatei() const;
    QListWidget* File1;

signals:
    // A double-click or Enter on a file: hide the chooser, open the game on it.
    void themaGewaehlt(const QString& thema);
    // Closed by the player: the chooser goes, the main window comes back.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};
