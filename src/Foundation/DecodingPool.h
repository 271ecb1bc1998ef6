// The threads that decode stored values for a reader that is itself running on a worker.
#pragma once

class QThreadPool;

namespace tavolin {

// A reader that runs on the worker pool (WorkerPool.h) and waits there for a parallel decoding must
// not hand that decoding to the worker pool too: on a two-core machine the pool holds two threads, both may
// be such readers, and they would wait forever for work that has no thread left to run on. Their decoding
// runs here instead, on threads of its own.
QThreadPool* decodingPool();

} // namespace tavolin
