#include "Foundation/ReleaseOffThread.h"

#include "Foundation/WorkerPool.h"

#include <QThreadPool>

namespace tavolin {

void runAndDropOffThread(std::function<void()> job)
{
    // The pool's runnable holds the job and is deleted by the thread that ran it.
    startOnWorker(std::move(job));
}

} // namespace tavolin
