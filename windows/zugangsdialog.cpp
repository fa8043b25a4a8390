/*
 * A dialog whose three controls start from a Barrierefreiheit and are read back into one by
 * einstellungen(). Each choice box keeps the number for an entry as item data beside its German
 * text. So the stored values come back as numbers, whatever the wording of the entries. The two
 * hints are wrapped labels that explain the time limit and the window size.
 */
#include "zugangsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The entries are pairs of display text and stored number.
QComboBox* Auswahl(QWidget* eltern, const QString& name,
                   std::initializer_list<std::pair<const char*, int>> eintraege, int wert)
{
    auto* box = new QComboBox(eltern);
    box->setObjectName(name);
    for (const auto& [text, daten] : eintraege)
        box->addItem(QString::fromUtf8(text), daten);
    // findData gives -1 for a value not in the list, and std::max turns that into the first entry.
    // A stored time limit of 300 shows as 121 seconds, and a size of 125 shows as 100 %.
    box->setCurrentIndex(std::max(0, box->findData(wert)));
    return box;
}

QLabel* Hinweis(QWidget* eltern, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    // A wrapped label could otherwise be laid out very narrow and tall. About 48 average
    // characters keeps each hint readable.
    l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 48);
    return l;
}

} // namespace

Zugangsdialog::Zugangsdialog(const Barrierefreiheit& einstellungen, QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("barrierefreiheit"));
    setWindowTitle(QStringLiteral("Barrierefreiheit"));
    setModal(true);

    // An item data of 0 is the entry without a time limit.
    zeitlimit = Auswahl(this, QStringLiteral("zeitlimit"),
                        {{"121 Sekunden", 121}, {"242 Sekunden", 242}, {"Ohne Zeitlimit", 0}},
                        einstellungen.zeitlimit);
    tastatur = new QCheckBox(QStringLiteral("Buchstaben mit der Tastatur raten"), this);
    tastatur->setObjectName(QStringLiteral("tastatur"));
    tastatur->setChecked(einstellungen.tastatur);
    groesse = Auswahl(this, QStringLiteral("groesse"),
                      {{"100 %", 100}, {"150 %", 150}, {"200 %", 200}}, einstellungen.groesse);

    auto* formular = new QFormLayout;
    // QFormLayout makes the text a label for the box, so the & letter gives Alt+Z as a shortcut to
    // it.
    formular->addRow(QStringLiteral("&Zeit pro Wort:"), zeitlimit);
    formular->addRow(Hinweis(
        this,
        QStringLiteral("Die Punkte zählen die Zeit immer so, als hätte das Wort 121 Sekunden: "
                       "wer gleich schnell rät, bekommt mit mehr Zeit nie mehr Punkte.")));
    formular->addRow(tastatur);
    formular->addRow(QStringLiteral("&Fenstergröße:"), groesse);
    formular->addRow(Hinweis(
        this, QStringLiteral("Die neue Größe gilt für jedes Fenster, das danach geöffnet wird; "
                             "das Hauptfenster ändert seine Größe beim nächsten Start.")));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button texts are set here in German instead of taking Qt's standard texts.
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(knoepfe);
    // The dialog takes exactly its layout's size and cannot be resized, so it follows the hints'
    // minimum width.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    zeitlimit->setFocus();
}

Barrierefreiheit Zugangsdialog::einstellungen() const
{
    Barrierefreiheit b;
    // currentData holds the entry's number, such as 242 or 0, not its display text.
    b.zeitlimit = zeitlimit->currentData().toInt();
    b.tastatur = tastatur->isChecked();
    b.groesse = groesse->currentData().toInt();
    return b;
}
