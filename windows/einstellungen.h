#pragma once

#include <QDialog>

struct Dienste;
class QCheckBox;
class QPushButton;

// The settings dialog: two check boxes stored in option.dat.
class Einstellungen : public QDialog {
    Q_OBJECT
public:
    explicit Einstellungen(Dienste& dienste);

    QCheckBox* CheckBox_wortzeigen;
    QCheckBox* Checkbox_groß;
    QPushButton* optionenOK;

signals:
    // The dialog is left: by its button, before the options are written, or closed by the
    // platform without storing anything.
    void verlassen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void laden();
    void speichern();

    Dienste& dienste_;
    bool verlassen_ = false;
};
