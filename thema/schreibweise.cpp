/*
 * Maps text into the game's alphabet of a to z, blank and hyphen, and names what does not fit.
 * Spielschreibweise composes the text, lowercases ASCII, keeps game characters, spells out the
 * letters in Ersetzungen, and otherwise tries grundform to strip marks. Anything left stays as it
 * is, so FremdeZeichen can name it. TrennerFalsch, IstUtf8 and SiehtNachUtf8Aus are the checks
 * that the list reading and the file check share.
 */
#include "schreibweise.h"

#include "files/zeichensatz.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct Ersatz {
    char32_t zeichen;
    const char* text;
};

// German spells these out; the rest have no mark Unicode could split off, or stand for two
// letters.
constexpr std::array<Ersatz, 18> Ersetzungen{{
    {U'ä', "ae"},
    {U'Ä', "ae"},
    {U'ö', "oe"},
    {U'Ö', "oe"},
    {U'ü', "ue"},
    {U'Ü', "ue"},
    {U'ß', "ss"},
    {U'ẞ', "ss"},
    {U'æ', "ae"},
    {U'Æ', "ae"},
    {U'œ', "oe"},
    {U'Œ', "oe"},
    {U'ø', "o"},
    {U'Ø', "o"},
    {U'þ', "th"},
    {U'Þ', "th"},
    {U'ð', "d"},
    {U'Ð', "d"},
}};

// Only ASCII is lowercased; other capitals are covered by Ersetzungen or grundform.
char32_t klein(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

bool istTrenner(QChar c)
{
    return c == u' ' || c == u'-';
}

// The plain letters of a letter with marks. A ligature such as "ĳ" stands for two of them,
// where Grundbuchstabe gives the first alone.
QString grundform(char32_t zeichen)
{
    // Non-letters and letters without a Grundbuchstabe give nothing, so the caller keeps the
    // character.
    if (!QChar::isLetter(zeichen))
        return {};
    const char32_t grund = Grundbuchstabe(zeichen);
    if (grund == 0)
        return {};
    QString buchstaben;
    const QString zerlegt =
        QString::fromUcs4(&zeichen, 1).normalized(QString::NormalizationForm_KD);
    // Compatibility decomposition splits "é" into "e" and a mark, giving "e", and "ĳ" into "i" and
    // "j", giving "ij". Any piece outside ASCII falls back to the single base letter.
    for (const QChar c : zerlegt) {
        if (c.isMark())
            continue;
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return QString(QChar(klein(grund)));
        buchstaben += QChar(klein(c.unicode()));
    }
    return buchstaben.isEmpty() ? QString(QChar(klein(grund))) : buchstaben;
}

QString zeichenname(char32_t zeichen)
{
    if (QChar::isPrint(zeichen) && !QChar::isSpace(zeichen) && !QChar::isMark(zeichen))
        return u'„' + QString::fromUcs4(&zeichen, 1) + u'“';
    // Characters that cannot be shown are named by code point: a tab becomes "U+0009".
    return QStringLiteral("U+%1").arg(uint(zeichen), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

bool IstSpielzeichen(char32_t zeichen)
{
    return (zeichen >= U'a' && zeichen <= U'z') || zeichen == U' ' || zeichen == U'-';
}

QString Spielschreibweise(QStringView text)
{
    // Lists from some systems carry "ä" as "a" and a combining mark.
    const QString zusammengesetzt = text.toString().normalized(QString::NormalizationForm_C);
    QString wort;
    wort.reserve(zusammengesetzt.size());
    for (const char32_t original : zusammengesetzt.toUcs4()) {
        const char32_t c = klein(original);
        if (IstSpielzeichen(c)) {
            wort += QChar(c);
            continue;
        }
        const auto ersatz = std::find_if(Ersetzungen.begin(), Ersetzungen.end(),
                                         [c](const Ersatz& e) { return e.zeichen == c; });
        if (ersatz != Ersetzungen.end()) {
            wort += QLatin1String(ersatz->text);
            continue;
        }
        const QString grund = grundform(c);
        // Characters with no mapping stay in the word, so the checks that follow reject or report
        // them.
        wort += grund.isEmpty() ? QString::fromUcs4(&c, 1) : grund;
    }
    return wort;
}

QString FremdeZeichen(QStringView wort)
{
    QList<char32_t> gesehen;
    QStringList namen;
    for (const char32_t c : wort.toUcs4()) {
        // Each foreign character is named once, in order of first appearance: "a©b©" gives only
        // „©“.
        if (IstSpielzeichen(c) || gesehen.contains(c))
            continue;
        gesehen.append(c);
        namen.append(zeichenname(c));
    }
    return namen.join(QStringLiteral(", "));
}

bool TrennerFalsch(QStringView wort)
{
    // An empty word has no separator problem here.
    if (wort.isEmpty())
        return false;
    // "-ab", "ab-" and "a -b" all give true.
    if (istTrenner(wort.front()) || istTrenner(wort.back()))
        return true;
    for (qsizetype i = 1; i < wort.size(); ++i)
        if (istTrenner(wort[i]) && istTrenner(wort[i - 1]))
            return true;
    return false;
}

bool IstUtf8(QByteArrayView bytes)
{
    // Stateless decodes each call on its own, so no partial sequence carries over between lines.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool SiehtNachUtf8Aus(QByteArrayView bytes)
{
    const bool nurAscii =
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; });
    // Pure ASCII is valid UTF-8 but reads the same in Windows-1252, so it is not taken as a sign
    // of UTF-8.
    return !nurAscii && IstUtf8(bytes);
}
