/*
 * Checks a topic file line by line as the game reads it. Pruefung holds the findings and counters
 * of one check. Its template ausfuehren takes either a Lesedatei or a Zeilenfolge, which offers
 * the same three calls for lines in memory, so files and unsaved lines go through the same checks.
 * It checks the name, then reads the count from the first line and derives from it the highest
 * word a draw can give. Lines up to that word are checked; lines after it are only counted. At the
 * end it reports read errors, too few words and the extra lines. Pruefen runs ThemaPruefen on each
 * file and writes the findings and a summary.
 */
#include "pruefen.h"

#include "schreibweise.h"

#include "files/dateiliste.h"
#include "files/formate.h"
#include "files/textdatei.h"
#include "files/themendatei.h"
#include "files/zeichensatz.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

using Art = Befund::Art;
using Anlass = Befund::Anlass;

// Where ZahlAmZeilenanfang stops reading.
qsizetype zahlende(QStringView zeile)
{
    // Only plain blanks are skipped, then an optional sign, digits, and a dot with more digits.
    // For "  12.5 Tiere" it returns 6, so the rest is "Tiere".
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i] == u' ')
        ++i;
    if (i < zeile.size() && (zeile[i] == u'+' || zeile[i] == u'-'))
        ++i;
    const auto ziffern = [&] {
        while (i < zeile.size() && zeile[i] >= u'0' && zeile[i] <= u'9')
            ++i;
    };
    ziffern();
    if (i < zeile.size() && zeile[i] == u'.') {
        ++i;
        ziffern();
    }
    return i;
}

// Lines held in memory, read as a Lesedatei reads a file.
class Zeilenfolge {
public:
    // Keeps a reference, so the list must outlive the object. In ZeilenPruefen the caller's
    // argument does.
    explicit Zeilenfolge(const QStringList& zeilen)
        : zeilen_(zeilen)
    {
    }

    // It never fails, so the read-error branches of ausfuehren are not taken for lines in memory.
    bool offen() const { return true; }
    Lesedatei::Zustand zustand() const { return Lesedatei::Zustand::Offen; }
    bool zeileLesen(QString& zeile)
    {
        // The end of the list is treated like the end of a file.
        if (naechste_ >= zeilen_.size())
            return false;
        zeile = zeilen_[naechste_++];
        return true;
    }

private:
    const QStringList& zeilen_;
    qsizetype naechste_ = 0;
};

// Neither bericht_ nor the counters are ever reset, so each object serves one run of ausfuehren.
class Pruefung {
public:
    // `ordner` is the folder of a topic file, empty for lines that are no file yet.
    explicit Pruefung(const QString& name, const QString& ordner = {})
        : name_(name)
        , ordner_(ordner)
    {
    }

    template <typename Quelle> Pruefbericht ausfuehren(Quelle& datei);

private:
    void fehler(Anlass anlass, qint64 zeile, const QString& text)
    {
        bericht_.befunde.append({Art::Fehler, anlass, zeile, text});
    }
    void hinweis(Anlass anlass, qint64 zeile, const QString& text)
    {
        bericht_.befunde.append({Art::Hinweis, anlass, zeile, text});
    }

    void ersteZeileAnsehen(const QString& zeile, double anzahl, bool gefunden);
    void kodierungAnsehen(const QString& zeile, qint64 nummer);
    void wortAnsehen(const QString& wort, qint64 zeile);
    void ueberzaehligeMelden();
    QString zuWenige(double anzahl, qint64 vorhanden) const;

    const QString name_;
    const QString ordner_;
    Pruefbericht bericht_;
    // The highest word number a draw can give; it stays 1 until the count is read.
    double groesste_ = 1;
    // Only the first line that looks like UTF-8 is reported.
    bool utf8Gemeldet_ = false;
    // Each word's first line, so every repeat names that line.
    QHash<QString, qint64> gesehen_;
    // The extra non-empty lines and the empty lines after groesste_ are only counted, each with
    // its first line, and reported once at the end.
    qint64 ueberzaehlig_ = 0;
    qint64 ersteUeberzaehlige_ = 0;
    qint64 leereDanach_ = 0;
    qint64 ersteLeereDanach_ = 0;
};

