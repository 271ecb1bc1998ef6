#include "Foundation/WorkerPool.h"

#include "UI/OffThread.h"

#include <QCoreApplication>
#include <QImage>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace tavolin;

// Qt scales a picture smoothly in pieces on its shared pool and waits for them. With every thread of
// the program's own work held by long reads, the window's painting must still go on.
TEST(WorkerPool, ThePaintingDoesNotWaitBehindTheProgramsWork)
{
    QObject receiver;
    std::atomic<bool> release = false;
    QSemaphore started;
    const int threads = workerPool()->maxThreadCount();
    for (int index = 0; index < threads; ++index)
        runOffThread(
            &receiver,
            [&] {
                started.release();
                while (!release)
                    QThread::msleep(5);
                return 0;
            },
            [](int) {});
    started.acquire(threads);
    // Frees the reads after ten seconds, so that a painting stuck behind them still ends.
    std::atomic<bool> rescued = false;
    std::thread watchdog([&] {
        for (int waited = 0; waited < 1000 && !release; ++waited)
            QThread::msleep(10);
        if (!release.exchange(true)) rescued = true;
    });
    QImage picture(2000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QImage scaled = picture.scaled(1000, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool waited = rescued;
    release = true;
    watchdog.join();
    EXPECT_FALSE(waited) << "the scaling waited for the program's reads";
    EXPECT_EQ(scaled.pixelColor(500, 500), QColor(Qt::darkCyan));
    workerPool()->waitForDone();
    QCoreApplication::processEvents();
}
