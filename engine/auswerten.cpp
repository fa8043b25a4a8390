#include "spiel.h"

#include "files/formate.h"

namespace {
// The word is lost at this wrong letter, one after the limit shown in the label.
constexpr int VerlorenBeiFehler = 6;
} // namespace

void Spiel::buchstabenKlick(int index)
{
    s.Buchstabe = f.buchstabe(index);
    Auswerten(s.Buchstabe, s.OriginalWort, s.SuchWort, s.AnzahlFehlLetters, s.AnzahlRunden,
              s.Fehlletters);
    f.setzeBuchstabeSichtbar(index, false);
}

// The arguments are the fields of the game state themselves: what textbox adds to
// AnzahlRunden is seen by the game-end test at the end.
void Spiel::Auswerten(QString& Buchstabe, QString& OriginalWort, QString& SuchWort,
                      int& AnzahlFehlLetters, int& AnzahlRunden, int& Fehlletters)
{
    using enum Element;
    bool keinTreffer = true;
    for (qsizetype i = 0; i < OriginalWort.size() && i < SuchWort.size(); ++i) {
        if (Buchstabe.size() == 1 && OriginalWort[i] == Buchstabe[0]) {
            SuchWort[i] = Buchstabe[0];
            keinTreffer = false;
        }
    }
    if (keinTreffer) {
        ++AnzahlFehlLetters;
        f.setzeText(lbl_buchstaben, "Falsche Buchstaben: " + Zahltext(AnzahlFehlLetters) + " von " +
                                        Zahltext(Fehlletters));
    }

    if (AnzahlFehlLetters == VerlorenBeiFehler) {
        allesaus();
        s.Meldung = QStringLiteral("Schade, Begriff nicht erraten !");
        textbox(s.Meldung);
        ++s.Fehlversuche;
        zeigeFehlversuche();
        s.WortGeschafft = 0;
    } else {
        s.Anzeige = Anzeigeform(SuchWort);
        if (optionen.Grossbuchstaben == 1)
            gross(s.Anzeige);
        f.setzeText(lbl_suchwort, s.Anzeige);
        if (SuchWort != OriginalWort)
            return;
        allesaus();
        // Before the first tick Restzeit still holds what the previous word left in it.
        if (!getickt)
            s.Restzeit = sekundenUebrig(dienste.uhr.sekundenSeitMitternacht());
        punkte(AnzahlFehlLetters);
        s.Meldung = "  Sehr gut ! " + s.Umbruch + s.Umbruch + "Punkte: " + Zahltext(s.Wortpunkte);
        textbox(s.Meldung);
        s.WortGeschafft = 1;
        f.setzeText(lbl_punkte, "Gesamtpunkte: " + Zahltext(s.Gesamtpunkte));
        zeigeFalscheBuchstaben(0);
    }

    f.setzeText(lbl_suchwort, QStringLiteral(" "));
    f.setzeText(cmd_Start, QStringLiteral("Nächstes Wort"));
    f.setzeTimer(false);
    f.setzeSichtbar(cmd_Start, true);
    if (AnzahlRunden == s.MaxRunden)
        spielende();
    if (s.Fehlversuche == s.MaxFehlversuche + 1)
        spielende();
}

void Spiel::gross(QString& Ausgabe)
{
    QString ergebnis;
    for (const QChar c : Ausgabe)
        ergebnis += (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    Ausgabe = ergebnis;
}
