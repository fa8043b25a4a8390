// lexivor-themen: the topic editor, on the game folder the game itself would use.

#include "befehlszeile.h"
#include "oberflaeche.h"
#include "qtdienste.h"
#include "themeneditor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const Programmangaben editor{
        QStringLiteral("Lexivor-Themen"), QStringLiteral(LEXIVOR_ID ".Themen"),
        QStringLiteral("Lexivor-Themen – Themen für das Wortratespiel Lexivor anlegen, "
                       "bearbeiten und löschen.\nOhne Optionen öffnet sich das Fenster."),
        QStringLiteral("Lexivor-Themen")};
    // The lambda yields the exit code: 1 when no game folder could be set up, otherwise what the
    // event loop returns.
    return Starten(argc, argv, editor, [] {
        // Closing the editor window ends QApplication::exec below.
        QApplication::setQuitOnLastWindowClosed(true);
        QtMeldung meldung;
        const QString spielordner = SpielordnerEinrichten(meldung);
        if (spielordner.isEmpty())
            return 1;
        QtEditordialoge dialoge;
        // fenster is destroyed before dialoge and meldung, so the references it holds stay valid
        // while it exists.
        Themeneditor fenster(spielordner, meldung, dialoge);
        fenster.show();
        return QApplication::exec();
    });
}
