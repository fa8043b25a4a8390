#pragma once

// What every fuzz target needs: a folder of its own for the whole process, files written and
// read back without the game's code, and a check that aborts with a message.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace ziel {

// Made at the first input and kept for all others: a folder per input would cost more than
// most inputs take to run.
inline const QString& Arbeitsordner()
{
    static const QTemporaryDir ordner;
    static const QString pfad = ordner.path();
    return pfad;
}

inline QString Pfad(const QString& relativ)
{
    return Arbeitsordner() + u'/' + relativ;
}

// Empties the folder (a relative path inside the work folder) or makes it.
inline void leeren(const QString& relativ)
{
    QDir ordner(Pfad(relativ));
    ordner.removeRecursively();
    QDir().mkpath(ordner.path());
}

inline void schreiben(const QString& pfad, std::string_view bytes)
{
    std::FILE* datei = std::fopen(QFile::encodeName(pfad).constData(), "wb");
    if (!datei || std::fwrite(bytes.data(), 1, bytes.size(), datei) != bytes.size()) {
        std::fprintf(stderr, "kann %s nicht schreiben\n", qPrintable(pfad));
        std::abort();
    }
    std::fclose(datei);
}

// Nothing when there is no such file.
inline std::optional<std::string> lesen(const QString& pfad)
{
    std::FILE* datei = std::fopen(QFile::encodeName(pfad).constData(), "rb");
    if (!datei)
        return std::nullopt;
    std::string bytes;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, datei)) > 0;)
        bytes.append(puffer, n);
    std::fclose(datei);
    return bytes;
}

[[noreturn]] inline void befund(const char* bedingung, const char* datei, int zeile)
{
    std::fprintf(stderr, "%s:%d: verletzt: %s\n", datei, zeile, bedingung);
    std::abort();
}

} // namespace ziel

#define PRUEFEN(bedingung) ((bedingung) ? void() : ziel::befund(#bedingung, __FILE__, __LINE__))
