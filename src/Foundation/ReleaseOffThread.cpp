#include "Foundation/ReleaseOffThread.h"

#include <QThreadPool>

namespace tavolin {

void runAndDropOffThread(std::function<void()> job)
{
    // The pool's runnable holds the job and is deleted by the thread that ran it.
    QThreadPool::globalInstance()->start(std::move(job));
}

} // namespace tavolin
