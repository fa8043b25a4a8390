#include "frm_game.h"

#include "files/formate.h"
#include "gestaltung.h"
#include "vorlesen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

QFont Comic12()
{
    return ComicSans(12);
}

} // namespace

FrmGame::FrmGame(Spielstand& spielstand, Optionsschalter& optionen, Dienste& dienste,
                 const QString& spielerName, std::function<QString()> gewaehltesThema)
    : spielstand_(spielstand)
    , optionen_(optionen)
    , Timer1(new QTimer(this))
    , spiel_(spielstand, optionen, *this, dienste, spielerName, std::move(gewaehltesThema))
{
    using enum Element;
    setObjectName(QStringLiteral("frm_game"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("a"));
    setWindowFlags(MitSchliessfeld);
    FensterMassstab(this, 9915, 6630);
    FensterSchrift(this);
    setFixedSize(Pixel(9915), Pixel(6630));

    neuesLabel(lbl_auswertung, Twips(4305, 120, 1305, 345), Comic12(), true);
    neuesLabel(lbl_punkte, Twips(240, 240, 1815, 345), Comic12());
    neuesLabel(lbl_spielername, Twips(6960, 240, 1335, 345), Comic12());
    neuesLabel(lbl_bonus(0), Twips(4455, 600, 975, 345), Comic12(), true);
    neuesLabel(lbl_bonus(1), Twips(4455, 960, 975, 345), Comic12(), true);
    neuesLabel(lbl_runde, Twips(240, 1200, 735, 345), Comic12());
    neuerKnopf(cmd_Start, Twips(4350, 1560, 1215, 375))->setDefault(true);
    neuesLabel(lbl_fehlversuche, Twips(240, 1740, 1410, 345), Comic12());
    neuerKnopf(cmd_ende, Twips(4350, 2160, 1215, 375));
    neuesLabel(lbl_buchstaben, Twips(240, 2280, 1230, 345), Comic12());
    neuesLabel(lbl_suchwort, Twips(4905, 3120, 105, 405),
               Schrift(QStringLiteral("Arial Black"), 14.25), true);
    neuerKnopf(cmd_HighScore, Twips(4170, 3600, 1575, 375));
    buchstabenebene_ = new QWidget(this);
    buchstabenebene_->setObjectName(QStringLiteral("buchstabenebene"));
    buchstabenebene_->setGeometry(rect());
    QRegion flaeche;
    for (int i = 0; i < AnzahlBuchstaben; ++i) {
        auto* b = new QPushButton(Buchstabentext(i), buchstabenebene_);
        b->setObjectName(Buchstabenname(i));
        b->setFont(ComicSans(12, true));
        b->setAccessibleName(QStringLiteral("Buchstabe ") + Buchstabentext(i).toUpper());
        b->setGeometry(i < 15 ? Twips(1410 + 480 * i, 4200, 375, 375)
                              : Twips(2400 + 480 * (i - 15), 4680, 375, 375));
        connect(b, &QPushButton::clicked, this, [this, i] { buchstabeRaten(i); });
        cmd_a_.at(std::size_t(i)) = b;
        flaeche += b->geometry();
    }
    // The layer takes the mouse only where its buttons are.
    buchstabenebene_->setMask(flaeche);
    neuesLabel(lbl_bonus(2), Twips(4455, 5160, 975, 345), Comic12(), true);
    neuesLabel(lbl_cheat, Twips(0, 5760, 9930, 195), font());
    auto* restzeit =
        new Festlabel(this, QStringLiteral("lbl_restzeit"), Vorgabe(lbl_restzeit).text.toString(),
                      Twips(3510, 6240, 2895, 375));
    restzeit->setFont(ComicSans(9.75));
    elemente_.at(std::size_t(lbl_restzeit)) = restzeit;
    neuesLabel(lbl_anzahl, Twips(7440, 6255, 1395, 270), ComicSans(9.75));

    // The word is read by its name and spelled in its description; the countdown is read when
    // asked, its seconds are told only at 60, 30 and 10.
    element(lbl_suchwort)->setAccessibleName(QStringLiteral("Suchwort"));
    LeiseBeschriften(restzeit);
    ansage_ = new Ansage(this);

    QList<QWidget*> reihenfolge(cmd_a_.begin(), cmd_a_.begin() + 7);
    reihenfolge.append(element(cmd_Start));
    reihenfolge.append(QList<QWidget*>(cmd_a_.begin() + 7, cmd_a_.end()));
    reihenfolge << element(cmd_ende) << element(cmd_HighScore);
    for (qsizetype i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    for (const Elementvorgabe& vorgabe : Elementvorgaben)
        element(vorgabe.element)->setVisible(vorgabe.sichtbar);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A coarse timer may fire up to 5 % early, and a first tick before the whole second
    // would show 120 seconds left instead of 119.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] {
        const float vorher = letzteRestzeit_;
        spiel_.tick();
        letzteRestzeit_ = spielstand_.Restzeit;
        // a word lost by time leaves nothing to press among the letters
        if (!Timer1->isActive()) {
            fokusWeitergeben();
            wortendeAnsagen();
            return;
        }
        if (optionen_.Zeitvorgabe == 0)
            return;
        // a late tick passing two marks tells the lower one only
        for (const int grenze : {10, 30, 60}) {
            if (vorher > float(grenze) && letzteRestzeit_ <= float(grenze)) {
                ansage_->sagen(QStringLiteral("Noch %1 Sekunden").arg(grenze));
                break;
            }
        }
    });
    // A key, a click or a screen reader's action on a hidden button does nothing: a hidden
    // button may still hold the focus or be reached through the accessibility tree.
    const auto beiKlick = [this](Element e, auto handler) {
        QPushButton* b = knopf(e);
        connect(b, &QPushButton::clicked, this, [this, b, handler] {
            if (!b->isVisibleTo(this))
                return;
            (spiel_.*handler)();
            fokusWeitergeben();
        });
    };
    connect(knopf(cmd_Start), &QPushButton::clicked, this, [this] {
        if (!knopf(Element::cmd_Start)->isVisibleTo(this))
            return;
        spiel_.startKlick();
        fokusWeitergeben();
        // a topic that cannot be played leaves the window as it was
        if (!Timer1->isActive())
            return;
        falsche_.clear();
        element(lbl_buchstaben)->setAccessibleDescription({});
        letzteRestzeit_ = spielstand_.Zeitlimit;
        ansage_->sagen(QStringLiteral("Neues Wort: ") + Buchstabiert(spielstand_.SuchWort));
    });
    beiKlick(cmd_ende, &Spiel::auswertungKlick);
    beiKlick(cmd_HighScore, &Spiel::highscoreKlick);

    // The reveal key works whichever control has the focus.
    installEventFilter(this);
    for (QWidget* kind : findChildren<QWidget*>())
        kind->installEventFilter(this);

    spiel_.erstellen();
}

