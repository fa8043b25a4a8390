/*
 * Keeps the program's windows and hands over between them. Form1 is made once and owned here,
 * while the chooser, game, settings and high score windows are made on demand and held by plain
 * pointers. Each window's signals call back into Programm, which shows the next window centred and
 * hides the one being left.
 */
#include "programm.h"

#include "einstellungen.h"
#include "files/pfade.h"
#include "files/schreibrechte.h"
#include "form1.h"
#include "form2.h"
#include "frm_game.h"
#include "gestaltung.h"
#include "highscore.h"
#include "zugangsdialog.h"

Programm::Programm(Dienste& dienste)
    : dienste(dienste)
    , zugang(BarrierefreiheitLesen())
{
    // This runs before Form1 is made, so its layout already uses the chosen size and time limit.
    barrierefreiheitAnwenden();
    form1_ = std::make_unique<Form1>(dienste);
    QObject::connect(form1_.get(), &Form1::themenwahlGewuenscht, [this] { themenwahlZeigen(); });
    QObject::connect(form1_.get(), &Form1::optionenGewaehlt, [this] { einstellungenOeffnen(); });
    QObject::connect(form1_.get(), &Form1::highscoresGewaehlt, [this] { highscoresOeffnen(); });
    QObject::connect(form1_.get(), &Form1::barrierefreiheitGewaehlt,
                     [this] { barrierefreiheitOeffnen(); });
    QObject::connect(form1_.get(), &Form1::endeGewaehlt, [this] { beenden(); });
}

Programm::~Programm()
{
    // Deleting a null pointer does nothing; Form1 goes with its unique_ptr after this body.
    for (QWidget* fenster :
         std::initializer_list<QWidget*>{form2_, frm_game_, einstellungen_, highscore_})
        delete fenster;
}

// The window is centred before it is shown, so it appears in place; raise and activateWindow put
// it in front of the window being left.
void Programm::anzeigen(QWidget* fenster)
{
    Zentrieren(fenster);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void Programm::starten()
{
    anzeigen(form1_.get());
}

void Programm::hauptfensterZeigen()
{
    anzeigen(form1_.get());
}

void Programm::themenwahlZeigen()
{
    const QString ordner = Themenverzeichnis(dienste.programmverzeichnis);
    // A topic folder that is there but cannot be used was told at the start; the chooser then
    // lists what it can read.
    if (OrdnerzustandVon(ordner) == Ordnerzustand::Fehlt) {
        dienste.meldung.warnen(
            QStringLiteral("Der Ordner mit den Themen-Dateien fehlt:\n%1").arg(ordner));
        return;
    }
    // The chooser is made once and reused until it reports geschlossen or is dropped after a size
    // change.
    if (!form2_) {
        form2_ = new Form2(dienste);
        QObject::connect(form2_, &Form2::themaGewaehlt,
                         [this](const QString& thema) { spielOeffnen(thema); });
        QObject::connect(form2_, &Form2::geschlossen, [this] { themenwahlGeschlossen(); });
    }
    anzeigen(form2_);
    form2_->setWindowTitle(QStringLiteral("Lexivor"));
    form1_->hide();
}

void Programm::themenwahlGeschlossen()
{
    // The next "Neu" loads the chooser afresh, with a fresh list.
    form2_ = nullptr;
    hauptfensterZeigen();
}

void Programm::spielOeffnen(const QString& thema)
{
    // The chooser is only hidden, so gewaehltesThema can still read its chosen file while the game
    // runs.
    form2_->hide();
    // Each game gets a new window; the game state and options belong to Programm and outlive it.
    frm_game_ = new FrmGame(spielstand, optionen, dienste, form1_->SpielerName,
                            [this] { return gewaehltesThema(); });
    QObject::connect(frm_game_, &FrmGame::zurueckZumHauptfenster, [this] { hauptfensterZeigen(); });
    QObject::connect(frm_game_, &FrmGame::highscoresGewaehlt, [this] { highscoresOeffnen(); });
    frm_game_->setzeTastatur(zugang.tastatur);
    frm_game_->laden();
    anzeigen(frm_game_);
    frm_game_->setWindowTitle(thema);
}

void Programm::einstellungenOeffnen()
{
    einstellungen_ = new Einstellungen(dienste);
    QObject::connect(einstellungen_, &Einstellungen::verlassen, [this] { hauptfensterZeigen(); });
    anzeigen(einstellungen_);
    form1_->hide();
}

void Programm::highscoresOeffnen()
{
    // A new viewer is made unless the last one is still showing, in which case it is only brought
    // to the front again.
    if (!highscore_ || !highscore_->isVisible()) {
        highscore_ = new Highscore(dienste);
        QObject::connect(highscore_, &Highscore::geschlossen, [this] { hauptfensterZeigen(); });
    }
    anzeigen(highscore_);
    form1_->hide();
}

void Programm::barrierefreiheitOeffnen()
{
    Zugangsdialog dialog(zugang, form1_.get());
    // Cancel changes nothing; when the file cannot be written, the new settings still apply for
    // this run.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Barrierefreiheit neu = dialog.einstellungen();
    if (!BarrierefreiheitSchreiben(neu))
        dienste.meldung.warnen(
            QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n%1\n"
                           "Sie gelten bis zum Ende des Programms.")
                .arg(BarrierefreiheitDatei()));
    // This is compared before zugang is overwritten, since afterwards the two would always be
    // equal.
    const bool andereGroesse = neu.groesse != zugang.groesse;
    zugang = neu;
    barrierefreiheitAnwenden();
    // The hidden chooser is laid out anew at the next "Neu", in the new size.
    if (andereGroesse && form2_ && !form2_->isVisible()) {
        delete form2_;
        form2_ = nullptr;
    }
}

void Programm::barrierefreiheitAnwenden()
{
    optionen.Zeitvorgabe = zugang.zeitlimit;
    GroesseWaehlen(zugang.groesse / 100.0);
}

void Programm::beenden()
{
    beendet_ = true;
    // Windows are only hidden here; the destructor deletes them.
    for (QWidget* fenster : std::initializer_list<QWidget*>{form2_, frm_game_, einstellungen_,
                                                            highscore_, form1_.get()})
        if (fenster)
            fenster->hide();
    // With beimBeenden unset, the windows are hidden and nothing else happens.
    if (beimBeenden)
        beimBeenden();
}

QString Programm::gewaehltesThema() const
{
    // This is empty once the chooser has been dropped, for example after it was closed.
    return form2_ ? form2_->gewaehlteDatei() : QString();
}

Form2* Programm::form2() const
{
    return form2_;
}

FrmGame* Programm::frm_game() const
{
    return frm_game_;
}

Einstellungen* Programm::einstellungen() const
{
    return einstellungen_;
}

Highscore* Programm::highscore() const
{
    return highscore_;
}
