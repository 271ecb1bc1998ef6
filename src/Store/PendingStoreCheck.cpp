/*
 * Keeps, by store path, the checks under way and the damage that ended ones found. A check enters
 * through `start`; its result is filed by whichever comes first, the watcher's signal or a caller
 * waiting in `verdict` or `finish`. Damage stays filed until `forget`; a check that found none
 * leaves no entry. One mutex guards both tables and is released while a check is waited for.
 */
#include "Store/PendingStoreCheck.h"

#include <QFutureWatcher>
#include <QHash>
#include <QMutex>

namespace tavolin {

namespace PendingStoreCheck {

namespace {

struct Running {
    quint64 serial = 0;
    QFuture<std::optional<QString>> work;
    bool holdsSaves = false;
};

struct Checks {
    QMutex mutex;
    quint64 nextSerial = 1;
    QHash<QString, Running> running;
    QHash<QString, QString> damaged;
};

Checks& checks()
{
    static Checks shared;
    return shared;
}

std::optional<QString> settle(const QString& path, bool onlyHolding)
{
    Checks& shared = checks();
    QMutexLocker lock(&shared.mutex);
    const auto found = shared.running.constFind(path);
    if (found != shared.running.constEnd() && (found->holdsSaves || !onlyHolding)) {
        // A copy, since the entry may be removed or moved by others once the lock is released.
        Running running = *found;
        lock.unlock();
        running.work.waitForFinished();
        lock.relock();
        // Another caller may have filed the verdict meanwhile: the first one does.
        const auto still = shared.running.constFind(path);
        // A check started for the same path during the wait has another serial: with 1 waited for
        // and 2 now listed, 2 stays.
        if (still != shared.running.constEnd() && still->serial == running.serial) {
            shared.running.remove(path);
            if (const std::optional<QString> damage = running.work.result())
                shared.damaged.insert(path, *damage);
        }
    }
    const auto damage = shared.damaged.constFind(path);
    if (damage == shared.damaged.constEnd()) return std::nullopt;
    return *damage;
}

} // namespace

Notifier& notifier()
{
    static Notifier* const shared = new Notifier;
    return *shared;
}

void start(const QString& path, QFuture<std::optional<QString>> work, bool holdsSaves)
{
    {
        const QMutexLocker lock(&checks().mutex);
        checks().running.insert(path, Running{checks().nextSerial++, work, holdsSaves});
    }
    auto* watcher = new QFutureWatcher<std::optional<QString>>(&notifier());
    QObject::connect(watcher, &QFutureWatcherBase::finished, &notifier(), [watcher, path] {
        watcher->deleteLater();
        if (const std::optional<QString> damage = finish(path)) Q_EMIT notifier().damageFound(path, *damage);
    });
    // Set after the connection, so that the end of a check already done is not missed.
    watcher->setFuture(work);
}

std::optional<QString> verdict(const QString& path)
{
    return settle(path, true);
}

std::optional<QString> finish(const QString& path)
{
    return settle(path, false);
}

void forget(const QString& path)
{
    // Ends a running check first, which could otherwise file its damage after the removal.
    finish(path);
    const QMutexLocker lock(&checks().mutex);
    checks().damaged.remove(path);
}

} // namespace PendingStoreCheck

} // namespace tavolin
