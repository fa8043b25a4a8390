// The built program itself: exit status, its two output streams, the command line.

#include "aufruf.h"

#include "programmordner.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the built executable as its own process, where Aufruf calls the code in-process. A run that
// takes over 30 s or ends abnormally returns the default Lauf, whose status -1 fails every status
// check below.
Lauf Programm(const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(QStringLiteral(LEXIVOR_THEMA_PROGRAMM), argumente);
    Lauf lauf;
    if (!prozess.waitForFinished(30000) || prozess.exitStatus() != QProcess::NormalExit)
        return lauf;
    lauf.status = prozess.exitCode();
    lauf.aus = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

TEST(Programm, Hilfe)
{
    // Both spellings of the help option print exactly Hilfetext on standard output and nothing on
    // standard error.
    for (const char* option : {"--help", "-h"}) {
        const Lauf lauf = Programm({option});
        EXPECT_EQ(lauf.status, 0) << option;
        EXPECT_EQ(QString::fromUtf8(lauf.aus), Hilfetext()) << option;
        EXPECT_EQ(lauf.fehler, "") << option;
    }
    EXPECT_TRUE(Hilfetext().startsWith("Aufruf: lexivor-thema pruefen DATEI...\n"));
}

TEST(Programm, Version)
{
    const Lauf lauf = Programm({"--version"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "lexivor-thema " LEXIVOR_VERSION "\n");
}

TEST(Programm, ErstelltAufDieStandardausgabeByteFuerByte)
{
    // Through the real process the CRLF line ends must reach standard output unchanged. The four
    // error lines are the sample's three messages plus the summary.
    const Lauf lauf = Programm({"erstellen", Probe("liste_windows1252.txt")});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.aus.startsWith("12\r\nbaer\r\nstrasse\r\ncreme brulee\r\n"))
        << lauf.aus.toStdString();
    EXPECT_TRUE(lauf.aus.endsWith("\r\noel-tank\r\nmuesli\r\n")) << lauf.aus.toStdString();
    EXPECT_EQ(lauf.fehlerZeilen().size(), 4) << lauf.fehler.toStdString();
}

TEST(Programm, PruefenMitFehlerGibtEins)
{
    Programmordner ordner;
    ordner.schreiben("Tiere", "3\r\nhund\r\nkatze\r\nmaus\r\n");
    // The count line says 3 but only one word follows, so checking Obst fails. The run's status is
    // then 1 even though Tiere passes, and the report goes to standard output, not standard error.
    ordner.schreiben("Obst", "3\r\napfel\r\n");
    EXPECT_EQ(Programm({"pruefen", ordner.pfad("Tiere")}).status, 0);
    const Lauf lauf = Programm({"pruefen", ordner.pfad("Tiere"), ordner.pfad("Obst")});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.ausZeilen().size(), 3) << lauf.aus.toStdString();
    EXPECT_EQ(lauf.fehler, "");
}

TEST(Programm, FalscherAufrufGibtZwei)
{
    // A misspelt command gives status 2, with the reason and a pointer to the help as its only two
    // lines.
    const Lauf lauf = Programm({"pruefe", "Tiere"});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehlerZeilen(),
              (QStringList{"lexivor-thema: Unbekannter Befehl \"pruefe\"; es gibt pruefen und "
                           "erstellen.",
                           "Hilfe gibt \"lexivor-thema --help\"."}));
}

struct Aufruffall {
    QStringList argumente;
    const char* meldung;
    friend void PrintTo(const Aufruffall& fall, std::ostream* os)
    {
        *os << fall.argumente.join(' ').toStdString();
    }
};

class FalscherAufruf : public ::testing::TestWithParam<Aufruffall> {};

TEST_P(FalscherAufruf, NenntDenGrundUndGibtZwei)
{
    const Lauf lauf = Aufruf(GetParam().argumente);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    ASSERT_EQ(lauf.fehlerZeilen().size(), 2) << lauf.fehler.toStdString();
    // Only the first line is compared; the second is the help pointer shown in FalscherAufruf
    // above.
    EXPECT_EQ(lauf.fehlerZeilen()[0], "lexivor-thema: " + QString::fromUtf8(GetParam().meldung));
}

// --streng before any command still reports the missing command, and given to pruefen it is
// refused. An unknown option is named without its dashes.
INSTANTIATE_TEST_SUITE_P(
    Aufrufe, FalscherAufruf,
    ::testing::Values(
        Aufruffall{{}, "Es fehlt der Befehl: pruefen oder erstellen."},
        Aufruffall{{"--streng"}, "Es fehlt der Befehl: pruefen oder erstellen."},
        Aufruffall{{"pruefen"}, "pruefen braucht mindestens eine Datei."},
        Aufruffall{{"pruefen", "--streng", "Tiere"}, "--streng gilt nur für erstellen."},
        Aufruffall{{"erstellen"}, "erstellen braucht eine Liste und höchstens ein Ziel."},
        Aufruffall{{"erstellen", "a", "b", "c"},
                   "erstellen braucht eine Liste und höchstens ein Ziel."},
        Aufruffall{{"--leise", "pruefen", "Tiere"}, "Unbekannte Option \"leise\"."},
        Aufruffall{{"loeschen", "Tiere"},
                   "Unbekannter Befehl \"loeschen\"; es gibt pruefen und erstellen."}));

// A file name starting with a dash is taken as a file by pruefen, with or without "--" before it.
// The command is also accepted spelled "prüfen".
TEST(Aufruf, PruefenAuchMitUmlautUndDateienNachDoppelstrich)
{
    Programmordner ordner;
    ordner.schreiben("-Tiere", "3\r\nhund\r\nkatze\r\nmaus\r\n");
    const QString datei = ordner.pfad("-Tiere");
    for (const QStringList& argumente :
         {QStringList{"pruefen", datei}, QStringList{QString::fromUtf8("prüfen"), datei},
          QStringList{"pruefen", "--", datei}}) {
        const Lauf lauf = Aufruf(argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_EQ(lauf.ausZeilen(),
                  QStringList{datei + QString::fromUtf8(": in Ordnung, 3 Wörter")});
    }
}

} // namespace
