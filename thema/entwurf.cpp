#include "entwurf.h"

#include "pruefen.h"

#include "files/themendatei.h"

#include <QFile>

#include <algorithm>

namespace {

using Art = Befund::Art;
using Anlass = Befund::Anlass;

// The longest file name is 255 bytes; the lock beside the topic's high score table adds a dot
// and ".lock".
constexpr qsizetype LaengsterName = 255 - 6;

} // namespace

bool Themenentwurf::speicherbar() const
{
    return grund().isEmpty();
}

QString Themenentwurf::grund() const
{
    const auto fehler = std::find_if(befunde.begin(), befunde.end(),
                                     [](const Befund& b) { return b.art == Art::Fehler; });
    return fehler == befunde.end() ? QString() : fehler->text;
}

std::optional<QString> Themennamenfehler(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Das Thema braucht einen Namen.");
    if (name == u"." || name == u"..")
        return QStringLiteral("„%1“ kann kein Name eines Themas sein.").arg(name);
    if (name.contains(u'/'))
        return QStringLiteral("Der Name darf keinen Schrägstrich „/“ enthalten: Er wird der Name "
                              "einer Datei im Themenordner.");
    if (name.startsWith(u'.'))
        return QStringLiteral("Der Name darf nicht mit einem Punkt beginnen: Die Themenwahl des "
                              "Spiels zeigt solche Dateien nicht.");
    for (const char32_t c : name.toUcs4())
        if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format)
            return QStringLiteral("Der Name enthält das unsichtbare Zeichen U+%1.")
                .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    if (QFile::encodeName(name).size() > LaengsterName)
        return QStringLiteral("Der Name ist zu lang für eine Datei.");
    return Namensfehler(name);
}

Themenentwurf EntwurfPruefen(const QString& name, const QStringList& zeilen)
{
    Themenentwurf entwurf;
    const auto namensfehler = Themennamenfehler(name);
    if (namensfehler)
        entwurf.befunde.append({Art::Fehler, Anlass::Name, 0, *namensfehler});
    entwurf.liste = WoerterUebernehmen(zeilen, false);
    entwurf.befunde += entwurf.liste.befunde;
    if (const auto fehler = Uebernahmefehler(entwurf.liste, false)) {
        entwurf.befunde.append(*fehler);
        return entwurf;
    }
    entwurf.zeilen = Themenzeilen(entwurf.liste.woerter);

    // The file as the game will read it. Its line k + 1 holds the word of list line
    // herkunft[k - 1]; the count line is the editor's, not the writer's, so it speaks of the
    // whole topic.
    for (Befund befund : ZeilenPruefen(name, entwurf.zeilen).befunde) {
        const bool vomNamen = befund.anlass == Anlass::Name || befund.anlass == Anlass::Versteckt;
        if (vomNamen && namensfehler)
            continue;
        const qint64 wort = befund.zeile - 1;
        befund.zeile = wort >= 1 && wort <= entwurf.liste.herkunft.size()
                           ? entwurf.liste.herkunft[wort - 1]
                           : 0;
        entwurf.befunde.append(befund);
    }
    return entwurf;
}
