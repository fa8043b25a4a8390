// The game window on a topic of one word, for a screen reader's client to watch. It says
// "bereit" once the window is shown and then takes one command a line on its input:
//   start        presses Start
//   treffer      presses the button of a letter in the word ("o")
//   fehler       presses the button of a letter not in it ("x")
//   tick S       one tick of the countdown, S seconds after Start
//   ende         ends the program
// Each command is answered with "ok" once it has run.

#include "frm_game.h"
#include "oberflaeche.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    OberflaecheEinrichten(anwendung);

    Programmordner ordner;
    ordner.zeilen("option.dat", {"00000"});
    ordner.thema("Tiere", {"kokosnuss"});
    Skriptdienste dienste(ordner.pfad());
    Spielstand stand;
    Optionsschalter optionen;
    const QString name = QStringLiteral("Anna    ");
    FrmGame fenster(stand, optionen, dienste.dienste, name, [] { return QStringLiteral("Tiere"); });
    fenster.laden();
    fenster.show();
    fenster.setWindowTitle(QStringLiteral("Tiere"));

    const auto knopf = [&](const QString& name) {
        return fenster.findChild<QPushButton*>(name);
    };
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, [&] {
        char zeile[256];
        const ssize_t n = ::read(STDIN_FILENO, zeile, sizeof(zeile) - 1);
        if (n <= 0) {
            QApplication::exit(0);
            return;
        }
        const QStringList befehle =
            QString::fromLatin1(zeile, int(n)).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& befehl : befehle) {
            const QStringList teile = befehl.split(u' ');
            if (teile[0] == "start") {
                knopf("cmd_Start")->click();
            } else if (teile[0] == "treffer") {
                knopf("cmd_a(14)")->click();
            } else if (teile[0] == "fehler") {
                knopf("cmd_a(23)")->click();
            } else if (teile[0] == "tick" && teile.size() == 2) {
                dienste.uhr.jetzt = stand.Startzeit + teile[1].toDouble();
                QMetaObject::invokeMethod(fenster.findChild<QTimer*>("Timer1"), "timeout");
            } else if (teile[0] == "ende") {
                QApplication::exit(0);
            }
            std::printf("ok\n");
            std::fflush(stdout);
        }
    });
    QTimer::singleShot(500, [] {
        std::printf("bereit\n");
        std::fflush(stdout);
    });
    stand.SpielBeendet = 1;
    return QApplication::exec();
}
