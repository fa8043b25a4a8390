#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the code page of the game's files: one byte a character. The five bytes the
// code page leaves free (81, 8D, 8F, 90, 9D) stand for the control characters of the same
// number, so every byte reads back as it was written. Both directions work on one piece at a
// time and keep no state between pieces.

QString AusWindows1252(QByteArrayView bytes);

// Characters the code page cannot hold become "?".
QByteArray NachWindows1252(QStringView text);

bool InWindows1252(char32_t zeichen);

// The plain letter of a letter with marks, "ő" → "o", "Ł" → "L"; 0 when there is none.
char32_t Grundbuchstabe(char32_t zeichen);
