#include "form2.h"

#include "files/dateiliste.h"
#include "files/dienste.h"
#include "files/pfade.h"
#include "gestaltung.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>

#include <utility>

Form2::Form2(Dienste& dienste)
    : themenordner_(Themenverzeichnis(dienste.programmverzeichnis))
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lexivor"));
    setWindowFlags(MitSchliessfeld | Qt::WindowMinimizeButtonHint);
    FensterMassstab(this, 7485, 5235);
    setFont(ComicSans(9.75, true));

    QMenu* spiel = menuBar()->addMenu(QStringLiteral("Spiel"));
    spiel->setObjectName(QStringLiteral("Spiel"));
    // Ends the choice the way the close box does.
    QAction* ende = spiel->addAction(QStringLiteral("Ende       "), this, [this] { close(); });
    ende->setObjectName(QStringLiteral("Ende"));
    ende->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(Pixel(7485), Pixel(5235));
    setCentralWidget(flaeche);
    auto* titel =
        new Textlabel(flaeche, QStringLiteral("lbl_dornquist"),
                      QStringLiteral("Lexivor by Dornquist Software"), Twips(247, 120, 6990, 570));
    titel->setFont(ComicSans(20.25, true));
    titel->setzeText(titel->text());
    auto* thema =
        new Textlabel(flaeche, QStringLiteral("lbl_thema"),
                      QStringLiteral("Bitte Themen-Datei auswählen:"), Twips(2257, 840, 3000, 285));

    File1 = new QListWidget(flaeche);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips(2287, 1320, 2895, 3225));
    File1->setToolTip(QStringLiteral("Doppel-Klick auf gewünschtes Thema"));
    // A screen reader announces the list by the label above it.
    thema->setBuddy(File1);
    File1->setAccessibleName(thema->text());
    // Every entry is one line of the same font: the list need not measure each one.
    File1->setUniformItemSizes(true);
    // Qt activates an entry by a double-click and by Enter; the game's style keeps a single
    // click from doing so on any desktop.
    File1->setAccessibleDescription(
        QStringLiteral("Eingabetaste oder Doppel-Klick wählt das Thema"));
    connect(File1, &QListWidget::activated, this,
            [this](const QModelIndex& index) { emit themaGewaehlt(index.data().toString()); });
    setFixedSize(flaeche->width(), flaeche->height() + menuBar()->sizeHint().height());
}

QString Form2::gewaehlteDatei() const
{
    const QListWidgetItem* eintrag = File1->currentItem();
    return eintrag ? eintrag->text() : QString();
}

void Form2::showEvent(QShowEvent* ereignis)
{
    themenAuffrischen();
    QMainWindow::showEvent(ereignis);
}

void Form2::themenAuffrischen()
{
    QStringList namen = Dateiliste(themenordner_);
    if (namen == gelistet_)
        return;
    const QString gewaehlt = gewaehlteDatei();
    File1->clear();
    File1->addItems(namen);
    gelistet_ = std::move(namen);
    if (gewaehlt.isEmpty())
        return;
    const auto treffer = File1->findItems(gewaehlt, Qt::MatchExactly);
    if (!treffer.isEmpty())
        File1->setCurrentItem(treffer.front());
}

void Form2::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    emit geschlossen();
}