Textlabel* FrmGame::neuesLabel(Element element, QRect platz, const QFont& schrift, bool zentriert)
{
    auto* l =
        new Textlabel(this, Vorgabe(element).objektname.toString(), QString(), platz,
                      zentriert ? Textlabel::Ausrichtung::Mitte : Textlabel::Ausrichtung::Links);
    l->setFont(schrift);
    l->setzeText(Vorgabe(element).text.toString());
    elemente_.at(std::size_t(element)) = l;
    return l;
}

QWidget* FrmGame::element(Element e) const
{
    return elemente_.at(std::size_t(e));
}

QPushButton* FrmGame::knopf(Element e) const
{
    return static_cast<QPushButton*>(element(e));
}

QPushButton* FrmGame::neuerKnopf(Element element, QRect platz)
{
    auto* b = new QPushButton(Vorgabe(element).text.toString(), this);
    b->setObjectName(Vorgabe(element).objektname.toString());
    b->setGeometry(platz);
    elemente_.at(std::size_t(element)) = b;
    return b;
}

void FrmGame::laden()
{
    spiel_.laden();
    fokusWeitergeben();
}

void FrmGame::buchstabeRaten(int index)
{
    if (!cmd_a_.at(std::size_t(index))->isVisibleTo(this))
        return;
    const int fehlerVorher = spielstand_.AnzahlFehlLetters;
    const int rundenVorher = spielstand_.AnzahlRunden;
    spiel_.buchstabenKlick(index);
    fokusWeitergeben(index);

    const QString buchstabe = Buchstabentext(index).toUpper();
    if (spielstand_.AnzahlFehlLetters != fehlerVorher) {
        falsche_.append(buchstabe);
        element(Element::lbl_buchstaben)
            ->setAccessibleDescription(QStringLiteral("Falsch geraten: ") +
                                       falsche_.join(QStringLiteral(", ")));
    }
    if (spielstand_.AnzahlRunden != rundenVorher)
        wortendeAnsagen();
    else if (spielstand_.AnzahlFehlLetters != fehlerVorher)
        ansage_->sagen(QStringLiteral("Falsch: %1. %2 von %3 falschen Buchstaben")
                           .arg(buchstabe)
                           .arg(spielstand_.AnzahlFehlLetters)
                           .arg(spielstand_.Fehlletters));
    else
        ansage_->sagen(QStringLiteral("Richtig: %1. ").arg(buchstabe) +
                       Buchstabiert(spielstand_.SuchWort));
}

