#pragma once

#include "files/dienste.h"

#include <QInputDialog>
#include <QMessageBox>

#include <memory>

// The window the player sees: the one a box belongs to.
QWidget* SichtbaresFenster();

// The message box as the programs show it: titled with the program's name ("Lexivor"), plain text,
// line breaks of any kind shown as line breaks.
std::unique_ptr<QMessageBox> Meldungsbox(const QString& text, QMessageBox::Icon symbol,
                                         QMessageBox::StandardButtons knoepfe,
                                         QMessageBox::StandardButton vorgabe,
                                         QWidget* eltern = nullptr);

std::unique_ptr<QInputDialog> Eingabebox(const QString& aufforderung, const QString& titel,
                                         const QString& vorgabe, QWidget* eltern = nullptr);

class QtMeldung : public Meldungsdienst {
public:
    void zeigen(const QString& text) override;
    Antwort fragen(const QString& text) override;
    void warnen(const QString& text) override;
};

class QtEingabe : public Eingabedienst {
public:
    QString abfragen(const QString& aufforderung, const QString& titel,
                     const QString& vorgabe) override;
};
