#include "spiel.h"

#include "files/formate.h"
#include "files/pfade.h"
#include "files/textdatei.h"

#include <QDir>

void Spiel::HighscoreLesen(float Gesamtpunkte)
{
    const QString P = Highscoredatei(dienste.programmverzeichnis, f.caption());
    // Stays 0 unless the table is rewritten.
    s.HighscoreEintrag = 0;

    auto zeilen = ZeilenLesen(P, 3);
    if (!zeilen) {
        // The topic has no table yet: it starts as a copy of the template, once.
        if (!tabelleAusVorlageAnlegen(P))
            return;
        zeilen = ZeilenLesen(P, 3);
        if (!zeilen) {
            dienste.meldung.warnen(
                QStringLiteral("Die Highscoreliste \"%1\" kann nicht gelesen werden.").arg(P));
            return;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        if (i <= zeilen->size()) {
            s.HsZeile(i) = zeilen->at(i - 1);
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
        return;
    }

    QStringList tabelle;
    for (int i = 1; i <= 3; ++i)
        tabelle.append(Tabellenzeile(s.HsPunkte(i), s.HsName(i)));
    if (!ZeilenSchreiben(P, tabelle)) {
        dienste.meldung.warnen(
            QStringLiteral("Die Highscoreliste \"%1\" kann nicht geschrieben werden.\n"
                           "Sie bleibt, wie sie war.")
                .arg(P));
        return;
    }
    s.HighscoreEintrag = 1;
    dienste.meldung.zeigen(QStringLiteral("Sehr gut ! Eintrag in die Highscoreliste !"));
}

bool Spiel::tabelleAusVorlageAnlegen(const QString& tabelle)
{
    QDir().mkpath(Highscoreverzeichnis(dienste.programmverzeichnis));
    const QString T = Vorlagedatei(dienste.programmverzeichnis);
    const auto vorlage = ZeilenLesen(T, 3);
    if (!vorlage || vorlage->size() < 3) {
        dienste.meldung.warnen(
            QStringLiteral("Die Vorlage \"%1\" fehlt oder hat keine drei Zeilen.\n"
                           "Für dieses Thema kann keine Highscoreliste angelegt werden.")
                .arg(T));
        return false;
    }
    if (!ZeilenSchreiben(tabelle, *vorlage)) {
        dienste.meldung.warnen(
            QStringLiteral("Die Highscoreliste \"%1\" kann nicht angelegt werden.").arg(tabelle));
        return false;
    }
    return true;
}
