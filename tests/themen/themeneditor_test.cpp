/*
 * Drives the topic editor as a teacher would, through simulated keys and clicks and through its
 * public calls, and checks its widgets, status texts and the files it writes. Each test gets a
 * copy of the shipped data in its own Programmordner, plus scripted message and dialog answers.
 * Those answers must be queued before the step that asks, and the questions asked are kept for
 * comparison. The editor is shown and activated before each test body. Topics go to Dat as CRLF
 * game files with the count first, the typed list goes to Wortlisten, and tables stay in high.
 */
#include "themenaufbau.h"

#include "files/schreibrechte.h"
#include "files/zeichensatz.h"
#include "thema/befund.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using Antwort = Meldungsdienst::Antwort;

// Types the text key by key; letters beyond ASCII come as the keys of a German keyboard send
// them.
void tippen(QWidget* ziel, const QString& text)
{
    // The key code is the uppercase code point, which for Latin-1 letters matches Qt's key codes:
    // "ä" is sent as Key_Adiaeresis with the text "ä". No line breaks are sent here; eintippen
    // presses Return between lines.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

class Editor : public Themenaufbau {
protected:
    // Key clicks, the Tab order and the focusWidget checks need the window shown and active. A
    // window that never becomes active is reported already here.
    Editor()
    {
        editor.show();
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    }

    QStringList themen() const
    {
        QStringList namen;
        for (int i = 0; i < editor.themenliste->count(); ++i)
            namen.append(editor.themenliste->item(i)->text());
        return namen;
    }

    void waehlen(const QString& thema)
    {
        // Exactly one entry must match, and the click lands on its centre in the viewport, the way
        // a mouse user opens it. The ASSERT returns from this helper only.
        const auto treffer = editor.themenliste->findItems(thema, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << thema.toStdString();
        QTest::mouseClick(editor.themenliste->viewport(), Qt::LeftButton, {},
                          editor.themenliste->visualItemRect(treffer[0]).center());
    }

    // A new topic typed in as a player would: Ctrl+N, the name, the words.
    void eintippen(const QString& name, const QString& woerter)
    {
        // The name is typed into themenname directly, so it does not depend on where Ctrl+N puts
        // the focus. Return follows every line, the last one too, so any typing afterwards starts
        // on a new line.
        QTest::keyClick(&editor, Qt::Key_N, Qt::ControlModifier);
        tippen(editor.themenname, name);
        editor.woerter->setFocus();
        for (const QString& zeile : woerter.split(u'\n')) {
            tippen(editor.woerter, zeile);
            QTest::keyClick(editor.woerter, Qt::Key_Return);
        }
    }

    void strgS() { QTest::keyClick(editor.woerter, Qt::Key_S, Qt::ControlModifier); }

    // The next question about unsaved changes, if one comes, is answered Verwerfen.
    void verwerfen()
    {
        // Old decisions are dropped first. SkriptDialoge fails the test when a question finds the
        // queue empty, so Verwerfen is queued exactly when there are changes that will be asked
        // about.
        wahl.entscheidungen.clear();
        if (editor.geaendert())
            wahl.entscheidungen = {Editordialoge::Entscheidung::Verwerfen};
    }

    // The hint of a topic with fewer words than a game has rounds, as befundliste has it.
    static QString wenige(int anzahl)
    {
        return QStringLiteral("0|2|Das Thema hat erst %1. Ein Spiel hat zehn Runden, also kommen "
                              "Wörter darin mehrmals vor; mit 10 oder mehr Wörtern wird es "
                              "abwechslungsreicher.")
            .arg(Woerter(anzahl));
    }

    // Members of the base are built first, so the copied data and the scripted answers exist when
    // the editor is constructed on the folder.
    Themeneditor editor{ordner.pfad(), meldung, wahl};
};

TEST_F(Editor, ZeigtDieThemenDesSpielordners)
{
    EXPECT_EQ(editor.windowTitle(), "Neues Thema[*] – Lexivor-Themen");
    EXPECT_FALSE(editor.isWindowModified());
    // The list shows exactly the files of Dat, sorted by name without regard to case.
    EXPECT_EQ(themen(),
              QDir(ordner.pfad("Dat")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    EXPECT_TRUE(themen().contains("Tiere"));
    EXPECT_FALSE(editor.loeschen->isEnabled());
    EXPECT_FALSE(editor.speichern->isEnabled());
    EXPECT_EQ(editor.zustand->text(),
              "Kann nicht gespeichert werden: Das Thema braucht einen Namen.");
    // nothing red before the first word
    EXPECT_EQ(befundliste(editor), QStringList());
}

// Tab passes every control in the order of the window, each with a label that moves the
// focus to it and names it for a screen reader.
TEST_F(Editor, TastaturUndVorlesen)
{
    // The expected Tab order, and each of these controls also needs an accessible name.
    const QList<QWidget*> reihe{editor.themenliste, editor.neu,         editor.loeschen,
                                editor.importieren, editor.exportieren, editor.themenname,
                                editor.woerter,     editor.sortieren,   editor.drucken,
                                editor.vorschau,    editor.befunde,     editor.speichern};
    for (QWidget* w : reihe)
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    // A disabled button takes no focus, so Tab would skip it.
    waehlen("Tiere"); // enables "Löschen"
    editor.themenliste->setFocus();
    // Starts at i = 1 because focus already stands on the first control; each Tab goes on from
    // wherever the focus is.
    for (qsizetype i = 1; i < reihe.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), reihe[i]) << i;
    }
    QStringList ohneLabel;
    for (QWidget* w : QList<QWidget*>{editor.themenliste, editor.themenname, editor.woerter,
                                      editor.vorschau, editor.befunde}) {
        bool gefunden = false;
        // A label counts when it is the control's buddy, and the '&' in its text gives the key
        // that moves focus there.
        for (QLabel* label : editor.findChildren<QLabel*>())
            if (label->buddy() == w) {
                gefunden = true;
                EXPECT_TRUE(label->text().contains(u'&')) << label->text().toStdString();
            }
        if (!gefunden)
            ohneLabel.append(w->objectName());
    }
    EXPECT_EQ(ohneLabel, QStringList());
}

// Arrow keys move through the list without opening; Enter opens.
TEST_F(Editor, OeffnetMitDerTastatur)
{
    editor.themenliste->setFocus();
    // Down only moves the current row; the name field stays empty until Return opens the entry.
    editor.themenliste->setCurrentRow(0);
    QTest::keyClick(editor.themenliste, Qt::Key_Down);
    const QString zweites = editor.themenliste->item(1)->text();
    EXPECT_EQ(editor.themenliste->currentItem()->text(), zweites);
    EXPECT_EQ(editor.themenname->text(), "");
    QTest::keyClick(editor.themenliste, Qt::Key_Return);
    EXPECT_EQ(editor.themenname->text(), zweites);
    EXPECT_FALSE(editor.woerter->toPlainText().isEmpty());
}

// Every text of the window is German: no word of Qt's English defaults anywhere.
TEST_F(Editor, NichtsEnglisches)
{
    QStringList texte{editor.windowTitle()};
    for (QLabel* l : editor.findChildren<QLabel*>())
        texte.append(l->text());
    for (QAbstractButton* k : editor.findChildren<QAbstractButton*>())
        texte.append(k->text() + u' ' + k->toolTip());
    for (QAction* a : editor.findChildren<QAction*>())
        texte.append(a->text());
    texte.append(editor.woerter->placeholderText());
    // Qt's own menu of the word area, from Qt's German translation
    std::unique_ptr<QMenu> kontext(editor.woerter->createStandardContextMenu());
    for (QAction* a : kontext->actions())
        if (!a->isSeparator())
            texte.append(a->text());
    // Proves that Qt's German translation is loaded; without it the standard menu would carry
    // English texts.
    EXPECT_TRUE(texte.join(u'|').contains("&Rückgängig")) << texte.join(u'|').toStdString();
    // Matches whole words only: "Namen" passes, while a lone "Name" or "Word" would not.
    static const QRegularExpression englisch(
        QStringLiteral("\\b(File|New|Open|Save|Delete|Import|Quit|Cancel|Yes|No|Words?|Topics?|"
                       "Preview|Findings?|Name|Undo|Redo|Cut|Copy|Paste|Select)\\b"));
    for (const QString& text : texte)
        EXPECT_FALSE(englisch.match(text).hasMatch()) << text.toStdString();
}

// The question about unsaved changes: three German buttons, Speichern the default, so that
// Enter out of habit keeps the work.
TEST_F(Editor, FrageMitDreiKnoepfen)
{
    using E = Editordialoge::Entscheidung;
    for (const auto& [knopf, erwartet] :
         {std::pair{"&Speichern", E::Speichern}, std::pair{"&Verwerfen", E::Verwerfen},
          std::pair{"&Abbrechen", E::Abbrechen}}) {
        QStringList texte;
        QString vorgabe;
        // Runs once the question's own event loop is going, with the box as the active modal
        // widget; knopf is copied into the lambda.
        QTimer::singleShot(0, [&, knopf = knopf] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* k : box->buttons())
                texte.append(k->text());
            // Read before clicking, since the click closes the box.
            vorgabe = box->defaultButton()->text();
            for (QAbstractButton* k : box->buttons())
                if (k->text() == QLatin1String(knopf))
                    k->click();
        });
        // The real dialogs, not the scripted ones of the fixture.
        QtEditordialoge dialoge;
        EXPECT_EQ(dialoge.aenderungenFragen("Das neue Thema ist nicht gespeichert."), erwartet);
        // Sorted, since the order of the buttons in the box is left to the platform's style.
        texte.sort();
        EXPECT_EQ(texte, (QStringList{"&Abbrechen", "&Speichern", "&Verwerfen"}));
        EXPECT_EQ(vorgabe, "&Speichern");
    }
}

