/*
 * Wraps the system's file layer for SQLite and answers small consecutive reads from a buffer.
 * vfsName() fills the shared tables once; SQLite then calls openFile(), which opens the system's
 * file behind the wrapper and gives a main database its buffer. After that SQLite's calls on the
 * file land on the functions here, which pass them to the system's file, and readFile() alone may
 * answer from memory. What can make the buffer stale (a write, a truncation, a change of lock)
 * empties it before the call goes on.
 */
#include "Store/ReadAhead.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace tavolin {

namespace ReadAhead {

namespace {

// Four times SQLite's largest page (65536 bytes), so that a page read is always shorter than a
// run.
constexpr sqlite3_int64 runBytes = 1 << 18;

// The file as SQLite sees it, the system's own file right after it in the same allocation.
struct File {
    // Has to stay the first member: SQLite knows the file only by a pointer to it, which of()
    // casts back to the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
    char* run; // the bytes read from `start` on, `length` of them; none for a file not read ahead
    sqlite3_int64 start;
    sqlite3_int64 length;
    sqlite3_int64 lastEnd; // where the last read ended
};

sqlite3_vfs* system = nullptr;
sqlite3_vfs layer;
sqlite3_io_methods methods;

File& of(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

// Drops the bytes but keeps the buffer and `lastEnd`, so that a pass over the pages goes on
// reading ahead after a lock or a write.
void forget(File& file)
{
    file.length = 0;
}

int closeFile(sqlite3_file* file)
{
    File& own = of(file);
    const int code = own.real->pMethods ? own.real->pMethods->xClose(own.real) : SQLITE_OK;
    sqlite3_free(own.run);
    own.run = nullptr;
    return code;
}

int readFile(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset)
{
    File& own = of(file);
    sqlite3_file* real = own.real;
    // Files opened without a buffer go straight to the system, and so do reads that a run could
    // not hold or would not shorten.
    if (!own.run || amount >= runBytes) return real->pMethods->xRead(real, into, amount, offset);
    const bool following = offset == own.lastEnd;
    // Kept up to date also for reads answered from the run, so that the read right after the run's
    // end counts as following and fetches the next run.
    own.lastEnd = offset + amount;
    // With pages of 4096 bytes in a long file, a read at 8192 that follows the last one fetches
    // 8192 to 270336; the next 63 pages are copied from it, and the read at 270336 starts over.
    if (offset < own.start || offset + amount > own.start + own.length) {
        // Emptied before the buffer is overwritten: if the read below fails, no half-filled run is
        // taken for a good one.
        forget(own);
        // Only a read that follows the last one starts a run: a walk here and there reads what it asks.
        if (!following) return real->pMethods->xRead(real, into, amount, offset);
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK || offset + amount > size)
            return real->pMethods->xRead(real, into, amount, offset); // SQLite's own answer past the end
        // Cut at the file's end, since a read past it would come back short, which SQLite reports
        // as an error. The check above leaves at least `amount` bytes.
        const sqlite3_int64 length = std::min(runBytes, size - offset);
        if (const int code = real->pMethods->xRead(real, own.run, int(length), offset); code != SQLITE_OK)
            return code;
        own.start = offset;
        own.length = length;
    }
    std::memcpy(into, own.run + (offset - own.start), size_t(amount));
    return SQLITE_OK;
}

int writeFile(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset)
{
    forget(of(file));
    return of(file).real->pMethods->xWrite(of(file).real, from, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    forget(of(file));
    return of(file).real->pMethods->xTruncate(of(file).real, size);
}

int syncFile(sqlite3_file* file, int flags)
{
    return of(file).real->pMethods->xSync(of(file).real, flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return of(file).real->pMethods->xFileSize(of(file).real, size);
}

// Another connection may write the file between two transactions (a transaction in log mode begins
// with a lock of the shared memory).
int lockFile(sqlite3_file* file, int level)
{
    forget(of(file));
    return of(file).real->pMethods->xLock(of(file).real, level);
}

int unlockFile(sqlite3_file* file, int level)
{
    forget(of(file));
    return of(file).real->pMethods->xUnlock(of(file).real, level);
}

int checkReservedLock(sqlite3_file* file, int* reserved)
{
    // This asks without changing a lock, so the run may stay.
    return of(file).real->pMethods->xCheckReservedLock(of(file).real, reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return of(file).real->pMethods->xFileControl(of(file).real, operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    return of(file).real->pMethods->xSectorSize(of(file).real);
}

int deviceCharacteristics(sqlite3_file* file)
{
    return of(file).real->pMethods->xDeviceCharacteristics(of(file).real);
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped)
{
    return of(file).real->pMethods->xShmMap(of(file).real, region, size, extend, mapped);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    forget(of(file));
    return of(file).real->pMethods->xShmLock(of(file).real, offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    of(file).real->pMethods->xShmBarrier(of(file).real);
}

int shmUnmap(sqlite3_file* file, int deleteFlag)
{
    return of(file).real->pMethods->xShmUnmap(of(file).real, deleteFlag);
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    File& own = of(file);
    own.real = reinterpret_cast<sqlite3_file*>(&own + 1);
    own.run = nullptr;
    own.start = own.length = own.lastEnd = 0;
    const int code = system->xOpen(system, name, own.real, flags, outFlags);
    if (code != SQLITE_OK) {
        file->pMethods = nullptr;
        return code;
    }
    if (flags & SQLITE_OPEN_MAIN_DB) {
        own.run = static_cast<char*>(sqlite3_malloc64(runBytes));
        if (!own.run) {
            // SQLite does not call xClose on a file whose methods are null, so the system's file
            // is closed here or it would stay open.
            own.real->pMethods->xClose(own.real);
            file->pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    }
    file->pMethods = &methods;
    return SQLITE_OK;
}

} // namespace

const char* vfsName()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        system = sqlite3_vfs_find(nullptr);
        // The copy keeps the system's functions and data for what is not replaced below, such as
        // deleting a file.
        layer = *system;
        layer.iVersion = std::min(system->iVersion, 3);
        // SQLite allocates this many bytes per file: room for File and, behind it, for the
        // system's own struct, where openFile() points `real`.
        layer.szOsFile = int(sizeof(File)) + system->szOsFile;
        layer.zName = "tavolin-read-ahead";
        layer.pNext = nullptr;
        layer.xOpen = openFile;
        // Version 2: no mapped pages (xFetch), SQLite reads them.
        methods = sqlite3_io_methods{2, closeFile, readFile, writeFile, truncateFile, syncFile, fileSize,
            lockFile, unlockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics, shmMap,
            shmLock, shmBarrier, shmUnmap, nullptr, nullptr};
        // The 0 leaves the default layer as it is, so that only connections that name this one go
        // through it.
        sqlite3_vfs_register(&layer, 0);
    });
    return layer.zName;
}

} // namespace ReadAhead

} // namespace tavolin
