#pragma once

#include "programmordner.h"
#include "skriptdienste.h"
#include "themeneditor.h"
#include "wortfeld.h"

#include <QListWidget>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

// The editor's dialogs answered from a script; every question is kept.
class SkriptDialoge : public Editordialoge {
public:
    QString importWaehlen() override { return naechste(antworten); }
    QString exportWaehlen(const QString& vorschlag) override
    {
        vorschlaege.append(vorschlag);
        return naechste(exportziele);
    }
    bool druckerWaehlen(QPrinter& drucker) override
    {
        if (!druckbereit)
            return false;
        druckbereit(drucker);
        return true;
    }
    Entscheidung aenderungenFragen(const QString& frage) override
    {
        fragen.append(frage);
        EXPECT_FALSE(entscheidungen.empty()) << frage.toStdString();
        if (entscheidungen.empty())
            return Entscheidung::Abbrechen;
        const Entscheidung e = entscheidungen.front();
        entscheidungen.pop_front();
        return e;
    }

    // Files to import, and to export to; cancelled when they are used up.
    std::deque<QString> antworten;
    std::deque<QString> exportziele;
    QStringList vorschlaege;
    // Sets up the printer in place of the print dialog; cancelled when unset.
    std::function<void(QPrinter&)> druckbereit;
    std::deque<Entscheidung> entscheidungen;
    QStringList fragen;

private:
    static QString naechste(std::deque<QString>& liste)
    {
        if (liste.empty())
            return {};
        const QString datei = liste.front();
        liste.pop_front();
        return datei;
    }
};

// The editor on a game folder of its own holding the shipped data, with scripted boxes.
class Themenaufbau : public ::testing::Test {
protected:
    Themenaufbau() { ordner.kopieren(QStringLiteral(LEXIVOR_DATEN)); }

    // The editor's findings as "zeile|art|text", in its order; the text without its line and
    // kind, which the entry shows in front.
    static QStringList befundliste(const Themeneditor& editor)
    {
        QStringList liste;
        for (int i = 0; i < editor.befunde->count(); ++i) {
            const QListWidgetItem* e = editor.befunde->item(i);
            liste.append(QStringLiteral("%1|%2|%3")
                             .arg(e->data(Themeneditor::ZeileRolle).toLongLong())
                             .arg(e->data(Themeneditor::ArtRolle).toInt())
                             .arg(e->data(Themeneditor::TextRolle).toString()));
        }
        return liste;
    }

    Programmordner ordner;
    SkriptMeldung meldung;
    SkriptDialoge wahl;
};
