#include "Store/StoreCopies.h"

#include "Foundation/Localization.h"
#include "Foundation/Try.h"
#include "Model/Schema.h"
#include "Store/FileRuns.h"
#include "Store/StoreConnection.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin {

QString message(StoreCopyError error)
{
    switch (error) {
    case StoreCopyError::cannotCreateFolder:
        return L("le dossier des copies ne peut pas être créé");
    case StoreCopyError::cannotReadStore:
        return L("les données ne peuvent pas être lues");
    case StoreCopyError::cannotWriteCopy:
        return L("la copie ne peut pas être écrite");
    case StoreCopyError::diskFull:
        return L("le disque est plein");
    case StoreCopyError::noPermission:
        return L("vous n'avez pas le droit d'écrire dans le dossier des copies");
    case StoreCopyError::damaged:
        return L("les données copiées sont endommagées");
    }
    return {};
}

namespace StoreCopies {

namespace {

const QString lastOpenedKey = QStringLiteral("lastOpenedSchemaVersion");

// The files SQLite keeps beside a store: its log, the log's index, its rollback journal.
const char* const storeCompanions[] = {"-wal", "-shm", "-journal"};

StoreCopyError copyFailure(int code)
{
    return (code & 0xff) == SQLITE_FULL ? StoreCopyError::diskFull : StoreCopyError::cannotWriteCopy;
}

// Only a copy without damage counts as a copy to go back to.
std::expected<void, StoreCopyError> undamaged(
    const QString& target, const std::expected<void, QString>& checked)
{
    if (checked) return {};
    qWarning("store copy: %s is damaged: %s", qUtf8Printable(target), qUtf8Printable(checked.error()));
    return std::unexpected(StoreCopyError::damaged);
}

// Copies every page of the source file into a new file, as one consistent snapshot; checked for damage
// when `check`. `asSaved`: into a store in log mode, committed as the program's saves are, the log synced
// by its next checkpoint rather than at the commit.
std::expected<void, StoreCopyError> copyDatabase(const QString& source, const QString& target,
    bool check = true, bool asSaved = false,
    const std::function<std::expected<void, StoreCopyError>()>& beforeCommit = {})
{
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    auto closeBoth = [&] {
        sqlite3_close_v2(to);
        sqlite3_close_v2(from);
    };
    // Every page of both is read once, in order.
    if (StoreConnection::open(
            source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &from, FileRuns::readAheadVfs())
        != SQLITE_OK) {
        closeBoth();
        return std::unexpected(StoreCopyError::cannotReadStore);
    }
    if (StoreConnection::open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, &to,
            FileRuns::readAheadVfs())
        != SQLITE_OK) {
        closeBoth();
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    }
    StoreFiles::restrictToOwner(target);
    if (asSaved && sqlite3_exec(to, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const StoreCopyError error = copyFailure(sqlite3_errcode(to));
        closeBoth();
        return std::unexpected(error);
    }
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        const StoreCopyError error = copyFailure(sqlite3_errcode(to));
        closeBoth();
        return std::unexpected(error);
    }
    const auto step = [backup](int pages) {
        int code;
        do {
            code = sqlite3_backup_step(backup, pages);
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED) sqlite3_sleep(20);
        } while (code == SQLITE_BUSY || code == SQLITE_LOCKED);
        return code;
    };
    int code = SQLITE_OK;
    if (beforeCommit) {
        // Every page but the last, the target's transaction left open until `beforeCommit` says yes (no
        // page copied the first time: that step only counts them).
        code = step(0);
        if (code == SQLITE_OK && sqlite3_backup_remaining(backup) > 1)
            code = step(sqlite3_backup_remaining(backup) - 1);
        if (code == SQLITE_OK) {
            if (auto allowed = beforeCommit(); !allowed) {
                sqlite3_backup_finish(backup); // rolls the target's transaction back
                closeBoth();
                return std::unexpected(allowed.error());
            }
        }
    }
    while (code == SQLITE_OK)
        code = step(-1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) {
        const int reason = sqlite3_errcode(to) != SQLITE_OK ? sqlite3_errcode(to) : code;
        closeBoth();
        return std::unexpected((reason & 0xff) == SQLITE_NOTADB || (reason & 0xff) == SQLITE_IOERR
                ? StoreCopyError::cannotReadStore
                : (reason & 0xff) == SQLITE_CORRUPT ? StoreCopyError::damaged
                                                    : copyFailure(reason));
    }
    if (!check) {
        closeBoth();
        return {};
    }
    const auto checked = StoreConnection::integrityCheck(to);
    closeBoth();
    return undamaged(target, checked);
}