// The dialog of "Importieren" is Qt's own, in German like the window.
TEST_F(Editor, DateiauswahlAufDeutsch)
{
    QStringList texte;
    QTimer::singleShot(0, [&texte] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        texte.append(dialog->windowTitle());
        for (QLabel* l : dialog->findChildren<QLabel*>())
            texte.append(l->text());
        for (QAbstractButton* k : dialog->findChildren<QAbstractButton*>())
            texte.append(k->text() + u' ' + k->toolTip());
        // Rejecting makes importWaehlen return an empty string, which is checked below.
        dialog->reject();
    });
    QtEditordialoge dialogwahl;
    EXPECT_EQ(dialogwahl.importWaehlen(), QString());
    const QString alles = texte.join(u'|');
    EXPECT_TRUE(alles.contains("Wortliste importieren")) << alles.toStdString();
    EXPECT_TRUE(alles.contains("Abbrechen")) << alles.toStdString();
    static const QRegularExpression englisch(
        QStringLiteral("\\b(Open|Cancel|File|Files|Look in|Back|Forward|Parent|Directory)\\b"));
    EXPECT_FALSE(englisch.match(alles).hasMatch()) << alles.toStdString();
}

TEST_F(Editor, OeffnetEinThemaWieGespeichert)
{
    ordner.thema("Allerlei", {"baer", "strasse", "apfel"});
    // The list is emptied first, so finding "Allerlei" as the current item afterwards shows that
    // the editor fills the list again.
    editor.themenliste->clear();
    ASSERT_TRUE(editor.neuesThema());
    ASSERT_TRUE(editor.themaOeffnen("Allerlei"));
    EXPECT_EQ(editor.themenname->text(), "Allerlei");
    EXPECT_EQ(editor.woerter->toPlainText(), "baer\nstrasse\napfel");
    // The preview shows the file as the game gets it, count first, with LF in place of CRLF.
    EXPECT_EQ(editor.vorschau->toPlainText(), "3\nbaer\nstrasse\napfel");
    EXPECT_EQ(editor.windowTitle(), "Allerlei[*] – Lexivor-Themen");
    EXPECT_EQ(editor.themenliste->currentItem()->text(), "Allerlei");
    EXPECT_FALSE(editor.geaendert());

    // by a click in the list, too
    waehlen("Tiere");
    EXPECT_EQ(editor.themenname->text(), "Tiere");
    // Splitting at CRLF leaves an empty last element after the file's final line end, and mid
    // drops it before the comparison.
    const QStringList datei = QString::fromLatin1(ordner.lesen("Dat/Tiere")).split("\r\n");
    EXPECT_EQ(editor.vorschau->toPlainText(), datei.mid(0, datei.size() - 1).join(u'\n'));
    EXPECT_TRUE(editor.loeschen->isEnabled());
}

