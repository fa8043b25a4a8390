/*
 * Turns a plain word list into a topic file. ListentextLesen reads the raw lines and picks one
 * encoding, UTF-8 or Windows-1252, for the whole list. WoerterUebernehmen cleans each line into
 * the game's spelling, drops unplayable words and repeats, and keeps the line each word came from.
 * Uebernahmefehler decides whether a topic can be made at all, and ListeLesen chains the reading
 * and the taking over. Erstellen checks the target first, then reads the list, reports every
 * finding, and writes the count line and the words either to the file or to the given device.
 */
#include "erstellen.h"

#include "pruefen.h"
#include "schreibweise.h"

#include "files/textdatei.h"
#include "files/themendatei.h"
#include "files/zeichensatz.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Art = Befund::Art;
using Anlass = Befund::Anlass;

// Why the word cannot go into the topic, or nothing. The finding quotes the line as it was
// written, which the teacher finds in the list.
std::optional<std::pair<Anlass, QString>> Ablehnung(const QString& wort, const QString& geschrieben,
                                                    qint64 zeile)
{
    // The checks run in a fixed order and the first hit decides, so a word with a foreign
    // character and a bad hyphen is reported only for the character.
    const QString fremd = FremdeZeichen(wort);
    if (!fremd.isEmpty())
        return std::pair{Anlass::Zeichen,
                         QStringLiteral("%1 enthält %2; dafür hat das Spiel keinen Knopf.")
                             .arg(InAnfuehrung(geschrieben), fremd)};
    // Reached only when every character is a game character, so the hyphen test never sees foreign
    // letters.
    if (TrennerFalsch(wort))
        return std::pair{Anlass::Trenner,
                         QStringLiteral("%1 hat einen Bindestrich am Anfang, am Ende oder neben "
                                        "einem Leerzeichen oder Bindestrich.")
                             .arg(InAnfuehrung(geschrieben))};
    // Wortfehler gets the word in game spelling, and its text is passed on unchanged.
    if (const auto problem = Wortfehler(wort, zeile))
        return std::pair{Anlass::Wort, *problem};
    return std::nullopt;
}

// The marker of a numbered or bulleted list before the word ("1.", "2)", "•", "-", "–", "*"
// and a blank), as lists copied from a document bring them; empty when there is none.
QString Aufzaehlungszeichen(const QString& zeile)
{
    // The line is already simplified, so at most one blank follows the marker. "1. Apfel" and "•
    // Apfel" match. "12 Apfel" does not, since digits need "." or ")". "-Apfel" does not either,
    // since it has no blank. The lookahead needs a non-blank after the blank.
    static const QRegularExpression zeichen(QStringLiteral("^(\\d{1,3}[.)]|[•\\-–*·]) (?=\\S)"));
    const auto treffer = zeichen.match(zeile);
    // Capture 1 leaves out the blank, so the caller cuts the marker's size plus one.
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

} // namespace

Listentext ListentextLesen(const QString& pfad)
{
    // All lines are read before the encoding is chosen, because that choice is made once for the
    // whole list.
    Listentext text;
    // Lesedatei gives every byte a character of its own, so the bytes come back whole, and
    // the list is read by the same rules as the game's files: regular files only, any line
    // end, no endless line.
    QList<QByteArray> zeilen;
    {
        Lesedatei datei(pfad);
        QString zeile;
        while (datei.zeileLesen(zeile))
            zeilen.append(NachWindows1252(zeile));
        if (!datei.offen()) {
            const bool zeileBekannt = datei.zustand() == Lesedatei::Zustand::ZeileZuLang;
            text.befunde.append({Art::Fehler, Anlass::Lesen, zeileBekannt ? zeilen.size() + 1 : 0,
                                 Lesefehler(datei.zustand())});
            text.gelesen = false;
            return text;
        }
    }
    // Only the first line can carry the UTF-8 byte order mark, and it is removed before the UTF-8
    // test.
    if (!zeilen.isEmpty() && zeilen.front().startsWith("\xEF\xBB\xBF"))
        zeilen.front().remove(0, 3);
    // Windows-1252 text with letters beyond ASCII is next to never valid UTF-8.
    const bool utf8 = std::all_of(zeilen.begin(), zeilen.end(),
                                  [](const QByteArray& zeile) { return IstUtf8(zeile); });
    // An empty or all-ASCII list counts as UTF-8. ASCII bytes decode the same in UTF-8 and
    // Windows-1252.
    if (!utf8) {
        // A list put together from files of both kinds: its UTF-8 lines turn into letters
        // nobody wrote.
        const auto gemischt = std::find_if(zeilen.begin(), zeilen.end(),
                                           [](const QByteArray& z) { return SiehtNachUtf8Aus(z); });
        if (gemischt != zeilen.end())
            text.befunde.append(
                {Art::Hinweis, Anlass::Kodierung, gemischt - zeilen.begin() + 1,
                 QStringLiteral("Die Zeile sieht nach UTF-8 aus, andere nicht; die ganze Liste "
                                "wird als Windows-1252 gelesen.")});
    }
    text.zeilen.reserve(zeilen.size());
    for (const QByteArray& zeile : zeilen)
        text.zeilen.append(utf8 ? QString::fromUtf8(zeile) : AusWindows1252(zeile));
    return text;
}

