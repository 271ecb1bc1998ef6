#include "Store/StoreContainer.h"

#include "Foundation/SettingKeys.h"
#include "Store/PendingStoreCheck.h"
#include "Store/SchemaMigration.h"
#include "Store/StoreConnection.h"
#include "Store/StoreCopies.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin {

namespace {

// What any write leaves its mark on: the file's identity, size, and modification and change times to
// the nanosecond (the change time cannot be set back by another program).
QString fileState(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("-");
    return QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec)
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec);
}

// The store file with its write-ahead log, as they stand.
QString storeState(const QString& path)
{
    return fileState(path) + u'|' + fileState(path + QStringLiteral("-wal"));
}

// A store, its log and the log's index that other users may read are made private; a mode its user
// chose that leaves other users out is kept.
void closeStoreFilesToOthers(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        StoreFiles::closeToOthers(path + QLatin1StringView(suffix));
}

// The store file (when there is one) or its folder when this user may not read and write it: SQLite
// needs to make its log and the log's index in the folder.
std::optional<QString> noAccess(const QString& path, bool exists)
{
    const auto refused = [](const QString& entry, int mode) {
        return ::access(QFile::encodeName(entry).constData(), mode) != 0
            && (errno == EACCES || errno == EROFS);
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (refused(folder, R_OK | W_OK | X_OK)) return folder;
    if (exists && refused(path, R_OK | W_OK)) return path;
    return std::nullopt;
}

// SQLite's quick check of the file, opened read-only: the reason when it finds damage.
std::optional<QString> damage(const QString& path)
{
    sqlite3* database = nullptr;
    if (StoreConnection::open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &database) != SQLITE_OK) {
        sqlite3_close_v2(database);
        return QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN));
    }
    const auto checked = StoreConnection::quickCheck(database);
    sqlite3_close_v2(database);
    if (checked) return std::nullopt;
    return checked.error().report;
}

// The day's copy, made on a thread of its own at a low priority while the window comes up and the
// program runs (the window no longer waits for it): one backup step on a connection
// of its own reads the store inside one read transaction, so that the copy is the store as one moment
// left it while the program saves meanwhile (the write-ahead log keeps their writes apart). The copy
// is checked through and through; a store that was not checked at the opening is found damaged when
// its copy is and SQLite's quick check then agrees (or, when no copy could be made, by that check).
QFuture<std::optional<QString>> startDailyCopy(
    const QString& path, const QString& copiesFolder, const QDateTime& now, bool checked)
{
    static QThreadPool* const copyingPool = [] {
        // allowed(pools): the day's copy runs at idle priority, below the workers, and must not hold a
        // worker from the screens' first reads while the window comes up
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        // Idle (SCHED_IDLE on Linux, and the disk's idle class with it): the copy starts with the
        // program and must take no processor time from the window being made and painted.
        pool->setThreadPriority(QThread::IdlePriority);
        return pool;
    }();
    return QtConcurrent::run(copyingPool, [path, copiesFolder, now, checked]() -> std::optional<QString> {
        const auto copied = StoreCopies::dailyBackup(path, copiesFolder, now);
        if (!copied) qWarning("store: the day's copy failed: %s", qUtf8Printable(message(copied.error())));
        if (checked || copied) return std::nullopt;
        const std::optional<QString> found = damage(path);
        if (found) qWarning("store: %s is damaged: %s", qUtf8Printable(path), qUtf8Printable(*found));
        return found;
    });
}

std::optional<bool>& launchSetting()
{
    static std::optional<bool> value;
    return value;
}

} // namespace

bool syncEnabledSetting(const UserDefaults& defaults)
{
    return SettingKeys::sync.read(defaults);
}

bool syncEnabledAtLaunch(const UserDefaults& defaults)
{
    std::optional<bool>& value = launchSetting();
    if (!value) value = syncEnabledSetting(defaults);
    return *value;
}

void forgetSyncEnabledAtLaunch()
{
    launchSetting().reset();
}

