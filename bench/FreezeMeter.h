// The longest stretch the main thread spends without coming back to its event loop, for benchmarks of
// what a screen or the program does on that thread: a timer due every millisecond fires at each
// return, and the greatest gap between two firings is the longest freeze (a millisecond over). The
// thread's own processor time in its busiest stretch is kept too: other programs taking the processor
// lengthen a freeze, not that time.
//
// With $TAVOLIN_BENCH_PERF_CONTROL naming the control fifo of `perf record -D -1 --control
// fifo:<path>`, each meter's life is what perf records: a profile of the measured stretches only.
#pragma once

#include "SetUp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <time.h>
#include <unistd.h>

namespace tavolin::bench {

// Turns perf's recording on or off when a control fifo is given (see above).
inline void profiling(bool on)
{
    static const int control = [] {
        const char* path = getenv("TAVOLIN_BENCH_PERF_CONTROL");
        return path && *path ? open(path, O_WRONLY | O_CLOEXEC) : -1;
    }();
    if (control < 0) return;
    const char* command = on ? "enable\n" : "disable\n";
    if (write(control, command, strlen(command)) < 0) return;
}

class FreezeMeter {
public:
    FreezeMeter()
    {
        profiling(true);
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_clock.restart();
            const qint64 now = threadNs();
            m_busiest = std::max(m_busiest, now - m_lastTick);
            m_lastTick = now;
        });
        m_clock.start();
        m_lastTick = threadNs();
        m_timer.start();
    }
    ~FreezeMeter() { profiling(false); }
    FreezeMeter(const FreezeMeter&) = delete;
    FreezeMeter& operator=(const FreezeMeter&) = delete;

    // Counts the stretch running now too (the one before a check that ends the measure).
    double longestMs() const { return std::max(m_longest, m_clock.nsecsElapsed()) / 1e6; }
    // The main thread's processor time in its busiest stretch between two returns to the event loop.
    double busiestCpuMs() const { return std::max(m_busiest, threadNs() - m_lastTick) / 1e6; }

    // The processor time of the calling thread, in nanoseconds.
    static qint64 threadNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    qint64 m_lastTick = 0;
    qint64 m_busiest = 0;
};

// Runs the event loop until `done` holds (checked every millisecond) or a minute has passed; false then.
// A set-up failure, of `done` or held meanwhile, ends the wait and is thrown.
inline bool runUntil(const std::function<bool()>& done)
{
    throwHeldFailure();
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    check.setInterval(1);
    bool held = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        holdingFailure([&] { held = done(); });
        if (held || failureHeld() || clock.elapsed() > 60000) loop.quit();
    });
    check.start();
    loop.exec();
    throwHeldFailure();
    return held;
}

} // namespace tavolin::bench