// While typing: findings by line of the word area, the file as it will be stored, and the
// button that tells whether it can be.
TEST_F(Editor, BefundeWaehrendDesTippens)
{
    // The word is lowered for the game. A single word already enables saving, with only the hint
    // about having few words.
    eintippen("Vokabeln", "Hund");
    EXPECT_EQ(editor.vorschau->toPlainText(), "1\nhund");
    EXPECT_EQ(befundliste(editor), QStringList{wenige(1)});
    EXPECT_TRUE(editor.speichern->isEnabled());
    EXPECT_EQ(editor.zustand->text(), "Bereit zum Speichern: 1 Wort.");

    tippen(editor.woerter, "Katze3");
    QTest::keyClick(editor.woerter, Qt::Key_Return);
    tippen(editor.woerter, "HUND");
    QTest::keyClick(editor.woerter, Qt::Key_Return);
    tippen(editor.woerter, "Mäuse");
    EXPECT_EQ(befundliste(editor),
              (QStringList{"2|1|„Katze3“ enthält „3“; dafür hat das Spiel keinen Knopf. "
                           "Ausgelassen.",
                           "3|2|„HUND“ steht schon in Zeile 1; ausgelassen.", wenige(2)}));
    // The entry's display text puts line and kind in front, while the text role holds the message
    // alone.
    EXPECT_EQ(editor.befunde->item(0)->text(),
              "Zeile 2: Warnung: „Katze3“ enthält „3“; dafür hat das Spiel keinen Knopf. "
              "Ausgelassen.");
    EXPECT_TRUE(editor.isWindowModified());
    EXPECT_EQ(editor.vorschau->toPlainText(), "2\nhund\nmaeuse");
    EXPECT_EQ(editor.zustand->text(), "Bereit zum Speichern: 2 Wörter.");
    EXPECT_TRUE(editor.geaendert());

    // A double-click on a finding selects its line.
    editor.befunde->itemActivated(editor.befunde->item(0));
    EXPECT_EQ(editor.woerter->textCursor().selectedText(), "Katze3");
}

TEST_F(Editor, SpeichertMitStrgS)
{
    eintippen("Vokabeln", "Hund\nMäuse\nStraße");
    strgS();
    // The count comes first, each word is lowered and spelt out, and CRLF follows every line
    // including the last.
    EXPECT_EQ(ordner.lesen("Dat/Vokabeln"), "3\r\nhund\r\nmaeuse\r\nstrasse\r\n");
    EXPECT_EQ(editor.statusBar()->currentMessage(), "Gespeichert: „Vokabeln“ mit 3 Wörtern.");
    EXPECT_TRUE(meldung.gefragt.isEmpty());
    EXPECT_TRUE(meldung.gewarnt.isEmpty());
    EXPECT_TRUE(themen().contains("Vokabeln"));
    EXPECT_EQ(editor.themenliste->currentItem()->text(), "Vokabeln");
    EXPECT_FALSE(editor.geaendert());

    // Saved again as the topic it now is: no question.
    tippen(editor.woerter, "Igel");
    strgS();
    EXPECT_EQ(ordner.lesen("Dat/Vokabeln"), "4\r\nhund\r\nmaeuse\r\nstrasse\r\nigel\r\n");
    EXPECT_TRUE(meldung.gefragt.isEmpty());

    // another topic opened: the old status line goes
    waehlen("Tiere");
    EXPECT_EQ(editor.statusBar()->currentMessage(), "");
}

TEST_F(Editor, UmlauteImThemennamen)
{
    // The umlaut stays in the file name but is spelt out in the word.
    eintippen("Gemüse", "Möhre");
    ASSERT_TRUE(editor.themaSpeichern());
    EXPECT_EQ(ordner.lesen("Dat/Gemüse"), "1\r\nmoehre\r\n");
}

// Another topic of that name is replaced only on Yes; No is the default of the question.
TEST_F(Editor, ErsetzenNurNachFrage)
{
    const QByteArray tiere = ordner.lesen("Dat/Tiere");
    // Nein must leave the file untouched and the changes unsaved; Ja replaces it and leaves
    // nothing unsaved.
    for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        verwerfen();
        ASSERT_TRUE(editor.neuesThema());
        meldung.gefragt.clear();
        eintippen("Tiere", "Igel");
        meldung.antworten = {antwort};
        strgS();
        EXPECT_EQ(meldung.gefragt,
                  QStringList{"Das Thema „Tiere“ gibt es schon. Soll es ersetzt werden?"});
        if (antwort == Antwort::Nein) {
            EXPECT_EQ(ordner.lesen("Dat/Tiere"), tiere);
            EXPECT_TRUE(editor.geaendert());
        } else {
            EXPECT_EQ(ordner.lesen("Dat/Tiere"), "1\r\nigel\r\n");
            EXPECT_FALSE(editor.geaendert());
        }
    }
}

