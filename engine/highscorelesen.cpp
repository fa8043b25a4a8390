#include "spiel.h"

#include "files/formate.h"
#include "files/pfade.h"
#include "files/programmverzeichnis.h"
#include "files/schreibrechte.h"
#include "files/textdatei.h"

namespace {

// How long to wait for another running copy of the game that updates the same table.
constexpr int Sperrfrist = 3000;

} // namespace

void Spiel::HighscoreLesen(float Gesamtpunkte)
{
    const QString P = Highscoredatei(dienste.programmverzeichnis, f.caption());
    // Stays 0 unless the table is rewritten.
    s.HighscoreEintrag = 0;
    {
        // A folder of tables that cannot be used is told once, as at the start.
        const QString high = Highscoreverzeichnis(dienste.programmverzeichnis);
        const QString ordnermeldung = Highscoreordnermeldung(dienste.programmverzeichnis, true);
        if (!ordnermeldung.isEmpty()) {
            dienste.probleme.melden(high, ordnermeldung);
            return;
        }
        // Two running copies of the game share the table: the read, the ranking and the
        // write of one must not interleave with those of the other.
        const Ordnersperre sperre(high, Sperrfrist);
        if (sperre.ergebnis() == Ordnersperre::Ergebnis::Besetzt) {
            dienste.probleme.melden(
                P, QStringLiteral("Die Highscoreliste \"%1\" wird gerade von einem anderen "
                                  "laufenden Spiel geändert.\nSie bleibt, wie sie war.")
                       .arg(P));
            return;
        }
        // Only a table that is not there at all is made from the template: one that cannot be
        // read still holds the entries of the players.
        if (!GibtEintrag(P) && !tabelleAusVorlageAnlegen(P))
            return;
        const Zeilen gelesen = ZeilenLesen(P, 3);
        if (!gelesen.gelesen()) {
            dienste.probleme.melden(
                P, QStringLiteral("Die Highscoreliste \"%1\" kann nicht gelesen werden.\n%2\n"
                                  "Sie bleibt, wie sie war.")
                       .arg(P, Lesefehler(gelesen.zustand)));
            return;
        }
        const QStringList& zeilen = gelesen.zeilen;
        for (int i = 1; i <= 3; ++i) {
            if (i <= zeilen.size()) {
                s.HsZeile(i) = zeilen.at(i - 1);
                s.HsPunkte(i) = ZahlAmZeilenanfang(s.HsZeile(i));
                s.HsName(i) = LetzteAchtZeichen(s.HsZeile(i));
            } else {
                // A table cut short: the missing places are empty.
                s.HsZeile(i).clear();
                s.HsPunkte(i) = 0;
                s.HsName(i) = QString(Namenslaenge, u' ');
            }
        }

        if (Gesamtpunkte > s.HsPunkte(1)) {
            s.HsPunkte(3) = s.HsPunkte(2);
            s.HsPunkte(2) = s.HsPunkte(1);
            s.HsPunkte(1) = Gesamtpunkte;
            s.HsName(3) = s.HsName(2);
            s.HsName(2) = s.HsName(1);
            s.HsName(1) = SpielerName;
        } else if (Gesamtpunkte > s.HsPunkte(2)) {
            s.HsPunkte(3) = s.HsPunkte(2);
            s.HsPunkte(2) = Gesamtpunkte;
            s.HsName(3) = s.HsName(2);
            s.HsName(2) = SpielerName;
        } else if (Gesamtpunkte > s.HsPunkte(3)) {
            s.HsPunkte(3) = Gesamtpunkte;
            s.HsName(3) = SpielerName;
        } else {
            dienste.probleme.behoben(P);
            return;
        }

        QStringList tabelle;
        for (int i = 1; i <= 3; ++i)
            tabelle.append(Tabellenzeile(s.HsPunkte(i), s.HsName(i)));
        if (!ZeilenSchreiben(P, tabelle)) {
            dienste.probleme.melden(
                P, QStringLiteral("Die Highscoreliste \"%1\" kann nicht geschrieben werden.\n"
                                  "Sie bleibt, wie sie war.")
                       .arg(P));
            return;
        }
        dienste.probleme.behoben(P);
        s.HighscoreEintrag = 1;
    }
    // The lock is gone before the box waits for the player.
    dienste.meldung.zeigen(QStringLiteral("Sehr gut ! Eintrag in die Highscoreliste !"));
}

bool Spiel::tabelleAusVorlageAnlegen(const QString& tabelle)
{
    const QString T = Vorlagedatei(dienste.programmverzeichnis);
    const Zeilen vorlage = ZeilenLesen(T, 3);
    if (!vorlage.gelesen() || vorlage.zeilen.size() < 3) {
        dienste.probleme.melden(
            T, QStringLiteral("Die Vorlage \"%1\" fehlt oder hat keine drei Zeilen.\n"
                              "Für dieses Thema kann keine Highscoreliste angelegt werden.")
                   .arg(T));
        return false;
    }
    dienste.probleme.behoben(T);
    if (!ZeilenSchreiben(tabelle, vorlage.zeilen)) {
        dienste.probleme.melden(
            tabelle,
            QStringLiteral("Die Highscoreliste \"%1\" kann nicht angelegt werden.").arg(tabelle));
        return false;
    }
    return true;
}
