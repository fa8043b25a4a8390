#pragma once

#include <QHash>
#include <QString>

// The services of the platform that wait for the player or vary from run to run. The
// game uses them through these interfaces only, so that tests can script the answers,
// set the clock and fix the draw.

// Modal message boxes, titled with the program's name.
class Meldungsdienst {
public:
    enum class Antwort { Ja, Nein };

    virtual ~Meldungsdienst() = default;
    // OK alone, no icon.
    virtual void zeigen(const QString& text) = 0;
    // Yes and No, question icon, No the default button.
    virtual Antwort fragen(const QString& text) = 0;
    // A file problem told to the player: OK alone, warning icon.
    virtual void warnen(const QString& text) = 0;
};

// Modal input box: the edited text on OK, the empty text on Cancel.
class Eingabedienst {
public:
    virtual ~Eingabedienst() = default;
    virtual QString abfragen(const QString& aufforderung, const QString& titel,
                             const QString& vorgabe) = 0;
};

class Uhr {
public:
    virtual ~Uhr() = default;
    // Seconds since midnight, with fraction. In double precision: late in the day a float
    // moves in steps of up to 8 ms, enough to make a whole second look shorter.
    virtual double sekundenSeitMitternacht() = 0;
};

class Zufall {
public:
    virtual ~Zufall() = default;
    virtual void neuStarten(float saat) = 0;
    // Uniform in [0, 1).
    virtual double ziehen() = 0;
};

// Tells the player of a problem with a file once: while it stays, the game goes on without
// repeating it at every word; when it was solved and comes back, it is told again.
class Dateiprobleme {
public:
    explicit Dateiprobleme(Meldungsdienst& meldung)
        : meldung_(meldung)
    {
    }

    // Shows the warning unless this very problem of this file was told and has not gone since.
    void melden(const QString& datei, const QString& text);
    // The file works again.
    void behoben(const QString& datei);

private:
    Meldungsdienst& meldung_;
    QHash<QString, QString> offen_;
};

struct Dienste {
    Meldungsdienst& meldung;
    Eingabedienst& eingabe;
    Uhr& uhr;
    Zufall& zufall;
    QString programmverzeichnis;
    Dateiprobleme probleme{meldung};
};