// The store file's bytes into a new file at `target`, by the kernel, as one consistent snapshot, not
// checked: the
// backup API writes a copy one page at a time, a system call each, most of the copy's time. None when
// the file alone does not hold the snapshot (its log holds pages not yet written back, or another
// checkpoint runs) or the kernel cannot copy between these folders: nothing is then left at `target`.
// A reader's snapshot held open keeps any checkpoint from writing into the file past it, so that once a
// checkpoint of its own finds the whole log written back, the file's bytes are that snapshot until the
// snapshot ends.
std::optional<std::expected<void, StoreCopyError>> copiedAsFile(const QString& source, const QString& target)
{
    sqlite3* reading = nullptr;
    sqlite3* checkpointing = nullptr;
    const auto release = [&] {
        sqlite3_close_v2(checkpointing);
        sqlite3_close_v2(reading);
        checkpointing = reading = nullptr;
    };
    const auto closeBoth = qScopeGuard(release);
    if (StoreConnection::open(source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &reading) != SQLITE_OK
        || sqlite3_exec(reading, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr)
            != SQLITE_OK)
        return std::nullopt;
    qint64 bytes = 1;
    for (const char* pragma : {"PRAGMA page_size", "PRAGMA page_count"}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(reading, pragma, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            bytes *= sqlite3_column_int64(statement, 0);
        else
            bytes = 0;
        sqlite3_finalize(statement);
    }
    // The checkpoint's connection finds the log once it has read the store; until then it tells of no
    // log (-1), as for a store without one, which is left to SQLite's copy.
    int logged = -1, writtenBack = -1;
    if (bytes <= 0
        || StoreConnection::open(source, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &checkpointing)
            != SQLITE_OK
        || sqlite3_exec(checkpointing, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr)
            != SQLITE_OK
        || sqlite3_wal_checkpoint_v2(checkpointing, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &writtenBack)
            != SQLITE_OK
        || logged < 0 || logged != writtenBack)
        return std::nullopt;
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return std::nullopt;
    const auto closeFrom = qScopeGuard([from] { ::close(from); });
    struct stat file { };
    if (::fstat(from, &file) != 0 || file.st_size < bytes) return std::nullopt;
    const int to
        = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0)
        return std::unexpected(errno == ENOSPC ? StoreCopyError::diskFull : StoreCopyError::cannotWriteCopy);
    loff_t offset = 0;
    int failure = 0;
    while (offset < bytes) {
        const ssize_t copied = ::copy_file_range(from, &offset, to, nullptr, size_t(bytes - offset), 0);
        if (copied <= 0) {
            failure = copied < 0 ? errno : EIO;
            break;
        }
    }
    if (!failure && ::fdatasync(to) != 0) failure = errno;
    if (::close(to) != 0 && !failure) failure = errno;
    release(); // the snapshot is copied: checkpoints may go on
    if (!failure) return std::expected<void, StoreCopyError>();
    QFile::remove(target);
    // Not between these file systems, or not on this kernel: SQLite copies it.
    if (offset == 0 && (failure == EXDEV || failure == ENOSYS || failure == EOPNOTSUPP || failure == EINVAL))
        return std::nullopt;
    return std::unexpected(failure == ENOSPC ? StoreCopyError::diskFull : StoreCopyError::cannotWriteCopy);
}

// A copy out of the log's mode, so that its folder holds the store file alone: a file in that mode gets
// the log and its index beside it from every connection that reads it, read-only ones included, which
// leave them there. The program puts its store back in the log's mode when it opens it.
std::expected<void, StoreCopyError> withoutLog(const QString& file)
{
    sqlite3* database = nullptr;
    const auto close = qScopeGuard([&database] { sqlite3_close_v2(database); });
    if (StoreConnection::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &database) != SQLITE_OK)
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    sqlite3_stmt* statement = nullptr;
    bool left = false;
    if (sqlite3_prepare_v2(database, "PRAGMA journal_mode=DELETE", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        left = mode && qstrcmp(mode, "delete") == 0;
    }
    const int code = sqlite3_errcode(database);
    sqlite3_finalize(statement);
    if (!left) return std::unexpected(copyFailure(code));
    return {};
}

