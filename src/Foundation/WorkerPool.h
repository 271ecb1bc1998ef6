// The threads of the program's own work off the window's thread: reads of the store, passes over it,
// checks, pictures decoded, large values freed.
#pragma once

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <utility>

namespace tavolin {

// Qt hands parts of the window's own painting (an image converted or scaled, for a brush or a picture)
// to the shared pool's threads and waits for them. Had the program's reads filled the shared pool (two
// threads on a two-core machine), the window would wait behind them, for as long as a read of the whole
// store. The program's work runs here instead, and the shared pool stays free for Qt.
QThreadPool* workerPool();

// Gives the calling thread a lower priority than the window's thread (once per thread; the threads it
// starts inherit it); nothing on the window's thread itself. On a machine of two cores, a read of the whole
// store running beside the window took the processor from it for as long as its time slice, and a screen
// being laid out froze for that long too. Work on the pool waits for the window instead, and runs at full
// speed whenever the window is idle.
void lowerWorkerPriority();

// QtConcurrent::run(workerPool(), work, args...), on a thread of lowered priority.
template <typename Work, typename... Args> auto runOnWorker(Work work, Args... args)
{
    return QtConcurrent::run(workerPool(), [work = std::move(work), ... args = std::move(args)]() mutable {
        lowerWorkerPriority();
        return std::invoke(std::move(work), std::move(args)...);
    });
}

// workerPool()->start(job), on a thread of lowered priority.
void startOnWorker(std::function<void()> job);

// Waits, `msecs` at most for each pool, for the jobs of the worker pool and of the pool its readers
// decode on: the program's last step before its application object goes, as Qt does for its own pool.
// A read still running once the process runs its exit handlers met Qt's globals destroyed under it
// (a crash at quit, more likely with its threads at a lower priority). True when all had ended.
bool waitForWorkersToEnd(int msecs);

} // namespace tavolin