TEST_F(Editor, LoeschenNurNachFrageUndDieTabelleBleibt)
{
    // A table for Tiere that must survive the deletion byte for byte.
    ordner.zeilen("high/Tiere", {"850*Anna    ", "700*Bernd   ", "-40*Clara   "});
    const QByteArray tabelle = ordner.lesen("high/Tiere");
    waehlen("Tiere");
    // Nein comes first, and the file must stay.
    meldung.antworten = {Antwort::Nein};
    QTest::mouseClick(editor.loeschen, Qt::LeftButton);
    EXPECT_EQ(meldung.gefragt, QStringList{"Soll das Thema „Tiere“ gelöscht werden?\n"
                                           "Seine Highscoreliste bleibt erhalten."});
    EXPECT_TRUE(ordner.gibt("Dat/Tiere"));

    meldung.antworten = {Antwort::Ja};
    QTest::mouseClick(editor.loeschen, Qt::LeftButton);
    EXPECT_FALSE(ordner.gibt("Dat/Tiere"));
    EXPECT_FALSE(themen().contains("Tiere"));
    EXPECT_EQ(ordner.lesen("high/Tiere"), tabelle);
    EXPECT_TRUE(meldung.gewarnt.isEmpty());

    // The editor is empty and unchanged: closing asks nothing.
    EXPECT_EQ(editor.themenname->text(), "");
    EXPECT_EQ(editor.woerter->toPlainText(), "");
    EXPECT_FALSE(editor.geaendert());
    EXPECT_FALSE(editor.loeschen->isEnabled());
    // close() returns true when no question stops it, and none was asked.
    EXPECT_TRUE(editor.close());
    EXPECT_TRUE(wahl.fragen.isEmpty());
}

// Unsaved changes: Speichern saves and goes on, Verwerfen goes on without, Abbrechen stays.
TEST_F(Editor, UngespeicherteAenderungenDreiAntworten)
{
    using E = Editordialoge::Entscheidung;
    // For each answer: whether the editor moves on to Tiere, and whether Igel was written.
    const struct {
        E antwort;
        bool weiter;
        bool gespeichert;
    } faelle[] = {
        {E::Speichern, true, true}, {E::Verwerfen, true, false}, {E::Abbrechen, false, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.antwort));
        // Removed first, so that a file saved by an earlier case does not count for this one.
        Entfernen(ordner.pfad("Dat/Igel"));
        verwerfen();
        editor.neuesThema();
        wahl.fragen.clear();
        eintippen("Igel", "Igel");
        wahl.entscheidungen = {fall.antwort};
        waehlen("Tiere");
        EXPECT_EQ(wahl.fragen,
                  QStringList{"Das neue Thema ist nicht gespeichert. Möchten Sie es speichern?"});
        EXPECT_EQ(editor.themenname->text(), fall.weiter ? "Tiere" : "Igel");
        EXPECT_EQ(ordner.gibt("Dat/Igel"), fall.gespeichert);
        // After Abbrechen, the clicked entry is not kept as current.
        if (!fall.weiter) {
            EXPECT_EQ(editor.themenliste->currentItem(), nullptr);
        }
    }
    // closing the window asks the same
    verwerfen();
    eintippen("Igel", "Igel");
    wahl.entscheidungen = {E::Abbrechen};
    EXPECT_FALSE(editor.close());
    wahl.entscheidungen = {E::Verwerfen};
    EXPECT_TRUE(editor.close());
}

// A list in either encoding fills the word area as `erstellen` reads it; the name comes from
// the file when none is given.
TEST_F(Editor, ImportiertBeideKodierungen)
{
    for (const char* datei : {"liste_utf8.txt", "liste_windows1252.txt"}) {
        verwerfen();
        ASSERT_TRUE(editor.neuesThema());
        // The list is queued before the click, because the click asks for the file.
        wahl.antworten.push_back(QStringLiteral(LEXIVOR_PROBEN "/") + datei);
        QTest::mouseClick(editor.importieren, Qt::LeftButton);
        // No name was given, so the name is the file's name without .txt.
        EXPECT_EQ(editor.themenname->text(), QString(datei).remove(".txt"));
        const QStringList zeilen = editor.woerter->toPlainText().split(u'\n');
        // value returns an empty string past the end, so a short list fails the comparison instead
        // of crashing.
        EXPECT_EQ(zeilen.value(1), "Bär") << datei;
        // The word area keeps the three spaces as typed, while the preview below has them
        // collapsed to one in "creme brulee".
        EXPECT_EQ(zeilen.value(4), "Crème   brûlée") << datei;
        EXPECT_TRUE(
            editor.vorschau->toPlainText().startsWith("12\nbaer\nstrasse\ncreme brulee\nhund\n"))
            << editor.vorschau->toPlainText().toStdString();
        EXPECT_TRUE(editor.speichern->isEnabled());
        EXPECT_TRUE(editor.geaendert());
    }
    // For a missing file, listeImportieren returns false and warns with the path and the cause.
    wahl.antworten.push_back(ordner.pfad("fehlt.txt"));
    EXPECT_FALSE(editor.listeImportieren());
    EXPECT_EQ(meldung.gewarnt.value(0), "Die Liste „" + ordner.pfad("fehlt.txt") +
                                            "“ kann nicht gelesen werden.\nDie Datei fehlt.");
}

