#include "spiel.h"

#include "files/dateiliste.h"
#include "files/formate.h"
#include "files/pfade.h"
#include "files/textdatei.h"
#include "files/themendatei.h"

#include <limits>

namespace {

QString Themenfehler(const QString& thema, const QString& problem)
{
    return QStringLiteral("Mit der Themen-Datei \"%1\" kann nicht gespielt werden:\n%2")
        .arg(thema, problem);
}

} // namespace

QString Anzeigeform(const QString& SuchWort)
{
    QString anzeige;
    for (const QChar c : SuchWort) {
        anzeige += c;
        if (c == u' ')
            anzeige += u' ';
    }
    return anzeige;
}

void Spiel::startKlick()
{
    using enum Element;
    // A topic file that cannot be played leaves the window as it was before the press.
    const Spielstand vorher = s;
    const QString runde = f.text(lbl_runde);
    const QString buchstaben = f.text(lbl_buchstaben);
    const QString anzahl = f.text(lbl_anzahl);

    f.setzeSichtbar(cmd_Start, false);
    // The start time first: a precise timer switched on before it could tick a trifle less
    // than one second after it and show 120 at the first tick.
    s.Startzeit = dienste.uhr.sekundenSeitMitternacht();
    f.setzeTimer(true);
    getickt = false;
    rücksetzen();
    const QString fehler = neueswort(s.AnzahlRunden);
    if (fehler.isEmpty())
        return;

    s = vorher;
    f.setzeText(lbl_runde, runde);
    f.setzeText(lbl_buchstaben, buchstaben);
    f.setzeText(lbl_anzahl, anzahl);
    allesaus();
    f.setzeTimer(false);
    f.setzeSichtbar(cmd_Start, true);
    dienste.meldung.warnen(fehler);
}

QString Spiel::neueswort(int AnzahlRunden)
{
    using enum Element;
    f.setzeText(lbl_runde,
                "Runde: " + Zahltext(AnzahlRunden + 1) + " von " + Zahltext(s.MaxRunden));
    zeigeFalscheBuchstaben(0);
    s.AnzahlFehlLetters = 0;
    s.Zeitlimit = Wortzeit;
    // More time asked for counts down like the usual 121 seconds: the first tick shows one
    // second less than asked for, 241 for 242 seconds.
    if (float(optionen.Zeitvorgabe) > Wortzeit)
        s.Zeitlimit = float(optionen.Zeitvorgabe) + (Wortzeit - 120);

    const QString thema = gewaehltesThema();
    if (const auto fehler = Namensfehler(thema))
        return Themenfehler(thema, *fehler);
    if (const auto fehler = Namenslesefehler(Themenverzeichnis(dienste.programmverzeichnis), thema))
        return Themenfehler(thema, *fehler);
    {
        // Read afresh from the start for every word.
        Lesedatei datei(Themendatei(dienste.programmverzeichnis, thema));
        const auto lesefehler = [&](const QString& sonst) {
            return Themenfehler(thema, datei.offen() ? sonst : Lesefehler(datei.zustand()));
        };
        QString ersteZeile;
        if (!datei.zeileLesen(ersteZeile))
            return lesefehler(LeereDatei);
        // A first line without a number counts as 0 words, and 0 always draws the first word.
        s.AnzahlWoerter = ZahlAmZeilenanfang(ersteZeile);
        if (const auto fehler = Anzahlfehler(s.AnzahlWoerter))
            return Themenfehler(thema, *fehler);
        f.setzeText(lbl_anzahl, "Anzahl Wörter: " + Zahltext(s.AnzahlWoerter));

        dienste.zufall.neuStarten(float(dienste.uhr.sekundenSeitMitternacht()));
        const double nummer = Wortnummer(s.AnzahlWoerter, dienste.zufall.ziehen());
        if (!(nummer <= std::numeric_limits<int>::max()))
            return Themenfehler(thema, ZuWenigeWoerter);
        s.Wortnummer = int(nummer);
        if (!datei.zeilenUeberspringen(s.Wortnummer - 1) || !datei.zeileLesen(s.OriginalWort))
            return lesefehler(ZuWenigeWoerter);
    }
    if (const auto fehler = Wortfehler(s.OriginalWort, s.Wortnummer + 1))
        return Themenfehler(thema, *fehler);

    const int laenge = int(s.OriginalWort.size());
    s.SuchWort = QString(laenge, u'*');
    if (laenge < HinweisUnter) {
        s.SuchWort[0] = s.OriginalWort[0];
        s.ErsterBuchstabe = s.OriginalWort.left(1);
        ersetzen(s.ErsterBuchstabe, laenge);
    }
    for (int i = 0; i < laenge; ++i)
        if (s.OriginalWort[i] == u'-' || s.OriginalWort[i] == u' ')
            s.SuchWort[i] = s.OriginalWort[i];
    s.Anzeige = Anzeigeform(s.SuchWort);
    f.setzeText(lbl_suchwort, s.Anzeige);
    return {};
}

void Spiel::ersetzen(const QString& T, int A)
{
    for (int k = 2; k <= A; ++k)
        if (s.OriginalWort[k - 1] == T[0])
            s.SuchWort[k - 1] = s.OriginalWort[k - 1];
    const int index = T[0].unicode() - u'a';
    if (index >= 0 && index < AnzahlBuchstaben)
        f.setzeBuchstabeSichtbar(index, false);
}