Wortliste WoerterUebernehmen(const QStringList& zeilen, bool streng)
{
    // Line numbers count every line, blank and comment lines included, so findings point into the
    // list as written.
    Wortliste liste;
    QHash<QString, qint64> gesehen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const qint64 nummer = i + 1;
        // simplified() trims and shrinks inner blanks, so "  # x" is a comment too, and "a   b"
        // becomes "a b".
        QString text = zeilen[i].simplified();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        if (const QString zeichen = Aufzaehlungszeichen(text); !zeichen.isEmpty()) {
            // For "2) Haus" the marker "2)" has size 2, and mid(3) leaves "Haus".
            text = text.mid(zeichen.size() + 1);
            liste.befunde.append({Art::Hinweis, Anlass::Aufzaehlung, nummer,
                                  QStringLiteral("Das Aufzählungszeichen %1 vor %2 gehört nicht "
                                                 "zum Wort; es wird weggelassen.")
                                      .arg(InAnfuehrung(zeichen), InAnfuehrung(text))});
        }
        // Repeats are compared in game spelling, which lowercases and spells out umlauts, so "Bär"
        // and "Baer" both become "baer" and the second counts as a repeat.
        const QString wort = Spielschreibweise(text);
        if (const auto ablehnung = Ablehnung(wort, text, nummer)) {
            // In both modes the word is dropped and counted. Under streng the finding is an error
            // and gets no " Ausgelassen." ending, and Uebernahmefehler later refuses the whole
            // list.
            liste.befunde.append(
                {streng ? Art::Fehler : Art::Warnung, ablehnung->first, nummer,
                 streng ? ablehnung->second : ablehnung->second + QStringLiteral(" Ausgelassen.")});
            ++liste.ausgelassen;
            continue;
        }
        // Only kept words enter gesehen, so a rejected word is never the earlier line of a repeat.
        const auto frueher = gesehen.constFind(wort);
        if (frueher != gesehen.constEnd()) {
            liste.befunde.append({Art::Hinweis, Anlass::Doppelt, nummer,
                                  QStringLiteral("%1 steht schon in Zeile %2; ausgelassen.")
                                      .arg(InAnfuehrung(text), QString::number(*frueher))});
            ++liste.doppelt;
            continue;
        }
        gesehen.insert(wort, nummer);
        // The three lists grow together, so index i in woerter, geschrieben and herkunft belongs
        // to the same word.
        liste.woerter.append(wort);
        liste.geschrieben.append(text);
        liste.herkunft.append(nummer);
    }
    return liste;
}

std::optional<Befund> Uebernahmefehler(const Wortliste& liste, bool streng)
{
    // The strict check comes first. A strict list whose words were all rejected reports how many
    // were rejected, not that it is empty. With 3 rejected the text reads "3 Wörter können …".
    if (streng && liste.ausgelassen > 0)
        return Befund{Art::Fehler, Anlass::Wort, 0,
                      liste.ausgelassen == 1
                          ? QStringLiteral("Ein Wort kann nicht übernommen werden; nichts "
                                           "geschrieben.")
                          : QStringLiteral("%1 Wörter können nicht übernommen werden; nichts "
                                           "geschrieben.")
                                .arg(liste.ausgelassen)};
    if (liste.woerter.isEmpty())
        return Befund{Art::Fehler, Anlass::Leer, 0,
                      QStringLiteral("Die Liste enthält kein Wort, das das Spiel spielen kann; "
                                     "nichts geschrieben.")};
    return std::nullopt;
}

