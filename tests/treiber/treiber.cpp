// Drives the real program from inside, through its windows, as a player would: by the
// object names of the windows and controls. Chosen by LEXIVOR_TREIBER:
//   spielen  - a name, a topic (LEXIVOR_TREIBER_THEMA), ten words guessed letter by letter,
//              the evaluation, the high score viewer, then "Ende";
//              with LEXIVOR_TREIBER_EINSTELLUNGEN=1 the settings are stored with OK before
//              "Ende";
//   beenden  - ends the program as soon as its first window has been drawn;
//   themen   - in the topic editor: a new topic named LEXIVOR_TREIBER_THEMA with the words
//              of LEXIVOR_TREIBER_WOERTER (separated by commas) typed in, Ctrl+S, then the
//              window closed once the topic is in its list; with LEXIVOR_TREIBER_UMBENENNEN
//              set, the topic is then opened again from the list (its words written to the
//              log as "GEOEFFNET: a|b|c"), renamed to that name and saved before closing.
// The name typed is LEXIVOR_TREIBER_NAME (default "Tester"). Every message box is written to
// LEXIVOR_TREIBER_PROTOKOLL with its kind and answered with OK; LEXIVOR_TREIBER_FRIST seconds
// (default 60) end a run that hangs.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QWidget* SichtbaresFenster(const QString& name)
{
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && fenster->objectName() == name)
            return fenster;
    return nullptr;
}