// What cannot be saved disables the button and says why; Ctrl+S tells it once more and
// writes nothing.
TEST_F(Editor, VerweigertWasNichtGespeichertWerdenDarf)
{
    const struct {
        const char* name;
        const char* woerter;
        const char* grund;
    } faelle[] = {
        {"default", "Hund",
         "Der Name „default“ gehört der Vorlage der Highscorelisten. Bitte wählen Sie einen "
         "anderen Namen für das Thema."},
        {"Tiere/Hunde", "Hund", "Der Name darf keinen Schrägstrich „/“ enthalten."},
        {"../Tiere", "Hund", "Der Name darf keinen Schrägstrich „/“ enthalten."},
        {"..", "Hund", "„..“ kann kein Name eines Themas sein."},
        {".versteckt", "Hund",
         "Der Name darf nicht mit einem Punkt beginnen: Die Themenwahl des "
         "Spiels zeigt ein solches Thema nicht."},
        {"", "Hund", "Das Thema braucht einen Namen."},
        {"Tab\tulator", "Hund", "Der Name enthält das unsichtbare Zeichen U+0009."},
        {"Leer", "", "Die Liste enthält noch kein Wort, das das Spiel spielen kann."},
        {"Leer", "# nur eine Bemerkung\n3D\n",
         "Die Liste enthält noch kein Wort, das das Spiel spielen kann."},
    };
    // The snapshots include hidden entries, so a temporary file left by an attempt would show as
    // well.
    const QStringList vorher = QDir(ordner.pfad()).entryList(QDir::AllEntries | QDir::Hidden);
    const QStringList themenVorher =
        QDir(ordner.pfad("Dat")).entryList(QDir::AllEntries | QDir::Hidden);
    for (const auto& fall : faelle) {
        verwerfen();
        editor.neuesThema();
        meldung.gewarnt.clear();
        // Set directly rather than typed, so each case starts from exactly this text.
        editor.themenname->setText(QString::fromUtf8(fall.name));
        editor.woerter->setPlainText(QString::fromUtf8(fall.woerter));
        const QString grund = QString::fromUtf8(fall.grund);
        EXPECT_FALSE(editor.speichern->isEnabled()) << fall.name;
        EXPECT_EQ(editor.zustand->text(), "Kann nicht gespeichert werden: " + grund) << fall.name;
        // Even with the button disabled, Ctrl+S must warn, and it must write nothing.
        strgS();
        EXPECT_EQ(meldung.gewarnt,
                  QStringList{"Das Thema kann so nicht gespeichert werden:\n" + grund})
            << fall.name;
    }
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::AllEntries | QDir::Hidden), vorher);
    EXPECT_EQ(QDir(ordner.pfad("Dat")).entryList(QDir::AllEntries | QDir::Hidden), themenVorher);
}

// A link or folder where the topic would go is not replaced.
TEST_F(Editor, KeineGewoehnlicheDateiBleibt)
{
    QDir().mkpath(ordner.pfad("Dat/Ordner"));
    eintippen("Ordner", "Hund");
    // Ja is queued in case a question about replacing comes; even then the folder must stay.
    meldung.antworten = {Antwort::Ja};
    EXPECT_FALSE(editor.themaSpeichern());
    EXPECT_TRUE(QFileInfo(ordner.pfad("Dat/Ordner")).isDir());
    ASSERT_EQ(meldung.gewarnt.size(), 1);
    EXPECT_TRUE(meldung.gewarnt[0].startsWith("An der Stelle des Themas „Ordner“ liegt etwas "
                                              "anderes als ein Thema:"));
}

// What the teacher typed comes back as typed, capitals, umlauts and ß; the game's file keeps
// its format, and the list lies where the game does not look.
TEST_F(Editor, SchreibweiseBleibtBeimWiederoeffnen)
{
    eintippen("Blumen", "Gänseblümchen\nStraße\n# im Garten\nTulpe");
    strgS();
    // The remark line is not in the game's file. Wortlisten keeps it, with capitals, umlauts and
    // ß, in UTF-8 with CRLF.
    EXPECT_EQ(ordner.lesen("Dat/Blumen"), "3\r\ngaensebluemchen\r\nstrasse\r\ntulpe\r\n");
    EXPECT_EQ(ordner.lesen("Wortlisten/Blumen"),
              QString("Gänseblümchen\r\nStraße\r\n# im Garten\r\nTulpe\r\n").toUtf8());
    // Wortlisten lies beside Dat, so it never appears as a topic.
    EXPECT_FALSE(themen().contains("Wortlisten"));

    ASSERT_TRUE(editor.neuesThema());
    waehlen("Blumen");
    EXPECT_EQ(editor.woerter->toPlainText(), "Gänseblümchen\nStraße\n# im Garten\nTulpe");
    EXPECT_FALSE(editor.geaendert());

    // changed elsewhere since: the topic as the game stores it
    ordner.thema("Blumen", {"rose", "tulpe"});
    ASSERT_TRUE(editor.neuesThema());
    waehlen("Blumen");
    EXPECT_EQ(editor.woerter->toPlainText(), "rose\ntulpe");
}

// Lines after the words the game draws are not taken silently into a topic saved again.
TEST_F(Editor, ZeilenNachDerAnzahlWerdenGenannt)
{
    // The count is 2 but there are four words: only hund and katze are taken, and the two lines
    // beyond are named in a message.
    ordner.zeilen("Dat/Mehr", {"2", "hund", "katze", "maus", "igel"});
    ASSERT_TRUE(editor.themaOeffnen("Mehr"));
    EXPECT_EQ(editor.woerter->toPlainText(), "hund\nkatze");
    EXPECT_EQ(meldung.gezeigt,
              QStringList{"Im Thema „Mehr“ stehen nach den Wörtern, die das Spiel zieht, noch 2 "
                          "Zeilen. Das Spiel nimmt sie nie dran; sie wurden nicht übernommen."});
}

