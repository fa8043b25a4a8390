#include "spiel.h"

#include "files/formate.h"
#include "files/pfade.h"
#include "files/textdatei.h"

#include <cmath>
#include <limits>

namespace {

// Longer words would not fit the window.
constexpr int LaengstesWort = 100;
// Words shorter than this show their first letter from the start.
constexpr int HinweisUnter = 8;

QString Themenfehler(const QString& thema, const QString& problem)
{
    return QStringLiteral("Mit der Themen-Datei \"%1\" kann nicht gespielt werden:\n%2")
        .arg(thema, problem);
}

bool istKleinbuchstabe(QChar c)
{
    return c >= u'a' && c <= u'z';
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
    f.setzeTimer(true);
    s.Startzeit = dienste.uhr.sekundenSeitMitternacht();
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
    s.Zeitlimit = 121;

    const QString thema = gewaehltesThema();
    {
        // Read afresh from the start for every word.
        Lesedatei datei(Themendatei(dienste.programmverzeichnis, thema));
        QString ersteZeile;
        if (!datei.zeileLesen(ersteZeile))
            return Themenfehler(
                thema, datei.offen() ? QStringLiteral("Die Datei ist leer.")
                                     : QStringLiteral("Die Datei fehlt oder ist nicht lesbar."));
        bool zahl = false;
        s.AnzahlWoerter = ZahlAmZeilenanfang(ersteZeile, &zahl);
        // A first line without a number counts as 0 words and always gives the first word.
        if (zahl && !(s.AnzahlWoerter >= 1))
            return Themenfehler(
                thema,
                QStringLiteral("Die Anzahl der Wörter in der ersten Zeile ist kleiner als 1."));
        f.setzeText(lbl_anzahl, "Anzahl Wörter: " + Zahltext(s.AnzahlWoerter));

        dienste.zufall.neuStarten(dienste.uhr.sekundenSeitMitternacht());
        const double r = dienste.zufall.ziehen();
        const double nummer = std::floor((s.AnzahlWoerter - 1 + 1) * r + 1);

        const auto zuWenige = [&] {
            return Themenfehler(thema, QStringLiteral("Die Datei enthält weniger Wörter, als "
                                                      "ihre erste Zeile angibt."));
        };
        if (!(nummer <= std::numeric_limits<int>::max()))
            return zuWenige();
        s.Wortnummer = int(nummer);
        for (int i = 1; i < s.Wortnummer; ++i)
            if (!datei.zeileUeberspringen())
                return zuWenige();
        if (!datei.zeileLesen(s.OriginalWort))
            return zuWenige();
    }

    const int laenge = int(s.OriginalWort.size());
    const QString zeile = QString::number(s.Wortnummer + 1);
    if (laenge == 0)
        return Themenfehler(thema, QStringLiteral("Zeile %1 ist leer.").arg(zeile));
    if (laenge > LaengstesWort)
        return Themenfehler(thema, QStringLiteral("Das Wort in Zeile %1 ist länger als %2 Zeichen.")
                                       .arg(zeile)
                                       .arg(LaengstesWort));
    if (laenge < HinweisUnter && !istKleinbuchstabe(s.OriginalWort[0]))
        return Themenfehler(thema, QStringLiteral("Das Wort in Zeile %1 beginnt nicht mit einem "
                                                  "Kleinbuchstaben von a bis z.")
                                       .arg(zeile));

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