// ".<name>-<UUID>": the temporary folder of a copy being made.
bool isUnfinishedCopy(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\..+-[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QString dateText(const QDateTime& moment)
{
    return moment.toUTC().date().toString(Qt::ISODate);
}

QString beforeSchemaChangeSuffix()
{
    return QStringLiteral("-avant-schema-") + Schema::versionIdentifier(Schema::currentVersion);
}

QString manualSuffix()
{
    return QStringLiteral("-manuelle");
}

QString beforeRestoreSuffix()
{
    return QStringLiteral("-avant-restauration");
}

QString uniquePath(const QString& path)
{
    if (!QFileInfo::exists(path)) return path;
    const QFileInfo info(path);
    const QString component = info.fileName();
    const qsizetype dot = component.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : component.mid(dot + 1);
    const QString base = extension.isEmpty() ? component : component.left(dot);
    const QDir parent = info.dir();
    for (int number = 2;; ++number) {
        QString candidate = base + u'-' + QString::number(number);
        if (!extension.isEmpty()) candidate += u'.' + extension;
        const QString candidatePath = parent.filePath(candidate);
        if (!QFileInfo::exists(candidatePath)) return candidatePath;
    }
}

namespace {

// Why a folder could not be made: the nearest folder that exists above it refuses writing, or not.
StoreCopyError folderFailure(const QString& path)
{
    QFileInfo above(QFileInfo(path).absolutePath());
    while (!above.exists() && !above.isRoot())
        above = QFileInfo(above.absolutePath());
    return above.isDir() && !above.isWritable() ? StoreCopyError::noPermission
                                                : StoreCopyError::cannotCreateFolder;
}

} // namespace

std::expected<void, StoreCopyError> replaceContents(const QString& source, const QString& storePath,
    const std::function<std::expected<void, StoreCopyError>()>& beforeCommit)
{
    return copyDatabase(source, storePath, false, true, beforeCommit);
}

std::expected<void, StoreCopyError> workingCopy(const QString& storePath, const QString& target)
{
    return copyDatabase(storePath, target, false);
}

std::expected<UncheckedCopy, StoreCopyError> copyStore(
    const QString& storePath, const QString& copiesFolder, const QString& name)
{
    if (!StoreFiles::makePrivateFolder(copiesFolder)) return std::unexpected(folderFailure(copiesFolder));
    if (!QFileInfo::exists(storePath)) return std::unexpected(StoreCopyError::cannotReadStore);
    const QDir copies(copiesFolder);
    const UncheckedCopy copy{
        copies.filePath(u'.' + name + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces)),
        copies.filePath(name)};
    if (!StoreFiles::makePrivateFolder(copy.folder)) return std::unexpected(folderFailure(copy.folder));
    const QString file = QDir(copy.folder).filePath(StoreFiles::storeFileName());
    std::expected<void, StoreCopyError> copied;
    if (auto asFile = copiedAsFile(storePath, file))
        copied = *asFile;
    else
        copied = copyDatabase(storePath, file, false);
    if (copied) copied = withoutLog(file);
    if (!copied) {
        QDir(copy.folder).removeRecursively();
        return std::unexpected(copied.error());
    }
    return copy;
}

std::expected<QString, StoreCopyError> keepChecked(const UncheckedCopy& copy)
{
    const QString file = QDir(copy.folder).filePath(StoreFiles::storeFileName());
    const auto checked = undamaged(file, StoreConnection::integrityCheck(file));
    const QString target = checked ? uniquePath(copy.name) : QString();
    if (!checked || !QDir().rename(copy.folder, target)) {
        QDir(copy.folder).removeRecursively();
        return std::unexpected(checked ? StoreCopyError::cannotWriteCopy : checked.error());
    }
    return target;
}

std::expected<QString, StoreCopyError> backupStore(
    const QString& storePath, const QString& copiesFolder, const QString& name)
{
    const auto copy = copyStore(storePath, copiesFolder, name);
    if (!copy) return std::unexpected(copy.error());
    return keepChecked(*copy);
}

void removeUnfinishedCopies(const QString& copiesFolder)
{
    const QDir copies(copiesFolder);
    if (!copies.exists()) return;
    const QStringList names = copies.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QFileInfo entry(copies.filePath(name));
        if (isUnfinishedCopy(name) && entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
    }
}

QString restoreScratchPath(const QString& storePath)
{
    return storePath + QStringLiteral("-restauration");
}

QString copyScratchPath(const QString& storePath)
{
    return storePath + QStringLiteral("-reprise");
}

void removeStoreFiles(const QString& path)
{
    QFile::remove(path);
    for (const char* suffix : storeCompanions)
        QFile::remove(path + QLatin1StringView(suffix));
}

std::optional<QString> latestGoodCopy(const QString& copiesFolder)
{
    const QDir copies(copiesFolder);
    QList<QFileInfo> stores;
    for (const QString& name : copies.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QFileInfo store(QDir(copies.filePath(name)).filePath(StoreFiles::storeFileName()));
        if (store.isFile() && !QFileInfo(copies.filePath(name)).isSymLink()) stores.append(store);
    }
    std::sort(stores.begin(), stores.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified()) return a.lastModified() > b.lastModified();
        return a.absoluteFilePath() > b.absoluteFilePath();
    });
    for (const QFileInfo& store : std::as_const(stores)) {
        if (StoreConnection::integrityCheck(store.absoluteFilePath())) return store.absolutePath();
    }
    return std::nullopt;
}

