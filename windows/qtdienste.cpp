#include "qtdienste.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int MindestBreite = 240;

// CR LF, LF CR, CR or LF: each is one line break.
QString Zeilenumbrueche(QString text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n\r|\r|\n"));
    return text.replace(umbruch, QStringLiteral("\n"));
}

} // namespace

// The boxes have no parent: every window of the game is centred on the screen, and so are
// they. Without a parent, no window that closes meanwhile can take a box with it.

std::unique_ptr<QMessageBox> Meldungsbox(const QString& text, QMessageBox::Icon symbol,
                                         QMessageBox::StandardButtons knoepfe,
                                         QMessageBox::StandardButton vorgabe)
{
    auto box = std::make_unique<QMessageBox>(symbol, QStringLiteral("Lexivor"),
                                             Zeilenumbrueche(text), knoepfe);
    box->setObjectName(QStringLiteral("Meldung"));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(vorgabe);
    // wide enough for the title bar to show the program's name
    if (auto* gitter = qobject_cast<QGridLayout*>(box->layout()))
        gitter->addItem(new QSpacerItem(MindestBreite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        gitter->rowCount(), 0, 1, gitter->columnCount());
    return box;
}

std::unique_ptr<QInputDialog> Eingabebox(const QString& aufforderung, const QString& titel,
                                         const QString& vorgabe)
{
    auto box = std::make_unique<QInputDialog>();
    box->setObjectName(QStringLiteral("Eingabe"));
    box->setWindowTitle(titel);
    box->setLabelText(aufforderung);
    box->setTextValue(vorgabe);
    // the box takes its width from its field; the title bar should show the whole title
    if (auto* feld = box->findChild<QLineEdit*>())
        feld->setMinimumWidth(MindestBreite + 40);
    return box;
}

void QtMeldung::zeigen(const QString& text)
{
    Meldungsbox(text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok)->exec();
}

Meldungsdienst::Antwort QtMeldung::fragen(const QString& text)
{
    const auto box = Meldungsbox(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No);
    return box->exec() == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

void QtMeldung::warnen(const QString& text)
{
    Meldungsbox(text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok)->exec();
}

QString QtEingabe::abfragen(const QString& aufforderung, const QString& titel,
                            const QString& vorgabe)
{
    const auto box = Eingabebox(aufforderung, titel, vorgabe);
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}
