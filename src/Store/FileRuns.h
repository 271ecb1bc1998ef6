// A SQLite file layer that reads and writes a database file in runs of 64 kB instead of a page at a
// time: a pass over every page (a check, the pages of one store copied into another, a new store
// written) then costs a system call per run instead of one per page, which is most of such a pass on
// the virtual machines measured. No memory is mapped, so that the process's resident memory does not
// grow by the file's size as it would with SQLite's mapped reads.
#pragma once

struct sqlite3;

namespace tavolin {

namespace FileRuns {

// The layers' names to open a connection with (sqlite3_open_v2's last argument), registered at the
// first call. Only the main database file goes through runs.
// Reads ahead once reads follow each other; the run read is forgotten whenever the connection takes or
// gives up a lock, and at any write, so that a reader never sees bytes older than its transaction.
const char* readAheadVfs();
// Writes behind: writes that follow each other wait in a run, written when the next does not follow, at
// any other use of the file and at its close. Only for a file no other connection opens meanwhile and
// without a journal (a scratch store until it is whole): a run written at an unlock or a close cannot
// report its failure to SQLite, so that the writer asks `written` before it counts the file as whole.
const char* writeBehindVfs();
// Writes what waits and returns SQLite's code for the first failed write of the main file since it was
// opened (SQLITE_OK when none).
int written(sqlite3* database);

} // namespace FileRuns

} // namespace tavolin
