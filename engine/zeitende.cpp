#include "spiel.h"

#include "files/formate.h"

#include <cmath>

namespace {
constexpr double SekundenProTag = 86400;
}

// Whole seconds left of the running word, rounded down.
float Spiel::sekundenUebrig(double jetzt) const
{
    double vergangen = jetzt - s.Startzeit;
    // The clock starts again at 0 at midnight.
    if (vergangen < 0)
        vergangen += SekundenProTag;
    return std::floor(s.Zeitlimit - vergangen);
}

void Spiel::tick()
{
    getickt = true;
    s.Tickzeit = dienste.uhr.sekundenSeitMitternacht();
    s.Restzeit = sekundenUebrig(s.Tickzeit);
    // Without a limit the seconds still count for the points, but no word is lost by time.
    if (optionen.Zeitvorgabe == 0) {
        s.RestzeitText = QStringLiteral("Ohne Zeitlimit");
        f.setzeText(Element::lbl_restzeit, s.RestzeitText);
        return;
    }
    // A late tick can jump over 0; every tick that finds no time left ends the word.
    const bool abgelaufen = s.Restzeit <= 0;
    if (abgelaufen)
        s.Restzeit = 0;
    s.RestzeitText = "Restzeit: " + Zahltext(s.Restzeit) + " Sekunden";
    f.setzeText(Element::lbl_restzeit, s.RestzeitText);
    if (abgelaufen)
        Zeitende();
}

void Spiel::Zeitende()
{
    using enum Element;
    f.setzeTimer(false);
    allesaus();
    s.Meldung = QStringLiteral("Schade, Zeit abgelaufen !");
    textbox(s.Meldung);
    f.setzeText(lbl_suchwort, QStringLiteral(" "));
    f.setzeText(cmd_Start, QStringLiteral("Nächstes Wort"));
    f.setzeSichtbar(cmd_Start, true);
    s.WortGeschafft = 0;
    // The last word of a game counts no failed attempt when its time runs out.
    if (s.AnzahlRunden == s.MaxRunden) {
        spielende();
        return;
    }
    zeigeFalscheBuchstaben(0);
    ++s.Fehlversuche;
    zeigeFehlversuche();
    if (s.Fehlversuche == s.MaxFehlversuche + 1)
        spielende();
}
