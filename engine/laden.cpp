/*
 * Sets up the game window for the rules. The constructor binds the shared state, options, window
 * and services. laden resets every counter and limit of a new game and fills the labels. The close
 * request asks only while no game is marked ended. The helpers hide letter buttons, write the
 * counter labels and swap Start for the Auswerten button at game end.
 */
#include "spiel.h"

#include "files/formate.h"
#include "files/optionen.h"

// SpielerName is kept as a reference, so the string passed in must outlive this object.
Spiel::Spiel(Spielstand& spielstand, Optionsschalter& optionen, Spielfenster& fenster,
             Dienste& dienste, const QString& spielerName, std::function<QString()> gewaehltesThema)
    : s(spielstand)
    , optionen(optionen)
    , f(fenster)
    , dienste(dienste)
    , SpielerName(spielerName)
    , gewaehltesThema(std::move(gewaehltesThema))
{
}

void Spiel::erstellen()
{
    allesaus();
    f.setzeTimer(false);
}

void Spiel::laden()
{
    using enum Element;
    const QString Optionszeile = OptionszeileLesen(dienste);
    optionen.Grossbuchstaben = float(ZweiterWert(Optionszeile));
    s.SpielBeendet = 0;
    s.Gesamtpunkte = 0;
    s.Wortpunkte = 0;
    s.MaxFehlversuche = 3;
    s.Fehlversuche = 0;
    s.Fehlletters = 5;
    s.AnzahlFehlLetters = 0;
    s.MaxRunden = 10;
    s.AnzahlRunden = 0;
    zeigeFehlversuche();
    f.setzeText(lbl_runde, "Runde 0 von " + Zahltext(s.MaxRunden));
    zeigeFalscheBuchstaben(0);
    s.Umbruch = QStringLiteral("\n\r");
    allesaus();
    f.setzeTimer(false);
    f.setzeText(lbl_spielername, "Name: " + SpielerName);
}

bool Spiel::schliessenAnfrage()
{
    if (s.SpielBeendet == 1)
        return true;
    // Nein keeps the window open; any other answer brings back the main window before it closes.
    if (dienste.meldung.fragen(QStringLiteral("Laufendes Spiel beenden ?")) ==
        Meldungsdienst::Antwort::Nein)
        return false;
    f.hauptfensterZeigen();
    return true;
}

void Spiel::rücksetzen()
{
    f.setzeAlleBuchstabenSichtbar(true);
}

void Spiel::allesaus()
{
    f.setzeAlleBuchstabenSichtbar(false);
}

void Spiel::zeigeFalscheBuchstaben(int anzahl)
{
    f.setzeText(Element::lbl_buchstaben,
                "Falsche Buchstaben: " + Zahltext(anzahl) + " von " + Zahltext(s.Fehlletters));
}

void Spiel::zeigeFehlversuche()
{
    f.setzeText(Element::lbl_fehlversuche, "Fehlversuche: " + Zahltext(s.Fehlversuche) + " von " +
                                               Zahltext(s.MaxFehlversuche));
}

void Spiel::spielende()
{
    f.setzeSichtbar(Element::cmd_Start, false);
    f.setzeSichtbar(Element::cmd_ende, true);
}