TEST_F(Editor, TitelNenntThemaUndAenderung)
{
    waehlen("Tiere");
    EXPECT_EQ(editor.windowTitle(), "Tiere[*] – Lexivor-Themen");
    EXPECT_FALSE(editor.isWindowModified());
    editor.woerter->setFocus();
    tippen(editor.woerter, "x");
    EXPECT_TRUE(editor.isWindowModified());
}

// A new name for the opened topic renames it with its word list and its table; a name that is
// taken is replaced only after a question.
TEST_F(Editor, UmbenennenNimmtWortlisteUndTabelleMit)
{
    // A table under the old name, to follow the topic through the renaming.
    ordner.zeilen("high/Blumen", {"850*Anna    ", "700*Bernd   ", "-40*Clara   "});
    const QByteArray tabelle = ordner.lesen("high/Blumen");
    eintippen("Blumen", "Gänseblümchen");
    strgS();
    // The new name is free, so no question comes, and the files in Dat, Wortlisten and high all
    // move with it.
    editor.themenname->setText("Frühlingsblumen");
    strgS();
    EXPECT_FALSE(ordner.gibt("Dat/Blumen"));
    EXPECT_FALSE(ordner.gibt("Wortlisten/Blumen"));
    EXPECT_FALSE(ordner.gibt("high/Blumen"));
    EXPECT_EQ(ordner.lesen("Dat/Frühlingsblumen"), "1\r\ngaensebluemchen\r\n");
    EXPECT_EQ(ordner.lesen("Wortlisten/Frühlingsblumen"), QString("Gänseblümchen\r\n").toUtf8());
    EXPECT_EQ(ordner.lesen("high/Frühlingsblumen"), tabelle);
    EXPECT_EQ(themen().count("Frühlingsblumen"), 1);
    EXPECT_FALSE(themen().contains("Blumen"));
    EXPECT_EQ(editor.windowTitle(), "Frühlingsblumen[*] – Lexivor-Themen");
    EXPECT_TRUE(meldung.gefragt.isEmpty());

    const QByteArray tiere = ordner.lesen("Dat/Tiere");
    // Renaming onto an existing topic asks first. Nein keeps both files; Ja replaces Tiere,
    // removes Frühlingsblumen and brings the table along.
    editor.themenname->setText("Tiere");
    meldung.antworten = {Antwort::Nein};
    strgS();
    EXPECT_EQ(meldung.gefragt,
              QStringList{"Das Thema „Tiere“ gibt es schon. Soll es ersetzt werden?"});
    EXPECT_EQ(ordner.lesen("Dat/Tiere"), tiere);
    EXPECT_TRUE(ordner.gibt("Dat/Frühlingsblumen"));
    meldung.antworten = {Antwort::Ja};
    strgS();
    EXPECT_EQ(ordner.lesen("Dat/Tiere"), "1\r\ngaensebluemchen\r\n");
    EXPECT_FALSE(ordner.gibt("Dat/Frühlingsblumen"));
    EXPECT_EQ(ordner.lesen("high/Tiere"), tabelle);
}

// "Löschen" is the opened topic's only; Entf in the list opens the entry first, then asks.
TEST_F(Editor, LoeschenNurDasGeoeffneteThema)
{
    editor.themenliste->setFocus();
    editor.themenliste->setCurrentRow(0);
    // Down moves the current row without opening it, so there is nothing to delete yet and no
    // question.
    QTest::keyClick(editor.themenliste, Qt::Key_Down);
    EXPECT_FALSE(editor.loeschen->isEnabled());
    EXPECT_FALSE(editor.themaLoeschen());
    EXPECT_TRUE(meldung.gefragt.isEmpty());

    const QString zweites = editor.themenliste->item(1)->text();
    meldung.antworten = {Antwort::Ja};
    // The question names the second entry, so the key acted on the current row.
    QTest::keyClick(editor.themenliste, Qt::Key_Delete);
    EXPECT_EQ(meldung.gefragt, QStringList{"Soll das Thema „" + zweites +
                                           "“ gelöscht werden?\nSeine Highscoreliste bleibt "
                                           "erhalten."});
    EXPECT_FALSE(ordner.gibt("Dat/" + zweites));
    EXPECT_FALSE(themen().contains(zweites));
}

// A list goes to a colleague as a text file in UTF-8 and comes back the same.
TEST_F(Editor, ExportUndImportZurueck)
{
    eintippen("Obst", "Äpfel\nBirne\nPflaume");
    QDir().mkpath(ordner.pfad("Stick"));
    // The target is given without an extension, and the file appears as Obst.txt.
    wahl.exportziele = {ordner.pfad("Stick/Obst")};
    QTest::mouseClick(editor.exportieren, Qt::LeftButton);
    EXPECT_EQ(wahl.vorschlaege, QStringList{"Obst.txt"});
    EXPECT_EQ(ordner.lesen("Stick/Obst.txt"), QString("Äpfel\r\nBirne\r\nPflaume\r\n").toUtf8());

    verwerfen();
    ASSERT_TRUE(editor.neuesThema());
    wahl.antworten = {ordner.pfad("Stick/Obst.txt")};
    QTest::mouseClick(editor.importieren, Qt::LeftButton);
    EXPECT_EQ(editor.themenname->text(), "Obst");
    EXPECT_EQ(editor.woerter->toPlainText(), "Äpfel\nBirne\nPflaume");
}

