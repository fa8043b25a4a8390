/*
 * Parses the lexivor-thema command line and hands pruefen or erstellen to Pruefen or Erstellen,
 * returning their status. Help and version are answered before any command and return 0. Every
 * usage error goes through falschAufgerufen, which writes the reason and a pointer to --help on
 * the error device and returns 2.
 */
#include "befehle.h"

#include "erstellen.h"
#include "pruefen.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

// The status the help text gives for wrong usage.
constexpr int FalscherAufruf = 2;

// flush puts the text on the device at once, not only when the stream in Ausfuehren is destroyed.
int falschAufgerufen(QTextStream& fehler, const QString& grund)
{
    fehler << "lexivor-thema: " << grund << '\n' << "Hilfe gibt \"lexivor-thema --help\".\n";
    fehler.flush();
    return FalscherAufruf;
}

} // namespace

QString Hilfetext()
{
    return QStringLiteral(
        "Aufruf: lexivor-thema pruefen DATEI...\n"
        "        lexivor-thema erstellen [--streng] LISTE [ZIEL]\n"
        "\n"
        "Prüft und erstellt Themen-Dateien für Lexivor.\n"
        "\n"
        "Befehle:\n"
        "  pruefen DATEI...        Liest Themen-Dateien so, wie das Spiel sie liest, und nennt\n"
        "                          jedes Problem mit seiner Zeile: Fehler, wegen derer das\n"
        "                          Spiel die Datei ablehnt, und Hinweise.\n"
        "  erstellen LISTE [ZIEL]  Macht aus einer Wortliste (UTF-8 oder Windows-1252, ein\n"
        "                          Wort je Zeile, \"#\" leitet eine Bemerkung ein) die\n"
        "                          Themen-Datei ZIEL, ohne ZIEL auf die Standardausgabe.\n"
        "                          Der Name von ZIEL ist der Name des Themas.\n"
        "\n"
        "Optionen:\n"
        "  --streng                Bei erstellen: Ein Wort, das nicht übernommen werden kann,\n"
        "                          bricht ab, statt ausgelassen zu werden.\n"
        "  -h, --help              Zeigt diese Hilfe.\n"
        "  -v, --version           Zeigt die Version.\n"
        "\n"
        "Rückgabewert: 0 in Ordnung, 1 Fehler in einer Datei, 2 falscher Aufruf.\n");
}

int Ausfuehren(const QStringList& argumente, QIODevice& ausgabe, QIODevice& fehlerausgabe)
{
    QTextStream aus(&ausgabe);
    QTextStream fehler(&fehlerausgabe);

    QCommandLineParser parser;
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version."));
    const QCommandLineOption streng(QStringLiteral("streng"),
                                    QStringLiteral("Bricht bei einem Wort ab, das nicht "
                                                   "übernommen werden kann."));
    parser.addOptions({hilfe, version, streng});
    parser.addPositionalArgument(QStringLiteral("befehl"),
                                 QStringLiteral("pruefen oder erstellen"));
    // parse skips the first argument as the program name. An unknown option gets a German message
    // naming the first one; any other parse error keeps Qt's errorText.
    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        return falschAufgerufen(
            fehler, unbekannt.isEmpty()
                        ? parser.errorText()
                        : QStringLiteral("Unbekannte Option \"%1\".").arg(unbekannt.front()));
    }
    // Help is checked before version and before the command, so "lexivor-thema pruefen --help"
    // prints help and returns 0 without checking any file.
    if (parser.isSet(hilfe)) {
        aus << Hilfetext();
        return 0;
    }
    if (parser.isSet(version)) {
        aus << "lexivor-thema " << LEXIVOR_VERSION << '\n';
        return 0;
    }

    QStringList werte = parser.positionalArguments();
    if (werte.isEmpty())
        return falschAufgerufen(fehler, QStringLiteral("Es fehlt der Befehl: pruefen oder "
                                                       "erstellen."));
    // The first positional argument is the command; the rest are its values.
    const QString befehl = werte.takeFirst();
    // Both pruefen and the umlaut spelling prüfen are accepted.
    if (befehl == u"pruefen" || befehl == u"prüfen") {
        if (parser.isSet(streng))
            return falschAufgerufen(fehler, QStringLiteral("--streng gilt nur für erstellen."));
        if (werte.isEmpty())
            return falschAufgerufen(fehler, QStringLiteral("pruefen braucht mindestens eine "
                                                           "Datei."));
        return Pruefen(werte, aus);
    }
    if (befehl == u"erstellen") {
        // Takes one or two values, and werte.value(1) is an empty QString when no ZIEL is given.
        // Erstellen gets the raw output device, not the stream aus.
        if (werte.isEmpty() || werte.size() > 2)
            return falschAufgerufen(fehler, QStringLiteral("erstellen braucht eine Liste und "
                                                           "höchstens ein Ziel."));
        return Erstellen(werte[0], werte.value(1), parser.isSet(streng), ausgabe, fehler);
    }
    return falschAufgerufen(fehler, QStringLiteral("Unbekannter Befehl \"%1\"; es gibt "
                                                   "pruefen und erstellen.")
                                        .arg(befehl));
}
