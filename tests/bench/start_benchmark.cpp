// The game's start, from the process start to its first window drawn, against the floor of a
// window of the same size with one label (startboden). Both are started the same way and
// ended by the same plugin (LEXIVOR_TREIBER=beenden) at their first picture. Wall time and
// peak memory of the whole process. The platform is the one of QT_QPA_PLATFORM (offscreen
// unless set; run under Xvfb with QT_QPA_PLATFORM=xcb for a real window system).
//   start_benchmark [--benchmark_...] [PROGRAMM]   (the game of this build unless given)

#include "verhaeltnis.h"

#include <QByteArray>
#include <QFileInfo>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Programm = LEXIVOR_PROGRAMM;

void Starten(benchmark::State& state, const std::string& programm)
{
    const std::string ordner = QFileInfo(QString::fromStdString(programm)).path().toStdString();
    double speicher = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        const pid_t kind = ::fork();
        if (kind == 0) {
            // the program folder is the working folder too, as when started from a menu
            if (::chdir(ordner.c_str()) != 0)
                ::_exit(127);
            ::setenv("QT_PLUGIN_PATH", LEXIVOR_TREIBER_PFAD, 1);
            ::setenv("QT_QPA_GENERIC_PLUGINS", "lexivortreiber", 1);
            ::setenv("LEXIVOR_TREIBER", "beenden", 1);
            if (!std::getenv("QT_QPA_PLATFORM"))
                ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage verbrauch{};
        ::wait4(kind, &status, 0, &verbrauch);
        const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("das Programm endete nicht sauber");
        state.SetIterationTime(dauer.count());
        speicher += double(verbrauch.ru_maxrss);
    }
    state.counters["SpeicherKB"] = benchmark::Counter(speicher, benchmark::Counter::kAvgIterations);
}

void Spiel(benchmark::State& state)
{
    Starten(state, Programm);
}

void Boden(benchmark::State& state)
{
    Starten(state, LEXIVOR_BODEN);
}

BENCHMARK(Spiel)->Name("Start/Spiel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Boden)->Name("Start/Boden")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        Programm = argv[1];
    Verhaeltnisbericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    bericht.Verhaeltnisse({{"Start/Spiel/manual_time", "Start/Boden/manual_time", {}},
                           {"Start/Spiel/manual_time", "Start/Boden/manual_time", "SpeicherKB"}});
    benchmark::Shutdown();
    return 0;
}
