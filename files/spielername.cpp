#include "spielername.h"

#include "pfade.h"
#include "textdatei.h"

std::optional<QString> SpielernamenLesen(const QString& programmverzeichnis)
{
    const auto zeilen = ZeilenLesen(Wortdatei(programmverzeichnis), 1);
    if (!zeilen || zeilen->isEmpty())
        return std::nullopt;
    return zeilen->front();
}

bool SpielernamenSchreiben(const QString& programmverzeichnis, const QString& name,
                           Meldungsdienst& meldung)
{
    const QString pfad = Wortdatei(programmverzeichnis);
    if (ZeilenSchreiben(pfad, {name}))
        return true;
    meldung.warnen(
        QStringLiteral("Der Spielername kann nicht in \"%1\" gespeichert werden.").arg(pfad));
    return false;
}
