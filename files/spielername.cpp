/*
 * Keeps the last player's name as the one line of the word file and cleans a typed name for it.
 * Reading asks ZeilenLesen for one line only; writing replaces the whole file through
 * ZeilenSchreiben and warns the player when that fails.
 */
#include "spielername.h"

#include "pfade.h"
#include "textdatei.h"
#include "zeichensatz.h"

#include <QList>

std::optional<QString> SpielernamenLesen(const QString& programmverzeichnis)
{
    const Zeilen gelesen = ZeilenLesen(Wortdatei(programmverzeichnis), 1);
    // An empty first line still gives an empty name; only a file without any line gives nothing.
    if (!gelesen.gelesen() || gelesen.zeilen.isEmpty())
        return std::nullopt;
    return gelesen.zeilen.front();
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

QString NameBereinigen(const QString& name)
{
    QString sauber;
    for (const char32_t zeichen : name.toUcs4()) {
        const QChar::Category art = QChar::category(zeichen);
        // Dropped rather than replaced, because a line break would split the name's one line.
        if (art == QChar::Other_Control || art == QChar::Separator_Line ||
            art == QChar::Separator_Paragraph)
            continue;
        if (InWindows1252(zeichen)) {
            sauber += QChar(char16_t(zeichen));
            continue;
        }
        const char32_t grund = Grundbuchstabe(zeichen);
        sauber += grund != 0 ? QChar(char16_t(grund)) : QChar(u'?');
    }
    return sauber;
}
