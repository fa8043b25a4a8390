#pragma once

#include "files/dienste.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Message boxes answered from a script. Every text shown is kept, in order.
class SkriptMeldung : public Meldungsdienst {
public:
    void zeigen(const QString& text) override;
    Antwort fragen(const QString& text) override;
    void warnen(const QString& text) override;

    QStringList gezeigt;
    QStringList gefragt;
    QStringList gewarnt;
    // Answers to the next questions; a question beyond them fails the test.
    std::deque<Antwort> antworten;
    // Run while a box is "open", for tests that look at the state at that moment.
    std::function<void(const QString&)> beimZeigen;
    std::function<void(const QString&)> beimWarnen;
};

class SkriptEingabe : public Eingabedienst {
public:
    QString abfragen(const QString& aufforderung, const QString& titel,
                     const QString& vorgabe) override;

    struct Aufruf {
        QString aufforderung, titel, vorgabe;
    };
    std::vector<Aufruf> aufrufe;
    // The texts the player types; OK with the text, or Cancel as the empty text.
    std::deque<QString> antworten;
};

class StellUhr : public Uhr {
public:
    double sekundenSeitMitternacht() override
    {
        const double gelesen = jetzt;
        if (beimLesen)
            beimLesen(gelesen);
        return gelesen;
    }
    double jetzt = 36000;
    // Run at each reading, for tests of when the clock is read.
    std::function<void(double)> beimLesen;
};

class FesterZufall : public Zufall {
public:
    void neuStarten(float saat) override { saaten.push_back(saat); }
    double ziehen() override;

    // The next draws; when they are used up, `r` is drawn.
    std::deque<double> folge;
    double r = 0;
    std::vector<float> saaten;
};

// All services of the game scripted, for one program folder.
struct Skriptdienste {
    explicit Skriptdienste(const QString& programmverzeichnis)
        : dienste{meldung, eingabe, uhr, zufall, programmverzeichnis}
    {
    }

    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    Dienste dienste;
};