// A topic file of the game, from a stick, without extension: its words, not its count line.
TEST_F(Editor, ThemendateiImportieren)
{
    ordner.zeilen("Stick/Planeten", {"3", "merkur", "venus", "erde"});
    wahl.antworten = {ordner.pfad("Stick/Planeten")};
    ASSERT_TRUE(editor.listeImportieren());
    EXPECT_EQ(editor.themenname->text(), "Planeten");
    EXPECT_EQ(editor.woerter->toPlainText(), "merkur\nvenus\nerde");
    EXPECT_EQ(editor.vorschau->toPlainText(), "3\nmerkur\nvenus\nerde");
    // The count line "3" is not taken as a word, so no finding names it.
    for (const QString& befund : befundliste(editor))
        EXPECT_FALSE(befund.contains("„3“")) << befund.toStdString();
    EXPECT_EQ(editor.statusBar()->currentMessage(), "Ein Thema des Spiels: 3 Wörter übernommen.");

    // one step of the word area's undo brings back what was there
    editor.woerter->undo();
    EXPECT_EQ(editor.woerter->toPlainText(), "");
}

// Names Windows or a FAT stick cannot store: a warning that names Windows; saving still works.
TEST_F(Editor, WarnungBeiNamenDieWindowsNichtKennt)
{
    const struct {
        const char* name;
        const char* grund;
    } faelle[] = {
        {"Blumen: Teil 1?", "das Zeichen „:“"},
        {"Was?", "das Zeichen „?“"},
        {"a<b", "das Zeichen „<“"},
        {"Zitat \"x\"", "das Zeichen „\"“"},
        {"a\\b", "das Zeichen „\\“"},
        {"a|b", "das Zeichen „|“"},
        {"Stern*", "das Zeichen „*“"},
        {"Ende.", "einen Punkt oder ein Leerzeichen am Ende"},
        {"CON", "den Namen „CON“, den Windows für sich behält"},
        {"lpt1.txt", "den Namen „lpt1.txt“, den Windows für sich behält"},
    };
    for (const auto& fall : faelle) {
        verwerfen();
        editor.neuesThema();
        editor.themenname->setText(QString::fromUtf8(fall.name));
        editor.woerter->setPlainText("Hund");
        const QString warnung = "0|1|Windows und USB-Sticks können kein Thema mit " +
                                QString::fromUtf8(fall.grund) +
                                " speichern. Wer das Thema weitergeben will, wählt besser "
                                "einen anderen Namen.";
        EXPECT_TRUE(befundliste(editor).contains(warnung)) << fall.name;
        EXPECT_TRUE(editor.speichern->isEnabled()) << fall.name;
    }
    verwerfen();
    editor.neuesThema();
    // Spaces inside a name draw no Windows warning.
    editor.themenname->setText("Tiere im Wald");
    editor.woerter->setPlainText("Hund");
    for (const QString& befund : befundliste(editor))
        EXPECT_FALSE(befund.contains("Windows")) << befund.toStdString();
    EXPECT_TRUE(editor.themaSpeichern());
}

// Hints while typing: the list is saved as it is, and the teacher learns what the game makes
// of it.
TEST_F(Editor, HinweiseBeimTippen)
{
    // Each row gives the words, the expected findings and the preview. A line with spaces becomes
    // one word with a hint, list markers before a word are dropped with a hint, and two words draw
    // only the hint about having few words.
    const struct {
        const char* woerter;
        QStringList befunde;
        const char* vorschau;
    } faelle[] = {
        {"Biene Hummel Wespe Ameise\nA\nB\nC\nD\nE\nF\nG\nH\nI",
         {"1|2|„Biene Hummel Wespe Ameise“ wird ein einziges Wort mit Leerzeichen. Sind es "
          "mehrere Wörter, schreiben Sie jedes in eine eigene Zeile."},
         "10\nbiene hummel wespe ameise\na\nb\nc\nd\ne\nf\ng\nh\ni"},
        {"1. Biene\n2) Wespe\n• Hummel\n- Ameise\nA\nB\nC\nD\nE\nF",
         {"1|2|Das Aufzählungszeichen „1.“ vor „Biene“ gehört nicht zum Wort; es wird "
          "weggelassen.",
          "2|2|Das Aufzählungszeichen „2)“ vor „Wespe“ gehört nicht zum Wort; es wird "
          "weggelassen.",
          "3|2|Das Aufzählungszeichen „•“ vor „Hummel“ gehört nicht zum Wort; es wird "
          "weggelassen.",
          "4|2|Das Aufzählungszeichen „-“ vor „Ameise“ gehört nicht zum Wort; es wird "
          "weggelassen."},
         "10\nbiene\nwespe\nhummel\nameise\na\nb\nc\nd\ne\nf"},
        {"Biene\nWespe", {wenige(2)}, "2\nbiene\nwespe"},
    };
    for (const auto& fall : faelle) {
        verwerfen();
        editor.neuesThema();
        editor.themenname->setText("Insekten");
        editor.woerter->setPlainText(QString::fromUtf8(fall.woerter));
        EXPECT_EQ(befundliste(editor), fall.befunde) << fall.woerter;
        // The first two cases have ten words each, so no hint about having few words joins their
        // findings.
        EXPECT_EQ(editor.vorschau->toPlainText(), QString::fromUtf8(fall.vorschau));
        EXPECT_TRUE(editor.speichern->isEnabled());
    }
}

