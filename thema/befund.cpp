#include "befund.h"

QString Befundzeile(const QString& datei, const Befund& befund)
{
    QString zeile = datei;
    if (befund.zeile > 0)
        zeile += u':' + QString::number(befund.zeile);
    switch (befund.art) {
    case Befund::Art::Fehler:
        zeile += QStringLiteral(": Fehler: ");
        break;
    case Befund::Art::Warnung:
        zeile += QStringLiteral(": Warnung: ");
        break;
    case Befund::Art::Hinweis:
        zeile += QStringLiteral(": Hinweis: ");
        break;
    }
    return zeile + befund.text;
}

QString Woerter(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Wort") : QStringLiteral("%1 Wörter").arg(anzahl);
}
