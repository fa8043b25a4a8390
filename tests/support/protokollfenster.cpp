/*
 * Records in maps and an array what the game rules set on the window, and logs the window's
 * actions as strings in ereignisse, in call order. The constructor fills every element from
 * Elementvorgaben, so text and sichtbar can use at(), which throws for any element missing from
 * that table.
 */
#include "protokollfenster.h"

Protokollfenster::Protokollfenster()
{
    for (const Elementvorgabe& vorgabe : Elementvorgaben) {
        texte[vorgabe.element] = vorgabe.text.toString();
        sichtbarkeit[vorgabe.element] = vorgabe.sichtbar;
    }
}

void Protokollfenster::setzeText(Element element, const QString& text)
{
    texte[element] = text;
}

QString Protokollfenster::text(Element element) const
{
    return texte.at(element);
}

void Protokollfenster::setzeSichtbar(Element element, bool sichtbar)
{
    sichtbarkeit[element] = sichtbar;
}

bool Protokollfenster::sichtbar(Element element) const
{
    return sichtbarkeit.at(element);
}

void Protokollfenster::setzeBuchstabeSichtbar(int index, bool sichtbar)
{
    // at() throws std::out_of_range for an index outside 0 to AnzahlBuchstaben - 1 instead of
    // writing past the array.
    buchstaben.at(std::size_t(index)) = sichtbar;
}

void Protokollfenster::setzeAlleBuchstabenSichtbar(bool sichtbar)
{
    for (int i = 0; i < AnzahlBuchstaben; ++i)
        setzeBuchstabeSichtbar(i, sichtbar);
}

QString Protokollfenster::buchstabe(int index) const
{
    // The text comes from Buchstabentext by index, not from stored state, so hiding a letter does
    // not change it.
    return Buchstabentext(index);
}

void Protokollfenster::setzeTimer(bool an)
{
    timer = an;
    ereignisse.append(an ? QStringLiteral("Timer an") : QStringLiteral("Timer aus"));
}

void Protokollfenster::schliessen()
{
    ereignisse.append(QStringLiteral("schliessen"));
}

void Protokollfenster::hauptfensterZeigen()
{
    ereignisse.append(QStringLiteral("Hauptfenster"));
}

void Protokollfenster::highscoresZeigen()
{
    ereignisse.append(QStringLiteral("Highscores"));
}

QString Protokollfenster::sichtbareBuchstaben() const
{
    QString ergebnis;
    for (int i = 0; i < AnzahlBuchstaben; ++i)
        if (buchstaben.at(std::size_t(i)))
            ergebnis += Buchstabentext(i);
    return ergebnis;
}
