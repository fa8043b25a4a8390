/*
 * A fixed-size dialog that loads two check boxes from the option line and writes them back on OK.
 * verlassen is emitted at most once per dialog: by speichern before writing, or by closeEvent when
 * closed without OK. The verlassen_ flag stops speichern's own close() from emitting it a second
 * time. WA_DeleteOnClose frees the dialog once closed.
 */
#include "einstellungen.h"

#include "files/optionen.h"
#include "gestaltung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>

Einstellungen::Einstellungen(Dienste& dienste)
    : dienste_(dienste)
{
    setObjectName(QStringLiteral("einstellungen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Einstellungen"));
    // Only a title hint is asked for, so the title bar offers no close or minimize box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FensterMassstab(this, 4680, 3195);
    FensterSchrift(this);
    setFixedSize(Pixel(4680), Pixel(3195));

    CheckBox_wortzeigen = new QCheckBox(QStringLiteral("Nicht geratene Wörter zeigen"), this);
    CheckBox_wortzeigen->setObjectName(QStringLiteral("CheckBox_wortzeigen"));
    CheckBox_wortzeigen->setGeometry(Twips(120, 120, 4455, 375));
    Checkbox_groß = new QCheckBox(QStringLiteral("Suchbegriff in Großbuchstaben"), this);
    Checkbox_groß->setObjectName(QStringLiteral("Checkbox_groß"));
    Checkbox_groß->setGeometry(Twips(120, 600, 4455, 375));
    optionenOK = new QPushButton(QStringLiteral("&ok"), this);
    optionenOK->setObjectName(QStringLiteral("optionenOK"));
    optionenOK->setGeometry(Twips(1853, 2640, 975, 375));
    optionenOK->setAutoDefault(false);
    connect(optionenOK, &QPushButton::clicked, this, [this] { speichern(); });

    // Tab goes from the first box to OK, then to the second box.
    setTabOrder(CheckBox_wortzeigen, optionenOK);
    setTabOrder(optionenOK, Checkbox_groß);
    CheckBox_wortzeigen->setFocus();

    laden();
}

void Einstellungen::laden()
{
    const QString zeile = OptionszeileLesen(dienste_);
    const QString ersterWert = zeile.left(1);
    CheckBox_wortzeigen->setChecked(ersterWert == "1");
    // The second box is checked only for a value of exactly 1.
    const int zweiterWert = ZweiterWert(zeile);
    Checkbox_groß->setChecked(zweiterWert == 1);
}

void Einstellungen::speichern()
{
    // Set before closing, so the closeEvent triggered by close() below does not emit verlassen
    // again.
    verlassen_ = true;
    emit verlassen();
    const int ersterWert = CheckBox_wortzeigen->isChecked() ? 1 : 0;
    const int zweiterWert = Checkbox_groß->isChecked() ? 1 : 0;
    // Both boxes checked gives "11000"; only the second gives "01000".
    const QString zeile = QString::number(ersterWert) + QString::number(zweiterWert) + "000";
    OptionszeileSchreiben(dienste_, zeile);
    close();
}

void Einstellungen::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    if (!verlassen_)
        emit verlassen();
    verlassen_ = true;
}

// QDialog's own reject only hides the dialog, with no closeEvent. Routing Escape through close()
// emits verlassen, stores nothing and lets WA_DeleteOnClose free the dialog.
void Einstellungen::reject()
{
    close();
}