template <typename Quelle> Pruefbericht Pruefung::ausfuehren(Quelle& datei)
{
    // A bad name is an error but does not stop the check; only a name the folder cannot be read by
    // does.
    if (const auto problem = Namensfehler(name_))
        fehler(Anlass::Name, 0, *problem);
    // Such a file cannot be opened by its name: reading it would only add "missing".
    if (const auto problem = ordner_.isEmpty() ? std::nullopt : Namenslesefehler(ordner_, name_)) {
        fehler(Anlass::Name, 0, *problem);
        return bericht_;
    }
    if (const auto versteckt = Versteckhinweis(name_))
        bericht_.befunde.append(*versteckt);

    QString ersteZeile;
    if (!datei.zeileLesen(ersteZeile)) {
        if (datei.offen())
            fehler(Anlass::Leer, 0, LeereDatei);
        else
            fehler(Anlass::Lesen, datei.zustand() == Lesedatei::Zustand::ZeileZuLang ? 1 : 0,
                   Lesefehler(datei.zustand()));
        return bericht_;
    }
    kodierungAnsehen(ersteZeile, 1);
    bool gefunden = false;
    const double anzahl = ZahlAmZeilenanfang(ersteZeile, &gefunden);
    if (const auto problem = Anzahlfehler(anzahl)) {
        // The game stops here for every draw: the words do not matter yet.
        fehler(Anlass::Anzahl, 1, *problem);
        return bericht_;
    }
    // Set before ersteZeileAnsehen, which uses it in its texts.
    groesste_ = GroessteWortnummer(anzahl);
    ersteZeileAnsehen(ersteZeile, anzahl, gefunden);

    // Word k stands in line k + 1; the draw gives 1 to groesste_.
    qint64 woerter = 0;
    QString wort;
    while (datei.zeileLesen(wort)) {
        ++woerter;
        const qint64 zeile = woerter + 1;
        kodierungAnsehen(wort, zeile);
        // Lines past groesste_ are never drawn, so they are not checked. The post-increment is 0
        // only once, which records the first line of each kind.
        if (woerter > groesste_) {
            if (wort.isEmpty() && leereDanach_++ == 0)
                ersteLeereDanach_ = zeile;
            if (!wort.isEmpty() && ueberzaehlig_++ == 0)
                ersteUeberzaehlige_ = zeile;
            continue;
        }
        // A word with an error gets no notes and does not enter the repeat tracking.
        if (const auto problem = Wortfehler(wort, zeile)) {
            fehler(Anlass::Wort, zeile, *problem);
            continue;
        }
        wortAnsehen(wort, zeile);
    }

    // The line that failed comes after the count line and the words read, so its number is woerter
    // + 2. When every drawable word was already read, the failure is only a note.
    if (!datei.offen()) {
        const qint64 zeile = woerter + 2;
        if (woerter < groesste_)
            fehler(Anlass::Lesen, zeile, Lesefehler(datei.zustand()));
        else
            hinweis(Anlass::Ungelesen, zeile,
                    Lesefehler(datei.zustand()) +
                        QStringLiteral(" Das Spiel liest nie so weit, es stört also nicht."));
    } else if (woerter < groesste_) {
        // The file ended before groesste_ words, which is an error for the whole file.
        fehler(Anlass::ZuWenige, 0, zuWenige(anzahl, woerter));
    }
    ueberzaehligeMelden();

    // The word count is set only when there are no errors; otherwise it stays 0.
    if (bericht_.spielbar())
        bericht_.woerter = qint64(groesste_);
    return bericht_;
}

