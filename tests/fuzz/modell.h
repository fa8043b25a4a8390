#pragma once

// Plain models of the file formats, for the fuzz targets to check the game's readers
// against. Written for clarity, not speed, and sharing no code with the readers.

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modell {

// Windows-1252, byte to character. The five bytes the code page leaves free stand for the
// control characters of the same number.
inline constexpr char16_t Codepage[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B,
    0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081, 0x201A, 0x0192,
    0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB,
    0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3,
    0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB,
    0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

inline QString dekodieren(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char b : bytes)
        text += QChar(Codepage[static_cast<unsigned char>(b)]);
    return text;
}

// The byte of a character, or nothing when the code page lacks it.
inline std::optional<unsigned char> byteVon(char32_t zeichen)
{
    for (int b = 0; b < 256; ++b)
        if (Codepage[b] == zeichen)
            return static_cast<unsigned char>(b);
    return std::nullopt;
}

inline constexpr std::size_t LaengsteZeile = 64 * 1024;

// The lines of a file: CR, CR LF and a lone LF end a line, a last line may lack its end.
// Reading stops before a line longer than the limit, with `zuLang` set.
struct Zeilen {
    std::vector<std::string> zeilen;
    bool zuLang = false;
};

inline Zeilen zeilen(std::string_view bytes)
{
    Zeilen ergebnis;
    std::string zeile;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            ergebnis.zeilen.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        zeile += c;
        if (zeile.size() > LaengsteZeile) {
            ergebnis.zuLang = true;
            return ergebnis;
        }
    }
    if (!zeile.empty())
        ergebnis.zeilen.push_back(zeile);
    return ergebnis;
}

// The number at the start of a line: blanks, a sign, digits, "." and digits. A value too
// large for a double reads as the largest one.
struct Zahl {
    double wert = 0;
    bool gefunden = false;
};

inline bool ziffer(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

inline Zahl zahl(const QString& zeile)
{
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < zeile.size() && (zeile[i] == u'-' || zeile[i] == u'+')) {
        negativ = zeile[i] == u'-';
        ++i;
    }
    std::string text = "0"; // so that ".5" reads as well
    bool gefunden = false;
    while (i < zeile.size() && ziffer(zeile[i])) {
        text += char(zeile[i++].unicode());
        gefunden = true;
    }
    if (i < zeile.size() && zeile[i] == u'.') {
        text += '.';
        ++i;
        while (i < zeile.size() && ziffer(zeile[i])) {
            text += char(zeile[i++].unicode());
            gefunden = true;
        }
    }
    if (!gefunden)
        return {};
    double wert = std::strtod(text.c_str(), nullptr);
    if (std::isinf(wert))
        wert = std::numeric_limits<double>::max();
    return {negativ ? -wert : wert, true};
}

// How numbers are written: "-"? digits without leading zeros, and a "." only with digits
// after it that do not end in 0; no "-0".
inline bool zahltextForm(const std::string& text)
{
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t ganz = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == ganz || (i - ganz > 1 && text[ganz] == '0'))
        return false;
    if (i == text.size())
        return text != "-0";
    if (text[i] != '.' || i + 1 == text.size() || text.back() == '0')
        return false;
    for (++i; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Bytes from a fuzz input, with runs: FF, a, b, x stands for a * 256 + b times the byte x,
// so that a short input can make lines beyond the length limit and files beyond a read
// buffer. An FF without three bytes after it stands for itself.
inline std::string erweitern(const uint8_t* daten, std::size_t groesse,
                             std::size_t hoechstens = 256 * 1024)
{
    std::string bytes;
    for (std::size_t i = 0; i < groesse && bytes.size() < hoechstens; ++i) {
        if (daten[i] == 0xFF && i + 3 < groesse) {
            const std::size_t anzahl = std::size_t(daten[i + 1]) * 256 + daten[i + 2];
            bytes.append(std::min(anzahl, hoechstens - bytes.size()), char(daten[i + 3]));
            i += 3;
        } else {
            bytes += char(daten[i]);
        }
    }
    return bytes;
}

} // namespace modell
