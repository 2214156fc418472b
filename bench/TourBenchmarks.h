#pragma once

#include "support/Tour.h"

#include <benchmark/benchmark.h>

/// Registers `measure` as "NAME/TOUR" for each tour. It runs once, and returns the milliseconds to report.
inline bool benchmarkEach(const std::vector<Tour>& tours, const std::string& name,
                          double (*measure)(const Tour&, benchmark::UserCounters&)) {
    for (const Tour& tour : tours) {
        const auto run = [tour, measure](benchmark::State& state) {
            for ([[maybe_unused]] auto once : state)
                state.SetIterationTime(measure(tour, state.counters) / 1000);
        };
        benchmark::RegisterBenchmark((name + "/" + tour.name).c_str(), run)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}
