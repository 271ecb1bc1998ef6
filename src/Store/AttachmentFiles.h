// Receipt files of expenses: stored as Attachment records, found by file name, imported from the
// "Justificatifs" folder of older releases, and written out for a preview.
#pragma once

#include "Store/StoreError.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin {

class Attachment;
class StoreContext;

namespace AttachmentFiles {

// Inserts a new Attachment named by a new UUID and the lower-cased extension of the user's file name, and
// returns that name (for Expense::attachmentFileName). Does not save.
QString storeAttachment(const QByteArray& data, const QString& originalName, StoreContext& context);

// The first Attachment with that stored file name, or nullptr.
Attachment* fetch(const QString& fileName, StoreContext& context);

// Makes a record for each expense's receipt file found in the folder and not yet in the store; saves when it
// made any and returns how many; a failed save takes them back. Names that are not a bare file name inside
// the folder are skipped. When the expenses or the records already there cannot be read, imports nothing
// (never a second copy). Run at every start (StartupTasks::importAttachmentFiles).
std::expected<int, StoreError> importAttachmentFiles(StoreContext& context, const QString& folder);

// Writes the receipt's bytes (the record's, else the file in the folder) to a new private folder for a
// preview and returns the file's path; nothing when the bytes cannot be found or written.
std::optional<QString> writeAttachmentFile(const QString& fileName, const QString& displayName,
    StoreContext& context, const QString& attachmentsFolder);

// A receipt file of the folder: read only when it is a regular file (never a device or a pipe
// someone put there) no larger than a stored record's value may be (SQLite's limit); nothing otherwise.
inline constexpr qint64 largestFileBytes = 1'000'000'000;
std::optional<QByteArray> readFile(const QString& path);

// A stored name read from the store, a backup or an import: one path component, not "." or "..", no
// leading dot, no separator; and the path it gives stays inside the folder.
std::optional<QString> pathInside(const QString& folder, const QString& storedName);
// The first half of that check, for a name not used as a path yet: one component, no leading dot.
bool isBareName(const QString& storedName);

// The per-user folder where previews go (mode 0700).
QString previewFolder();

} // namespace AttachmentFiles

} // namespace tavolin
