#include "Store/LogFlush.h"

#include "Store/StoreConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QScopeGuard>
#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tavolin {

namespace {

// How long after the last save its log is synced to the disk.
constexpr int flushDelayMilliseconds = 1000;
// A start of the log again by this program: the file's stamp before and after it.
struct Restart {
    QByteArray before;
    QByteArray after;
};
// The latest restarts of each store file, oldest first, by whichever of the program's connections made
// them: the threads note them, the window's thread reads them. With how many began and ended, odd while
// one is under way.
struct Restarts {
    QMutex lock;
    QHash<QString, QList<Restart>> byPath;
    QHash<QString, quint64> begunAndEnded;
};
Restarts& restarts()
{
    static Restarts made;
    return made;
}
// So many restarts are kept of each file: a reader of stamps notes the file anew at each save, and a
// save comes between two of them.
constexpr qsizetype restartsKept = 8;

// A connection of its own to the file that has read it: a connection that has read nothing does not
// know of the log. Null when the file cannot be opened or read.
sqlite3* connectionThatRead(const QString& path)
{
    sqlite3* database = nullptr;
    if (StoreConnection::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &database) == SQLITE_OK
        && StoreConnection::singleInteger(database, "PRAGMA schema_version"))
        return database;
    sqlite3_close_v2(database);
    return nullptr;
}

} // namespace

LogFlush::LogFlush(const QString& path)
    : m_path(path)
    , m_logToBegin(QFileInfo(path + QStringLiteral("-wal")).size() == 0)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(flushDelayMilliseconds);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { flushInBackground(); });
}

LogFlush::~LogFlush()
{
    wait();
}

// The last connection to close takes the log away, so the first save of a run makes a new one: SQLite
// then syncs its header, and the folder that now holds it, on the thread that saves. At the first change,
// which a save follows, a thread of its own begins the log instead, by the same write that changes
// nothing as after a flush; a store opened and left unchanged stays as it was, to the byte. A save that
// comes first begins it itself: the thread then finds the file taken and leaves it.
void LogFlush::beginLogOffThread()
{
    m_logToBegin = false;
    // allowed(pools): the window's next save waits for the log's writes: they never queue behind the workers
    m_logStart = std::thread([this, path = m_path] {
        if (sqlite3* database = connectionThatRead(path)) {
            startLogAgain(database);
            sqlite3_close_v2(database);
        }
    });
}

// A log written back whole is started again from its beginning by the next write, and SQLite syncs
// the log's new header before that write's pages go in: a wait for the disk, which a busy disk makes
// long, on the thread that saves. The flush starts it again itself, by a write that changes nothing
// (the schema's version written again as it stands), so that the window's next save only adds to the
// log. A save under way meanwhile has started it already: the flush then leaves it.
//
// The write changes the log's stamp as another program's would: it is noted with the stamps before and
// after, so that a reader of stamps knows it for the program's own. The write lock keeps others from
// writing between the stamp before and the commit; the data version tells whether one wrote between the
// commit and the stamp after, which then is not the restart's alone. From the write to the noting the
// stamp has changed and the restart is not noted yet: it is counted under way meanwhile, so that a reader
// of the stamp then knows its reading may hold it.
void LogFlush::startLogAgain(sqlite3* database)
{
    sqlite3_busy_timeout(database, 0);
    if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    const auto count = [path = m_path] {
        const QMutexLocker locker(&restarts().lock);
        ++restarts().begunAndEnded[path];
    };
    count();
    std::optional<Restart> noted;
    const auto ended = qScopeGuard([&] {
        if (noted) {
            const QMutexLocker locker(&restarts().lock);
            QList<Restart>& made = restarts().byPath[m_path];
            if (made.size() == restartsKept) made.removeFirst();
            made.append(std::move(*noted));
        }
        count();
    });
    const auto seen = StoreConnection::singleInteger(database, "PRAGMA data_version");
    Restart restart{fileStamp(m_path), {}};
    const auto version = StoreConnection::singleInteger(database, "PRAGMA user_version");
    const QByteArray again = "PRAGMA user_version=" + QByteArray::number(version.value_or(0));
    if (!version || !StoreConnection::execute(database, again.constData())
        || !StoreConnection::execute(database, "COMMIT")) {
        StoreConnection::execute(database, "ROLLBACK");
        return;
    }
    restart.after = fileStamp(m_path);
    if (!seen || StoreConnection::singleInteger(database, "PRAGMA data_version") != seen) return;
    noted = std::move(restart);
}

QByteArray LogFlush::fileStamp(const QString& path)
{
    QByteArray stamp;
    const QByteArray file = QFile::encodeName(path);
    for (const QByteArray& name : {file, QByteArray(file + "-wal")}) {
        struct stat status { };
        if (::stat(name.constData(), &status) != 0) {
            stamp += "none;";
            continue;
        }
        stamp
            += QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
        if (name.size() > file.size()) {
            stamp += ':' + QByteArray::number(qint64(status.st_size)) + ':'
                + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
                + QByteArray::number(qint64(status.st_mtim.tv_nsec));
        }
        stamp += ';';
    }
    return stamp;
}

quint64 LogFlush::restartsBegunAndEnded(const QString& path)
{
    const QMutexLocker locker(&restarts().lock);
    return restarts().begunAndEnded.value(path);
}

QByteArray LogFlush::stampPastOwnRestarts(const QString& path, QByteArray stamp)
{
    const QMutexLocker locker(&restarts().lock);
    for (const Restart& restart : restarts().byPath.value(path)) {
        if (restart.before == stamp) stamp = restart.after;
    }
    return stamp;
}

void LogFlush::flush(sqlite3* database)
{
    m_timer.stop();
    if (m_flushingOffThread) return; // that one syncs what this one would
    // A checkpoint syncs the log before it copies it into the file.
    const int code
        = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK && code != SQLITE_BUSY)
        qWarning("store: the log could not be synced: %s", sqlite3_errmsg(database));
}

void LogFlush::flushInBackground()
{
    // A sync waits for the disk, which other programs' writes can keep busy for a good part of a
    // second: the window's thread never waits for it. One under way may have started before the last
    // save: the next comes a moment after it.
    if (m_flushingOffThread) {
        m_timer.start();
        return;
    }
    flushOffThread();
}

void LogFlush::flushOffThread()
{
    if (m_offThreadFlush.joinable()) m_offThreadFlush.join();
    m_flushingOffThread = true;
    // allowed(pools): the window's next save waits for the log's writes: they never queue behind the workers
    m_offThreadFlush = std::thread([this, path = m_path] {
        if (sqlite3* database = connectionThatRead(path)) {
            // A reader still on the content of before holds back the pages it may need: again a moment
            // later, for two seconds at most, so that the window's flush does not find them.
            bool written = false;
            for (int attempt = 0; attempt < 40; ++attempt) {
                int logged = 0;
                int copied = 0;
                const int code = sqlite3_wal_checkpoint_v2(
                    database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
                if (code != SQLITE_OK && code != SQLITE_BUSY) {
                    qWarning("store: the log could not be synced: %s", sqlite3_errmsg(database));
                    break;
                }
                if (code == SQLITE_OK && copied >= logged) {
                    written = logged > 0;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (written) startLogAgain(database);
            sqlite3_close_v2(database);
        }
        m_flushingOffThread = false;
    });
}

void LogFlush::wait()
{
    if (m_logStart.joinable()) m_logStart.join();
    if (m_offThreadFlush.joinable()) m_offThreadFlush.join();
}

} // namespace tavolin
