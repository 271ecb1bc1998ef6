// The longest stretch the main thread spends without coming back to its event loop, for benchmarks of
// what a screen or the program does on that thread: a timer due every millisecond fires at each
// return, and the greatest gap between two firings is the longest freeze (a millisecond over). The
// thread's own processor time in its busiest stretch is kept too: other programs taking the processor
// lengthen a freeze, not that time. So is the longest time the thread spent in one stretch neither
// running nor waiting for a processor (the kernel's schedstat): blocked on a lock, a disk or another
// thread, a wait the program makes whatever the machine's load.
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
        : m_schedstat(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC))
    {
        profiling(true);
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 stretch = m_clock.nsecsElapsed();
            m_clock.restart();
            const qint64 now = threadNs();
            const qint64 ran = now - m_lastTick;
            m_lastTick = now;
            const qint64 queued = queuedNs();
            const qint64 waitedForProcessor = queued - m_lastQueued;
            m_lastQueued = queued;
            m_longest = std::max(m_longest, stretch);
            m_busiest = std::max(m_busiest, ran);
            m_blocked = std::max(m_blocked, stretch - ran - waitedForProcessor);
        });
        m_clock.start();
        m_lastTick = threadNs();
        m_lastQueued = queuedNs();
        m_timer.start();
    }
    ~FreezeMeter()
    {
        profiling(false);
        if (m_schedstat >= 0) close(m_schedstat);
    }
    FreezeMeter(const FreezeMeter&) = delete;
    FreezeMeter& operator=(const FreezeMeter&) = delete;

    // Counts the stretch running now too (the one before a check that ends the measure).
    double longestMs() const { return std::max(m_longest, m_clock.nsecsElapsed()) / 1e6; }
    // The main thread's processor time in its busiest stretch between two returns to the event loop.
    double busiestCpuMs() const { return std::max(m_busiest, threadNs() - m_lastTick) / 1e6; }
    // The longest time of a stretch the thread was blocked (see above); 0 where the kernel keeps no
    // schedstat.
    double longestBlockedMs() const
    {
        return m_schedstat < 0 ? 0 : double(std::max<qint64>(0, m_blocked)) / 1e6;
    }

    // The processor time of the calling thread, in nanoseconds.
    static qint64 threadNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

private:
    // The time the thread waited for a processor so far: the second field of its schedstat.
    qint64 queuedNs() const
    {
        char text[96] = {};
        if (m_schedstat < 0 || pread(m_schedstat, text, sizeof text - 1, 0) <= 0) return 0;
        char* end = nullptr;
        (void)strtoll(text, &end, 10);
        return end ? strtoll(end, nullptr, 10) : 0;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_schedstat = -1;
    qint64 m_longest = 0;
    qint64 m_lastTick = 0;
    qint64 m_busiest = 0;
    qint64 m_lastQueued = 0;
    qint64 m_blocked = 0;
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
