/*
 * Gives googletest PrintTo overloads, so failed checks print Qt strings as quoted text.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QStringList& liste, std::ostream* os)
{
    *os << '{';
    // Every item, the last one included, is followed by ", ".
    for (const QString& text : liste) {
        PrintTo(text, os);
        *os << ", ";
    }
    *os << '}';
}
