#include "Store/StoreCopies.h"

#include "Foundation/Localization.h"
#include "Model/Schema.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <sqlite3.h>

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
    }
    return {};
}

namespace StoreCopies {

namespace {

const QString lastOpenedKey = QStringLiteral("lastOpenedSchemaVersion");

StoreCopyError copyFailure(int code)
{
    return (code & 0xff) == SQLITE_FULL ? StoreCopyError::diskFull : StoreCopyError::cannotWriteCopy;
}

// Copies every page of the source file into a new file, as one consistent snapshot.
std::expected<void, StoreCopyError> copyDatabase(const QString& source, const QString& target)
{
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    auto closeBoth = [&] {
        sqlite3_close_v2(to);
        sqlite3_close_v2(from);
    };
    if (sqlite3_open_v2(
            source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        closeBoth();
        return std::unexpected(StoreCopyError::cannotReadStore);
    }
    sqlite3_busy_timeout(from, 5000);
    if (sqlite3_open_v2(target.toUtf8().constData(), &to,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        closeBoth();
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    }
    StoreFiles::restrictToOwner(target);
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        const StoreCopyError error = copyFailure(sqlite3_errcode(to));
        closeBoth();
        return std::unexpected(error);
    }
    int code;
    do {
        code = sqlite3_backup_step(backup, -1);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) sqlite3_sleep(20);
    } while (code == SQLITE_OK || code == SQLITE_BUSY || code == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) {
        const int reason = sqlite3_errcode(to) != SQLITE_OK ? sqlite3_errcode(to) : code;
        closeBoth();
        return std::unexpected((reason & 0xff) == SQLITE_NOTADB || (reason & 0xff) == SQLITE_IOERR
                ? StoreCopyError::cannotReadStore
                : copyFailure(reason));
    }
    closeBoth();
    return {};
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

std::expected<QString, StoreCopyError> backupStore(
    const QString& storePath, const QString& copiesFolder, const QString& name)
{
    if (!StoreFiles::makePrivateFolder(copiesFolder))
        return std::unexpected(StoreCopyError::cannotCreateFolder);
    if (!QFileInfo::exists(storePath)) return std::unexpected(StoreCopyError::cannotReadStore);
    const QDir copies(copiesFolder);
    const QString temporary
        = copies.filePath(u'.' + name + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!StoreFiles::makePrivateFolder(temporary)) return std::unexpected(StoreCopyError::cannotCreateFolder);
    const auto copied = copyDatabase(storePath, QDir(temporary).filePath(StoreFiles::storeFileName()));
    if (!copied) {
        QDir(temporary).removeRecursively();
        return std::unexpected(copied.error());
    }
    const QString target = uniquePath(copies.filePath(name));
    if (!QDir().rename(temporary, target)) {
        QDir(temporary).removeRecursively();
        return std::unexpected(StoreCopyError::cannotWriteCopy);
    }
    return target;
}

std::expected<void, StoreCopyError> backupBeforeSchemaChange(
    UserDefaults& defaults, const QString& storePath, const QString& copiesFolder, const QDateTime& now)
{
    const QString current = Schema::versionIdentifier(Schema::currentVersion);
    if (defaults.string(lastOpenedKey) == current) return {};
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
    if (!QFileInfo::exists(storePath)) return {};
    const QString day = dateText(now);
    const QStringList names
        = QDir(copiesFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        if (name.startsWith(day)) return {};
    }
    const auto copied = backupStore(storePath, copiesFolder, day);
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
