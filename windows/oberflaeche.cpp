#include "oberflaeche.h"

#include "gestaltung.h"
#include "symbol.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void AnwendungBenennen()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lexivor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXIVOR_VERSION));
    // Wayland matches the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXIVOR_ID));
}

void DeutschEinrichten(QCoreApplication& anwendung)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&anwendung);
    if (uebersetzung->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);
}

void OberflaecheEinrichten(QApplication& anwendung)
{
    // Free fonts close in width and weight to the game's own, for systems without them.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Open Sans Extrabold"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25));

    DeutschEinrichten(anwendung);
    AnwendungBenennen();
    // Windows without an icon of their own show the program's.
    QApplication::setWindowIcon(Programmsymbol());
    // Windows hand over to each other: between a close and the next show none is visible.
    QApplication::setQuitOnLastWindowClosed(false);
}