// A to Z in German order, umlauts beside their vowels, remarks on top; Strg+Z takes it back.
TEST_F(Editor, SortiertDeutschUndNimmtZurueck)
{
    const QString vorher = "Zebra\nÖl\näpfel\n# Tiere und mehr\nApfel\n\nOfen\nähnlich";
    editor.woerter->setPlainText(vorher);
    QTest::mouseClick(editor.sortieren, Qt::LeftButton);
    // Worked: the remark goes on top and the empty line is dropped. "ähnlich" sorts before "Apfel"
    // because ä counts as a and h comes before p. "Apfel" comes before "äpfel", where only the
    // umlaut differs, and "Ofen" before "Öl" because f comes before l.
    EXPECT_EQ(editor.woerter->toPlainText(),
              "# Tiere und mehr\nähnlich\nApfel\näpfel\nOfen\nÖl\nZebra");
    editor.woerter->setFocus();
    // One Ctrl+Z restores the whole text, the empty line included.
    QTest::keyClick(editor.woerter, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.woerter->toPlainText(), vorher);
}

// The printout, here a PDF file, holds the topic's name and its words as typed.
TEST_F(Editor, DrucktAlsPdf)
{
    // The printout is read back with pdftotext; without it the test is skipped.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext fehlt (Debian: poppler-utils, scripts/einrichten.sh)";
    eintippen("Blumen", "Gänseblümchen\nStraße\n# Bemerkung\nTulpe");
    const QString pdf = ordner.pfad("blumen.pdf");
    // Sets the printer up in place of the print dialog, writing a PDF into the test folder.
    wahl.druckbereit = [&pdf](QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
    };
    QTest::mouseClick(editor.drucken, Qt::LeftButton);
    QProcess lesen;
    lesen.start("pdftotext", {pdf, "-"});
    // Waits up to 30 seconds for pdftotext to finish.
    ASSERT_TRUE(lesen.waitForFinished(30000));
    const QString text = QString::fromUtf8(lesen.readAllStandardOutput());
    for (const char* wort : {"Blumen", "Gänseblümchen", "Straße", "Tulpe"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort << "\n" << text.toStdString();
    // Remark lines are not printed.
    EXPECT_FALSE(text.contains("Bemerkung"));

    // cancelled in the dialog: nothing printed
    wahl.druckbereit = nullptr;
    // With druckbereit unset the scripted dialog cancels, and listeDrucken returns false.
    EXPECT_FALSE(editor.listeDrucken());
}

// The writer's temporary name needs 7 bytes beyond the name: 248 bytes are saved, 249 refused
// before saving.
TEST_F(Editor, NamenMit248Und249Bytes)
{
    // 124 times "ä", two bytes each in UTF-8, gives 248 bytes; one more "x" makes 249.
    const QString lang248 = QString(124, u'ä');
    eintippen(lang248, "Hund");
    EXPECT_TRUE(editor.speichern->isEnabled());
    EXPECT_TRUE(editor.themaSpeichern());
    // Both the game's file and the word list are written under that name.
    EXPECT_TRUE(ordner.gibt("Dat/" + lang248));
    EXPECT_TRUE(ordner.gibt("Wortlisten/" + lang248));

    editor.themenname->setText(lang248 + u'x');
    EXPECT_FALSE(editor.speichern->isEnabled());
    EXPECT_EQ(editor.zustand->text(),
              "Kann nicht gespeichert werden: Der Name ist zu lang. Bitte kürzen Sie ihn.");
}

// Every access key of the window leads to one place: over the labels, the buttons and the
// menu titles; each menu's entries among themselves.
TEST_F(Editor, ZugriffstastenEindeutig)
{
    // The key is the character after the first '&', lowered; a text without a '&' gives a null
    // QChar.
    const auto taste = [](const QString& text) -> QChar {
        const qsizetype i = text.indexOf(u'&');
        return i >= 0 && i + 1 < text.size() ? text[i + 1].toLower() : QChar();
    };
    QMap<QChar, QStringList> fenster;
    for (QLabel* l : editor.findChildren<QLabel*>())
        if (!taste(l->text()).isNull())
            fenster[taste(l->text())].append(l->text());
    // Buttons are counted even without a '&', so a button lacking an access key lands under the
    // null key and fails the check below; labels without one are skipped.
    for (QPushButton* k : editor.findChildren<QPushButton*>())
        fenster[taste(k->text())].append(k->text());
    for (QAction* a : editor.menuBar()->actions())
        fenster[taste(a->text())].append(a->text());
    EXPECT_FALSE(fenster.contains(QChar())) << fenster.value(QChar()).join(u'|').toStdString();
    for (auto it = fenster.begin(); it != fenster.end(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(u'|').toStdString();
    // There must be at least 14 distinct keys among labels, buttons and menu titles.
    EXPECT_GE(fenster.size(), 14);

    // Within each menu the keys must be unique, and every entry needs one.
    for (QMenu* menue : editor.menuBar()->findChildren<QMenu*>()) {
        QMap<QChar, QStringList> eintraege;
        for (QAction* a : menue->actions())
            if (!a->isSeparator())
                eintraege[taste(a->text())].append(a->text());
        EXPECT_FALSE(eintraege.contains(QChar()));
        for (auto it = eintraege.begin(); it != eintraege.end(); ++it)
            EXPECT_EQ(it.value().size(), 1) << it.value().join(u'|').toStdString();
    }
}

// Qt's standard keys, and F1 for a short help.
TEST_F(Editor, StandardtastenUndHilfe)
{
    // Actions are found by their object name.
    const auto aktion = [this](const char* name) {
        return editor.findChild<QAction*>(QString::fromLatin1(name));
    };
    EXPECT_EQ(aktion("Neu")->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(aktion("Speichern")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(aktion("Beenden")->shortcut(), QKeySequence(QKeySequence::Quit));
    // F1 pressed in the word area must show the help exactly once through meldung.
    QTest::keyClick(editor.woerter, Qt::Key_F1);
    ASSERT_EQ(meldung.gezeigt.size(), 1);
    EXPECT_TRUE(meldung.gezeigt[0].startsWith("Lexivor-Themen legt die Themen des Spiels an."));
}

} // namespace
