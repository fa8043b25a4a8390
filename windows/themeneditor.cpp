/*
 * Edits the word lists of the game's topics. The topic files of the game folder are listed on the
 * left; a name field and a word area sit on the right, beside a preview and a list of findings.
 * Every edit runs pruefen, which checks the draft with EntwurfPruefen, keeps the result in
 * entwurf_ and refreshes preview, findings, save button and title. geoeffnet_ names the topic on
 * disk that the window shows, and is empty for a new one; geaendert_ marks unsaved edits; fuellt_
 * is set while code, not the player, fills the fields. Opening, starting a new topic and closing
 * first pass aenderungenKlaeren, and every question or file choice goes through the Meldungsdienst
 * and Editordialoge handed in.
 */
#include "themeneditor.h"

#include "files/dateiliste.h"
#include "files/dienste.h"
#include "files/pfade.h"
#include "files/textdatei.h"
#include "gestaltung.h"
#include "thema/ablage.h"
#include "thema/befund.h"
#include "thema/erstellen.h"
#include "wortfeld.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// A label for the control, read out with it by a screen reader; its access key moves there.
QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setBuddy(fuer);
    // The accessible name is the label text without its access marker and colon: "The&men im
    // Spiel:" gives "Themen im Spiel".
    fuer->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return label;
}

QPushButton* Knopf(const QString& name, const QString& text, const QString& tipp, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    // Drops the access marker and the trailing " …" that marks a button opening a dialog, so
    // "&Importieren …" is read as "Importieren".
    knopf->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral(" …")));
    knopf->setToolTip(tipp);
    knopf->setAutoDefault(false);
    return knopf;
}

// Shown through meldung_ by hilfeZeigen; each \n in it ends a line of the box.
const QString Hilfetext = QStringLiteral(
    "Lexivor-Themen legt die Themen des Spiels an.\n\n"
    "• Links stehen die Themen des Spiels; ein Klick öffnet eines. „Neu“ beginnt ein leeres "
    "Thema.\n"
    "• Schreiben Sie ein Wort je Zeile, so wie Sie es gewohnt sind, mit großen Buchstaben, "
    "Umlauten und ß. Zeilen mit # sind Bemerkungen.\n"
    "• Unter „Befunde“ steht, was das Spiel mit der Liste macht; ein Doppelklick führt zur "
    "Zeile.\n"
    "• „Speichern“ (Strg+S) legt das Thema im Spiel ab. Ein neuer Name benennt das geöffnete "
    "Thema um, mit seiner Highscoreliste.\n"
    "• „Importieren“ übernimmt eine Textdatei oder ein Thema von einem USB-Stick; "
    "„Exportieren“ schreibt die Liste als Textdatei für Kolleginnen und Kollegen.\n"
    "• „Sortieren“ ordnet die Wörter von A bis Z; Strg+Z nimmt das zurück, wie jede "
    "Änderung der Liste.\n"
    "• „Löschen“ (Entf in der Themenliste) entfernt das geöffnete Thema nach einer Frage; "
    "seine Highscoreliste bleibt.\n\n"
    "Mehr dazu: man lexivor-themen");

} // namespace

QString QtEditordialoge::importWaehlen()
{
    // Topics on a stick have no extension: all files first.
    QString filter = QStringLiteral("Alle Dateien (*)");
    // Passing &filter makes "Alle Dateien" the selected filter when the dialog opens. Qt's own
    // dialog is used, not the desktop's. An empty result means the player cancelled, which
    // listeImportieren treats as doing nothing.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                        QStringLiteral("Wortliste importieren"), QDir::homePath(),
                                        QStringLiteral("Alle Dateien (*);;Textdateien (*.txt)"),
                                        &filter, QFileDialog::DontUseNativeDialog);
}

QString QtEditordialoge::exportWaehlen(const QString& vorschlag)
{
    // The suggestion is placed in the home folder. An empty result means cancel; listeExportieren
    // adds .txt when the chosen name has no suffix.
    return QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QStringLiteral("Wortliste exportieren"),
        QDir::home().filePath(vorschlag), QStringLiteral("Textdateien (*.txt)"), nullptr,
        QFileDialog::DontUseNativeDialog);
}

