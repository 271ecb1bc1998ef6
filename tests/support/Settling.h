// Waits for what workers bring to a screen, and looks at what it then shows.
#pragma once

#include "Foundation/WorkerPool.h"
#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QImage>
#include <QSemaphore>
#include <QTest>
#include <QWidget>
#include <functional>

namespace tavolin::testing {

// Turns the event loop until the worker pool is idle, what it brought is taken and `busy` no longer
// holds (a screen still waiting for its workers); false after ten seconds.
inline bool workersSettle(const std::function<bool()>& busy)
{
    const auto idle = [&] { return workerPool()->activeThreadCount() == 0 && !busy(); };
    return QTest::qWaitFor(
        [&] {
            if (workerPool()->activeThreadCount() != 0) return false;
            QCoreApplication::processEvents();
            if (!idle()) return false;
            // What that turn handed to a later one (a zero timer, a queued call) runs in the next.
            QCoreApplication::processEvents();
            return idle();
        },
        10000);
}

// The same with nothing else to wait for: what the workers read of the store file is taken in, and the
// screens show the store as it is.
inline bool workersSettle()
{
    return workersSettle([] { return false; });
}

// The same, and until no screen has a piece of its making waiting: the screens shown are made whole,
// laid out, and show the store as it is.
inline bool screensSettle()
{
    return workersSettle([] { return TurnByTurn::anyWaiting(); });
}

// Every thread of the worker pool kept busy until release(), so that what is handed to the workers
// meanwhile visibly waits.
class HeldWorkers {
public:
    HeldWorkers()
        : m_threads(workerPool()->maxThreadCount())
    {
        for (int index = 0; index < m_threads; ++index)
            startOnWorker([this] {
                m_started.release();
                m_leave.acquire();
                m_left.release();
            });
        m_started.acquire(m_threads);
    }
    // Once every held job is out of the semaphores: a job still waking in one as it went would wait
    // on in the next holder made at the same place, and keep its thread for good.
    ~HeldWorkers()
    {
        release();
        m_left.acquire(m_threads);
    }
    void release()
    {
        if (!m_released) m_leave.release(m_threads);
        m_released = true;
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_leave;
    QSemaphore m_left;
    bool m_released = false;
};

// How many pixels of the widget's picture are dark and opaque: the printed texts of a page drawn,
// none on a blank one nor where nothing is drawn.
inline int darkPixels(QWidget& widget)
{
    const QImage picture = widget.grab().toImage();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QRgb pixel = picture.pixel(x, y); qAlpha(pixel) > 200 && qGray(pixel) < 96) ++dark;
    return dark;
}

} // namespace tavolin::testing
