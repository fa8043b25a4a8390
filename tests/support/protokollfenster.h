#pragma once

#include "engine/spielfenster.h"

#include <QStringList>

#include <array>
#include <map>

// The game window without widgets: it keeps what the rules write into it, starting from
// the texts and visibility the window has when it opens.
class Protokollfenster : public Spielfenster {
public:
    Protokollfenster();

    void setzeText(Element element, const QString& text) override;
    QString text(Element element) const override;
    void setzeSichtbar(Element element, bool sichtbar) override;
    void setzeBuchstabeSichtbar(int index, bool sichtbar) override;
    void setzeAlleBuchstabenSichtbar(bool sichtbar) override;
    QString buchstabe(int index) const override;
    void setzeTimer(bool an) override;
    QString caption() const override { return titel; }
    void schliessen() override;
    void hauptfensterZeigen() override;
    void highscoresZeigen() override;

    bool sichtbar(Element element) const;
    bool buchstabeSichtbar(int index) const { return buchstaben.at(std::size_t(index)); }
    // The letters whose buttons are visible, "abc…" in index order.
    QString sichtbareBuchstaben() const;

    std::map<Element, QString> texte;
    std::map<Element, bool> sichtbarkeit;
    std::array<bool, AnzahlBuchstaben> buchstaben{};
    bool timer = false;
    QString titel = QStringLiteral("a");
    // What happened, in order: "Timer an", "Timer aus", "schliessen", "Hauptfenster",
    // "Highscores"; tests may add their own entries.
    QStringList ereignisse;
};
