/*
 * Checks a topic being edited, its name and its lines as typed, and collects the results in a
 * Themenentwurf. The name is checked first, then the words are taken over, then hints are added.
 * Finally the topic file that would be written is checked as the game reads it, with its line
 * numbers mapped back to the typed lines. The draft can be saved only while no finding is an
 * error.
 */
#include "entwurf.h"

#include "pruefen.h"

#include "files/textdatei.h"
#include "files/themendatei.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

using Art = Befund::Art;
using Anlass = Befund::Anlass;

// A game has ten rounds: with fewer words, words come up twice in one game.
constexpr qsizetype Runden = 10;

// What Windows, and a FAT stick that takes the topic to another computer, cannot store in a
// file name: nothing when it can.
std::optional<QString> Windowsproblem(const QString& name)
{
    static const QRegularExpression verboten(QStringLiteral("[<>:\"\\\\|?*]"));
    // Reserved device names match in any case, with or without an extension: "con" and "Lpt1.txt"
    // both count.
    static const QRegularExpression reserviert(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    QString grund;
    // Only the first reason found is reported: "CON." names the dot at the end, not the reserved
    // name.
    if (const auto zeichen = verboten.match(name); zeichen.hasMatch())
        grund = QStringLiteral("das Zeichen %1").arg(InAnfuehrung(zeichen.captured()));
    else if (name.endsWith(u'.') || name.endsWith(u' '))
        grund = QStringLiteral("einen Punkt oder ein Leerzeichen am Ende");
    else if (reserviert.match(name).hasMatch())
        grund = QStringLiteral("den Namen %1, den Windows für sich behält").arg(InAnfuehrung(name));
    else
        return std::nullopt;
    return QStringLiteral("Windows und USB-Sticks können kein Thema mit %1 speichern. Wer das "
                          "Thema weitergeben will, wählt besser einen anderen Namen.")
        .arg(grund);
}

// The editor's hints on the list as typed: what the game will do with it that the teacher
// may not expect.
QList<Befund> Tipphinweise(const Wortliste& liste)
{
    QList<Befund> hinweise;
    for (qsizetype i = 0; i < liste.woerter.size(); ++i) {
        // geschrieben and herkunft run parallel to woerter and must be at least as long.
        const QString& text = liste.geschrieben[i];
        if (text.contains(u' '))
            hinweise.append({Art::Hinweis, Anlass::Wortgruppe, liste.herkunft[i],
                             QStringLiteral("%1 wird ein einziges Wort mit Leerzeichen. Sind es "
                                            "mehrere Wörter, schreiben Sie jedes in eine eigene "
                                            "Zeile.")
                                 .arg(InAnfuehrung(text))});
    }
    const qsizetype anzahl = liste.woerter.size();
    // Only 1 to 9 words give this hint.
    if (anzahl > 0 && anzahl < Runden)
        hinweise.append({Art::Hinweis, Anlass::WenigeWoerter, 0,
                         QStringLiteral("Das Thema hat erst %1. Ein Spiel hat zehn Runden, also "
                                        "kommen Wörter darin mehrmals vor; mit 10 oder mehr "
                                        "Wörtern wird es abwechslungsreicher.")
                             .arg(Woerter(anzahl))});
    return hinweise;
}

} // namespace

bool Themenentwurf::speicherbar() const
{
    return grund().isEmpty();
}

QString Themenentwurf::grund() const
{
    // Findings keep their order of appending, so in EntwurfPruefen a name error, appended first,
    // is the reason given.
    const auto fehler = std::find_if(befunde.begin(), befunde.end(),
                                     [](const Befund& b) { return b.art == Art::Fehler; });
    return fehler == befunde.end() ? QString() : fehler->text;
}

std::optional<QString> Themennamenfehler(const QString& name)
{
    // The checks run in order and the first that applies is reported; Namensfehler sees only names
    // that passed all of them.
    if (name.isEmpty())
        return QStringLiteral("Das Thema braucht einen Namen.");
    if (name == Vorlagenname)
        return QStringLiteral("Der Name „%1“ gehört der Vorlage der Highscorelisten. Bitte wählen "
                              "Sie einen anderen Namen für das Thema.")
            .arg(name);
    if (name == u"." || name == u"..")
        return QStringLiteral("„%1“ kann kein Name eines Themas sein.").arg(name);
    if (name.contains(u'/'))
        return QStringLiteral("Der Name darf keinen Schrägstrich „/“ enthalten.");
    if (VerstecktesThema(name))
        return QStringLiteral("Der Name darf nicht mit einem Punkt beginnen: Die Themenwahl des "
                              "Spiels zeigt ein solches Thema nicht.");
    // Checks whole code points, so characters outside the basic plane are caught too; a tab gives
    // "U+0009", padded to four hex digits.
    for (const char32_t c : name.toUcs4())
        if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format)
            return QStringLiteral("Der Name enthält das unsichtbare Zeichen U+%1.")
                .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    // The limit is compared with the name's bytes in the file system encoding, so under UTF-8 "ä"
    // counts as two.
    if (QFile::encodeName(name).size() > LaengsterSchreibbarerName)
        return QStringLiteral("Der Name ist zu lang. Bitte kürzen Sie ihn.");
    return Namensfehler(name);
}

Themenentwurf EntwurfPruefen(const QString& name, const QStringList& zeilen)
{
    Themenentwurf entwurf;
    const auto namensfehler = Themennamenfehler(name);
    // The Windows warning comes only when the name has no error.
    if (namensfehler)
        entwurf.befunde.append({Art::Fehler, Anlass::Name, 0, *namensfehler});
    else if (const auto problem = Windowsproblem(name))
        entwurf.befunde.append({Art::Warnung, Anlass::Fremdname, 0, *problem});
    entwurf.liste = WoerterUebernehmen(zeilen, false);
    entwurf.befunde += entwurf.liste.befunde;
    if (auto fehler = Uebernahmefehler(entwurf.liste, false)) {
        // The generic empty-list text is replaced by one that fits the editor; the draft returns
        // with this error and empty zeilen.
        if (fehler->anlass == Anlass::Leer)
            fehler->text = QStringLiteral("Die Liste enthält noch kein Wort, das das Spiel "
                                          "spielen kann.");
        entwurf.befunde.append(*fehler);
        return entwurf;
    }
    entwurf.befunde += Tipphinweise(entwurf.liste);
    entwurf.zeilen = Themenzeilen(entwurf.liste.woerter);

    // The file as the game will read it. Its line k + 1 holds the word of list line
    // herkunft[k - 1]; the count line is the editor's, not the writer's, so it speaks of the
    // whole topic.
    for (Befund befund : ZeilenPruefen(name, entwurf.zeilen).befunde) {
        const bool vomNamen = befund.anlass == Anlass::Name || befund.anlass == Anlass::Versteckt;
        // Name findings of the file check would repeat an error already reported.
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
