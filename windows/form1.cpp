#include "form1.h"

#include "files/formate.h"
#include "files/spielername.h"
#include "gestaltung.h"
#include "programm.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

Form1::Form1(Programm& programm)
    : programm_(programm)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lexivor by Dornquist Software"));
    Q_INIT_RESOURCE(symbol); // the picture is compiled into this library
    setWindowIcon(QIcon(QStringLiteral(":/lexivor.png")));
    setWindowFlags(MitSchliessfeld);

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
    eintrag("Optionen", [this] { programm_.einstellungenOeffnen(); });
    eintrag("Highscores", [this] { programm_.highscoresOeffnen(); });
    trennlinie("Trennlinie1");
    eintrag("Ende", [this] { programm_.beenden(); });

    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(Pixel(8010), Pixel(3150));
    setCentralWidget(flaeche);
    auto* titel =
        new Textlabel(flaeche, QStringLiteral("lbl_dornquist"),
                      QStringLiteral("Lexivor by Dornquist Software"), Twips(480, 600, 6990, 570));
    titel->setFont(ComicSans(20.25, true));
    titel->setzeText(titel->text());
    new Festlabel(flaeche, QStringLiteral("lbl_version"), QStringLiteral("Version V1.0b"),
                  Twips(6240, 1200, 1335, 270));
    setFixedSize(flaeche->width(), flaeche->height() + menuBar()->sizeHint().height());
}

void Form1::neu()
{
    NameEingeben();
    if (NameAbbruch == 1)
        return;
    programm_.themenwahlZeigen();
}

void Form1::NameEingeben()
{
    Dienste& d = programm_.dienste;
    // Without wort.dat the dialog offers an empty name; the name entered creates the file.
    SpielerName = SpielernamenLesen(d.programmverzeichnis).value_or(QString());
    SpielerName = LetzteAchtZeichen(SpielerName);
    NamenEingabe =
        d.eingabe.abfragen(QStringLiteral("Geben sie bitte ihren Namen ein ! (8 Zeichen)"),
                           QStringLiteral("Spielername eingeben"), SpielerName);
    if (NamenEingabe.isEmpty()) {
        NameAbbruch = 1;
        return;
    }
    NameAbbruch = 0;
    if (NamenEingabe == SpielerName)
        return;
    SpielerName = (NamenEingabe + QString(9, u' ')).left(Namenslaenge);
    SpielernamenSchreiben(d.programmverzeichnis, SpielerName, d.meldung);
}

void Form1::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    programm_.beenden();
}
