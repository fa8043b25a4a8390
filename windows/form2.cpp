#include "form2.h"

#include "files/dateiliste.h"
#include "files/dienste.h"
#include "files/pfade.h"
#include "gestaltung.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QListView>
#include <QMenuBar>

#include <utility>

// The list shows the folder's listing as it is: a folder of thousands of topics costs no item
// of its own per name, and only the lines in view are read out of it.
class Themenmodell : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Namensliste& namen() const { return namen_; }

    void setzen(Namensliste namen)
    {
        beginResetModel();
        namen_ = std::move(namen);
        endResetModel();
    }

    int rowCount(const QModelIndex& eltern) const override
    {
        return eltern.isValid() ? 0 : int(namen_.size());
    }

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || !index.isValid() || index.row() >= namen_.size())
            return {};
        return namen_.at(index.row());
    }

private:
    Namensliste namen_;
};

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

    File1 = new QListView(flaeche);
    File1->setObjectName(QStringLiteral("File1"));
    themen_ = new Themenmodell(File1);
    File1->setModel(themen_);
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
    connect(File1, &QListView::activated, this,
            [this](const QModelIndex& index) { emit themaGewaehlt(index.data().toString()); });
    setFixedSize(flaeche->width(), flaeche->height() + menuBar()->sizeHint().height());
}

QString Form2::gewaehlteDatei() const
{
    return File1->currentIndex().data().toString();
}

QStringList Form2::themen() const
{
    return themen_->namen().alle();
}

void Form2::showEvent(QShowEvent* ereignis)
{
    themenAuffrischen();
    QMainWindow::showEvent(ereignis);
}

void Form2::themenAuffrischen()
{
    Namensliste namen = Dateinamen(themenordner_);
    if (namen == themen_->namen())
        return;
    const QString gewaehlt = gewaehlteDatei();
    themen_->setzen(std::move(namen));
    if (const qsizetype zeile = gewaehlt.isEmpty() ? -1 : themen_->namen().indexOf(gewaehlt);
        zeile >= 0)
        File1->setCurrentIndex(themen_->index(int(zeile)));
}

void Form2::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    emit geschlossen();
}
