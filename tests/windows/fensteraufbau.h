#pragma once

#include "einstellungen.h"
#include "form1.h"
#include "form2.h"
#include "frm_game.h"
#include "highscore.h"
#include "programm.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The real windows on a program folder of their own that holds the shipped data, with
// scripted boxes, a clock set by hand and a fixed draw.
class Fensteraufbau : public ::testing::Test {
protected:
    Fensteraufbau()
    {
        ordner.kopieren(QStringLiteral(LEXIVOR_DATEN));
        programm.starten();
    }

    // Windows closed during the test go before the program does.
    ~Fensteraufbau() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T = QWidget> static T* finde(QObject* fenster, const QString& name)
    {
        T* gefunden = fenster ? fenster->findChild<T*>(name) : nullptr;
        if (!gefunden)
            ADD_FAILURE() << "nicht gefunden: " << name.toStdString();
        return gefunden;
    }

    void menue(const QString& eintrag) { finde<QAction>(&programm.form1(), eintrag)->trigger(); }

    // "Neu" with this name, then a double-click on the topic.
    void neuesSpiel(const QString& name, const QString& thema)
    {
        eingabe.antworten.push_back(name);
        menue("Neu");
        doppelklick(programm.form2()->File1, thema);
    }

    static void doppelklick(QListWidget* liste, const QString& text)
    {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        const QPoint mitte = liste->visualItemRect(treffer[0]).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    }

    static void klick(QListWidget* liste, const QString& text)
    {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(treffer[0]).center());
    }

    // The windows that are visible, by object name.
    static QStringList sichtbareFenster()
    {
        QStringList namen;
        for (QWidget* fenster : QApplication::topLevelWidgets())
            if (fenster->isVisible() && !fenster->objectName().isEmpty())
                namen.append(fenster->objectName());
        namen.sort();
        return namen;
    }

    Programmordner ordner;
    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    Dienste dienste{meldung, eingabe, uhr, zufall, ordner.pfad()};
    Programm programm{dienste};
};
