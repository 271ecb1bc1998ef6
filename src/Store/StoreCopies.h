// Copies of the store file in the "Sauvegardes" folder: daily, before a schema change, manual, before a
// restore.
#pragma once

#include "Foundation/UserDefaults.h"

#include <QDateTime>
#include <QString>
#include <expected>
#include <functional>
#include <optional>

namespace tavolin {

enum class StoreCopyError {
    cannotCreateFolder,
    cannotReadStore,
    cannotWriteCopy,
    diskFull,
    noPermission, // the user may not write where the copy goes
    damaged, // the copy failed SQLite's integrity check: the store it was made from is damaged
};

QString message(StoreCopyError error);

namespace StoreCopies {

constexpr int keptCopies = 60;

// The day of a copy, in UTC: "2025-03-07".
QString dateText(const QDateTime& moment);
// Suffixes of the copy names.
QString beforeSchemaChangeSuffix(); // "-avant-schema-" and the current version identifier
QString manualSuffix(); // "-manuelle"
QString beforeRestoreSuffix(); // "-avant-restauration"

// The path itself when nothing is there, else the first free "base-2.ext", "base-3.ext"...
QString uniquePath(const QString& path);

// Copies the store file through SQLite's backup API into a new folder of that name (made free with
// uniquePath) and returns the folder. The copy is made under a hidden temporary name, checked with
// SQLite's integrity check and renamed at the end, so that a copy that failed half-way or holds damage
// is never left looking like a finished one: every copy in the folder is a good copy. The copy is out of
// the log's mode, so that reading it (its check, the damaged-store screen's, a restore from it) leaves
// nothing beside it: its folder holds the store file alone.
std::expected<QString, StoreCopyError> backupStore(
    const QString& storePath, const QString& copiesFolder, const QString& name);
// backupStore in two steps, for a caller with other work to do before the check: the copy, left in its
// hidden folder, then its check and its name. `keepChecked` removes a copy that fails its check.
struct UncheckedCopy {
    QString folder; // hidden, under the copies folder
    QString name; // the path it takes, or the first free one after it
};
std::expected<UncheckedCopy, StoreCopyError> copyStore(
    const QString& storePath, const QString& copiesFolder, const QString& name);
std::expected<QString, StoreCopyError> keepChecked(const UncheckedCopy& copy);

// A copy of the store file as of one moment, readable by the owner alone, for a reader that must not see
// later saves (a backup made on a worker): one step of the backup API holds one read transaction on the
// file. Not checked for damage: the reader finds what it cannot read.
std::expected<void, StoreCopyError> workingCopy(const QString& storePath, const QString& target);

// Writes every page of the store file `source` (complete, no connection writing to it) into the store
// file at `storePath` in one transaction (the backup API), while its connections stay open: they read
// the new content from their next read on. A failure leaves the store as it was. Committed as a save
// is: safe from a crash of the program at once, from a power cut once the log is synced
// (StoreContext::flush). With `beforeCommit`, every page but the last is written first, the
// transaction still open, and it is committed only when `beforeCommit` says yes; its error otherwise.
std::expected<void, StoreCopyError> replaceContents(const QString& source, const QString& storePath,
    const std::function<std::expected<void, StoreCopyError>()>& beforeCommit = {});

// Removes the hidden folders that copies interrupted by a crash or a kill left behind.
void removeUnfinishedCopies(const QString& copiesFolder);

// Where a restore builds the new store beside the store file: "<store>-restauration".
QString restoreScratchPath(const QString& storePath);
// Where a copy to take back is written beside the store file: "<store>-reprise".
QString copyScratchPath(const QString& storePath);
// Removes a store file with its journal and log companions.
void removeStoreFiles(const QString& path);

// The newest copy (by the time it was made) that passes SQLite's integrity check, as its folder;
// nothing when there is none.
std::optional<QString> latestGoodCopy(const QString& copiesFolder);

// When a store file made to take the store's place goes there.
enum class Replacing {
    now, // no connection is open on the store
    atNextStart, // this run still holds the store: it waits beside it, and the next opening puts it there
};

// Where a store made to take the store's place waits, whole and synced, until it goes there:
// "<store>-remplacement".
QString replacementPath(const QString& storePath);
// Puts the waiting replacement, when there is one, in the store's place, no connection being open on
// either: the file there (if any) and its companions are kept beside it under "-endommage-" and the
// moment. The store's name never goes missing on the way (the file there is linked under its new name
// before the replacement is renamed over it), so that a crash or a kill at any point leaves a store and,
// until it is in place, the replacement still waiting: the next call puts it there. Returns the name
// the file there is now kept under (empty when there was none); nothing without a replacement.
std::expected<std::optional<QString>, StoreCopyError> putReplacementInPlace(
    const QString& storePath, const QDateTime& now);

// Puts the store of a copy folder in the place of a damaged store: the copy is written beside it through
// the backup API, then goes there as replaceWith puts a file. Returns the name the damaged file now has
// (empty when it waits for the next start).
std::expected<QString, StoreCopyError> replaceWithCopy(const QString& copyFolder, const QString& storePath,
    const QDateTime& now, Replacing when = Replacing::now);
// The same with a store file made beside it (complete, no connection open): synced, it becomes the
// replacement, then (now) takes the store's name, the file there kept beside it under "-endommage-" and
// the moment. A failure puts back what was moved and leaves `incoming` where it is, so that nothing
// takes the store's place later.
std::expected<QString, StoreCopyError> replaceWith(
    const QString& incoming, const QString& storePath, const QDateTime& now, Replacing when = Replacing::now);

// The copy before the store is opened under another schema version than the one last opened
// ("lastOpenedSchemaVersion"); writes that setting once the copy is made (or when there is no store).
std::expected<void, StoreCopyError> backupBeforeSchemaChange(
    UserDefaults& defaults, const QString& storePath, const QString& copiesFolder, const QDateTime& now);

// Whether this opening copies the store first: under a schema version other than the one last opened,
// or as the first opening of the day.
bool schemaChangeCopyDue(const UserDefaults& defaults);
bool dailyCopyDue(const QString& copiesFolder, const QDateTime& now);

// One copy a day, unless any copy of that day exists; then keeps the 60 newest entries.
std::expected<void, StoreCopyError> dailyBackup(
    const QString& storePath, const QString& copiesFolder, const QDateTime& now);

// Removes the entries with the smallest names (hidden ones aside) beyond `keep`.
void pruneBackups(const QString& copiesFolder, int keep = keptCopies);

} // namespace StoreCopies

} // namespace tavolin
