#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>

#include <benchmark/benchmark.h>

#include "peak_memory.h"

// A benchmark's name is its row in the table of report.ts, with {} for its size.
namespace ostrel {

/// Only shows that the benchmarks still work; its figures mean nothing.
inline bool is_small_run() {
    return std::getenv("OSTREL_BENCH_SMALL") != nullptr;
}

inline std::int64_t sized(std::int64_t count) {
    return is_small_run() ? count / 50 : count;
}

inline std::size_t size_of(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range());
}

struct Comparison {
    /// The ratio that the work should stay within.
    double goal = 1.5;
    /// Not timed; runs before each of the other two.
    std::function<void()> reset = [] {};
    std::function<void()> work;
    /// The least that any program would have to do for the same outcome.
    std::function<void()> floor;
};

/// Times the work and its floor in turns, so that a busy machine slows both.
inline void compare(benchmark::State& state, const Comparison& comparison) {
    const auto seconds_of = [&](const std::function<void()>& run) {
        comparison.reset();
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    comparison.reset();
    state.counters["peak_MB"] = peak_megabytes(comparison.work);

    double work = 0;
    double floor = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double seconds = seconds_of(comparison.work);
        state.SetIterationTime(seconds);
        work += seconds;
        floor += seconds_of(comparison.floor);
    }
    state.counters["floor_ms"] = {floor * 1000, benchmark::Counter::kAvgIterations};
    state.counters["goal"] = comparison.goal;
}

/// For `BENCHMARK(…)->Apply(as_comparison)`.
inline void as_comparison(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(is_small_run() ? 1 : 15)->Unit(benchmark::kMillisecond);
}

/// Likewise, for work that takes seconds.
inline void as_long_comparison(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(is_small_run() ? 1 : 5)->Unit(benchmark::kMillisecond);
}

} // namespace ostrel
