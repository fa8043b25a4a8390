#include "qtdienste.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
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

QWidget* SichtbaresFenster()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() &&
            (fenster->windowType() == Qt::Window || fenster->windowType() == Qt::Dialog))
            return fenster;
    return nullptr;
}

std::unique_ptr<QMessageBox> Meldungsbox(const QString& text, QMessageBox::Icon symbol,
                                         QMessageBox::StandardButtons knoepfe,
                                         QMessageBox::StandardButton vorgabe, QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(symbol, QCoreApplication::applicationName(),
                                             Zeilenumbrueche(text), knoepfe, eltern);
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
                                         const QString& vorgabe, QWidget* eltern)
{
    auto box = std::make_unique<QInputDialog>(eltern);
    box->setObjectName(QStringLiteral("Eingabe"));
    box->setWindowTitle(titel);
    box->setLabelText(aufforderung);
    box->setTextValue(vorgabe);
    // the box takes its width from its field; the title bar should show the whole title
    if (auto* feld = box->findChild<QLineEdit*>())
        feld->setMinimumWidth(MindestBreite + 40);
    return box;
}

namespace {

// A box belongs to the window it is about: it stays in front of it, modal to it, and gets no
// taskbar entry of its own. The box is its child while it waits; should the window go in the
// meantime, it takes the box with it, and the QPointer knows.
template <typename Box> int Warten(std::unique_ptr<Box> box)
{
    QPointer<Box> wartend = box.release();
    const int ergebnis = wartend->exec();
    delete wartend;
    return ergebnis;
}

} // namespace

void QtMeldung::zeigen(const QString& text)
{
    Warten(Meldungsbox(text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
                       SichtbaresFenster()));
}

Meldungsdienst::Antwort QtMeldung::fragen(const QString& text)
{
    const int antwort =
        Warten(Meldungsbox(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No, SichtbaresFenster()));
    return antwort == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

void QtMeldung::warnen(const QString& text)
{
    Warten(Meldungsbox(text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
                       SichtbaresFenster()));
}

QString QtEingabe::abfragen(const QString& aufforderung, const QString& titel,
                            const QString& vorgabe)
{
    QPointer<QInputDialog> box =
        Eingabebox(aufforderung, titel, vorgabe, SichtbaresFenster()).release();
    const bool ok = box->exec() == QDialog::Accepted && box;
    const QString text = ok ? box->textValue() : QString();
    delete box;
    return text;
}
