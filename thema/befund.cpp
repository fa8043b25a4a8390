/*
 * Formats the tool's findings: quoted names, the German name of a finding's kind, one report line
 * per finding, and word counts in singular or plural.
 */
#include "befund.h"

QString InAnfuehrung(const QString& text)
{
    return u'„' + text + u'“';
}

QString Artname(Befund::Art art)
{
    switch (art) {
    case Befund::Art::Fehler:
        return QStringLiteral("Fehler");
    case Befund::Art::Warnung:
        return QStringLiteral("Warnung");
    case Befund::Art::Hinweis:
        break;
    }
    // Also reached by any value outside the three enumerators.
    return QStringLiteral("Hinweis");
}

QString Befundzeile(const QString& datei, const Befund& befund)
{
    QString zeile = datei;
    if (befund.zeile > 0)
        zeile += u':' + QString::number(befund.zeile);
    return zeile + QStringLiteral(": ") + Artname(befund.art) + QStringLiteral(": ") + befund.text;
}

QString Woerter(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Wort") : QStringLiteral("%1 Wörter").arg(anzahl);
}

QString MitWoertern(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("mit 1 Wort")
                       : QStringLiteral("mit %1 Wörtern").arg(anzahl);
}
