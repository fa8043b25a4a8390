#pragma once

#include <QPlainTextEdit>

// The word area: plain text with the number of each line in a margin, so that "Zeile 7" of a
// finding is found at a glance.
class Wortfeld : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Wortfeld(QWidget* eltern = nullptr);

    // Replaces the whole text as one step the word area's own undo takes back.
    void ersetzen(const QString& text);

    int randbreite() const;
    void randZeichnen(QPaintEvent* ereignis);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QWidget* rand_;
};
