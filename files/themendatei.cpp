#include "themendatei.h"

#include <cmath>

double Wortnummer(double anzahl, double r)
{
    // The 1 taken away and added again is how the draw is written; in floating point it
    // can shift a count with a fraction, so the tool must count the same way. The 1 added at
    // the end stays outside the rounding down: added inside, it rounds the product of a count
    // of 1, 2, 4, … and the largest draw up to the next whole number, one word too far.
    return std::floor((anzahl - 1 + 1) * r) + 1;
}

double GroessteWortnummer(double anzahl)
{
    return Wortnummer(anzahl, std::nextafter(1.0, 0.0));
}

std::optional<QString> Namensfehler(const QString& thema)
{
    if (thema == Vorlagenname)
        return QStringLiteral("Der Name \"%1\" gehört der Vorlage der Highscorelisten. "
                              "Bitte geben Sie der Datei einen anderen Namen.")
            .arg(thema);
    return std::nullopt;
}

std::optional<QString> Anzahlfehler(double anzahl)
{
    if (anzahl < 0)
        return QStringLiteral("Die Anzahl der Wörter in der ersten Zeile ist kleiner als 0.");
    return std::nullopt;
}

std::optional<QString> Wortfehler(const QString& wort, qint64 zeile)
{
    if (wort.isEmpty())
        return QStringLiteral("Zeile %1 ist leer.").arg(zeile);
    if (wort.size() > LaengstesWort)
        return QStringLiteral("Das Wort in Zeile %1 ist länger als %2 Zeichen.")
            .arg(zeile)
            .arg(LaengstesWort);
    if (wort.size() < HinweisUnter && !(wort[0] >= u'a' && wort[0] <= u'z'))
        return QStringLiteral("Das Wort in Zeile %1 beginnt nicht mit einem Kleinbuchstaben "
                              "von a bis z.")
            .arg(zeile);
    return std::nullopt;
}
