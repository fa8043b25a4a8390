/*
 * Reads the number at the start of a line and writes numbers back in their shortest fixed form,
 * never as "-0", "nan" or "inf". ZahlAmZeilenanfang copies the characters it accepts into a byte
 * buffer and parses that with std::from_chars, while kuerzesteForm formats with std::to_chars.
 * Both are independent of the locale, so a file reads and writes alike everywhere.
 */
#include "formate.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

template <typename Zahl> QString kuerzesteForm(Zahl zahl)
{
    // Negative zero compares equal to 0, so it too becomes a plain 0 here.
    if (zahl == 0 || std::isnan(zahl))
        zahl = 0; // no "-0", no "nan"
    else if (std::isinf(zahl))
        zahl = std::copysign(std::numeric_limits<Zahl>::max(), zahl); // no "inf" in a file
    // The fixed form of any finite double fits in 400 characters: 309 integer digits for the
    // largest, about 326 characters for the smallest subnormal.
    char puffer[400];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed);
    if (fehler != std::errc())
        return QString::number(double(zahl));
    return QString::fromLatin1(puffer, ende - puffer);
}

} // namespace

double ZahlAmZeilenanfang(QStringView zeile, bool* gefunden)
{
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < zeile.size() && (zeile[i] == u'+' || zeile[i] == u'-'))
        negativ = zeile[i++] == u'-';

    QByteArray text;
    bool zifferGesehen = false;
    // Tells an overflow from an underflow: "0.000…01" with hundreds of zeros is out of range too,
    // and reads as 0 rather than as the largest value.
    bool ganzteilNichtNull = false;
    for (; i < zeile.size() && istZiffer(zeile[i]); ++i) {
        zifferGesehen = true;
        ganzteilNichtNull = ganzteilNichtNull || zeile[i] != u'0';
        text.append(char(zeile[i].unicode()));
    }
    if (i < zeile.size() && zeile[i] == u'.') {
        // A number starting with "." such as ".5" is built as "0.5"; a lone "." still counts as no
        // number, because zifferGesehen stays false.
        text.append(zifferGesehen ? "." : "0.");
        for (++i; i < zeile.size() && istZiffer(zeile[i]); ++i) {
            zifferGesehen = true;
            text.append(char(zeile[i].unicode()));
        }
    }
    if (gefunden)
        *gefunden = zifferGesehen;
    if (!zifferGesehen)
        return 0;

    double wert = 0;
    const auto ergebnis = std::from_chars(text.constData(), text.constData() + text.size(), wert);
    // An edited table may hold more digits than a double takes: the largest finite value
    // keeps such a score at the top without writing "inf" back.
    if (ergebnis.ec == std::errc::result_out_of_range)
        wert = ganzteilNichtNull ? std::numeric_limits<double>::max() : 0.0;
    return negativ ? -wert : wert;
}

QString Zahltext(double zahl)
{
    return kuerzesteForm(zahl);
}

QString Zahltext(float zahl)
{
    return kuerzesteForm(zahl);
}

QString Zahltext(int zahl)
{
    return QString::number(zahl);
}

QString LetzteAchtZeichen(const QString& zeile)
{
    // A line shorter than 8 characters is returned whole.
    return zeile.right(Namenslaenge);
}

QString Tabellenzeile(double punkte, const QString& name)
{
    // For example, 12.5 and "ABC" give "12.5*ABC".
    return Zahltext(punkte) + u'*' + name;
}
