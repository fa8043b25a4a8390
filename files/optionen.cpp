/*
 * Reads and writes option.dat through ZeilenLesen and ZeilenSchreiben, falling back to
 * Standardoptionen whenever the file is missing, unreadable or its line unusable. Read and create
 * problems go through Dateiprobleme under the file's path, so each is told once until a later
 * successful read or write calls behoben.
 */
#include "optionen.h"

#include "pfade.h"
#include "textdatei.h"

namespace {

bool brauchbar(const QString& zeile)
{
    // Only the second character is checked, the one ZweiterWert reads: "x7" passes, while "7" and
    // "ab" do not.
    return zeile.size() >= 2 && zeile[1] >= u'0' && zeile[1] <= u'9';
}

const QString OhneOptionen = QStringLiteral("Das Spiel läuft ohne die beiden Optionen weiter.");

} // namespace

bool OptionenAnlegen(const QString& programmverzeichnis)
{
    return ZeilenSchreiben(Optionsdatei(programmverzeichnis), {Standardoptionen});
}

QString OptionszeileLesen(Dienste& dienste)
{
    const QString pfad = Optionsdatei(dienste.programmverzeichnis);
    Zeilen gelesen = ZeilenLesen(pfad, 1);
    // An empty file is treated like a missing one and rewritten with the default line.
    const bool leer = gelesen.gelesen() && gelesen.zeilen.isEmpty();
    if (gelesen.zustand == Lesedatei::Zustand::Fehlt || leer) {
        if (!OptionenAnlegen(dienste.programmverzeichnis)) {
            dienste.probleme.melden(
                pfad, QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht angelegt werden.\n")
                              .arg(pfad) +
                          OhneOptionen);
            return Standardoptionen;
        }
        // Read again, so that the returned line is what the file now holds.
        gelesen = ZeilenLesen(pfad, 1);
    }
    if (!gelesen.gelesen()) {
        dienste.probleme.melden(
            pfad, QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht gelesen werden.\n%2\n")
                          .arg(pfad, Lesefehler(gelesen.zustand)) +
                      OhneOptionen);
        return Standardoptionen;
    }
    // A readable file clears an earlier problem, even when its line turns out unusable below.
    dienste.probleme.behoben(pfad);
    // An unusable line is not rewritten; only the default is returned in its place.
    if (gelesen.zeilen.isEmpty() || !brauchbar(gelesen.zeilen.front()))
        return Standardoptionen;
    return gelesen.zeilen.front();
}

bool OptionszeileSchreiben(Dienste& dienste, const QString& zeile)
{
    const QString pfad = Optionsdatei(dienste.programmverzeichnis);
    if (ZeilenSchreiben(pfad, {zeile})) {
        dienste.probleme.behoben(pfad);
        return true;
    }
    // Told at every try: the player pressed the button and expects the options stored.
    dienste.meldung.warnen(
        QStringLiteral("Die Einstellungen können nicht in \"%1\" gespeichert werden.\n"
                       "Die bisherigen Einstellungen bleiben erhalten.")
            .arg(pfad));
    return false;
}

int ZweiterWert(const QString& optionszeile)
{
    // "02000" gives 2; the second character is a digit because brauchbar or Standardoptionen
    // guaranteed it.
    return optionszeile[1].unicode() - u'0';
}
