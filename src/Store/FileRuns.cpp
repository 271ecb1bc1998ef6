#include "Store/FileRuns.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace tavolin {

namespace FileRuns {

namespace {

// SQLite's own file writes at most 128 kB less a byte in one system call (it keeps the length's low 17
// bits), and its reads expect as much.
constexpr sqlite3_int64 runBytes = 1 << 16;
// Asks the layer to write what waits: a file control code no SQLite file knows.
constexpr int writeOperation = 0x54565201;

// The file as SQLite sees it, the system's own file right after it in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    // Read ahead: the bytes read from `start` on, `length` of them. Written behind: the bytes waiting to
    // be written at `start`. None for a file of neither.
    char* run;
    bool writesBehind;
    sqlite3_int64 start;
    sqlite3_int64 length;
    sqlite3_int64 lastEnd; // where the last read ended
    int failure; // the first failed write of a run written behind
};

sqlite3_vfs* system = nullptr;
sqlite3_vfs readingLayer;
sqlite3_vfs writingLayer;
sqlite3_io_methods methods;

File& of(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* real(sqlite3_file* file)
{
    return of(file).real;
}

// Forgets the run read ahead, or writes the one waiting.
int settle(File& file)
{
    if (!file.writesBehind) {
        file.length = 0;
        return SQLITE_OK;
    }
    if (file.length > 0) {
        const int code = file.real->pMethods->xWrite(file.real, file.run, int(file.length), file.start);
        file.length = 0;
        if (code != SQLITE_OK && file.failure == SQLITE_OK) file.failure = code;
    }
    return file.failure;
}

int settle(sqlite3_file* file)
{
    return settle(of(file));
}

int closeFile(sqlite3_file* file)
{
    File& own = of(file);
    settle(own);
    const int code = own.real->pMethods ? own.real->pMethods->xClose(own.real) : SQLITE_OK;
    sqlite3_free(own.run);
    own.run = nullptr;
    return code;
}

int readFile(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset)
{
    File& own = of(file);
    sqlite3_file* system = own.real;
    if (own.writesBehind) {
        if (const int code = settle(own); code != SQLITE_OK) return code;
        return system->pMethods->xRead(system, into, amount, offset);
    }
    if (!own.run || amount >= runBytes) return system->pMethods->xRead(system, into, amount, offset);
    const bool following = offset == own.lastEnd;
    own.lastEnd = offset + amount;
    if (offset < own.start || offset + amount > own.start + own.length) {
        own.length = 0;
        // Only a read that follows the last one starts a run: a walk here and there reads what it asks.
        if (!following) return system->pMethods->xRead(system, into, amount, offset);
        sqlite3_int64 size = 0;
        if (system->pMethods->xFileSize(system, &size) != SQLITE_OK || offset + amount > size)
            return system->pMethods->xRead(system, into, amount, offset); // SQLite's own answer past the end
        const sqlite3_int64 length = std::min(runBytes, size - offset);
        if (const int code = system->pMethods->xRead(system, own.run, int(length), offset); code != SQLITE_OK)
            return code;
        own.start = offset;
        own.length = length;
    }
    std::memcpy(into, own.run + (offset - own.start), size_t(amount));
    return SQLITE_OK;
}

int writeFile(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset)
{
    File& own = of(file);
    if (own.writesBehind) {
        if (own.failure != SQLITE_OK) return own.failure;
        // Within the run or right after it, room left: it waits there.
        if (own.length > 0 && offset >= own.start && offset <= own.start + own.length
            && offset + amount <= own.start + runBytes) {
            std::memcpy(own.run + (offset - own.start), from, size_t(amount));
            own.length = std::max(own.length, offset + amount - own.start);
            return SQLITE_OK;
        }
        if (const int code = settle(own); code != SQLITE_OK) return code;
        if (amount < runBytes) {
            std::memcpy(own.run, from, size_t(amount));
            own.start = offset;
            own.length = amount;
            return SQLITE_OK;
        }
    } else {
        settle(own);
    }
    return own.real->pMethods->xWrite(own.real, from, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int code = settle(file); code != SQLITE_OK) return code;
    return real(file)->pMethods->xTruncate(real(file), size);
}

int syncFile(sqlite3_file* file, int flags)
{
    if (const int code = settle(file); code != SQLITE_OK) return code;
    return real(file)->pMethods->xSync(real(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    if (const int code = settle(file); code != SQLITE_OK) return code;
    return real(file)->pMethods->xFileSize(real(file), size);
}

// Another connection may write the file between two transactions (a transaction in log mode begins
// with a lock of the shared memory).
int lockFile(sqlite3_file* file, int level)
{
    settle(file);
    return real(file)->pMethods->xLock(real(file), level);
}

int unlockFile(sqlite3_file* file, int level)
{
    settle(file);
    return real(file)->pMethods->xUnlock(real(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    if (operation == writeOperation) return settle(file);
    settle(file);
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, mapped);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    settle(file);
    return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    real(file)->pMethods->xShmBarrier(real(file));
}

int shmUnmap(sqlite3_file* file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

int openFile(sqlite3_vfs* layer, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    File& own = of(file);
    own.real = reinterpret_cast<sqlite3_file*>(&own + 1);
    own.run = nullptr;
    own.writesBehind = layer == &writingLayer;
    own.start = own.length = own.lastEnd = 0;
    own.failure = SQLITE_OK;
    const int code = system->xOpen(system, name, own.real, flags, outFlags);
    if (code != SQLITE_OK) {
        file->pMethods = nullptr;
        return code;
    }
    if (flags & SQLITE_OPEN_MAIN_DB) {
        own.run = static_cast<char*>(sqlite3_malloc64(runBytes));
        if (!own.run) {
            own.real->pMethods->xClose(own.real);
            file->pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    } else {
        own.writesBehind = false;
    }
    file->pMethods = &methods;
    return SQLITE_OK;
}

void registerLayers()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        system = sqlite3_vfs_find(nullptr);
        for (sqlite3_vfs* layer : {&readingLayer, &writingLayer}) {
            *layer = *system;
            layer->iVersion = std::min(system->iVersion, 3);
            layer->szOsFile = int(sizeof(File)) + system->szOsFile;
            layer->pNext = nullptr;
            layer->xOpen = openFile;
        }
        readingLayer.zName = "tavolin-read-ahead";
        writingLayer.zName = "tavolin-write-behind";
        // Version 2: no mapped pages (xFetch), SQLite reads them.
        methods = sqlite3_io_methods{2, closeFile, readFile, writeFile, truncateFile, syncFile, fileSize,
            lockFile, unlockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics, shmMap,
            shmLock, shmBarrier, shmUnmap, nullptr, nullptr};
        sqlite3_vfs_register(&readingLayer, 0);
        sqlite3_vfs_register(&writingLayer, 0);
    });
}

} // namespace

const char* readAheadVfs()
{
    registerLayers();
    return readingLayer.zName;
}

const char* writeBehindVfs()
{
    registerLayers();
    return writingLayer.zName;
}

int written(sqlite3* database)
{
    const int code = sqlite3_file_control(database, "main", writeOperation, nullptr);
    // A file not opened through the layer knows no such control: nothing waits there.
    return code == SQLITE_NOTFOUND ? SQLITE_OK : code;
}

} // namespace FileRuns

} // namespace tavolin
