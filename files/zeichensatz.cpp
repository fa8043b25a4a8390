/*
 * Converts text between Windows-1252 bytes and QString, and finds the plain Latin letter under a
 * marked letter. Decoding maps each byte to one UTF-16 unit: bytes 80 to 9F through Mittelteil,
 * every other byte to the code point of its own value. Encoding goes back through Byte, which
 * searches the same table.
 */
#include "zeichensatz.h"

#include <QList>

#include <array>

namespace {

// The characters of bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> Mittelteil{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// 0 for a character without a byte.
unsigned char Byte(char32_t zeichen)
{
    // In these ranges the code page and Unicode agree, so the character is its own byte.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<unsigned char>(zeichen);
    // The index in the table is the byte's distance from 80.
    for (std::size_t i = 0; i < Mittelteil.size(); ++i)
        if (Mittelteil[i] == zeichen)
            return static_cast<unsigned char>(0x80 + i);
    // 0 doubles as "no byte", so callers treat the character 0 apart.
    return 0;
}

// Letters whose marks Unicode does not split off.
struct Ohnezerlegung {
    char32_t zeichen;
    char32_t grund;
};
constexpr std::array<Ohnezerlegung, 18> OhneZerlegung{{
    {U'Ł', U'L'},
    {U'ł', U'l'},
    {U'Đ', U'D'},
    {U'đ', U'd'},
    {U'Ħ', U'H'},
    {U'ħ', U'h'},
    {U'ı', U'i'},
    {U'Ŀ', U'L'},
    {U'ŀ', U'l'},
    {U'Ŧ', U'T'},
    {U'ŧ', U't'},
    {U'Ø', U'O'},
    {U'ø', U'o'},
    {U'Ɨ', U'I'},
    {U'ɨ', U'i'},
    {U'Ƶ', U'Z'},
    {U'ƶ', U'z'},
    {U'ȥ', U'z'},
}};

bool istLateinischerGrundbuchstabe(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

QString AusWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        // (u & 0xE0) == 0x80 holds exactly for 80 to 9F.
        const auto u = static_cast<unsigned char>(b);
        *ziel++ = (u & 0xE0) == 0x80 ? Mittelteil[u - 0x80] : char16_t(u);
    }
    return text;
}

QByteArray NachWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // UCS-4 makes a surrogate pair one character, so it becomes one "?", not two.
    for (const char32_t zeichen : text.toUcs4()) {
        const unsigned char b = Byte(zeichen);
        bytes.append(b != 0 || zeichen == 0 ? char(b) : '?');
    }
    return bytes;
}

bool InWindows1252(char32_t zeichen)
{
    return zeichen == 0 || Byte(zeichen) != 0;
}

char32_t Grundbuchstabe(char32_t zeichen)
{
    // Checked first, as NFKD leaves these letters whole.
    for (const Ohnezerlegung& eintrag : OhneZerlegung)
        if (eintrag.zeichen == zeichen)
            return eintrag.grund;
    const QString zerlegt =
        QString::fromUcs4(&zeichen, 1).normalized(QString::NormalizationForm_KD);
    // A leading surrogate means a base outside the BMP, never a Latin letter.
    if (zerlegt.isEmpty() || zerlegt.front().isSurrogate())
        return 0;
    const char32_t grund = zerlegt.front().unicode();
    // An unchanged character has no marks to strip.
    if (grund == zeichen || !istLateinischerGrundbuchstabe(grund))
        return 0;
    return grund;
}