bool QtEditordialoge::druckerWaehlen(QPrinter& drucker)
{
    // The dialog writes the chosen printer and settings into drucker, which listeDrucken then
    // prints to.
    QPrintDialog dialog(&drucker, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Wortliste drucken"));
    return dialog.exec() == QDialog::Accepted;
}

Editordialoge::Entscheidung QtEditordialoge::aenderungenFragen(const QString& frage)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), frage,
                    QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* sichern = box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* verwerfen =
        box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(sichern);
    // Escape presses Abbrechen, so leaving the box never counts as saving or discarding.
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == sichern)
        return Entscheidung::Speichern;
    // Any outcome other than Speichern or Verwerfen, including closing the box without a click, is
    // Abbrechen.
    return box.clickedButton() == verwerfen ? Entscheidung::Verwerfen : Entscheidung::Abbrechen;
}

Themeneditor::Themeneditor(const QString& spielordner, Meldungsdienst& meldung,
                           Editordialoge& dialoge, QWidget* eltern)
    : QMainWindow(eltern)
    , spielordner_(spielordner)
    , meldung_(meldung)
    , dialoge_(dialoge)
{
    setObjectName(QStringLiteral("Themeneditor"));
    aufbauen();
    // An empty name selects no entry, and the empty content sets title, preview and findings up
    // for a new topic.
    listeFuellen({});
    inhaltSetzen({}, {}, {});
    // Ready for a new topic; the list would otherwise take the focus and mark its first entry.
    themenname->setFocus();
}

QString Themeneditor::name() const
{
    // Blanks around the name never become part of the topic name; themaSpeichern compares this
    // trimmed form with geoeffnet_.
    return themenname->text().trimmed();
}

bool Themeneditor::leer() const
{
    // Blanks alone count as empty, so a window holding only spaces needs no question before it is
    // replaced.
    return name().isEmpty() && woerter->toPlainText().trimmed().isEmpty();
}

