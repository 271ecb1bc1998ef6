// The longest stretch the main thread spends without coming back to its event loop, for benchmarks of
// what a screen or the program does on that thread: a timer due every millisecond fires at each
// return, and the greatest gap between two firings is the longest freeze (a millisecond over).
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace tavolin::bench {

class FreezeMeter {
public:
    FreezeMeter()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_clock.restart();
        });
        m_clock.start();
        m_timer.start();
    }
    // Counts the stretch running now too (the one before a check that ends the measure).
    double longestMs() const { return std::max(m_longest, m_clock.nsecsElapsed()) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// Runs the event loop until `done` holds (checked every millisecond) or a minute has passed; false then.
inline bool runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    check.setInterval(1);
    bool held = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || clock.elapsed() > 60000) loop.quit();
    });
    check.start();
    loop.exec();
    return held;
}

} // namespace tavolin::bench