namespace {

// A file's renames and links last once its folder is synced.
void syncFolder(const QString& path)
{
    const int folder
        = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

const QString asideMark = QStringLiteral("-endommage-");

QString keptAsideName(const QString& storePath, const QDateTime& now)
{
    return uniquePath(storePath + asideMark + now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

// The name a swap stopped after its link gave the file at `storePath` (the same file under another
// name aside), so that the swap done again keeps it under that one name rather than one more.
std::optional<QString> nameAlreadyAside(const QString& storePath)
{
    struct stat store { };
    if (::lstat(QFile::encodeName(storePath).constData(), &store) != 0 || store.st_nlink < 2)
        return std::nullopt;
    const QFileInfo info(storePath);
    const QString stem = info.completeBaseName();
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(stem) || !name.contains(asideMark)) continue;
        struct stat other { };
        const QString path = folder.filePath(name);
        if (::lstat(QFile::encodeName(path).constData(), &other) == 0 && other.st_dev == store.st_dev
            && other.st_ino == store.st_ino)
            return path;
    }
    return std::nullopt;
}

// Whole on the disk before it waits under the replacement's name: a file made without syncs (a
// restore's) would otherwise be renamed ahead of its pages.
std::expected<void, StoreCopyError> stageReplacement(const QString& incoming, const QString& storePath)
{
    QFile written(incoming);
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    written.close();
    const QString waiting = replacementPath(storePath);
    if (::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(waiting).constData()) != 0)
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    syncFolder(storePath);
    return {};
}

} // namespace

QString replacementPath(const QString& storePath)
{
    return storePath + QStringLiteral("-remplacement");
}

std::expected<std::optional<QString>, StoreCopyError> putReplacementInPlace(
    const QString& storePath, const QDateTime& now)
{
    const QString waiting = replacementPath(storePath);
    if (!QFileInfo(waiting).isFile()) return std::optional<QString>();
    const QByteArray store = QFile::encodeName(storePath);
    const bool present = QFileInfo::exists(storePath) || QFileInfo(storePath).isSymLink();
    QStringList companions;
    for (const char* suffix : storeCompanions) {
        if (QFileInfo::exists(storePath + QLatin1StringView(suffix)))
            companions.append(QLatin1StringView(suffix));
    }
    const std::optional<QString> alreadyAside = present ? nameAlreadyAside(storePath) : std::nullopt;
    const QString aside = alreadyAside     ? *alreadyAside
        : present || !companions.isEmpty() ? keptAsideName(storePath, now)
                                           : QString();
    const QByteArray asideName = QFile::encodeName(aside);
    // The file there keeps its name until the replacement is renamed over it; a folder (or a file system
    // without links) is moved aside after its companions instead, leaving the name free a moment.
    const bool linked = present && (alreadyAside || ::link(store.constData(), asideName.constData()) == 0);
    bool moved = false;
    QStringList movedAside;
    // A failure half-way puts back what was moved: the file stays where the program finds it.
    const auto putBack = [&] {
        if (moved) ::rename(asideName.constData(), store.constData());
        if (linked) ::unlink(asideName.constData());
        for (const QString& suffix : std::as_const(movedAside))
            QFile::rename(aside + suffix, storePath + suffix);
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    };
    // Its log and journal go with it: left there, SQLite would apply them to the new file.
    for (const QString& suffix : std::as_const(companions)) {
        if (!QFile::rename(storePath + suffix, aside + suffix)) return putBack();
        movedAside.append(suffix);
    }
    if (present && !linked) {
        if (::rename(store.constData(), asideName.constData()) != 0) return putBack();
        moved = true;
    }
    if (::rename(QFile::encodeName(waiting).constData(), store.constData()) != 0) return putBack();
    syncFolder(storePath);
    StoreFiles::restrictToOwner(storePath);
    return std::optional<QString>(aside);
}