void Themeneditor::aufbauen()
{
    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);

    auto* titel = new QLabel(QStringLiteral("Lexivor-Themen"), flaeche);
    titel->setObjectName(QStringLiteral("lbl_titel"));
    titel->setFont(ComicSans(14.25, true));

    themenliste = new QListWidget(flaeche);
    themenliste->setObjectName(QStringLiteral("themenliste"));
    themenliste->setToolTip(QStringLiteral("Ein Klick öffnet das Thema; Entf löscht es"));
    auto* themenLabel = Beschriftung(QStringLiteral("The&men im Spiel:"), themenliste, flaeche);
    themenname = new QLineEdit(flaeche);
    themenname->setObjectName(QStringLiteral("themenname"));
    auto* nameLabel = Beschriftung(QStringLiteral("Themenn&ame:"), themenname, flaeche);

    woerter = new Wortfeld(flaeche);
    woerter->setObjectName(QStringLiteral("woerter"));
    woerter->setTabChangesFocus(true);
    woerter->setLineWrapMode(QPlainTextEdit::NoWrap);
    woerter->setPlaceholderText(QStringLiteral("Ein Wort je Zeile, zum Beispiel:\nHund\nKatze\n"
                                               "Maus\n\n# Zeilen mit # sind Bemerkungen."));
    auto* woerterLabel = Beschriftung(QStringLiteral("&Wörter, eines je Zeile:"), woerter, flaeche);
    vorschau = new QPlainTextEdit(flaeche);
    vorschau->setObjectName(QStringLiteral("vorschau"));
    vorschau->setReadOnly(true);
    vorschau->setTabChangesFocus(true);
    vorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
    vorschau->setToolTip(QStringLiteral("Die erste Zeile ist die Anzahl der Wörter; darunter die "
                                        "Wörter so, wie das Spiel sie liest"));
    auto* vorschauLabel =
        Beschriftung(QStringLiteral("So wird das Thema &gespeichert:"), vorschau, flaeche);

    befunde = new QListWidget(flaeche);
    befunde->setObjectName(QStringLiteral("befunde"));
    befunde->setWordWrap(true);
    befunde->setToolTip(QStringLiteral("Ein Doppelklick führt zur Zeile"));
    auto* befundeLabel = Beschriftung(QStringLiteral("&Befunde:"), befunde, flaeche);

    // Each entry holds the address of the member it fills, so the loop below creates neu through
    // speichern in one place.
    const struct {
        QPushButton** knopf;
        const char* name;
        QString text;
        QString tipp;
    } knopfliste[] = {
        {&neu, "neu", QStringLiteral("&Neu"), QStringLiteral("Ein leeres Thema beginnen (Strg+N)")},
        {&importieren, "importieren", QStringLiteral("&Importieren …"),
         QStringLiteral("Die Wörter aus einer Textdatei oder einem Thema von einem USB-Stick "
                        "übernehmen")},
        {&exportieren, "exportieren", QStringLiteral("&Exportieren …"),
         QStringLiteral("Die Wörter als Textdatei speichern, zum Weitergeben")},
        {&loeschen, "loeschen", QStringLiteral("&Löschen"),
         QStringLiteral("Das geöffnete Thema löschen; seine Highscoreliste bleibt")},
        {&sortieren, "sortieren", QStringLiteral("S&ortieren"),
         QStringLiteral("Die Wörter von A bis Z ordnen (Strg+Z nimmt es zurück)")},
        {&drucken, "drucken", QStringLiteral("&Drucken …"),
         QStringLiteral("Die Wörter auf Papier oder als PDF ausgeben (Strg+P)")},
        {&speichern, "speichern", QStringLiteral("&Speichern"),
         QStringLiteral("Das Thema im Spiel speichern (Strg+S)")},
    };
    for (const auto& k : knopfliste)
        *k.knopf = Knopf(QString::fromLatin1(k.name), k.text, k.tipp, flaeche);
    zustand = new QLabel(flaeche);
    zustand->setObjectName(QStringLiteral("zustand"));
    zustand->setWordWrap(true);
    zustand->setTextFormat(Qt::PlainText);

    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(neu, 0, 0);
    knoepfe->addWidget(loeschen, 0, 1);
    knoepfe->addWidget(importieren, 1, 0);
    knoepfe->addWidget(exportieren, 1, 1);
    auto* links = new QVBoxLayout;
    links->addWidget(themenLabel);
    links->addWidget(themenliste, 1);
    links->addLayout(knoepfe);

    auto* werkzeuge = new QHBoxLayout;
    werkzeuge->addWidget(sortieren);
    werkzeuge->addWidget(drucken);
    werkzeuge->addStretch(1);
    // Rows: 0 the name, 1 the labels, 2 words beside preview, 3 the tools under the words, 4 and 5
    // the findings across both columns, 6 the state text and Speichern. Row 2 gets 3 of every 5
    // spare pixels of height, and the words column gets 3 of every 5 of width.
    auto* rechts = new QGridLayout;
    auto* nameZeile = new QHBoxLayout;
    nameZeile->addWidget(nameLabel);
    nameZeile->addWidget(themenname, 1);
    rechts->addLayout(nameZeile, 0, 0, 1, 2);
    rechts->addWidget(woerterLabel, 1, 0);
    rechts->addWidget(vorschauLabel, 1, 1);
    rechts->addWidget(woerter, 2, 0);
    rechts->addWidget(vorschau, 2, 1);
    rechts->addLayout(werkzeuge, 3, 0);
    rechts->addWidget(befundeLabel, 4, 0, 1, 2);
    rechts->addWidget(befunde, 5, 0, 1, 2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(zustand, 1);
    unten->addWidget(speichern);
    rechts->addLayout(unten, 6, 0, 1, 2);
    rechts->setRowStretch(2, 3);
    rechts->setRowStretch(5, 2);
    rechts->setColumnStretch(0, 3);
    rechts->setColumnStretch(1, 2);

    auto* spalten = new QHBoxLayout;
    // The topic list takes 2 of every 7 spare pixels of width, the editing side 5.
    spalten->addLayout(links, 2);
    spalten->addLayout(rechts, 5);
    auto* ganz = new QVBoxLayout(flaeche);
    ganz->addWidget(titel);
    ganz->addLayout(spalten, 1);

    // Tab goes through the left column first, then name, words, tools, preview and findings, and
    // ends on Speichern.
    const QList<QWidget*> reihe{themenliste, neu,        loeschen, importieren,
                                exportieren, themenname, woerter,  sortieren,
                                drucken,     vorschau,   befunde,  speichern};
    for (qsizetype i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);

    menueAufbauen();

    connect(neu, &QPushButton::clicked, this, [this] { neuesThema(); });
    connect(importieren, &QPushButton::clicked, this, [this] { listeImportieren(); });
    connect(exportieren, &QPushButton::clicked, this, [this] { listeExportieren(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { themaLoeschen(); });
    connect(sortieren, &QPushButton::clicked, this, [this] { listeSortieren(); });
    connect(drucken, &QPushButton::clicked, this, [this] { listeDrucken(); });
    connect(speichern, &QPushButton::clicked, this, [this] { themaSpeichern(); });
    // A click or Enter opens a topic; the list coming into focus, or the arrow keys, only
    // move through it.
    connect(themenliste, &QListWidget::itemClicked, this, [this] { auswahlGeaendert(); });
    connect(themenliste, &QListWidget::itemActivated, this, [this] { auswahlGeaendert(); });
    // WidgetShortcut makes Entf delete a topic only while the list has focus; in the name field or
    // the word area it stays an ordinary key.
    auto* entf = new QShortcut(QKeySequence(QKeySequence::Delete), themenliste);
    entf->setContext(Qt::WidgetShortcut);
    connect(entf, &QShortcut::activated, this, [this] { ausDerListeLoeschen(); });
    // Changes made by listeFuellen or inhaltSetzen arrive with fuellt_ set and are skipped. Any
    // other change to name or words marks the window changed and checks again, so preview and
    // findings follow every keystroke.
    const auto bearbeitet = [this] {
        if (fuellt_)
            return;
        geaendert_ = true;
        pruefen();
    };
    connect(themenname, &QLineEdit::textChanged, this, bearbeitet);
    connect(woerter, &QPlainTextEdit::textChanged, this, bearbeitet);
    connect(befunde, &QListWidget::itemActivated, this, [this](QListWidgetItem* eintrag) {
        // ZeileRolle holds the line number pruefen stored; 0, for findings without a line, is
        // ignored by zeileZeigen.
        zeileZeigen(eintrag->data(ZeileRolle).toLongLong());
    });

    resize(900, 640);
}

void Themeneditor::menueAufbauen()
{
    QMenu* menue = menuBar()->addMenu(QStringLiteral("&Thema"));
    menue->setObjectName(QStringLiteral("Thema"));
    // Takes object name, text, slot and an optional key. The object name "Loeschen" is what
    // titelSetzen searches for to enable or disable the action.
    const auto eintrag = [this, menue](const char* name, const QString& text, auto&& tun,
                                       QKeySequence taste = {}) {
        QAction* aktion = menue->addAction(text, this, tun);
        aktion->setObjectName(QString::fromLatin1(name));
        aktion->setShortcut(taste);
        return aktion;
    };
    eintrag(
        "Neu", QStringLiteral("&Neu"), [this] { neuesThema(); }, QKeySequence::New);
    eintrag("Importieren", QStringLiteral("&Importieren …"), [this] { listeImportieren(); });
    eintrag("Exportieren", QStringLiteral("&Exportieren …"), [this] { listeExportieren(); });
    eintrag(
        "Speichern", QStringLiteral("&Speichern"), [this] { themaSpeichern(); },
        QKeySequence::Save);
    eintrag("Loeschen", QStringLiteral("&Löschen"), [this] { themaLoeschen(); });
    menue->addSeparator();
    eintrag("Sortieren", QStringLiteral("S&ortieren"), [this] { listeSortieren(); });
    eintrag(
        "Drucken", QStringLiteral("&Drucken …"), [this] { listeDrucken(); }, QKeySequence::Print);
    menue->addSeparator();
    eintrag(
        "Beenden", QStringLiteral("&Beenden"), [this] { close(); }, QKeySequence::Quit);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    QAction* hilfeAktion = hilfe->addAction(QStringLiteral("&Hilfe zu Lexivor-Themen"), this,
                                            [this] { hilfeZeigen(); });
    hilfeAktion->setObjectName(QStringLiteral("HilfeZeigen"));
    hilfeAktion->setShortcut(QKeySequence::HelpContents);
}

// Rebuilds the list from the files of the topic folder. auswahlGeaendert returns at once while
// fuellt_ is set.
void Themeneditor::listeFuellen(const QString& auswahl)
{
    fuellt_ = true;
    themenliste->clear();
    themenliste->addItems(Dateiliste(Themenverzeichnis(spielordner_)));
    const auto treffer = themenliste->findItems(auswahl, Qt::MatchExactly);
    // Only an entry with exactly this text becomes current; an empty name, or one with no file,
    // leaves no entry current.
    themenliste->setCurrentItem(treffer.isEmpty() ? nullptr : treffer.front());
    fuellt_ = false;
}

void Themeneditor::inhaltSetzen(const QString& name, const QString& text, const QString& geoeffnet)
{
    // Setting both fields would fire the edit handler twice and mark a freshly loaded topic as
    // changed; with fuellt_ set it does neither.
    fuellt_ = true;
    themenname->setText(name);
    woerter->setPlainText(text);
    fuellt_ = false;
    // The state is set before pruefen, because titelSetzen, called at its end, reads geoeffnet_
    // and geaendert_.
    geoeffnet_ = geoeffnet;
    geaendert_ = false;
    // A status message about the previous content would be misleading after a new one is loaded.
    statusBar()->clearMessage();
    pruefen();
}

void Themeneditor::titelSetzen()
{
    const QString thema = geoeffnet_.isEmpty() ? QStringLiteral("Neues Thema") : geoeffnet_;
    // [*] marks where Qt shows its modified mark, and only while setWindowModified is true. For
    // geoeffnet_ "Tiere" the title reads "Tiere – Lexivor-Themen", and after an edit "Tiere* –
    // Lexivor-Themen".
    setWindowTitle(thema + QStringLiteral("[*] – Lexivor-Themen"));
    setWindowModified(geaendert_);
    // Deleting needs a topic on disk, so button and menu action are off for a new topic.
    loeschen->setEnabled(!geoeffnet_.isEmpty());
    for (QAction* a : findChildren<QAction*>(QStringLiteral("Loeschen")))
        a->setEnabled(!geoeffnet_.isEmpty());
}

void Themeneditor::pruefen()
{
    // The whole text is passed split at \n, empty lines and remarks included, so a finding's line
    // number matches the line in the word area. entwurf_ is what ablegen later writes.
    entwurf_ = EntwurfPruefen(name(), woerter->toPlainText().split(u'\n'));
    befunde->clear();
    // An empty window has nothing wrong with it yet.
    const bool nochLeer = woerter->toPlainText().trimmed().isEmpty();
    for (const Befund& befund : entwurf_.befunde) {
        // Only errors are hidden while the word area is empty; findings of other kinds still show.
        if (nochLeer && befund.art == Befund::Art::Fehler)
            continue;
        QString text = Artname(befund.art) + QStringLiteral(": ") + befund.text;
        if (befund.zeile > 0)
            text = QStringLiteral("Zeile %1: ").arg(befund.zeile) + text;
        auto* eintrag = new QListWidgetItem(text, befunde);
        eintrag->setData(ArtRolle, int(befund.art));
        // A double click reads ZeileRolle; the other roles keep kind, bare text and cause on the
        // item apart from the composed text.
        eintrag->setData(ZeileRolle, befund.zeile);
        eintrag->setData(TextRolle, befund.text);
        eintrag->setData(AnlassRolle, int(befund.anlass));
        if (befund.art == Befund::Art::Fehler)
            eintrag->setForeground(QColor(0xb0, 0x00, 0x00));
    }
    // The preview shows entwurf_.zeilen, the lines as they will be stored.
    vorschau->setPlainText(entwurf_.zeilen.join(u'\n'));

    const bool speicherbar = entwurf_.speicherbar();
    speichern->setEnabled(speicherbar);
    zustand->setText(
        speicherbar ? QStringLiteral("Bereit zum Speichern: %1.")
                          .arg(Woerter(entwurf_.liste.woerter.size()))
                    : QStringLiteral("Kann nicht gespeichert werden: %1").arg(entwurf_.grund()));
    // A screen reader on the save button also hears why it is disabled.
    speichern->setAccessibleDescription(zustand->text());
    // titelSetzen comes last so the title reflects a geaendert_ set just before by the edit
    // handler.
    titelSetzen();
}

bool Themeneditor::aenderungenKlaeren()
{
    // No question when nothing changed, or when a new topic was typed into and emptied again. true
    // means the caller may go on and replace the content.
    if (!geaendert_ || (geoeffnet_.isEmpty() && leer()))
        return true;
    const QString frage =
        geoeffnet_.isEmpty()
            ? QStringLiteral("Das neue Thema ist nicht gespeichert. Möchten Sie es speichern?")
            : QStringLiteral("Die Änderungen am Thema %1 sind nicht gespeichert. Möchten Sie "
                             "sie speichern?")
                  .arg(InAnfuehrung(geoeffnet_));
    switch (dialoge_.aenderungenFragen(frage)) {
    case Editordialoge::Entscheidung::Speichern:
        // Going on depends on the save: a save that fails or is refused at a question keeps the
        // caller from discarding the edits.
        return themaSpeichern();
    case Editordialoge::Entscheidung::Verwerfen:
        return true;
    case Editordialoge::Entscheidung::Abbrechen:
        break;
    }
    return false;
}

void Themeneditor::auswahlGeaendert()
{
    if (fuellt_)
        return;
    QListWidgetItem* eintrag = themenliste->currentItem();
    // A click on the topic already open does nothing, so its unsaved edits stay.
    if (!eintrag || eintrag->text() == geoeffnet_)
        return;
    // Cancelled or failed, the list is set back to mark the topic still shown, since the click
    // moved the current entry.
    if (!themaOeffnen(eintrag->text()))
        listeFuellen(geoeffnet_);
}

bool Themeneditor::themaOeffnen(const QString& thema)
{
    if (!aenderungenKlaeren())
        return false;
    // aenderungenKlaeren has run before this load, so a Speichern there has already written the
    // old topic.
    const GeladenesThema geladen = ThemaLaden(spielordner_, thema);
    if (!geladen.gelesen()) {
        meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht geöffnet werden.\n%2")
                            .arg(InAnfuehrung(thema), Lesefehler(geladen.zustand)));
        // The list marks the topic still open again, not the one that could not be read.
        listeFuellen(geoeffnet_);
        return false;
    }
    // Name, text and geoeffnet_ all become the topic at once, and geaendert_ is cleared.
    inhaltSetzen(thema, geladen.zeilen.join(u'\n'), thema);
    listeFuellen(thema);
    // uebrig counts lines after the words the game draws; they are not in geladen.zeilen, so the
    // window shows none of them.
    if (geladen.uebrig > 0)
        meldung_.zeigen(
            QStringLiteral("Im Thema %1 stehen nach den Wörtern, die das Spiel zieht, noch %2 "
                           "Zeilen. Das Spiel nimmt sie nie dran; sie wurden nicht übernommen.")
                .arg(InAnfuehrung(thema))
                .arg(geladen.uebrig));
    return true;
}

bool Themeneditor::neuesThema()
{
    if (!aenderungenKlaeren())
        return false;
    // The list is refilled after the content is cleared, so it has no current entry and geoeffnet_
    // is already empty.
    inhaltSetzen({}, {}, {});
    listeFuellen({});
    themenname->setFocus();
    return true;
}

bool Themeneditor::listeImportieren()
{
    const QString pfad = dialoge_.importWaehlen();
    // An empty path is a cancelled dialog: nothing changes and nothing is reported.
    if (pfad.isEmpty())
        return false;
    const Listentext liste = ListentextLesen(pfad);
    if (!liste.gelesen) {
        meldung_.warnen(QStringLiteral("Die Liste %1 kann nicht gelesen werden.\n%2")
                            .arg(InAnfuehrung(pfad), liste.befunde.value(0).text));
        return false;
    }
    QStringList zeilen = liste.zeilen;
    // When the lines are recognised as a topic file of the game, its words replace them; any other
    // file is taken line by line.
    const auto themenwoerter = WoerterDerThemendatei(zeilen);
    if (themenwoerter)
        zeilen = *themenwoerter;
    // Only an empty name is filled. "tiere.txt" gives "tiere", "a.b.txt" gives "a.b", and a stick
    // topic "Tiere" without a suffix stays "Tiere"; the check is case-sensitive, so "Tiere.TXT"
    // keeps its full name.
    if (name().isEmpty()) {
        const QFileInfo datei(pfad);
        // This goes through the edit handler, so the import marks the window changed even when the
        // words stay the same.
        themenname->setText(datei.suffix() == u"txt" ? datei.completeBaseName() : datei.fileName());
    }
    // One step of the word area's undo: Strg+Z brings back what was there.
    woerter->ersetzen(zeilen.join(u'\n'));
    if (themenwoerter)
        statusBar()->showMessage(QStringLiteral("Ein Thema des Spiels: %1 übernommen.")
                                     .arg(Woerter(themenwoerter->size())));
    return true;
}

bool Themeneditor::listeExportieren()
{
    const QString vorschlag =
        (name().isEmpty() ? QStringLiteral("Wortliste") : name()) + QStringLiteral(".txt");
    QString pfad = dialoge_.exportWaehlen(vorschlag);
    if (pfad.isEmpty())
        return false;
    // A name without a suffix gets .txt: "Tiere" becomes "Tiere.txt", while "Tiere.csv" stays as
    // chosen.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".txt");
    // The player's own text is written, remarks and empty lines included, not the preview's stored
    // form.
    if (!WortlisteSchreiben(pfad, woerter->toPlainText().split(u'\n'))) {
        meldung_.warnen(QStringLiteral("Die Wörter können nicht nach %1 exportiert werden.")
                            .arg(InAnfuehrung(pfad)));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Exportiert: %1.").arg(InAnfuehrung(pfad)));
    return true;
}

void Themeneditor::listeSortieren()
{
    QStringList zeilen = woerter->toPlainText().split(u'\n');
    // Empty and blank-only lines are dropped rather than sorted to one end.
    zeilen.removeIf([](const QString& z) { return z.trimmed().isEmpty(); });
    // German collation with case ignored: "Äpfel" and "apfel" sort among the A words, not after Z.
    QCollator deutsch{QLocale(QLocale::German, QLocale::Germany)};
    deutsch.setCaseSensitivity(Qt::CaseInsensitive);
    // Remarks stay on top, in their order.
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const QString& a, const QString& b) {
        const bool aBemerkung = a.trimmed().startsWith(u'#');
        const bool bBemerkung = b.trimmed().startsWith(u'#');
        // A remark goes before any word. Two remarks compare equal, so stable_sort keeps them in
        // their order.
        if (aBemerkung || bBemerkung)
            return aBemerkung && !bBemerkung;
        // Compared trimmed, so leading blanks do not move a word; the lines keep their blanks.
        return deutsch.compare(a.trimmed(), b.trimmed()) < 0;
    });
    // ersetzen makes the sort one undo step, as with an import.
    woerter->ersetzen(zeilen.join(u'\n'));
}

