/*
 * Keeps the last told problem per file; a warning repeats only after behoben or with another text.
 */
#include "dienste.h"

void Dateiprobleme::melden(const QString& datei, const QString& text)
{
    auto eintrag = offen_.find(datei);
    if (eintrag != offen_.end() && *eintrag == text)
        return;
    offen_.insert(datei, text);
    meldung_.warnen(text);
}

void Dateiprobleme::behoben(const QString& datei)
{
    offen_.remove(datei);
}