void Pruefung::ersteZeileAnsehen(const QString& zeile, double anzahl, bool gefunden)
{
    const bool immerDasErste = groesste_ == 1;
    // A line "\t12" trims to "12", so the text adds that only a blank may stand before the number.
    if (!gefunden) {
        QString text = QStringLiteral("Die erste Zeile beginnt nicht mit der Anzahl der Wörter. "
                                      "Das Spiel zählt dann 0 Wörter und zieht immer das erste.");
        const QString ohneRand = zeile.trimmed();
        if (!ohneRand.isEmpty() && ohneRand.front() >= u'0' && ohneRand.front() <= u'9')
            text += QStringLiteral(" Vor der Zahl darf nur ein Leerzeichen stehen.");
        hinweis(Anlass::OhneZahl, 1, text);
        return;
    }
    // immerDasErste picks the wording: a single drawable word, or the range up to groesste_.
    if (anzahl != std::floor(anzahl))
        hinweis(Anlass::Bruch, 1,
                QStringLiteral("Die Anzahl %1 ist keine ganze Zahl; das Spiel zieht %2.")
                    .arg(Zahltext(anzahl),
                         immerDasErste
                             ? QStringLiteral("immer das erste Wort")
                             : QStringLiteral("die Wörter 1 bis %1").arg(Zahltext(groesste_))));
    else if (anzahl == 0)
        hinweis(Anlass::OhneZahl, 1,
                QStringLiteral("Bei der Anzahl 0 zieht das Spiel immer das erste Wort."));
    // Also runs after the fraction and zero notes. "12 Tiere" leaves "Tiere", which gets a note.
    const QString rest = zeile.mid(zahlende(zeile)).trimmed();
    if (!rest.isEmpty())
        hinweis(Anlass::NachDerZahl, 1,
                QStringLiteral("Nach der Anzahl steht noch %1; das Spiel liest nur die Zahl.")
                    .arg(InAnfuehrung(rest)));
}

void Pruefung::kodierungAnsehen(const QString& zeile, qint64 nummer)
{
    if (utf8Gemeldet_)
        return;
    // The line read back into the bytes on disk: Windows-1252 gives every byte a character.
    const QByteArray bytes = NachWindows1252(zeile);
    // Needs a non-ASCII byte and valid UTF-8, so ASCII lines never set the flag.
    if (!SiehtNachUtf8Aus(bytes))
        return;
    utf8Gemeldet_ = true;
    hinweis(Anlass::Kodierung, nummer,
            QStringLiteral("Die Datei scheint in UTF-8 gespeichert zu sein. Das Spiel liest "
                           "Windows-1252 und sieht hier %1 statt %2. \"lexivor-thema erstellen\" "
                           "macht aus einer Wortliste in UTF-8 eine Themen-Datei.")
                .arg(InAnfuehrung(zeile), InAnfuehrung(QString::fromUtf8(bytes))));
}

void Pruefung::wortAnsehen(const QString& wort, qint64 zeile)
{
    // Each of these findings is a note, not an error, so the word still counts as playable.
    const QString fremd = FremdeZeichen(wort);
    if (!fremd.isEmpty()) {
        QString text = QStringLiteral("%1 enthält %2; dafür hat das Spiel keinen Knopf, das Wort "
                                      "ist nie ganz zu erraten.")
                           .arg(InAnfuehrung(wort), fremd);
        // If the word's bytes look like UTF-8 they are decoded first. The suggestion is shown only
        // when it has no foreign characters and no bad separators.
        const QByteArray bytes = NachWindows1252(wort);
        const QString vorschlag =
            Spielschreibweise(SiehtNachUtf8Aus(bytes) ? QString::fromUtf8(bytes) : wort);
        if (FremdeZeichen(vorschlag).isEmpty() && !TrennerFalsch(vorschlag))
            text += QStringLiteral(" Besser: %1.").arg(InAnfuehrung(vorschlag));
        hinweis(Anlass::Zeichen, zeile, text);
    }
    if (TrennerFalsch(wort))
        hinweis(Anlass::Trenner, zeile,
                QStringLiteral("%1 hat ein Leerzeichen oder einen Bindestrich am Anfang, am Ende "
                               "oder doppelt.")
                    .arg(InAnfuehrung(wort)));
    // Unlike WoerterUebernehmen, words are compared as written, not in game spelling.
    const auto frueher = gesehen_.constFind(wort);
    if (frueher != gesehen_.constEnd())
        hinweis(Anlass::Doppelt, zeile,
                QStringLiteral("%1 steht schon in Zeile %2 und wird darum öfter gezogen als "
                               "die anderen Wörter.")
                    .arg(InAnfuehrung(wort), QString::number(*frueher)));
    else
        gesehen_.insert(wort, zeile);
}