bool Themeneditor::listeDrucken()
{
    QPrinter drucker;
    // The document name is the topic name, also when it is empty.
    drucker.setDocName(name());
    if (!dialoge_.druckerWaehlen(drucker))
        return false;
    QTextDocument seite;
    QString html =
        QStringLiteral("<h2>%1</h2><p>")
            .arg((name().isEmpty() ? QStringLiteral("Wortliste") : name()).toHtmlEscaped());
    // Only words are printed, one per line: empty lines and remarks are skipped, and escaping
    // makes a "<" or "&" in a word print as typed.
    for (const QString& zeile : woerter->toPlainText().split(u'\n'))
        if (!zeile.trimmed().isEmpty() && !zeile.trimmed().startsWith(u'#'))
            html += zeile.trimmed().toHtmlEscaped() + QStringLiteral("<br>");
    seite.setHtml(html + QStringLiteral("</p>"));
    seite.print(&drucker);
    return true;
}

void Themeneditor::hilfeZeigen()
{
    meldung_.zeigen(Hilfetext);
}

bool Themeneditor::ablegen(const QString& thema)
{
    // ThemaAblegen gets both the checked lines of entwurf_ and the player's own text; the outcome
    // decides whether saving goes on.
    switch (
        ThemaAblegen(spielordner_, thema, entwurf_.zeilen, woerter->toPlainText().split(u'\n'))) {
    case Ablage::Gespeichert:
        return true;
    case Ablage::OhneWortliste:
        meldung_.warnen(QStringLiteral("Das Thema %1 ist gespeichert, Ihre Schreibweise der Wörter "
                                       "aber nicht: Beim nächsten Öffnen stehen sie so da, wie "
                                       "das Spiel sie liest.")
                            .arg(InAnfuehrung(thema)));
        // The topic was written, so this counts as saved, with only a warning.
        return true;
    case Ablage::KeineDatei:
        meldung_.warnen(QStringLiteral("An der Stelle des Themas %1 liegt etwas anderes als ein "
                                       "Thema:\n%2\nEs wird nicht überschrieben.")
                            .arg(InAnfuehrung(thema), Themendatei(spielordner_, thema)));
        // Whatever lies at the topic's place stays untouched, and the save counts as failed.
        return false;
    case Ablage::Gescheitert:
        break;
    }
    meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht gespeichert werden:\n%2\nEs "
                                   "bleibt, wie es war.")
                        .arg(InAnfuehrung(thema), Themendatei(spielordner_, thema)));
    return false;
}

