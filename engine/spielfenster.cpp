/*
 * Holds each window control's starting look, in the order of the Element enum, and names and
 * captions the 26 letter buttons by index.
 */
#include "spielfenster.h"

const std::array<Elementvorgabe, 16> Elementvorgaben{{
    {Element::lbl_auswertung, u"lbl_auswertung", u"Auswertung", false},
    {Element::lbl_punkte, u"lbl_punkte", u"Gesamtpunkte: 0", true},
    {Element::lbl_spielername, u"lbl_spielername", u"Spielername", true},
    {Element::lbl_bonus_0, u"lbl_bonus(0)", u"Bonus(0)", false},
    {Element::lbl_bonus_1, u"lbl_bonus(1)", u"Bonus(1)", false},
    {Element::lbl_bonus_2, u"lbl_bonus(2)", u"Bonus(2)", false},
    {Element::lbl_runde, u"lbl_runde", u"Runde:", true},
    {Element::cmd_Start, u"cmd_Start", u"&Start", true},
    {Element::lbl_fehlversuche, u"lbl_fehlversuche", u"Fehlversuche", true},
    {Element::cmd_ende, u"cmd_ende", u"&Auswerten", false},
    {Element::lbl_buchstaben, u"lbl_buchstaben", u"Buchstaben", true},
    {Element::lbl_suchwort, u"lbl_suchwort", u" ", true},
    {Element::cmd_HighScore, u"cmd_HighScore", u"&Highscore ", false},
    {Element::lbl_cheat, u"lbl_cheat", u"  ", true},
    {Element::lbl_restzeit, u"lbl_restzeit", u"Restzeit", true},
    {Element::lbl_anzahl, u"lbl_anzahl", u"Anzahl Wörter:", true},
}};

// The enum's value is the index, so the table must list the controls in enum order. at() throws
// std::out_of_range past the 16 entries.
const Elementvorgabe& Vorgabe(Element element)
{
    return Elementvorgaben.at(std::size_t(element));
}

QString Buchstabenname(int index)
{
    // Index 3 gives "cmd_a(3)".
    return QStringLiteral("cmd_a(%1)").arg(index);
}

QString Buchstabentext(int index)
{
    // Adds the index to the code unit of 'a': index 2 gives "c".
    return QString(QChar(u'a' + index));
}
