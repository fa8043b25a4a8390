#include "form1.h"

#include "files/dienste.h"
#include "files/formate.h"
#include "files/spielername.h"
#include "gestaltung.h"
#include "symbol.h"

#include <QCloseEvent>
#include <QMenuBar>

Form1::Form1(Dienste& dienste)
    : dienste_(dienste)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lexivor by Dornquist Software"));
    setWindowIcon(Programmsymbol());
    setWindowFlags(MitSchliessfeld);
    // A size chosen later reaches the main window at the next start: it keeps the font it was
    // laid out with.
    FensterMassstab(this, 8010, 3150);
    setFont(Standardschrift());

    QMenu* spiel = menuBar()->addMenu(QStringLiteral("Spiel"));
    spiel->setObjectName(QStringLiteral("Spiel"));
    const auto eintrag = [&](const char* name, auto aktion) {
        QAction* a = spiel->addAction(QString::fromLatin1(name), this, aktion);
        a->setObjectName(QString::fromLatin1(name));
    };
    const auto trennlinie = [&](const char* name) {
        spiel->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    eintrag("Neu", [this] { neu(); });
    trennlinie("Trennlinie");
    eintrag("Optionen", [this] { emit optionenGewaehlt(); });
    // The one entry with an access key: B is taken by no other.
    eintrag("Barrierefreiheit", [this] { emit barrierefreiheitGewaehlt(); });
    spiel->findChild<QAction*>(QStringLiteral("Barrierefreiheit"))
        ->setText(QStringLiteral("&Barrierefreiheit …"));
    eintrag("Highscores", [this] { emit highscoresGewaehlt(); });
    trennlinie("Trennlinie1");
    eintrag("Ende", [this] { emit endeGewaehlt(); });

    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(Pixel(8010), Pixel(3150));
    setCentralWidget(flaeche);
    auto* titel =
        new Textlabel(flaeche, QStringLiteral("lbl_dornquist"),
                      QStringLiteral("Lexivor by Dornquist Software"), Twips(480, 600, 6990, 570));
    titel->setFont(ComicSans(20.25, true));
    titel->setzeText(titel->text());
    new Festlabel(flaeche, QStringLiteral("lbl_version"),
                  QStringLiteral("Version V%1b").arg(QStringLiteral(LEXIVOR_VERSION)),
                  Twips(6240, 1200, 1335, 270));
    setFixedSize(flaeche->width(), flaeche->height() + menuBar()->sizeHint().height());
}

void Form1::neu()
{
    NameEingeben();
    if (NameAbbruch == 1)
        return;
    emit themenwahlGewuenscht();
}

void Form1::NameEingeben()
{
    // Without wort.dat the dialog offers an empty name; the name entered creates the file.
    SpielerName = SpielernamenLesen(dienste_.programmverzeichnis).value_or(QString());
    // What the player is offered, types or pastes is cleaned before anything else sees it:
    // a line break or a character the file cannot hold would break the high score table.
    SpielerName = LetzteAchtZeichen(NameBereinigen(SpielerName));
    NamenEingabe = NameBereinigen(
        dienste_.eingabe.abfragen(QStringLiteral("Geben sie bitte ihren Namen ein ! (8 Zeichen)"),
                                  QStringLiteral("Spielername eingeben"), SpielerName));
    if (NamenEingabe.isEmpty()) {
        NameAbbruch = 1;
        return;
    }
    NameAbbruch = 0;
    if (NamenEingabe == SpielerName)
        return;
    SpielerName = (NamenEingabe + QString(9, u' ')).left(Namenslaenge);
    SpielernamenSchreiben(dienste_.programmverzeichnis, SpielerName, dienste_.meldung);
}

void Form1::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    emit endeGewaehlt();
}
