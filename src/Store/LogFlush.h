// The sync of a store file's write-ahead log to the disk, kept off the window's thread: a moment after
// the last save, at once for a log too large for the window's thread (a restore), and the log begun on
// a thread of its own at the first change of a run.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <atomic>
#include <thread>

struct sqlite3;

namespace tavolin {

// A save is safe from a crash of the program as soon as it returns (the log mode's NORMAL syncs the
// log at checkpoints, not at each commit); against a power cut once its log is synced here.
class LogFlush {
public:
    // For the store file at `path`, opened and ready: whether its log is empty tells whether the first
    // change must begin one.
    explicit LogFlush(const QString& path);
    // Waits for the threads under way.
    ~LogFlush();
    LogFlush(const LogFlush&) = delete;
    LogFlush& operator=(const LogFlush&) = delete;

    // An entity is about to change: the first change of a run begins the log off the thread.
    void changing()
    {
        if (m_logToBegin) beginLogOffThread();
    }
    // Rows were written: their log is synced a moment after the last such write.
    void written() { m_timer.start(); }
    // Syncs the log now through `database` (the context's connection), unless a sync off the thread
    // runs, which syncs what this one would.
    void flush(sqlite3* database);
    // The same on a connection of its own on another thread.
    void flushOffThread();
    // Waits for the sync under way and for the log's beginning.
    void wait();

    // What moves with each write to the store file at `path`: every commit goes to its log first (the
    // file itself changes only when the log is copied into it, which changes nothing a reader sees), and
    // a restore puts another file in its place.
    static QByteArray fileStamp(const QString& path);
    // `stamp` of the store file at `path` brought past the starts of its log that this program made since
    // the file had it, which change the stamp and nothing the file holds; as it is when another program
    // wrote meanwhile.
    static QByteArray stampPastOwnRestarts(const QString& path, QByteArray stamp);
    // How many of those restarts of the file at `path` began and ended: odd while one is under way, whose
    // change of the stamp may not be noted yet. A stamp read while this stood still and even holds none
    // half done.
    static quint64 restartsBegunAndEnded(const QString& path);

private:
    void flushInBackground();
    void beginLogOffThread();
    void startLogAgain(sqlite3* database);

    QString m_path;
    QTimer m_timer;
    std::thread m_offThreadFlush;
    std::atomic<bool> m_flushingOffThread = false;
    std::thread m_logStart; // the log begun off the window's thread at the first change
    bool m_logToBegin = false;
};

} // namespace tavolin
