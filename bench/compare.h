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

inline double seconds_of(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs the work and its floor in turns, so that a busy machine slows both, and reports the ratio.
inline void compare_times(benchmark::State& state, const std::function<double()>& time_work,
                          const std::function<double()>& time_floor) {
    double work = 0;
    double floor = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double seconds = time_work();
        state.SetIterationTime(seconds);
        work += seconds;
        floor += time_floor();
    }
    state.counters["floor_ms"] = {floor * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = work / floor;
}

inline void compare(benchmark::State& state, const Comparison& comparison) {
    const auto timed = [&](const std::function<void()>& run) {
        return [&] {
            comparison.reset();
            return seconds_of(run);
        };
    };
    compare_times(state, timed(comparison.work), timed(comparison.floor));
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
