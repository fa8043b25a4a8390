#include "themeneditor.h"

#include "files/dateiliste.h"
#include "files/dienste.h"
#include "files/pfade.h"
#include "files/schreibrechte.h"
#include "files/textdatei.h"
#include "gestaltung.h"
#include "thema/befund.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <climits>

namespace {

QString inAnfuehrung(const QString& text)
{
    return u'„' + text + u'“';
}

QString Artname(Befund::Art art)
{
    switch (art) {
    case Befund::Art::Fehler:
        return QStringLiteral("Fehler");
    case Befund::Art::Warnung:
        return QStringLiteral("Warnung");
    case Befund::Art::Hinweis:
        break;
    }
    return QStringLiteral("Hinweis");
}

// A label for the control, read out with it by a screen reader; its access key moves there.
QLabel* Beschriftung(const QString& text, QWidget* fuer, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setBuddy(fuer);
    fuer->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return label;
}

QPushButton* Knopf(const QString& name, const QString& text, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral(" …")));
    knopf->setAutoDefault(false);
    return knopf;
}

} // namespace

QString QtListenwahl::waehlen()
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                        QStringLiteral("Wortliste importieren"), QDir::homePath(),
                                        QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"),
                                        nullptr, QFileDialog::DontUseNativeDialog);
}

Themeneditor::Themeneditor(const QString& spielordner, Meldungsdienst& meldung, Listenwahl& wahl,
                           QWidget* eltern)
    : QMainWindow(eltern)
    , spielordner_(spielordner)
    , meldung_(meldung)
    , wahl_(wahl)
{
    setObjectName(QStringLiteral("Themeneditor"));
    setWindowTitle(QStringLiteral("Lexivor-Themen"));
    aufbauen();
    listeFuellen({});
    inhaltSetzen({}, {}, {});
    // Ready for a new topic; the list would otherwise take the focus and mark its first entry.
    themenname->setFocus();
}

QString Themeneditor::themenordner() const
{
    return Themenverzeichnis(spielordner_);
}

