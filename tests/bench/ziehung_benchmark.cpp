// One Start press reads the topic file from its start up to the drawn word. Measured against
// two floors over the same lines of the same file: a plain QFile::readLine loop, and the
// fastest scan there is, large blocks read and their line ends counted with memchr.

#include "spielaufbau.h"
#include "verhaeltnis.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

// The floor: the file read in 1 MiB blocks, line ends counted with memchr up to the line of
// the word, that line found; nothing decoded, no CR handled.
void Blockzaehlung(benchmark::State& state)
{
    const int woerter = int(state.range(0));
    const QByteArray pfad = QFile::encodeName(ordnerMit(woerter).pfad("Dat/Thema"));
    std::vector<char> puffer(1 << 20);
    for (auto _ : state) {
        const int datei = ::open(pfad.constData(), O_RDONLY);
        long zeilen = 0;
        const char* treffer = nullptr;
        ssize_t gelesen;
        while (zeilen < woerter && (gelesen = ::read(datei, puffer.data(), puffer.size())) > 0) {
            const char* p = puffer.data();
            const char* ende = p + gelesen;
            while (zeilen < woerter &&
                   (treffer = static_cast<const char*>(std::memchr(p, '\n', size_t(ende - p))))) {
                ++zeilen;
                p = treffer + 1;
            }
        }
        ::close(datei);
        benchmark::DoNotOptimize(zeilen);
        benchmark::DoNotOptimize(treffer);
    }
}

BENCHMARK(StartDruck)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZeilenSchleife)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Blockzaehlung)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    std::vector<Vergleich> vergleiche;
    for (const char* n : {"1000", "100000", "1000000"}) {
        vergleiche.push_back(
            {std::string("StartDruck/") + n, std::string("Blockzaehlung/") + n, {}});
        vergleiche.push_back(
            {std::string("StartDruck/") + n, std::string("ZeilenSchleife/") + n, {}});
    }
    return Benchmarks(argc, argv, vergleiche);
}