Wortliste ListeLesen(const QString& pfad, bool streng)
{
    const Listentext text = ListentextLesen(pfad);
    // When reading failed, only the reading findings are passed on; no word was taken over.
    if (!text.gelesen) {
        Wortliste liste;
        liste.befunde = text.befunde;
        liste.gelesen = false;
        return liste;
    }
    Wortliste liste = WoerterUebernehmen(text.zeilen, streng);
    // Reading findings come before word findings, in the order they arose.
    liste.befunde = text.befunde + liste.befunde;
    return liste;
}

QStringList Themenzeilen(const QStringList& woerter)
{
    // ["Hund", "Katze"] gives ["2", "Hund", "Katze"].
    return QStringList{QString::number(woerter.size())} + woerter;
}

QByteArray Themeninhalt(const QStringList& woerter)
{
    QByteArray inhalt;
    // Every line ends in CR LF, the last one too.
    for (const QString& zeile : Themenzeilen(woerter))
        inhalt += NachWindows1252(zeile) + "\r\n";
    return inhalt;
}

int Erstellen(const QString& liste, const QString& ziel, bool streng, QIODevice& aus,
              QTextStream& meldungen)
{
    // Each message is flushed at once.
    const auto melden = [&](const QString& datei, const Befund& befund) {
        meldungen << Befundzeile(datei, befund) << '\n';
        meldungen.flush();
    };
    const auto scheitern = [&](const QString& datei, const QString& text) {
        melden(datei, {Art::Fehler, Anlass::Ziel, 0, text});
        return 1;
    };

    // The target is checked before the list is read, so a bad target stops the run before any list
    // finding appears. A hidden name only adds a note.
    if (!ziel.isEmpty()) {
        const QFileInfo info(ziel);
        if (const auto problem = Namensfehler(info.fileName()))
            return scheitern(ziel, *problem);
        if (!Ersetzbar(ziel))
            return scheitern(ziel, QStringLiteral("Das ist keine gewöhnliche Datei; sie wird "
                                                  "nicht überschrieben."));
        if (!info.absoluteDir().exists())
            return scheitern(
                ziel,
                QStringLiteral("Der Ordner %1 fehlt.").arg(InAnfuehrung(info.absolutePath())));
        if (const auto versteckt = Versteckhinweis(info.fileName()))
            melden(ziel, *versteckt);
    }

    // Every finding is reported before the decision, so a failing list still shows each reason.
    const Wortliste woerter = ListeLesen(liste, streng);
    for (const Befund& befund : woerter.befunde)
        melden(liste, befund);
    if (!woerter.gelesen)
        return 1;
    if (const auto fehler = Uebernahmefehler(woerter, streng)) {
        melden(liste, *fehler);
        return 1;
    }

    const QStringList zeilen = Themenzeilen(woerter.woerter);
    if (ziel.isEmpty()) {
        const QByteArray inhalt = Themeninhalt(woerter.woerter);
        // A short write counts as failure, so partial output gives exit code 1.
        if (aus.write(inhalt) != inhalt.size())
            return scheitern(liste, QStringLiteral("Die Ausgabe ließ sich nicht schreiben."));
    } else if (!ZeilenSchreiben(ziel, zeilen)) {
        return scheitern(ziel, QStringLiteral("Die Datei ließ sich nicht schreiben; sie bleibt, "
                                              "wie sie war."));
    }

    // The summary appears only on success. With one word left out and two repeats it ends in ", 1
    // ausgelassen, 2 doppelt".
    QString bilanz =
        ziel.isEmpty()
            ? QStringLiteral("%1: %2 ausgegeben").arg(liste, Woerter(woerter.woerter.size()))
            : QStringLiteral("%1: %2 geschrieben").arg(ziel, Woerter(woerter.woerter.size()));
    if (woerter.ausgelassen > 0)
        bilanz += QStringLiteral(", %1 ausgelassen").arg(woerter.ausgelassen);
    if (woerter.doppelt > 0)
        bilanz += QStringLiteral(", %1 doppelt").arg(woerter.doppelt);
    meldungen << bilanz << '\n';
    meldungen.flush();
    return 0;
}
