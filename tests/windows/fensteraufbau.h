#pragma once

#include "einstellungen.h"
#include "form1.h"
#include "form2.h"
#include "frm_game.h"
#include "highscore.h"
#include "programm.h"
#include "programmordner.h"
#include "skriptdienste.h"

#include <QAbstractItemView>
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

    // The one entry of the list that reads text, where it is on screen.
    static QRect eintrag(QAbstractItemView* liste, const QString& text)
    {
        QAbstractItemModel* modell = liste->model();
        const QModelIndexList treffer =
            modell->match(modell->index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchExactly);
        EXPECT_EQ(treffer.size(), 1) << text.toStdString();
        return treffer.size() == 1 ? liste->visualRect(treffer.front()) : QRect();
    }

    static void doppelklick(QAbstractItemView* liste, const QString& text)
    {
        const QRect wo = eintrag(liste, text);
        ASSERT_TRUE(wo.isValid()) << text.toStdString();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, wo.center());
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, wo.center());
    }

    static void klick(QAbstractItemView* liste, const QString& text)
    {
        const QRect wo = eintrag(liste, text);
        ASSERT_TRUE(wo.isValid()) << text.toStdString();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, wo.center());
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