std::unique_ptr<StoreContainer> StoreContainer::inMemory()
{
    std::unique_ptr<StoreContainer> container(new StoreContainer);
    container->m_context = StoreContext::inMemory();
    container->m_path = QStringLiteral(":memory:");
    return container;
}

std::expected<std::unique_ptr<StoreContainer>, StoreOpenFailure> StoreContainer::open(const Options& options)
{
    const QString& path = options.storePath;
    // Every failure names the file it is about: the window offers to put a backup in its place.
    const auto failed = [&path](StoreOpenFailure failure) {
        failure.storePath = path;
        return std::unexpected(std::move(failure));
    };
    // A store that a restore or a copy taken back made to take this one's place, that a crash, a kill
    // or the run that still held the file left waiting: it goes there first, the file there kept beside.
    if (const auto placed = StoreCopies::putReplacementInPlace(path, options.now); !placed)
        qWarning("store: the replacement waiting beside %s cannot take its place", qUtf8Printable(path));
    else if (*placed)
        qInfo("store: a replacement took the place of %s, now kept as %s", qUtf8Printable(path),
            qUtf8Printable(**placed));
    // The new store of a restore, or the copy taken back, that a crash or a kill stopped: the store itself
    // was never touched. Gone before the store is even looked at: a store that cannot be opened would
    // otherwise keep a second copy of the data beside it at every start.
    StoreCopies::removeStoreFiles(StoreCopies::restoreScratchPath(path));
    StoreCopies::removeStoreFiles(StoreCopies::copyScratchPath(path));
    const QFileInfo file(path);
    int version = Schema::currentVersion;
    // A file with nothing in it holds nothing to lose: the new store is made in it.
    const bool existing = file.exists() && file.size() > 0;
    // A file (or a folder) this user may not read and write: its content is not what is wrong, and it
    // would open for reading alone and refuse every save.
    if (const auto refused = noAccess(path, file.exists()))
        return failed(StoreOpenFailure{StoreOpenError::noAccess, QDir::toNativeSeparators(*refused)});
    // The state this program left the store in when it last closed it cleanly: good for this opening only.
    const QString closedState
        = options.defaults ? options.defaults->string(SettingKeys::storeClosedState) : QString();
    if (options.defaults && !closedState.isEmpty()) options.defaults->remove(SettingKeys::storeClosedState);
    // Taken before the version is read: a read-only connection to the store leaves its log behind.
    const bool untouched = existing && !closedState.isEmpty() && closedState == storeState(path);
    // A new opening of the file: an earlier run's verdict on it is over.
    PendingStoreCheck::forget(path);
    bool checkedNow = false;
    if (existing) {
        const auto checked = SchemaMigration::inspect(path);
        if (!checked) {
            StoreOpenFailure failure = checked.error();
            // A file that is not a store of this program (overwritten, or another program's): the newest
            // good copy may take its place, as for a damaged one. Not for a newer release's store.
            if (failure.error != StoreOpenError::newerVersion)
                failure.goodCopy = StoreCopies::latestGoodCopy(options.copiesFolder).value_or(QString());
            return failed(std::move(failure));
        }
        version = *checked;
        // The quick check reads the whole file (a fifth of a second at a real business's size): it is
        // spared when nothing has touched the store since this program closed it cleanly, unless a copy
        // is made before the store opens (before a schema change). The day's copy, made meanwhile on
        // another thread, checks the store itself: saves wait for its verdict.
        const bool copyFirst = version < Schema::currentVersion
            || (options.defaults && StoreCopies::schemaChangeCopyDue(*options.defaults));
        checkedNow = copyFirst || !untouched;
        // A damaged file is neither copied (its copy would push a good one out of the sixty) nor
        // opened for writing; the window offers the newest good copy instead.
        if (const auto found = checkedNow ? damage(path) : std::nullopt) {
            qWarning("store: %s is damaged: %s", qUtf8Printable(path), qUtf8Printable(*found));
            return failed(StoreOpenFailure{StoreOpenError::damaged, *found,
                StoreCopies::latestGoodCopy(options.copiesFolder).value_or(QString())});
        }
    }
    StoreCopies::removeUnfinishedCopies(options.copiesFolder);

    if (existing && version < Schema::currentVersion) {
        // The way back if the update goes wrong: without it, the store is not touched.
        const auto copied = StoreCopies::backupStore(path, options.copiesFolder,
            StoreCopies::dateText(options.now) + StoreCopies::beforeSchemaChangeSuffix());
        if (!copied) return failed(StoreOpenFailure{StoreOpenError::copyFailed, message(copied.error())});
        if (options.defaults)
            options.defaults->setValue(
                SettingKeys::lastOpenedSchemaVersion, Schema::versionIdentifier(Schema::currentVersion));
    } else if (options.defaults) {
        (void)StoreCopies::backupBeforeSchemaChange(
            *options.defaults, path, options.copiesFolder, options.now);
    }
    if (existing && version < Schema::currentVersion) {
        const auto migrated = SchemaMigration::migrate(path, version);
        if (!migrated) return failed(migrated.error());
    }
    // A new store is made empty and private first, so that SQLite and its companion files keep that mode.
    if (!file.exists()) StoreFiles::createPrivateFile(path);
    closeStoreFilesToOthers(path);
    auto context = StoreContext::open(path);
    if (!context) {
        // Damage met on the way in is damage: the newest good copy is offered as after the check.
        if (context.error() == StoreError::damaged)
            return failed(StoreOpenFailure{StoreOpenError::damaged, {},
                StoreCopies::latestGoodCopy(options.copiesFolder).value_or(QString())});
        return failed(StoreOpenFailure{StoreOpenError::cannotOpen, message(context.error())});
    }
    closeStoreFilesToOthers(path);

    std::unique_ptr<StoreContainer> container(new StoreContainer);
    container->m_context = std::move(*context);
    container->m_path = path;
    container->m_openedVersion = version;
    if (existing && StoreCopies::dailyCopyDue(options.copiesFolder, options.now)) {
        PendingStoreCheck::start(
            path, startDailyCopy(path, options.copiesFolder, options.now, checkedNow), !checkedNow);
        container->m_copying = true;
    }
    if (!options.syncEnabled) {
        container->m_syncStatus = {SyncStatus::disabled, {}};
    } else {
        LocalOnlySyncBackend localOnly;
        const SyncBackend& backend = options.syncBackend ? *options.syncBackend : localOnly;
        const auto reason = backend.unavailableReason();
        container->m_syncStatus
            = reason ? SyncStatus{SyncStatus::unavailable, *reason} : SyncStatus{SyncStatus::active, {}};
    }
    return container;
}

