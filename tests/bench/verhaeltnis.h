#pragma once

// Every figure of a benchmark is reported as a ratio to a floor measured in the same run: the
// machines are shared and noisy, and absolute times drift from run to run. Each benchmark
// program names its pairs; after the runs a table gives figure / floor, from the medians
// when the runs were repeated (--benchmark_repetitions), else from the one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Vergleich {
    std::string messung; // benchmark name as reported, e.g. "StartDruck/1000000"
    std::string boden;
    std::string zaehler; // empty: the time; else a counter of both
};

class Verhaeltnisbericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& laeufe) override
    {
        ConsoleReporter::ReportRuns(laeufe);
        for (const Run& lauf : laeufe) {
            const bool median =
                lauf.run_type == Run::RT_Aggregate && lauf.aggregate_name == "median";
            if (lauf.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string name = lauf.run_name.str();
            Werte& werte = werte_[name];
            if (!median && werte.median)
                continue;
            werte.median = median;
            werte.zeit = lauf.GetAdjustedRealTime();
            for (const auto& [zaehler, wert] : lauf.counters)
                werte.zaehler[zaehler] = wert.value;
        }
    }

    void Verhaeltnisse(const std::vector<Vergleich>& vergleiche) const
    {
        std::printf("\n%-44s %-28s %8s\n", "Messung", "Boden", "Faktor");
        for (const Vergleich& v : vergleiche) {
            const auto m = werte_.find(v.messung);
            const auto b = werte_.find(v.boden);
            if (m == werte_.end() || b == werte_.end())
                continue;
            const double oben =
                v.zaehler.empty() ? m->second.zeit : m->second.zaehler.at(v.zaehler);
            const double unten =
                v.zaehler.empty() ? b->second.zeit : b->second.zaehler.at(v.zaehler);
            std::printf("%-44s %-28s %7.2fx\n",
                        (v.messung + (v.zaehler.empty() ? "" : " [" + v.zaehler + "]")).c_str(),
                        v.boden.c_str(), oben / unten);
        }
    }

private:
    struct Werte {
        bool median = false;
        double zeit = 0;
        std::map<std::string, double> zaehler;
    };
    std::map<std::string, Werte> werte_;
};

// The main of a benchmark program: the runs, then the table of ratios.
inline int Benchmarks(int argc, char** argv, const std::vector<Vergleich>& vergleiche)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Verhaeltnisbericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    bericht.Verhaeltnisse(vergleiche);
    benchmark::Shutdown();
    return 0;
}