bool Themeneditor::themaSpeichern()
{
    const QString thema = name();
    // pruefen runs first so entwurf_ matches the text now shown, whatever the edit signals did
    // before.
    pruefen();
    if (!entwurf_.speicherbar()) {
        meldung_.warnen(QStringLiteral("Das Thema kann so nicht gespeichert werden:\n%1")
                            .arg(entwurf_.grund()));
        return false;
    }
    // Only a name other than the open topic's can collide: saving the open topic under its own
    // name overwrites it without a question.
    const bool neuerName = thema != geoeffnet_;
    if (neuerName && GibtEintrag(Themendatei(spielordner_, thema)) &&
        meldung_.fragen(QStringLiteral("Das Thema %1 gibt es schon. Soll es ersetzt werden?")
                            .arg(InAnfuehrung(thema))) != Meldungsdienst::Antwort::Ja)
        return false;
    // A new name for the opened topic renames it, with its high score table.
    const bool umbenennen =
        neuerName && !geoeffnet_.isEmpty() && GibtEintrag(Themendatei(spielordner_, geoeffnet_));
    if (umbenennen && !ThemaUmbenennen(spielordner_, geoeffnet_, thema)) {
        meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht in %2 umbenannt werden.")
                            .arg(InAnfuehrung(geoeffnet_), InAnfuehrung(thema)));
        return false;
    }
    // A rename has happened by now, so ablegen writes the draft under the new name.
    if (!ablegen(thema))
        return false;
    // The old name is kept only for the status message below.
    const QString vorher = geoeffnet_;
    geoeffnet_ = thema;
    geaendert_ = false;
    // pruefen does not run again here, so titelSetzen clears the modified mark itself and enables
    // Löschen for the saved topic.
    listeFuellen(thema);
    titelSetzen();
    statusBar()->showMessage(
        umbenennen ? QStringLiteral("Gespeichert: %1 heißt jetzt %2, %3.")
                         .arg(InAnfuehrung(vorher), InAnfuehrung(thema),
                              MitWoertern(entwurf_.liste.woerter.size()))
                   : QStringLiteral("Gespeichert: %1 %2.")
                         .arg(InAnfuehrung(thema), MitWoertern(entwurf_.liste.woerter.size())));
    // Reports the name just saved to whatever is connected to gespeichert.
    emit gespeichert(thema);
    return true;
}

