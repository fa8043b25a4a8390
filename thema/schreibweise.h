#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The game's spelling of a word: the small letters a to z, blanks and hyphens. Only these
// have a button or are shown from the start; any other character can never be guessed.

bool IstSpielzeichen(char32_t zeichen);

// The word in the game's spelling as far as it goes: small letters, umlauts and ß written
// out (ä → ae, ß → ss), other letters with marks as their plain letter (é → e, ł → l).
// Characters without such a form stay as they are.
QString Spielschreibweise(QStringView text);

// The characters of the word that are no letter a to z, blank or hyphen, each once and
// named for a message: „Ä“, „3“, U+0009. Empty when there are none.
QString FremdeZeichen(QStringView wort);

// Whether a blank or hyphen begins or ends the word, or follows another one.
bool TrennerFalsch(QStringView wort);

// Whether the bytes are valid UTF-8; ASCII alone is.
bool IstUtf8(QByteArrayView bytes);

// Bytes beyond ASCII that read as UTF-8 without a fault: text saved in UTF-8, not in
// Windows-1252, for all that can be told.
bool SiehtNachUtf8Aus(QByteArrayView bytes);
