#pragma once

#include <QMainWindow>
#include <QStringList>

struct Dienste;
class QListView;
class Themenmodell;

// The topic chooser. It stays loaded, hidden, while a game runs and keeps the chosen file
// selected: the game reads the topic from it at every word. Each time it is shown it lists
// the topic folder afresh, so a topic saved in the editor meanwhile is there; the chosen
// file stays chosen while it exists.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form2(Dienste& dienste);

    QString gewaehlteDatei() const;
    // The topics as listed, top to bottom.
    QStringList themen() const;
    QListView* File1;

signals:
    // A double-click or Enter on a file: hide the chooser, open the game on it.
    void themaGewaehlt(const QString& thema);
    // Closed by the player: the chooser goes, the main window comes back.
    void geschlossen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void themenAuffrischen();

    QString themenordner_;
    Themenmodell* themen_;
};
