// A measure whose set-up cannot be made (the screen lacks what the bench drives, a sheet never opens, a
// file cannot be written) is reported skipped with the reason, and the run goes on to the next measure.
// A step that cannot go on calls `failSetUp` (or `require`), which throws; the measures registered
// through TAVOLIN_BENCHMARK or `registerMeasure` catch it and skip. Nothing may throw across Qt's event
// loop (GLib's dispatch would be left half-done, and the timers with it): a step the program calls back
// from its loop (a sheet it runs when a worker's result lands) runs in `holdingFailure`, which keeps the
// failure until the bench's own wait (`runUntil`, `runEventsFor`) returns and throws it there.
#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <utility>

namespace tavolin::bench {

struct SetUpFailure {
    std::string reason;
};

namespace detail {
inline std::optional<SetUpFailure>& heldFailure()
{
    static std::optional<SetUpFailure> held;
    return held;
}
} // namespace detail

// A failure held from the program's loop is thrown now.
inline void throwHeldFailure()
{
    if (auto held = std::exchange(detail::heldFailure(), std::nullopt)) throw *held;
}

inline bool failureHeld()
{
    return detail::heldFailure().has_value();
}

// Ends the measure as skipped, saying why. A failure held from the program's loop comes first: it is
// what left this step without what it needed.
[[noreturn]] inline void failSetUp(const QString& reason)
{
    throwHeldFailure();
    throw SetUpFailure{reason.toStdString()};
}

// Fails the set-up unless `holds` does (a condition, a pointer, an optional or an expected).
template <typename Held> void require(const Held& holds, const char* reason)
{
    if (!holds) failSetUp(QString::fromUtf8(reason));
}

template <typename T> T& required(T* value, const char* reason)
{
    require(value != nullptr, reason);
    return *value;
}

// What an optional or an expected holds, else the set-up fails with `reason`.
template <typename Held> auto take(Held&& held, const char* reason)
{
    require(held, reason);
    return std::move(*held);
}

// Runs a step that the program calls from its event loop; a failure is kept for the bench's wait.
template <typename Step> void holdingFailure(Step&& step)
{
    try {
        step();
    } catch (const SetUpFailure& failure) {
        if (!failureHeld()) detail::heldFailure() = failure;
    }
}

// Runs a measure; a set-up that failed makes it skipped with the reason.
template <typename Run> void skippingFailedSetUp(benchmark::State& state, Run&& run)
{
    try {
        run();
        throwHeldFailure();
    } catch (const SetUpFailure& failure) {
        detail::heldFailure().reset();
        if (!state.error_occurred()) state.SkipWithError(failure.reason.c_str());
    }
}

template <void (*Run)(benchmark::State&)> void guarded(benchmark::State& state)
{
    skippingFailedSetUp(state, [&state] { Run(state); });
}

// benchmark::RegisterBenchmark for a measure taking arguments, its failed set-up skipped.
template <typename Run, typename... Args>
benchmark::internal::Benchmark* registerMeasure(const std::string& name, Run run, Args&&... args)
{
    return benchmark::RegisterBenchmark(
        name.c_str(),
        [run](benchmark::State& state, const auto&... given) {
            skippingFailedSetUp(state, [&] { run(state, given...); });
        },
        std::forward<Args>(args)...);
}

} // namespace tavolin::bench

// BENCHMARK(run) for a measure whose failed set-up is skipped.
#define TAVOLIN_BENCHMARK(run) BENCHMARK(::tavolin::bench::guarded<run>)->Name(#run)
