/*
 * Answers message boxes, input prompts and random draws from a script: each call is recorded
 * first, then answered from the front of its queue.
 */
#include "skriptdienste.h"

#include <gtest/gtest.h>

void SkriptMeldung::zeigen(const QString& text)
{
    gezeigt.append(text);
    if (beimZeigen)
        beimZeigen(text);
}

Meldungsdienst::Antwort SkriptMeldung::fragen(const QString& text)
{
    gefragt.append(text);
    // When the answers run out, the test is marked failed but goes on with No, so the rest of the
    // test still runs.
    if (antworten.empty()) {
        ADD_FAILURE() << "unerwartete Frage: " << text.toStdString();
        return Antwort::Nein;
    }
    const Antwort antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

void SkriptMeldung::warnen(const QString& text)
{
    gewarnt.append(text);
    if (beimWarnen)
        beimWarnen(text);
}

QString SkriptEingabe::abfragen(const QString& aufforderung, const QString& titel,
                                const QString& vorgabe)
{
    aufrufe.push_back({aufforderung, titel, vorgabe});
    if (antworten.empty()) {
        ADD_FAILURE() << "unerwartete Eingabe: " << aufforderung.toStdString();
        return {};
    }
    const QString antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

double FesterZufall::ziehen()
{
    // Once folge is empty, every draw returns r. For example, folge {0.2} with r 0.5 gives 0.2,
    // 0.5, 0.5.
    if (folge.empty())
        return r;
    const double naechste = folge.front();
    folge.pop_front();
    return naechste;
}