void Pruefung::ueberzaehligeMelden()
{
    const QString gezogen =
        groesste_ == 1 ? QStringLiteral("nur das erste Wort")
                       : QStringLiteral("nur die ersten %1").arg(Woerter(qint64(groesste_)));
    if (ueberzaehlig_ > 0) {
        const QString nie =
            ueberzaehlig_ == 1
                ? QStringLiteral("das Wort in Zeile %1 kommt").arg(ersteUeberzaehlige_)
                : QStringLiteral("die %1 ab Zeile %2 kommen")
                      .arg(Woerter(ueberzaehlig_), QString::number(ersteUeberzaehlige_));
        hinweis(Anlass::Ueberzaehlig, ersteUeberzaehlige_,
                QStringLiteral("Das Spiel zieht %1; %2 nie vor. Stimmt die Anzahl in der ersten "
                               "Zeile?")
                    .arg(gezogen, nie));
    }
    if (leereDanach_ > 0)
        hinweis(Anlass::LeereZeilen, ersteLeereDanach_,
                (leereDanach_ == 1 ? QStringLiteral("Eine leere Zeile")
                                   : QStringLiteral("%1 leere Zeilen").arg(leereDanach_)) +
                    QStringLiteral(" nach dem letzten Wort, das gezogen wird; das stört nicht."));
}

QString Pruefung::zuWenige(double anzahl, qint64 vorhanden) const
{
    QString angegeben = Zahltext(anzahl);
    // The draw limit is added only when it differs from the stated count.
    if (groesste_ != anzahl)
        angegeben += QStringLiteral(" (das Spiel zieht bis Wort %1)").arg(Zahltext(groesste_));
    return ZuWenigeWoerter + QStringLiteral(" Angegeben: %1, vorhanden: %2.")
                                 .arg(angegeben, QString::number(vorhanden));
}

} // namespace

bool Pruefbericht::spielbar() const
{
    // Notes never make a file unplayable; only errors do.
    return anzahl(Befund::Art::Fehler) == 0;
}

qsizetype Pruefbericht::anzahl(Befund::Art art) const
{
    return std::count_if(befunde.begin(), befunde.end(),
                         [art](const Befund& befund) { return befund.art == art; });
}

Pruefbericht ThemaPruefen(const QString& pfad)
{
    // The folder is passed so the name can be checked against it.
    Lesedatei datei(pfad);
    const QFileInfo info(pfad);
    return Pruefung(info.fileName(), info.path()).ausfuehren(datei);
}

Pruefbericht ZeilenPruefen(const QString& name, const QStringList& zeilen)
{
    // Without a folder the name-read check is skipped.
    Zeilenfolge folge(zeilen);
    return Pruefung(name).ausfuehren(folge);
}

int Pruefen(const QStringList& dateien, QTextStream& aus)
{
    // Every file is checked, even after one fails; a single unplayable file gives exit code 1.
    bool alleSpielbar = true;
    for (const QString& datei : dateien) {
        const Pruefbericht bericht = ThemaPruefen(datei);
        for (const Befund& befund : bericht.befunde)
            aus << Befundzeile(datei, befund) << '\n';
        const qsizetype hinweise = bericht.anzahl(Befund::Art::Hinweis);
        QString zusammenfassung =
            bericht.spielbar()
                ? QStringLiteral("%1: in Ordnung, %2").arg(datei, Woerter(bericht.woerter))
                : QStringLiteral("%1: nicht spielbar, %2 Fehler")
                      .arg(datei, QString::number(bericht.anzahl(Befund::Art::Fehler)));
        if (hinweise > 0)
            zusammenfassung += hinweise == 1 ? QStringLiteral(", 1 Hinweis")
                                             : QStringLiteral(", %1 Hinweise").arg(hinweise);
        aus << zusammenfassung << '\n';
        alleSpielbar = alleSpielbar && bericht.spielbar();
    }
    aus.flush();
    return alleSpielbar ? 0 : 1;
}

std::optional<Befund> Versteckhinweis(const QString& name)
{
    // Only a note; a hidden topic can still be played.
    if (!VerstecktesThema(name))
        return std::nullopt;
    return Befund{Befund::Art::Hinweis, Befund::Anlass::Versteckt, 0,
                  QStringLiteral("Der Name beginnt mit einem Punkt: Die Themenwahl des Spiels "
                                 "zeigt die Datei nicht.")};
}
