// Making a backup of the whole store and restoring one over it.
#pragma once

#include "Data/BackupFile.h"
#include "Model/Entity.h"
#include "Store/StoreCopies.h"

#include <QDateTime>
#include <QFileDevice>
#include <functional>
#include <future>

namespace tavolin {

class StoreContext;
class UserDefaults;

namespace BackupService {

// Saves the context, then writes every entity, class by class, into the plain form. Fails with the
// save's or a read's error: a class that cannot be read, or a value that cannot be read back (a
// receipt's bytes), is never left out of a backup silently.
BackupResult<QByteArray> encodeStore(StoreContext& context, const QString& appVersion);
// Told how far a backup got, from 0 to 1, now and then; false stops it (`cancelled`).
using Progress = std::function<bool(double fraction)>;
// The same without the save, from a context that nothing else changes meanwhile. With an `output`, the
// file is written there as it is made and no bytes are returned.
BackupResult<QByteArray> encodeSnapshot(StoreContext& context, const QString& appVersion,
    const Progress& progress = {}, QIODevice* output = nullptr);
// The backup of a store file on any thread (the save sheet's worker, after the context's save): the file
// is first copied as of one moment into a private temporary folder (SQLite's backup API, one read
// transaction), so that saves made meanwhile neither show in the backup nor tear it; the copy is then
// read by a context of its own and removed. With an `output` (the save sheet's staged file, empty and
// open for writing), the file is written there as it is made and no bytes are returned: only pieces
// are held. A full disk fails with BackupFormat::Writer::writeFailure().
BackupResult<QByteArray> encodeStoreFile(const QString& storePath, const QString& appVersion,
    const Progress& progress = {}, QFileDevice* output = nullptr);
// The same, sealed in the password container when the password is not empty (the key derivation runs
// on the calling thread: the save sheet calls this from a worker only for the sealing, see the sheet).
BackupResult<QByteArray> seal(const QByteArray& plain, const QString& password);

struct RestoreOptions {
    QString copiesFolder; // where the safety copy goes; empty: none (a store in memory)
    QDateTime now = QDateTime::currentDateTimeUtc();
    bool markOnboardingDone = true;
};

struct RestoreOutcome {
    std::array<qint64, entityKindCount> restored{}; // the records of each class the backup held
    QString safetyCopy; // the folder of the copy made before (the damaged file kept, after a restore over
                        // it), empty when none was made
    int duplicatesRemoved = 0;
};

// Saves the context, copies the store file into the copies folder ("<day>-avant-restauration"), then,
// in one change scope, deletes every entity, inserts one per record (ids kept), links the to-one
// relationships by the records' ids (the first record of an id wins), and saves once. Any failure before
// that save leaves the store and the context as they were. After it: records the restored objects for
// the duplicate clean-up, marks onboarding done, and runs the clean-up; nothing after the save can turn
// the restore into a failure.
BackupResult<RestoreOutcome> restore(const BackupDocument& document, StoreContext& context,
    UserDefaults& defaults, const RestoreOptions& options);

// A store made of a backup beside the store it is to replace, not in place yet.
struct IncomingStore {
    QString path; // the finished store file; removed by the step that puts it in place, even on failure
    BackupDocument header; // the backup's header and record counts, without records
    // The check of the copy made before, running meanwhile; its folder once checked. Not valid when no
    // copy was made.
    std::shared_future<std::expected<QString, StoreCopyError>> safetyCopy;
};

// The restore of a backup file's plain form (opened first when sealed; a plain file read in pieces) in
// three steps, so that the long one runs off the interface. The result is the one restore() gives for the
// same document.
// 1. On the context's thread: saves the context.
std::optional<BackupError> prepareRestore(StoreContext& context);
// 2. On any thread (it touches no context): the safety copy of the store file into the copies folder
// (its check goes on on a thread of its own, until step 3 waits for it before it commits), and
// meanwhile a new store file beside it ("<store>-restauration"; a temporary file for a store in memory)
// written straight from the records as they are read: no entity, no document, one record held at a
// time, the to-one sides linked by the records' ids at the end (the first record of an id wins). Any
// failure (a damaged or refused file, a full disk) removes the new file; the store is not touched.
BackupResult<IncomingStore> makeIncoming(
    BackupFormat::PlainSource plain, const QString& storePath, const RestoreOptions& options);
// 3. On the context's thread: the new store's content replaces the context's in one transaction,
// committed once the safety copy's check says it is good, and the context reloads (no entity of before
// stays in it); then what restore() does after its save.
BackupResult<RestoreOutcome> putInPlace(const IncomingStore& incoming, StoreContext& context,
    UserDefaults& defaults, const RestoreOptions& options);
// The three in a row.
BackupResult<RestoreOutcome> restoreFile(BackupFormat::PlainSource plain, StoreContext& context,
    UserDefaults& defaults, const RestoreOptions& options);

// The restore for a store file that cannot be opened (damaged, not a store of this program, or one that
// cannot be brought to the current version): the new store made beside it (makeIncoming, no copy) is
// tidied as restore() does, then put in its place (StoreCopies::replaceWith), the file there and its
// companions kept beside it under "-endommage-" and the moment (the outcome's `safetyCopy`; empty when
// it waits for the next start, which puts it there: this run still holds the file). Any failure leaves
// the file where it was and removes the new one.
BackupResult<RestoreOutcome> replaceDamaged(const IncomingStore& incoming, const QString& storePath,
    UserDefaults& defaults, const QDateTime& now, StoreCopies::Replacing when = StoreCopies::Replacing::now);
BackupResult<RestoreOutcome> restoreOverDamaged(
    BackupFormat::PlainSource plain, const QString& storePath, UserDefaults& defaults, const QDateTime& now);

// The sentence shown for a failed restore. A failed restore leaves the data as they were, and the
// sentence says so without naming a copy that may not exist.
QString failureMessage(const BackupError& error);

// The store's own count of each class (the save sheet's summary).
std::array<qint64, entityKindCount> storeCounts(StoreContext& context);

} // namespace BackupService

} // namespace tavolin
