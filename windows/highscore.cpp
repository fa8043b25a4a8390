/*
 * Builds the high score window: a list of the files in the high score folder, with two fixed
 * labels beside it for the chosen table's points and names. Picking a file by click or by a change
 * of selection runs dateiZeigen. It reads up to three lines of that file, splits each into points
 * and the last eight characters, keeps them in the three Dreierliste fields, and fills the labels
 * and their accessible descriptions. Closing the window either way emits geschlossen, and the
 * window deletes itself when closed.
 */
#include "highscore.h"

#include "files/dateiliste.h"
#include "files/dienste.h"
#include "files/formate.h"
#include "files/pfade.h"
#include "files/textdatei.h"
#include "gestaltung.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

Highscore::Highscore(Dienste& dienste)
    : dienste_(dienste)
{
    setObjectName(QStringLiteral("highscore"));
    // Closing deletes the window, so each opening after a close needs a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Highscores"));
    setWindowFlags(MitSchliessfeld);
    // This must run before any Pixel, Twips or font call below, because they all read the scale it
    // sets for this window.
    FensterMassstab(this, 8055, 7320);
    setFixedSize(Pixel(8055), Pixel(7320));
    setFont(ComicSans(9.75));

    lbl_Files =
        new Textlabel(this, QStringLiteral("lbl_Files"),
                      QStringLiteral("Bitte Highscorefile wählen !"), Twips(240, 240, 3030, 345));
    lbl_Files->setFont(ComicSans(12));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips(360, 600, 2775, 5490));
    File1->setAccessibleName(QStringLiteral("Themen"));
    auto* score = new Festlabel(this, QStringLiteral("lbl_temp2"), QStringLiteral("Score:"),
                                Twips(5070, 1680, 945, 375));
    score->setFont(ComicSans(11.25, true));
    auto* name = new Festlabel(this, QStringLiteral("lbl_temp3"), QStringLiteral("Name:"),
                               Twips(6150, 1680, 945, 375));
    name->setFont(ComicSans(11.25, true));
    lbl_temp1 = new Festlabel(this, QStringLiteral("lbl_temp1"), QStringLiteral("Thema"),
                              Twips(3270, 2070, 1575, 495));
    lbl_temp1->setFont(ComicSans(14.25, true));
    lbl_tempscore =
        new Festlabel(this, QStringLiteral("lbl_tempscore"), {}, Twips(5055, 2160, 945, 1260));
    lbl_tempname =
        new Festlabel(this, QStringLiteral("lbl_tempname"), {}, Twips(6150, 2160, 1305, 1260));
    lbl_zurück = new QPushButton(QStringLiteral("&Fertig"), this);
    lbl_zurück->setObjectName(QStringLiteral("lbl_zurück"));
    lbl_zurück->setGeometry(Twips(5160, 4200, 1080, 375));
    lbl_zurück->setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25));
    // Tab moves from Fertig to the list.
    setTabOrder(lbl_zurück, File1);

    connect(lbl_zurück, &QPushButton::clicked, this, &QWidget::close);
    // A click, or an entry chosen by the arrow keys, shows a table; the focus alone, which
    // makes an entry current without choosing it, does not.
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { dateiZeigen(eintrag->text()); });
    // A click that changes the selection reaches dateiZeigen through both connections; showing the
    // table twice gives the same result.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> gewaehlt = File1->selectedItems();
        if (!gewaehlt.isEmpty())
            dateiZeigen(gewaehlt.first()->text());
    });

    File1->setUniformItemSizes(true);
    File1->addItems(Dateiliste(Highscoreverzeichnis(dienste_.programmverzeichnis)));
    lbl_Files->setzeText(QStringLiteral("Bitte Highscorefile auswählen"));
    // The focus starts on Fertig rather than on the list, so no table shows until the player picks
    // one.
    lbl_zurück->setFocus();
}

void Highscore::dateiZeigen(const QString& name)
{
    const QString pfad = Highscoredatei(dienste_.programmverzeichnis, name);
    // A file that is missing or short shows the lines it has, the rest stays empty.
    const QStringList zeilen = ZeilenLesen(pfad, 3).zeilen;
    QStringList punkte;
    QStringList namen;
    QStringList zeilenVorgelesen;
    // There are always three rows whatever the file's length; a row past the end is read from an
    // empty line.
    for (int i = 1; i <= 3; ++i) {
        ListeZeile(i) = i <= zeilen.size() ? zeilen.at(i - 1) : QString();
        // halfway values go to the even neighbour: nearbyint rounds so by default
        ListePunkte(i) = std::nearbyint(ZahlAmZeilenanfang(ListeZeile(i)));
        ListeName(i) = LetzteAchtZeichen(ListeZeile(i));
        // Points are written only for rows the file has, so a two-line file shows two scores and
        // an empty third.
        punkte.append(i <= zeilen.size() ? Zahltext(ListePunkte(i)) : QString());
        namen.append(ListeName(i));
        // Gives, for example, "Platz 1: 120 Punkte, Spieler", with the padding of the
        // eight-character name trimmed away.
        zeilenVorgelesen.append(QStringLiteral("Platz %1: %2 Punkte, %3")
                                    .arg(i)
                                    .arg(punkte.last(), ListeName(i).trimmed()));
    }
    // Read as rows, place, points and name, where the eye reads two columns.
    const QString tabelle = zeilenVorgelesen.join(QStringLiteral(". "));
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_temp1, lbl_tempscore, lbl_tempname})
        w->setAccessibleDescription(tabelle);
    // The list carries the table too, prefixed with the file name, so a screen reader hears it
    // without leaving the list.
    File1->setAccessibleDescription(name + QStringLiteral(": ") + tabelle);
    // CR LF puts one place on each line, so each score lines up with its name in the neighbouring
    // label.
    lbl_tempscore->setText(punkte.join("\r\n"));
    lbl_tempname->setText(namen.join("\r\n"));
    lbl_temp1->setText(name);
}

// Every close is accepted, whether it comes from the button or the close box.
void Highscore::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    emit geschlossen();
}
