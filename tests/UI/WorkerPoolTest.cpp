#include "Foundation/WorkerPool.h"

#include "Foundation/FreedMemory.h"
#include "Foundation/ReleaseOffThread.h"
#include "UI/OffThread.h"

#include <QCoreApplication>
#include <QImage>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace tavolin;

// Qt scales a picture smoothly in pieces on its shared pool and waits for them. With every thread of
// the program's own work held by long reads, the window's painting must still go on.
TEST(WorkerPool, ThePaintingDoesNotWaitBehindTheProgramsWork)
{
    QObject receiver;
    QSemaphore started;
    QSemaphore release;
    const int threads = workerPool()->maxThreadCount();
    for (int index = 0; index < threads; ++index)
        runOffThread(
            &receiver,
            [&] {
                started.release();
                release.acquire();
                return 0;
            },
            [](int) {});
    started.acquire(threads);
    // Frees the reads once the scaling has ended, or after ten seconds, so that a painting stuck
    // behind them still ends.
    QSemaphore scalingEnded;
    std::atomic<bool> rescued = false;
    std::thread watchdog([&] {
        if (!scalingEnded.tryAcquire(1, 10000)) rescued = true;
        release.release(threads);
    });
    QImage picture(2000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QImage scaled = picture.scaled(1000, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool waited = rescued;
    scalingEnded.release();
    watchdog.join();
    EXPECT_FALSE(waited) << "the scaling waited for the program's reads";
    EXPECT_EQ(scaled.pixelColor(500, 500), QColor(Qt::darkCyan));
    workerPool()->waitForDone();
    QCoreApplication::processEvents();
}

// Memory freed by several passes ending together is given back once, on a worker, a while after the
// last of them: not while the window takes in what they found.
TEST(WorkerPool, FreedMemoryIsGivenBackOnceAfterABurstOfPasses)
{
    const int before = FreedMemory::timesDone();
    for (int pass = 0; pass < 3; ++pass)
        (void)runOnWorker([] { FreedMemory::giveBack(); }).waitForFinished();
    // The window takes in the passes' requests, and the workers end what they were given.
    QCoreApplication::processEvents();
    workerPool()->waitForDone();
    EXPECT_EQ(FreedMemory::timesDone(), before) << "given back during the burst";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return FreedMemory::timesDone() > before; }, 10 * FreedMemory::quietMs));
    // Whatever else the burst asked for runs in the turn that gave back.
    QCoreApplication::processEvents();
    workerPool()->waitForDone();
    EXPECT_EQ(FreedMemory::timesDone(), before + 1);
}

namespace {
int niceOfThisThread()
{
    return getpriority(PRIO_PROCESS, id_t(gettid()));
}
} // namespace

// The program's work gives the processor to the window's thread whenever both want it: every way work
// reaches the pool runs it below the window's priority, from the first job a thread runs. Each case
// holds all the pool's threads at once, so that none is left that an earlier case had lowered.
TEST(WorkerPool, TheProgramsWorkRunsBelowTheWindowsPriority)
{
    const int window = niceOfThisThread();
    if (window >= 19) GTEST_SKIP() << "the tests run at the lowest priority already";
    const int threads = workerPool()->maxThreadCount();
    // Threads the pool makes afresh, as it does after waiting for them all.
    workerPool()->waitForDone();
    const struct {
        const char* name;
        std::function<void(std::function<void()>)> start;
    } ways[]{
        {"a value computed", [](std::function<void()> job) { (void)runOnWorker(std::move(job)); }},
        {"a job started", [](std::function<void()> job) { startOnWorker(std::move(job)); }},
        {"a value freed", [](std::function<void()> job) { runAndDropOffThread(std::move(job)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QSemaphore arrived;
        QSemaphore leave;
        std::vector<std::promise<int>> nices(threads);
        for (int index = 0; index < threads; ++index)
            way.start([&, index] {
                nices[index].set_value(niceOfThisThread());
                arrived.release();
                leave.acquire();
            });
        arrived.acquire(threads);
        leave.release(threads);
        for (auto& nice : nices)
            EXPECT_GT(nice.get_future().get(), window);
        workerPool()->waitForDone();
    }
}

// A job still queued when the window's thread waits for it runs there; it must leave that thread's
// priority as it was, for good.
TEST(WorkerPool, AJobRunByTheWindowsThreadWaitingForItLeavesItsPriority)
{
    const int window = niceOfThisThread();
    const int threads = workerPool()->maxThreadCount();
    QSemaphore arrived;
    QSemaphore leave;
    for (int index = 0; index < threads; ++index)
        startOnWorker([&] {
            arrived.release();
            leave.acquire();
        });
    arrived.acquire(threads);
    const QThread* ranOn = nullptr;
    QFuture<void> queued = runOnWorker([&ranOn] { ranOn = QThread::currentThread(); });
    queued.waitForFinished();
    leave.release(threads);
    workerPool()->waitForDone();
    ASSERT_EQ(ranOn, QThread::currentThread()) << "the waiting thread did not run the queued job";
    EXPECT_EQ(niceOfThisThread(), window);
}
