#include "Foundation/WorkerPool.h"

#include <QThread>
#include <QThreadPool>

namespace tavolin {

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

} // namespace tavolin