QString Themeneditor::name() const
{
    return themenname->text().trimmed();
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
    themenliste->setToolTip(QStringLiteral("Ein Klick öffnet das Thema"));
    auto* themenLabel = Beschriftung(QStringLiteral("&Themen im Spiel:"), themenliste, flaeche);
    neu = Knopf(QStringLiteral("neu"), QStringLiteral("&Neu"), flaeche);
    neu->setToolTip(QStringLiteral("Ein leeres Thema beginnen (Strg+N)"));
    importieren = Knopf(QStringLiteral("importieren"), QStringLiteral("&Importieren …"), flaeche);
    importieren->setToolTip(QStringLiteral("Die Wörter aus einer Textdatei übernehmen, ein Wort "
                                           "je Zeile (UTF-8 oder Windows-1252)"));
    loeschen = Knopf(QStringLiteral("loeschen"), QStringLiteral("&Löschen"), flaeche);
    loeschen->setToolTip(QStringLiteral("Das gewählte Thema löschen; seine Highscoreliste "
                                        "bleibt"));

    themenname = new QLineEdit(flaeche);
    themenname->setObjectName(QStringLiteral("themenname"));
    auto* nameLabel = Beschriftung(QStringLiteral("Themen&name:"), themenname, flaeche);

    woerter = new QPlainTextEdit(flaeche);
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

    speichern = Knopf(QStringLiteral("speichern"), QStringLiteral("&Speichern"), flaeche);
    speichern->setToolTip(QStringLiteral("Das Thema im Spiel speichern (Strg+S)"));
    zustand = new QLabel(flaeche);
    zustand->setObjectName(QStringLiteral("zustand"));
    zustand->setWordWrap(true);
    zustand->setTextFormat(Qt::PlainText);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(neu);
    knoepfe->addWidget(importieren);
    knoepfe->addWidget(loeschen);
    auto* links = new QVBoxLayout;
    links->addWidget(themenLabel);
    links->addWidget(themenliste, 1);
    links->addLayout(knoepfe);

    auto* rechts = new QGridLayout;
    auto* nameZeile = new QHBoxLayout;
    nameZeile->addWidget(nameLabel);
    nameZeile->addWidget(themenname, 1);
    rechts->addLayout(nameZeile, 0, 0, 1, 2);
    rechts->addWidget(woerterLabel, 1, 0);
    rechts->addWidget(vorschauLabel, 1, 1);
    rechts->addWidget(woerter, 2, 0);
    rechts->addWidget(vorschau, 2, 1);
    rechts->addWidget(befundeLabel, 3, 0, 1, 2);
    rechts->addWidget(befunde, 4, 0, 1, 2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(zustand, 1);
    unten->addWidget(speichern);
    rechts->addLayout(unten, 5, 0, 1, 2);
    rechts->setRowStretch(2, 3);
    rechts->setRowStretch(4, 2);
    rechts->setColumnStretch(0, 3);
    rechts->setColumnStretch(1, 2);

    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links, 2);
    spalten->addLayout(rechts, 5);
    auto* ganz = new QVBoxLayout(flaeche);
    ganz->addWidget(titel);
    ganz->addLayout(spalten, 1);

    setTabOrder(themenliste, neu);
    setTabOrder(neu, importieren);
    setTabOrder(importieren, loeschen);
    setTabOrder(loeschen, themenname);
    setTabOrder(themenname, woerter);
    setTabOrder(woerter, vorschau);
    setTabOrder(vorschau, befunde);
    setTabOrder(befunde, speichern);

    QMenu* menue = menuBar()->addMenu(QStringLiteral("&Thema"));
    menue->setObjectName(QStringLiteral("Thema"));
    QAction* neuAktion = menue->addAction(QStringLiteral("&Neu"), this, [this] { neuesThema(); });
    neuAktion->setObjectName(QStringLiteral("Neu"));
    neuAktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* importAktion =
        menue->addAction(QStringLiteral("&Importieren …"), this, [this] { listeImportieren(); });
    importAktion->setObjectName(QStringLiteral("Importieren"));
    QAction* speichernAktion =
        menue->addAction(QStringLiteral("&Speichern"), this, [this] { themaSpeichern(); });
    speichernAktion->setObjectName(QStringLiteral("Speichern"));
    speichernAktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* loeschAktion =
        menue->addAction(QStringLiteral("&Löschen"), this, [this] { themaLoeschen(); });
    loeschAktion->setObjectName(QStringLiteral("Loeschen"));
    menue->addSeparator();
    QAction* ende = menue->addAction(QStringLiteral("&Beenden"), this, [this] { close(); });
    ende->setObjectName(QStringLiteral("Beenden"));
    ende->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(neu, &QPushButton::clicked, this, [this] { neuesThema(); });
    connect(importieren, &QPushButton::clicked, this, [this] { listeImportieren(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { themaLoeschen(); });
    connect(speichern, &QPushButton::clicked, this, [this] { themaSpeichern(); });
    // A click or Enter opens a topic; the list coming into focus, or the arrow keys, only
    // move through it.
    connect(themenliste, &QListWidget::itemClicked, this, [this] { auswahlGeaendert(); });
    connect(themenliste, &QListWidget::itemActivated, this, [this] { auswahlGeaendert(); });
    connect(themenliste, &QListWidget::currentRowChanged, this, [this, loeschAktion](int zeile) {
        loeschen->setEnabled(zeile >= 0);
        loeschAktion->setEnabled(zeile >= 0);
    });
    const auto bearbeitet = [this] {
        if (fuellt_)
            return;
        geaendert_ = true;
        pruefen();
    };
    connect(themenname, &QLineEdit::textChanged, this, bearbeitet);
    connect(woerter, &QPlainTextEdit::textChanged, this, bearbeitet);
    connect(befunde, &QListWidget::itemActivated, this, [this](QListWidgetItem* eintrag) {
        zeileZeigen(eintrag->data(ZeileRolle).toLongLong());
    });

    resize(860, 600);
}

void Themeneditor::listeFuellen(const QString& auswahl)
{
    fuellt_ = true;
    themenliste->clear();
    themenliste->addItems(Dateiliste(themenordner()));
    const auto treffer = themenliste->findItems(auswahl, Qt::MatchExactly);
    themenliste->setCurrentItem(treffer.isEmpty() ? nullptr : treffer.front());
    loeschen->setEnabled(themenliste->currentRow() >= 0);
    fuellt_ = false;
}

void Themeneditor::inhaltSetzen(const QString& name, const QString& text, const QString& geoeffnet)
{
    fuellt_ = true;
    themenname->setText(name);
    woerter->setPlainText(text);
    fuellt_ = false;
    geoeffnet_ = geoeffnet;
    geaendert_ = false;
    pruefen();
}

void Themeneditor::pruefen()
{
    entwurf_ = EntwurfPruefen(name(), woerter->toPlainText().split(u'\n'));
    befunde->clear();
    for (const Befund& befund : entwurf_.befunde) {
        QString text = Artname(befund.art) + QStringLiteral(": ") + befund.text;
        if (befund.zeile > 0)
            text = QStringLiteral("Zeile %1: ").arg(befund.zeile) + text;
        auto* eintrag = new QListWidgetItem(text, befunde);
        eintrag->setData(ArtRolle, int(befund.art));
        eintrag->setData(ZeileRolle, befund.zeile);
        eintrag->setData(TextRolle, befund.text);
        if (befund.art == Befund::Art::Fehler)
            eintrag->setForeground(QColor(0xb0, 0x00, 0x00));
    }
    vorschau->setPlainText(entwurf_.zeilen.join(u'\n'));

    const bool speicherbar = entwurf_.speicherbar();
    speichern->setEnabled(speicherbar);
    zustand->setText(
        speicherbar ? QStringLiteral("Bereit zum Speichern: %1.")
                          .arg(Woerter(entwurf_.liste.woerter.size()))
                    : QStringLiteral("Kann nicht gespeichert werden: %1").arg(entwurf_.grund()));
    speichern->setAccessibleDescription(zustand->text());
}

bool Themeneditor::verwerfenErlaubt()
{
    if (!geaendert_)
        return true;
    const QString frage =
        geoeffnet_.isEmpty()
            ? QStringLiteral("Das neue Thema ist nicht gespeichert. Soll es verworfen werden?")
            : QStringLiteral("Die Änderungen am Thema %1 sind nicht gespeichert. Sollen sie "
                             "verworfen werden?")
                  .arg(inAnfuehrung(geoeffnet_));
    return meldung_.fragen(frage) == Meldungsdienst::Antwort::Ja;
}

void Themeneditor::auswahlGeaendert()
{
    if (fuellt_)
        return;
    QListWidgetItem* eintrag = themenliste->currentItem();
    if (!eintrag || eintrag->text() == geoeffnet_)
        return;
    if (!themaOeffnen(eintrag->text()))
        listeFuellen(geoeffnet_);
}

bool Themeneditor::themaOeffnen(const QString& thema)
{
    if (!verwerfenErlaubt())
        return false;
    const Zeilen datei = ZeilenLesen(Themendatei(spielordner_, thema), INT_MAX);
    if (!datei.gelesen()) {
        meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht geöffnet werden.\n%2")
                            .arg(inAnfuehrung(thema), Lesefehler(datei.zustand)));
        return false;
    }
    // The count line is the editor's to write.
    QStringList woerterDerDatei = datei.zeilen.mid(1);
    while (!woerterDerDatei.isEmpty() && woerterDerDatei.back().isEmpty())
        woerterDerDatei.removeLast();
    inhaltSetzen(thema, woerterDerDatei.join(u'\n'), thema);
    listeFuellen(thema);
    return true;
}

bool Themeneditor::neuesThema()
{
    if (!verwerfenErlaubt())
        return false;
    inhaltSetzen({}, {}, {});
    listeFuellen({});
    themenname->setFocus();
    return true;
}

bool Themeneditor::listeImportieren()
{
    if (!woerter->toPlainText().isEmpty() && !verwerfenErlaubt())
        return false;
    const QString pfad = wahl_.waehlen();
    if (pfad.isEmpty())
        return false;
    const Listentext liste = ListentextLesen(pfad);
    if (!liste.gelesen) {
        meldung_.warnen(QStringLiteral("Die Liste %1 kann nicht gelesen werden.\n%2")
                            .arg(inAnfuehrung(pfad), liste.befunde.value(0).text));
        return false;
    }
    fuellt_ = true;
    if (name().isEmpty())
        themenname->setText(QFileInfo(pfad).completeBaseName());
    woerter->setPlainText(liste.zeilen.join(u'\n'));
    fuellt_ = false;
    geaendert_ = true;
    pruefen();
    return true;
}

bool Themeneditor::themaSpeichern()
{
    const QString thema = name();
    pruefen();
    if (!entwurf_.speicherbar()) {
        meldung_.warnen(QStringLiteral("Das Thema kann so nicht gespeichert werden:\n%1")
                            .arg(entwurf_.grund()));
        return false;
    }
    const QString ordner = themenordner();
    const QString ziel = ordner + u'/' + thema;
    if (thema != geoeffnet_ && GibtEintrag(ziel) &&
        meldung_.fragen(QStringLiteral("Das Thema %1 gibt es schon. Soll es ersetzt werden?")
                            .arg(inAnfuehrung(thema))) != Meldungsdienst::Antwort::Ja)
        return false;
    if (!Ersetzbar(ziel)) {
        meldung_.warnen(QStringLiteral("An der Stelle des Themas %1 liegt keine gewöhnliche "
                                       "Datei:\n%2\nSie wird nicht überschrieben.")
                            .arg(inAnfuehrung(thema), ziel));
        return false;
    }
    if (!ZeilenSchreiben(ziel, entwurf_.zeilen)) {
        meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht gespeichert werden:\n%2\nDie "
                                       "Datei bleibt, wie sie war.")
                            .arg(inAnfuehrung(thema), ziel));
        return false;
    }
    geoeffnet_ = thema;
    geaendert_ = false;
    listeFuellen(thema);
    statusBar()->showMessage(QStringLiteral("Gespeichert: %1 mit %2.")
                                 .arg(inAnfuehrung(thema), Woerter(entwurf_.liste.woerter.size())));
    emit gespeichert(thema);
    return true;
}

