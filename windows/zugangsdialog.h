#pragma once

#include "files/barrierefreiheit.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// "Barrierefreiheit …": more time, letters from the keyboard, larger windows, for the
// players who ask for them. Modal over the main window; OK stores the choice for the account.
class Zugangsdialog : public QDialog {
    Q_OBJECT
public:
    Zugangsdialog(const Barrierefreiheit& einstellungen, QWidget* eltern);

    Barrierefreiheit einstellungen() const;

    QComboBox* zeitlimit;
    QCheckBox* tastatur;
    QComboBox* groesse;
};
