#pragma once

#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

namespace ostrel {

struct Comparison {
    /// Not timed; runs before each of the other two.
    std::function<void()> reset = [] {};
    std::function<void()> work;
    /// The least that any program would have to do for the same outcome.
    std::function<void()> floor;
};

/// Times the work and its floor in turns, so that a busy machine slows both, and reports the ratio.
inline void compare(benchmark::State& state, const Comparison& comparison) {
    const auto seconds_of = [&](const std::function<void()>& run) {
        comparison.reset();
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double work = 0;
    double floor = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double seconds = seconds_of(comparison.work);
        state.SetIterationTime(seconds);
        work += seconds;
        floor += seconds_of(comparison.floor);
    }
    state.counters["floor_ms"] = {floor * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = work / floor;
}

/// For `BENCHMARK(…)->Apply(as_comparison)`.
inline void as_comparison(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
}

/// Likewise, for work that takes seconds.
inline void as_long_comparison(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

} // namespace ostrel