// Types the text key by key; letters beyond ASCII come as the keys of a German keyboard send
// them.
void Tippen(QWidget* ziel, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

template <typename T> T* Element(QWidget* fenster, const QString& name)
{
    return fenster ? fenster->findChild<T*>(name) : nullptr;
}

class Treiber : public QObject {
public:
    Treiber()
    {
        protokoll_.setFileName(qEnvironmentVariable("LEXIVOR_TREIBER_PROTOKOLL"));
        if (!protokoll_.fileName().isEmpty())
            protokoll_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        art_ = qEnvironmentVariable("LEXIVOR_TREIBER");
        thema_ = qEnvironmentVariable("LEXIVOR_TREIBER_THEMA", QStringLiteral("Tiere"));
        einstellungen_ = qEnvironmentVariableIntValue("LEXIVOR_TREIBER_EINSTELLUNGEN") == 1;
        const int frist = qEnvironmentVariableIntValue("LEXIVOR_TREIBER_FRIST");
        QTimer::singleShot((frist > 0 ? frist : 60) * 1000, this, [this] {
            schreiben(QStringLiteral("FRIST ABGELAUFEN"));
            std::_Exit(3);
        });
        connect(&takt_, &QTimer::timeout, this, [this] { schritt(); });
        takt_.start(5);
        if (art_ == QLatin1String("beenden"))
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The first picture of a window: the program is up.
        if (ereignis->type() == QEvent::Paint && objekt->isWidgetType() &&
            static_cast<QWidget*>(objekt)->isWindow())
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
        return false;
    }

private:
    // Runs an action from the event loop: a box it opens waits in a loop of its own, in which
    // the driver goes on. Until it has run, nothing else is done, so no button is pressed
    // twice.
    template <typename Objekt, typename Aktion> void ausloesen(Objekt* objekt, Aktion aktion)
    {
        wartend_ = true;
        QMetaObject::invokeMethod(objekt, aktion, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            this, [this] { wartend_ = false; }, Qt::QueuedConnection);
    }

    void druecken(QAbstractButton* knopf) { ausloesen(knopf, &QAbstractButton::click); }

    void schreiben(const QString& zeile)
    {
        if (protokoll_.isOpen()) {
            protokoll_.write(zeile.toUtf8() + '\n');
            protokoll_.flush();
        }
    }

    // Answers a message box or the name box, whatever else is going on.
    bool boxBeantworten()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == beantwortet_)
                return true;
            beantwortet_ = box;
            const QString art = box->icon() == QMessageBox::Warning    ? QStringLiteral("WARNUNG")
                                : box->icon() == QMessageBox::Question ? QStringLiteral("FRAGE")
                                                                       : QStringLiteral("MELDUNG");
            schreiben(art + QStringLiteral(": ") + box->text().replace(u'\n', u'|'));
            QAbstractButton* knopf = box->button(QMessageBox::Ok);
            if (!knopf)
                knopf = box->button(QMessageBox::Yes);
            if (knopf)
                druecken(knopf);
            return true;
        }
        if (auto* eingabe = qobject_cast<QInputDialog*>(modal)) {
            if (eingabe == beantwortet_)
                return true;
            beantwortet_ = eingabe;
            schreiben(QStringLiteral("VORGABE: ") + eingabe->textValue());
            eingabe->setTextValue(
                qEnvironmentVariable("LEXIVOR_TREIBER_NAME", QStringLiteral("Tester")));
            ausloesen(eingabe, &QDialog::accept);
            return true;
        }
        return modal != nullptr;
    }

    void schritt()
    {
        if (art_ == QLatin1String("themen")) {
            if (!boxBeantworten() && !wartend_)
                themaAnlegen();
            return;
        }
        if (art_ != QLatin1String("spielen") || boxBeantworten() || wartend_)
            return;
        if (QWidget* optionen = SichtbaresFenster(QStringLiteral("einstellungen"))) {
            schreiben(QStringLiteral("EINSTELLUNGEN OK"));
            druecken(Element<QAbstractButton>(optionen, QStringLiteral("optionenOK")));
            return;
        }
        // The main window is also still visible for a moment after the name was given:
        // only after the high score viewer is the game over.
        if (QWidget* haupt = SichtbaresFenster(QStringLiteral("Form1"))) {
            if (!imSpiel_) {
                imSpiel_ = true;
                ausloesen(Element<QAction>(haupt, QStringLiteral("Neu")), &QAction::trigger);
            } else if (tabelleGesehen_ && einstellungen_) {
                einstellungen_ = false;
                ausloesen(Element<QAction>(haupt, QStringLiteral("Optionen")), &QAction::trigger);
            } else if (tabelleGesehen_) {
                schreiben(QStringLiteral("ENDE"));
                ausloesen(Element<QAction>(haupt, QStringLiteral("Ende")), &QAction::trigger);
                takt_.stop();
            }
            return;
        }
        if (QWidget* wahl = SichtbaresFenster(QStringLiteral("Form2"))) {
            auto* liste = Element<QListView>(wahl, QStringLiteral("File1"));
            QAbstractItemModel* modell = liste->model();
            QStringList themen;
            for (int i = 0; i < modell->rowCount(); ++i)
                themen.append(modell->index(i, 0).data().toString());
            schreiben(QStringLiteral("THEMEN: ") + themen.join(u'|'));
            const int zeile = int(themen.indexOf(thema_));
            if (zeile < 0) {
                schreiben(QStringLiteral("THEMA FEHLT: ") + thema_);
                std::_Exit(4);
            }
            const QPoint mitte = liste->visualRect(modell->index(zeile, 0)).center();
            // Queued like every other action: a box the opening game shows must find the
            // driver free to answer it.
            wartend_ = true;
            QMetaObject::invokeMethod(
                liste,
                [this, liste, mitte] {
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
                    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
                },
                Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                this, [this] { wartend_ = false; }, Qt::QueuedConnection);
            return;
        }
        if (QWidget* spiel = SichtbaresFenster(QStringLiteral("frm_game"))) {
            spielen(spiel);
            return;
        }
        if (QWidget* tabellen = SichtbaresFenster(QStringLiteral("highscore"))) {
            auto* liste = Element<QListWidget>(tabellen, QStringLiteral("File1"));
            const auto treffer = liste->findItems(thema_, Qt::MatchExactly);
            if (!treffer.isEmpty())
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                                  liste->visualItemRect(treffer.front()).center());
            auto* punkte = Element<QLabel>(tabellen, QStringLiteral("lbl_tempscore"));
            auto* namen = Element<QLabel>(tabellen, QStringLiteral("lbl_tempname"));
            schreiben(QStringLiteral("TABELLE: ") + punkte->text().replace(u'\n', u'|') +
                      QStringLiteral(" / ") + namen->text().replace(u'\n', u'|'));
            tabelleGesehen_ = true;
            druecken(Element<QAbstractButton>(tabellen, QStringLiteral("lbl_zurück")));
        }
    }

    // The editor's steps, typed as a player would.
    void themaAnlegen()
    {
        QWidget* editor = SichtbaresFenster(QStringLiteral("Themeneditor"));
        if (!editor || !editor->isActiveWindow())
            return;
        if (!gespeichert_) {
            gespeichert_ = true;
            QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
            Tippen(Element<QLineEdit>(editor, QStringLiteral("themenname")), thema_);
            auto* woerter = Element<QPlainTextEdit>(editor, QStringLiteral("woerter"));
            woerter->setFocus();
            for (const QString& wort :
                 qEnvironmentVariable("LEXIVOR_TREIBER_WOERTER").split(u',', Qt::SkipEmptyParts)) {
                Tippen(woerter, wort);
                QTest::keyClick(woerter, Qt::Key_Return);
            }
            ausloesen(woerter,
                      [woerter] { QTest::keyClick(woerter, Qt::Key_S, Qt::ControlModifier); });
            return;
        }
        auto* liste = Element<QListWidget>(editor, QStringLiteral("themenliste"));
        const QString umbenennen = qEnvironmentVariable("LEXIVOR_TREIBER_UMBENENNEN");
        const auto gelistet = [liste](const QString& name) {
            return !liste->findItems(name, Qt::MatchExactly).isEmpty();
        };
        if (!wiedergeoeffnet_ && gelistet(thema_)) {
            schreiben(QStringLiteral("GESPEICHERT: ") + thema_);
            if (umbenennen.isEmpty()) {
                beenden(editor);
                return;
            }
            wiedergeoeffnet_ = true;
            QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
            QListWidgetItem* eintrag = liste->findItems(thema_, Qt::MatchExactly).front();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(eintrag).center());
            auto* woerter = Element<QPlainTextEdit>(editor, QStringLiteral("woerter"));
            schreiben(QStringLiteral("GEOEFFNET: ") + woerter->toPlainText().replace(u'\n', u'|'));
            auto* name = Element<QLineEdit>(editor, QStringLiteral("themenname"));
            name->setFocus();
            name->selectAll();
            Tippen(name, umbenennen);
            ausloesen(name, [name] { QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier); });
            return;
        }
        if (wiedergeoeffnet_ && gelistet(umbenennen) && !gelistet(thema_)) {
            schreiben(QStringLiteral("UMBENANNT: ") + umbenennen);
            beenden(editor);
        }
    }

    void beenden(QWidget* editor)
    {
        takt_.stop();
        ausloesen(editor, [editor] { editor->close(); });
    }

    // One step of a game: the next button that is there to be pressed.
    void spielen(QWidget* spiel)
    {
        const auto knopf = [&](const QString& name) {
            auto* k = Element<QAbstractButton>(spiel, name);
            return k && k->isVisible() ? k : nullptr;
        };
        for (const char* name : {"cmd_HighScore", "cmd_ende", "cmd_Start"})
            if (QAbstractButton* k = knopf(QString::fromLatin1(name))) {
                druecken(k);
                return;
            }
        // The word, as the reveal key shows it.
        QWidget* fokus = spiel->focusWidget() ? spiel->focusWidget() : spiel;
        QKeyEvent drueck(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
        QApplication::sendEvent(fokus, &drueck);
        const QString wort = Element<QLabel>(spiel, QStringLiteral("lbl_cheat"))->text();
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_End, Qt::ShiftModifier);
        QApplication::sendEvent(fokus, &los);
        for (const QChar c : wort)
            if (c >= u'a' && c <= u'z')
                if (QAbstractButton* k =
                        knopf(QStringLiteral("cmd_a(%1)").arg(c.unicode() - u'a'))) {
                    druecken(k);
                    return;
                }
    }

    QFile protokoll_;
    QString art_;
    QString thema_;
    QTimer takt_;
    bool imSpiel_ = false;
    bool tabelleGesehen_ = false;
    bool einstellungen_ = false;
    bool wartend_ = false;
    bool gespeichert_ = false;
    bool wiedergeoeffnet_ = false;
    QPointer<QWidget> beantwortet_;
};

class TreiberPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "treiber.json")
public:
    QObject* create(const QString&, const QString&) override { return new Treiber; }
};

} // namespace

#include "treiber.moc"