StoreContainer::~StoreContainer()
{
    // Nothing of the run should outlive a container that kept its store: tests remove its folder.
    if (m_copying && m_context) PendingStoreCheck::finish(m_path);
}

void noteCleanClose(UserDefaults& defaults, const QString& storePath)
{
    defaults.setValue(SettingKeys::storeClosedState, storeState(storePath));
}

std::expected<std::unique_ptr<StoreContainer>, StoreOpenFailure> StoreContainer::make()
{
    if (!StoreFiles::moveLegacyFolder(StoreFiles::legacyAppSupportFolder(), StoreFiles::appSupportFolder()))
        return std::unexpected(StoreOpenFailure{StoreOpenError::cannotMoveOldFolder,
            QDir::toNativeSeparators(StoreFiles::legacyAppSupportFolder())});
    if (!StoreFiles::makePrivateFolder(StoreFiles::appSupportFolder()))
        return std::unexpected(
            StoreOpenFailure{StoreOpenError::cannotCreateFolder, StoreFiles::appSupportFolder()});
    UserDefaults& defaults = UserDefaults::standard();
    Options options;
    options.storePath = StoreFiles::storePath();
    options.copiesFolder = StoreFiles::copiesFolder();
    options.defaults = &defaults;
    options.now = QDateTime::currentDateTimeUtc();
    options.syncEnabled = syncEnabledAtLaunch(defaults);
    return open(options);
}

} // namespace tavolin
