// The threads of the program's own work off the window's thread: reads of the store, passes over it,
// checks, pictures decoded, large values freed.
#pragma once

class QThreadPool;

namespace tavolin {

// Qt hands parts of the window's own painting (an image converted or scaled, for a brush or a picture)
// to the shared pool's threads and waits for them. Had the program's reads filled the shared pool (two
// threads on a two-core machine), the window would wait behind them, for as long as a read of the whole
// store. The program's work runs here instead, and the shared pool stays free for Qt.
QThreadPool* workerPool();

} // namespace tavolin
