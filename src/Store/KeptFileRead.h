// What a screen keeps of the store, read from the store file on a worker while the file holds the
// store as it is, else from the context, for the state of the store (its stamp: revisions) it was read
// at. A read under way is not started twice; one that ends after the store moved on is dropped, and
// asked again; a file that cannot be read leaves the reading to the context from then on. The value
// replaced is freed on a worker: it may hold thousands of rows.
#pragma once

#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <optional>

namespace tavolin {

template <typename Value, typename Stamp> class KeptFileRead {
public:
    using Read = std::optional<Value>; // none: the file could not be read

    struct Sources {
        std::function<Stamp()> stamp; // the store's state now
        std::function<bool()> fileHolds; // whether the file holds the store as it is
        std::function<Read()> readFile; // run on a worker: only values
        std::function<Value()> readContext;
    };

    // `ready` runs on `owner`'s thread when a worker's read ends, its value taken or dropped.
    KeptFileRead(QObject& owner, Sources sources, std::function<void()> ready)
        : m_owner(owner)
        , m_sources(std::move(sources))
        , m_ready(std::move(ready))
    { }
    // A read still running goes on alone: its watcher goes with the owner.
    KeptFileRead(const KeptFileRead&) = delete;
    KeptFileRead& operator=(const KeptFileRead&) = delete;

    // The value as the store is now; none while a worker reads it (`ready` follows: ask again).
    const Value* get()
    {
        const Stamp now = m_sources.stamp();
        if (m_value && m_valueStamp == now) return &*m_value;
        if (!m_fileUnreadable && m_sources.fileHolds()) {
            if (m_job) return nullptr;
            m_working = now;
            m_job = new QFutureWatcher<Read>(&m_owner);
            QObject::connect(m_job, &QFutureWatcherBase::finished, &m_owner, [this] { finished(); });
            m_job->setFuture(runOnWorker(m_sources.readFile));
            return nullptr;
        }
        Value read = m_sources.readContext();
        // Reading may have loaded what it read, which moves its revisions: the stamp kept is the one after.
        take(std::move(read), m_sources.stamp());
        return &*m_value;
    }
    // The value handed out last, while a newer one may be on its way; none before the first.
    const Value* latest() const { return m_value ? &*m_value : nullptr; }
    // Moves forward each time the value is replaced.
    quint64 version() const { return m_version; }
    bool reading() const { return m_job; }
    // Waits for the read under way and takes its value (tests, an export that needs every row).
    void wait()
    {
        while (m_job) {
            m_job->disconnect(&m_owner);
            m_job->waitForFinished();
            finished();
        }
    }
    // Another file, or the same one put back from a copy: nothing read before holds.
    void forget()
    {
        if (m_value) releaseOffThread(std::move(*m_value));
        m_value.reset();
        m_fileUnreadable = false;
        ++m_version;
    }

private:
    void take(Value value, const Stamp& stamp)
    {
        if (m_value) releaseOffThread(std::move(*m_value));
        m_value = std::move(value);
        m_valueStamp = stamp;
        ++m_version;
    }
    void finished()
    {
        if (!m_job) return;
        // Taken out of the watcher: a value read for a store that moved on meanwhile, thousands of
        // rows, is freed on a worker rather than with the watcher on the window's thread.
        Read read = m_job->future().takeResult();
        m_job->deleteLater();
        m_job = nullptr;
        if (!read)
            m_fileUnreadable = true;
        else if (m_working == m_sources.stamp())
            take(std::move(*read), m_working);
        else
            releaseOffThread(std::move(*read));
        m_ready();
    }

    QObject& m_owner;
    Sources m_sources;
    std::function<void()> m_ready;
    std::optional<Value> m_value;
    Stamp m_valueStamp{};
    Stamp m_working{};
    quint64 m_version = 0;
    QFutureWatcher<Read>* m_job = nullptr;
    bool m_fileUnreadable = false;
};

} // namespace tavolin