bool Themeneditor::themaLoeschen()
{
    const QListWidgetItem* eintrag = themenliste->currentItem();
    if (!eintrag)
        return false;
    const QString thema = eintrag->text();
    if (meldung_.fragen(QStringLiteral("Soll das Thema %1 gelöscht werden?\nSeine "
                                       "Highscoreliste bleibt erhalten.")
                            .arg(inAnfuehrung(thema))) != Meldungsdienst::Antwort::Ja)
        return false;
    const QString pfad = themenordner() + u'/' + thema;
    if (!Entfernen(pfad)) {
        meldung_.warnen(QStringLiteral("Das Thema %1 kann nicht gelöscht werden:\n%2")
                            .arg(inAnfuehrung(thema), pfad));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Gelöscht: %1.").arg(inAnfuehrung(thema)));
    if (thema == geoeffnet_) {
        // What was typed stays, as a new topic that can be saved again.
        geoeffnet_.clear();
        geaendert_ = true;
    }
    listeFuellen({});
    return true;
}

void Themeneditor::zeileZeigen(qint64 zeile)
{
    if (zeile <= 0 || zeile > woerter->blockCount())
        return;
    QTextCursor zeiger(woerter->document()->findBlockByNumber(int(zeile - 1)));
    zeiger.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    woerter->setTextCursor(zeiger);
    woerter->setFocus();
}

void Themeneditor::closeEvent(QCloseEvent* ereignis)
{
    if (verwerfenErlaubt())
        ereignis->accept();
    else
        ereignis->ignore();
}
