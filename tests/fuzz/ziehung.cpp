// The word draw at Start and the letter presses after it: a topic file that cannot be
// played leaves the window as it was with a warning; otherwise the word is the model's line
// of the draw, and after every press the mask shows exactly the letters revealed so far.

#include "modell.h"
#include "ziel.h"

#include "files/themendatei.h"
#include "testspiel.h"

#include <QSet>

#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>

namespace {

constexpr int VerlorenBeiFehler = 6;

// The word line of the draw, or nothing when the game must refuse the file.
std::optional<QString> gezogenesWort(const std::string& bytes, double r)
{
    const modell::Zeilen m = modell::zeilen(bytes);
    if (m.zeilen.empty())
        return std::nullopt;
    const double anzahl = modell::zahl(modell::dekodieren(m.zeilen.front())).wert;
    if (anzahl < 0)
        return std::nullopt;
    const double nummer = Wortnummer(anzahl, r);
    if (!(nummer <= INT_MAX) || nummer >= double(m.zeilen.size()))
        return std::nullopt;
    const QString wort = modell::dekodieren(m.zeilen[std::size_t(nummer)]);
    if (wort.isEmpty() || wort.size() > 100)
        return std::nullopt;
    if (wort.size() < 8 && !(wort[0] >= u'a' && wort[0] <= u'z'))
        return std::nullopt;
    return wort;
}

// What a press leaves on the window and in the state, to compare before and after.
auto fensterbild(const Protokollfenster& f)
{
    return std::tuple(f.texte, f.sichtbarkeit, f.buchstaben, f.timer);
}

auto standbild(const Spielstand& s)
{
    return std::tuple(s.SuchWort, s.OriginalWort, s.ErsterBuchstabe, s.Anzeige, s.AnzahlFehlLetters,
                      s.AnzahlRunden, s.Wortnummer, s.AnzahlWoerter, s.Zeitlimit, s.Startzeit,
                      s.Gesamtpunkte, s.Fehlversuche);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // Bytes 0-3 the draw, byte 4 the capitals option (bit 0), byte 5 how many of the next
    // bytes are letter presses (each a letter index modulo 26); the rest is the topic file.
    constexpr size_t Kopf = 6;
    if (groesse < Kopf)
        return 0;
    uint32_t zug;
    std::memcpy(&zug, daten, sizeof zug);
    const double r = zug / 4294967296.0;
    const bool gross = daten[4] & 1;
    const size_t druecke = std::min<size_t>(daten[5], groesse - Kopf);
    const uint8_t* buchstaben = daten + Kopf;
    const std::string thema = modell::erweitern(daten + Kopf + druecke, groesse - Kopf - druecke);

    const QString ordner = ziel::Pfad(QStringLiteral("ziehung"));
    ziel::leeren(QStringLiteral("ziehung"));
    QDir().mkpath(ordner + QStringLiteral("/Dat"));
    ziel::schreiben(ordner + QStringLiteral("/Dat/Tiere"), thema);
    ziel::schreiben(ordner + QStringLiteral("/option.dat"), gross ? "01000\r\n" : "00000\r\n");

    Testspiel t(ordner, QStringLiteral("Tiere"), QStringLiteral("Anna    "));
    t.zufall.r = r;
    const SkriptMeldung& meldung = t.meldung;
    const Protokollfenster& fenster = t.fenster;
    const Spielstand& stand = t.stand;
    Spiel& spiel = t.spiel;
    spiel.erstellen();
    spiel.laden();

    const auto fensterVorher = fensterbild(fenster);
    const auto standVorher = standbild(stand);
    spiel.startKlick();

    const std::optional<QString> wort = gezogenesWort(thema, r);
    if (!wort) {
        PRUEFEN(meldung.gewarnt.size() == 1);
        PRUEFEN(fensterbild(fenster) == fensterVorher);
        PRUEFEN(standbild(stand) == standVorher);
        return 0;
    }
    PRUEFEN(meldung.gewarnt.isEmpty());
    PRUEFEN(stand.OriginalWort == *wort);
    PRUEFEN(fenster.timer && !fenster.sichtbar(Element::cmd_Start));

    // Blanks and hyphens show from the start, and so does the first letter everywhere in
    // a short word.
    QSet<QChar> offen{u' ', u'-'};
    if (wort->size() < 8)
        offen.insert(wort->front());
    QSet<QChar> falsch;
    // The capitals show from the first press on: the draw shows the word as it is.
    bool gedrueckt = false;
    for (size_t i = 0;; ++i) {
        PRUEFEN(stand.SuchWort.size() == wort->size());
        QString anzeige;
        for (qsizetype k = 0; k < wort->size(); ++k) {
            const QChar c = wort->at(k);
            PRUEFEN(stand.SuchWort[k] == (offen.contains(c) ? c : QChar(u'*')));
            const QChar gezeigt = gross && gedrueckt && c >= u'a' && c <= u'z' && offen.contains(c)
                                      ? QChar(c.unicode() - 32)
                                      : stand.SuchWort[k];
            anzeige += c == u' ' ? QStringLiteral("  ") : QString(gezeigt);
        }
        PRUEFEN(stand.AnzahlFehlLetters == falsch.size());
        PRUEFEN(stand.AnzahlFehlLetters <= VerlorenBeiFehler);

        // Only a press ends a word, also one that the draw showed whole ("a", "o-o").
        const bool ende = gedrueckt && (stand.AnzahlFehlLetters == VerlorenBeiFehler ||
                                        stand.SuchWort == stand.OriginalWort);
        PRUEFEN(fenster.sichtbar(Element::cmd_Start) == ende);
        PRUEFEN(fenster.timer == !ende);
        PRUEFEN(fenster.text(Element::lbl_suchwort) == (ende ? QStringLiteral(" ") : anzeige));
        for (int k = 0; k < AnzahlBuchstaben; ++k) {
            const QChar b(u'a' + k);
            PRUEFEN(fenster.buchstabeSichtbar(k) ==
                    (!ende && !offen.contains(b) && !falsch.contains(b)));
        }
        if (ende || i == druecke)
            break;

        // Only a button that is there can be pressed.
        const int index = buchstaben[i] % AnzahlBuchstaben;
        if (!fenster.buchstabeSichtbar(index))
            continue;
        const QChar b(u'a' + index);
        (wort->contains(b) ? offen : falsch).insert(b);
        gedrueckt = true;
        spiel.buchstabenKlick(index);
    }
    return 0;
}
