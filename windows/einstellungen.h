#pragma once

#include <QDialog>

class Programm;
class QCheckBox;
class QPushButton;

// The settings dialog: two check boxes stored in option.dat.
class Einstellungen : public QDialog {
public:
    explicit Einstellungen(Programm& programm);

    QCheckBox* CheckBox_wortzeigen;
    QCheckBox* Checkbox_groß;
    QPushButton* optionenOK;

protected:
    // Closed by the platform without the button: back to the main window, nothing stored.
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void laden();
    void speichern();

    Programm& programm_;
};