void Themeneditor::ausDerListeLoeschen()
{
    const QListWidgetItem* eintrag = themenliste->currentItem();
    if (!eintrag)
        return;
    // What is deleted is what the window shows.
    if (eintrag->text() != geoeffnet_ && !themaOeffnen(eintrag->text()))
        return;
    themaLoeschen();
}

bool Themeneditor::themaLoeschen()
{
    // A new, unsaved topic has no file to delete.
    if (geoeffnet_.isEmpty())
        return false;
    const QString thema = geoeffnet_;
    if (meldung_.fragen(QStringLiteral("Soll das Thema %1 gelöscht werden?\nSeine "
                                       "Highscoreliste bleibt erhalten.")
                            .arg(InAnfuehrung(thema))) != Meldungsdienst::Antwort::Ja)
        return false;
    // Only the topic goes; the question above tells the player its high score table stays.
    if (!ThemaEntfernen(spielordner_, thema)) {
        meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht gelöscht werden:\n%2")
                            .arg(InAnfuehrung(thema), Themendatei(spielordner_, thema)));
        return false;
    }
    // After deleting, the window starts a new, empty topic, and the list no longer holds the
    // deleted one.
    inhaltSetzen({}, {}, {});
    listeFuellen({});
    statusBar()->showMessage(QStringLiteral("Gelöscht: %1.").arg(InAnfuehrung(thema)));
    return true;
}

void Themeneditor::zeileZeigen(qint64 zeile)
{
    if (zeile <= 0 || zeile > woerter->blockCount())
        return;
    QTextCursor zeiger(woerter->document()->findBlockByNumber(int(zeile - 1)));
    // The anchor stays at the start of the line and the cursor moves to its end, so the whole line
    // is selected.
    zeiger.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    woerter->setTextCursor(zeiger);
    woerter->setFocus();
}

void Themeneditor::closeEvent(QCloseEvent* ereignis)
{
    // The Beenden menu item also ends up here through close(); choosing Abbrechen in the question
    // keeps the window open.
    if (aenderungenKlaeren())
        ereignis->accept();
    else
        ereignis->ignore();
}
