// One Start press reads the topic file from its start up to the drawn word. Measured
// against a plain loop that reads the same number of lines of the same file with QFile.

#include "spielaufbau.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// One topic file per size, shared by both benchmarks of that size.
const Programmordner& ordnerMit(int woerter)
{
    static std::map<int, std::unique_ptr<Programmordner>> ordner;
    auto& eintrag = ordner[woerter];
    if (!eintrag) {
        eintrag = std::make_unique<Programmordner>();
        QByteArray bytes = QByteArray::number(woerter) + "\r\n";
        for (int i = 0; i < woerter; ++i)
            bytes += "wort-" + QByteArray::number(i % 97) + "-ende\r\n";
        eintrag->schreiben("Dat/Thema", bytes);
        eintrag->zeilen("option.dat", {"00000"});
    }
    return *eintrag;
}

void StartDruck(benchmark::State& state)
{
    const int woerter = int(state.range(0));
    const Programmordner& ordner = ordnerMit(woerter);
    Protokollfenster fenster;
    SkriptMeldung meldung;
    SkriptEingabe eingabe;
    StellUhr uhr;
    FesterZufall zufall;
    zufall.r = (woerter - 0.5) / woerter; // the last word: the whole file is read
    Dienste dienste{meldung, eingabe, uhr, zufall, ordner.pfad()};
    Spielstand stand;
    Optionsschalter optionen;
    const QString name = QStringLiteral("Bench   ");
    Spiel spiel(stand, optionen, fenster, dienste, name, [] { return QStringLiteral("Thema"); });
    spiel.laden();
    for (auto _ : state) {
        spiel.startKlick();
        benchmark::DoNotOptimize(stand.OriginalWort);
    }
    if (stand.Wortnummer != woerter || !meldung.gewarnt.isEmpty())
        state.SkipWithError("falsches Wort gezogen");
}

void ZeilenSchleife(benchmark::State& state)
{
    const int woerter = int(state.range(0));
    const QString pfad = ordnerMit(woerter).pfad("Dat/Thema");
    char zeile[4096];
    for (auto _ : state) {
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        for (int i = 0; i <= woerter; ++i)
            datei.readLine(zeile, sizeof zeile);
        benchmark::DoNotOptimize(zeile);
    }
}

BENCHMARK(StartDruck)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZeilenSchleife)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
