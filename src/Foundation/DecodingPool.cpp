#include "Foundation/DecodingPool.h"

#include <QThread>
#include <QThreadPool>

namespace tavolin {

QThreadPool* decodingPool()
{
    // Never destroyed: readers still running when the program ends keep a valid pool to wait on.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        threads->setExpiryTimeout(10000);
        return threads;
    }();
    return pool;
}

} // namespace tavolin