std::expected<QString, StoreCopyError> replaceWithCopy(
    const QString& copyFolder, const QString& storePath, const QDateTime& now, Replacing when)
{
    const QString source = QDir(copyFolder).filePath(StoreFiles::storeFileName());
    if (!QFileInfo::exists(source)) return std::unexpected(StoreCopyError::cannotReadStore);
    // The copy is written beside the store first, so that a failure leaves the damaged file in place.
    const QString incoming = copyScratchPath(storePath);
    removeStoreFiles(incoming);
    const auto removeIncoming = qScopeGuard([&incoming] { removeStoreFiles(incoming); });
    TRY_CHECK(copyDatabase(source, incoming));
    return replaceWith(incoming, storePath, now, when);
}

std::expected<QString, StoreCopyError> replaceWith(
    const QString& incoming, const QString& storePath, const QDateTime& now, Replacing when)
{
    TRY_CHECK(stageReplacement(incoming, storePath));
    if (when == Replacing::atNextStart) return QString();
    const auto placed = putReplacementInPlace(storePath, now);
    if (placed && *placed) return **placed;
    // Nothing took the store's place: the new file goes back to where it was made, so that no later
    // start puts it there.
    if (!QFile::rename(replacementPath(storePath), incoming)) QFile::remove(replacementPath(storePath));
    return std::unexpected(placed ? StoreCopyError::cannotWriteCopy : placed.error());
}

bool schemaChangeCopyDue(const UserDefaults& defaults)
{
    return defaults.string(lastOpenedKey) != Schema::versionIdentifier(Schema::currentVersion);
}

bool dailyCopyDue(const QString& copiesFolder, const QDateTime& now)
{
    const QString day = dateText(now);
    const QStringList names
        = QDir(copiesFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return std::none_of(
        names.begin(), names.end(), [&](const QString& name) { return name.startsWith(day); });
}

std::expected<void, StoreCopyError> backupBeforeSchemaChange(
    UserDefaults& defaults, const QString& storePath, const QString& copiesFolder, const QDateTime& now)
{
    const QString current = Schema::versionIdentifier(Schema::currentVersion);
    if (!schemaChangeCopyDue(defaults)) return {};
    if (QFileInfo::exists(storePath)) {
        const auto copied = backupStore(storePath, copiesFolder, dateText(now) + beforeSchemaChangeSuffix());
        if (!copied) return std::unexpected(copied.error());
    }
    defaults.setValue(lastOpenedKey, current);
    return {};
}

std::expected<void, StoreCopyError> dailyBackup(
    const QString& storePath, const QString& copiesFolder, const QDateTime& now)
{
    if (!QFileInfo::exists(storePath) || !dailyCopyDue(copiesFolder, now)) return {};
    const auto copied = backupStore(storePath, copiesFolder, dateText(now));
    if (!copied) return std::unexpected(copied.error());
    pruneBackups(copiesFolder, keptCopies);
    return {};
}

void pruneBackups(const QString& copiesFolder, int keep)
{
    const QDir copies(copiesFolder);
    if (!copies.exists()) return;
    QStringList names = copies.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const QString& name) { return name.startsWith(u'.'); }),
        names.end());
    std::sort(names.begin(), names.end()); // by character code: the oldest day first
    for (qsizetype index = 0; index < names.size() - keep; ++index) {
        const QString path = copies.filePath(names.at(index));
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

} // namespace StoreCopies

} // namespace tavolin
