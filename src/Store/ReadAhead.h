// A SQLite file layer that reads a database file in runs of 256 kB once it is read page after page: a
// pass over every page (the pages of one store copied into another) then costs a system call per run
// instead of one per page, which is most of such a pass on the virtual machines measured. No memory is mapped, so that the
// process's resident memory does not grow by the file's size as it would with SQLite's mapped reads.
#pragma once

namespace tavolin {

namespace ReadAhead {

// The name to open a connection with (sqlite3_open_v2's last argument), registered at the first call.
// Only the main database file is read ahead; the run read is forgotten whenever the connection takes or
// gives up a lock, and at any write, so that a reader never sees bytes older than its transaction.
const char* vfsName();

} // namespace ReadAhead

} // namespace tavolin