// Said after the word's message box: how the word ended, and what comes next.
void FrmGame::wortendeAnsagen()
{
    QString meldung = spielstand_.Meldung.simplified();
    if (spielstand_.WortGeschafft == 1)
        meldung += QStringLiteral(" Gesamtpunkte: ") + Zahltext(spielstand_.Gesamtpunkte) + u'.';
    const bool spielende = element(Element::cmd_ende)->isVisibleTo(this);
    ansage_->sagen(meldung + (spielende ? QStringLiteral(" Das Spiel ist zu Ende: Auswerten.")
                                        : QStringLiteral(" Weiter mit Nächstes Wort.")));
}

// The focus goes to the control the player needs next: while a word runs the next letter
// still to try, else the one button shown. A hidden control never keeps it.
void FrmGame::fokusWeitergeben(int nachBuchstabe)
{
    using enum Element;
    QWidget* ziel = nullptr;
    for (int schritt = 1; schritt <= AnzahlBuchstaben && !ziel; ++schritt) {
        QPushButton* b = cmd_a_.at(std::size_t((nachBuchstabe + schritt) % AnzahlBuchstaben));
        if (b->isVisibleTo(this))
            ziel = b;
    }
    for (const Element e : {cmd_Start, cmd_ende, cmd_HighScore})
        if (!ziel && element(e)->isVisibleTo(this))
            ziel = element(e);
    if (ziel)
        ziel->setFocus(Qt::OtherFocusReason);
}

void FrmGame::setzeText(Element element, const QString& text)
{
    QWidget* w = this->element(element);
    if (element == Element::lbl_suchwort)
        w->setAccessibleDescription(
            Buchstabiert(text.trimmed().isEmpty() ? QString() : spielstand_.SuchWort));
    if (auto* l = dynamic_cast<Textlabel*>(w))
        l->setzeText(text);
    else if (auto* f = dynamic_cast<QLabel*>(w))
        f->setText(text);
    else
        static_cast<QPushButton*>(w)->setText(text);
}

QString FrmGame::text(Element element) const
{
    QWidget* w = this->element(element);
    if (auto* l = dynamic_cast<QLabel*>(w))
        return l->text();
    return static_cast<QPushButton*>(w)->text();
}

void FrmGame::setzeSichtbar(Element element, bool sichtbar)
{
    this->element(element)->setVisible(sichtbar);
}

void FrmGame::setzeBuchstabeSichtbar(int index, bool sichtbar)
{
    cmd_a_.at(std::size_t(index))->setVisible(sichtbar);
}

void FrmGame::setzeAlleBuchstabenSichtbar(bool sichtbar)
{
    if (!sichtbar) {
        for (QPushButton* b : cmd_a_)
            b->hide();
        return;
    }
    // Every button that appears under the mouse pointer asks the window system where the
    // pointer is; shown on their hidden layer, the buttons appear with it, and the layer
    // asks once for all of them.
    buchstabenebene_->hide();
    for (QPushButton* b : cmd_a_)
        b->show();
    buchstabenebene_->show();
}

QString FrmGame::buchstabe(int index) const
{
    return cmd_a_.at(std::size_t(index))->text();
}

void FrmGame::setzeTimer(bool an)
{
    if (an)
        Timer1->start();
    else
        Timer1->stop();
}

void FrmGame::schliessen()
{
    close();
}

void FrmGame::hauptfensterZeigen()
{
    emit zurueckZumHauptfenster();
}

void FrmGame::highscoresZeigen()
{
    emit highscoresGewaehlt();
}

void FrmGame::closeEvent(QCloseEvent* ereignis)
{
    if (!spiel_.schliessenAnfrage()) {
        ereignis->ignore();
        return;
    }
    // The window goes, and a running countdown with it.
    Timer1->stop();
    ereignis->accept();
}

// Shift+End shows the word, releasing End blanks it again. The key goes on to the control
// that has the focus; when it travels up to the window the same text is set twice.
bool FrmGame::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::KeyPress || art == QEvent::KeyRelease) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (art == QEvent::KeyPress && tastatur_ && taste->key() >= Qt::Key_A &&
            taste->key() <= Qt::Key_Z &&
            !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // A letter tried already, or any letter while no word runs, does nothing.
            buchstabeRaten(taste->key() - Qt::Key_A);
            return true;
        }
        if (taste->key() == Qt::Key_End) {
            const auto umschalter =
                taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            if (art == QEvent::KeyPress && umschalter == Qt::ShiftModifier)
                setzeText(Element::lbl_cheat, spielstand_.OriginalWort);
            // a held key repeats as release and press; only the real release counts
            else if (art == QEvent::KeyRelease && !taste->isAutoRepeat())
                setzeText(Element::lbl_cheat, QStringLiteral(" "));
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
