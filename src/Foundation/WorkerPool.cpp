#include "Foundation/WorkerPool.h"

#include "Foundation/DecodingPool.h"

#include <QThread>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace tavolin {

namespace {
// Nice 10 weighs about a tenth of the window's nice 0 when both want the processor.
constexpr int niceAboveTheWindow = 10;
} // namespace

QThreadPool* workerPool()
{
    // Never destroyed: work still running when the program ends keeps a valid pool to finish on.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        return threads;
    }();
    return pool;
}

void lowerWorkerPriority()
{
    thread_local bool lowered = false;
    if (lowered) return;
    const pid_t thread = gettid();
    // A thread that waits for a job not yet started runs it itself (QFuture::waitForFinished): the
    // window's thread, the process's first, is never lowered so, since it could not be raised again.
    if (thread == getpid()) return;
    lowered = true;
    // On Linux the nice value belongs to each thread: this one's, from the one that started it.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, id_t(thread));
    if (errno != 0) return;
    // Lowering needs no privilege; a failure leaves the thread as it was, which is only slower.
    (void)setpriority(PRIO_PROCESS, id_t(thread), qMin(19, now + niceAboveTheWindow));
}

void startOnWorker(std::function<void()> job)
{
    workerPool()->start([job = std::move(job)]() mutable {
        lowerWorkerPriority();
        // Dropped here: what the job held is freed on the worker too.
        std::exchange(job, {})();
    });
}

bool waitForWorkersToEnd(int msecs)
{
    // The workers first: they are the ones that hand work to the decoding pool.
    const bool workers = workerPool()->waitForDone(msecs);
    return decodingPool()->waitForDone(msecs) && workers;
}

} // namespace tavolin
