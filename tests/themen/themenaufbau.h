#pragma once

#include "programmordner.h"
#include "skriptdienste.h"
#include "themeneditor.h"

#include <QListWidget>

#include <deque>

#include <gtest/gtest.h>

class SkriptListenwahl : public Listenwahl {
public:
    QString waehlen() override
    {
        ++aufrufe;
        if (antworten.empty())
            return {};
        const QString datei = antworten.front();
        antworten.pop_front();
        return datei;
    }

    std::deque<QString> antworten;
    int aufrufe = 0;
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
    SkriptListenwahl wahl;
};
