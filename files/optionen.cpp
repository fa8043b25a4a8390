#include "optionen.h"

#include "pfade.h"
#include "textdatei.h"

namespace {

bool brauchbareZeileLesen(const QString& pfad, QString& zeile)
{
    const auto zeilen = ZeilenLesen(pfad, 1);
    if (!zeilen || zeilen->isEmpty())
        return false;
    const QString& erste = zeilen->front();
    if (erste.size() < 2 || erste[1] < u'0' || erste[1] > u'9')
        return false;
    zeile = erste;
    return true;
}

} // namespace

bool OptionenAnlegen(const QString& programmverzeichnis)
{
    return ZeilenSchreiben(Optionsdatei(programmverzeichnis), {Standardoptionen});
}

QString OptionszeileLesen(const QString& programmverzeichnis, Meldungsdienst& meldung)
{
    const QString pfad = Optionsdatei(programmverzeichnis);
    QString zeile;
    if (brauchbareZeileLesen(pfad, zeile))
        return zeile;
    if (OptionenAnlegen(programmverzeichnis) && brauchbareZeileLesen(pfad, zeile))
        return zeile;
    meldung.warnen(QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht angelegt werden.\n"
                                  "Das Spiel läuft ohne die beiden Optionen weiter.")
                       .arg(pfad));
    return Standardoptionen;
}

bool OptionszeileSchreiben(const QString& programmverzeichnis, const QString& zeile,
                           Meldungsdienst& meldung)
{
    const QString pfad = Optionsdatei(programmverzeichnis);
    if (ZeilenSchreiben(pfad, {zeile}))
        return true;
    meldung.warnen(QStringLiteral("Die Einstellungen können nicht in \"%1\" gespeichert werden.\n"
                                  "Die bisherigen Einstellungen bleiben erhalten.")
                       .arg(pfad));
    return false;
}

int ZweiterWert(const QString& optionszeile)
{
    return optionszeile[1].unicode() - u'0';
}
