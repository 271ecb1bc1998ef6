// Work on values that would hold the window (a large file read and parsed, a photo decoded), run on the
// program's worker pool: its result comes back on the window's thread, to a receiver still there.
#pragma once

#include "Foundation/WorkerPool.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

namespace tavolin {

// Runs `work` (a callable over values only: it touches no widget and no store context) on the shared
// pool, then `apply(result)` on `receiver`'s thread; nothing once `receiver` is gone.
template <typename Work, typename Apply> void runOffThread(QObject* receiver, Work work, Apply apply)
{
    using Result = std::invoke_result_t<Work>;
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(
        watcher, &QFutureWatcher<Result>::finished, receiver, [watcher, apply = std::move(apply)]() mutable {
            watcher->deleteLater();
            apply(watcher->result());
        });
    watcher->setFuture(runOnWorker(std::move(work)));
}

} // namespace tavolin
