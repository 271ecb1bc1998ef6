// The readable export of all the business's data (a folder with "donnees.json", the documents' PDFs,
// client photos, bank logos and receipts) and its password-protected form.
#pragma once

#include "Foundation/EncryptedArchive.h"
#include "Foundation/Instant.h"
#include "Model/Entity.h"
#include "Store/StoreError.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <functional>

namespace tavolin {

class StoreContext;

namespace ExportService {

enum class ExportError {
    temporaryFolderFailed, // the private working folder cannot be made
    folderFailed, // the export folder or one of its folders cannot be made
    writeFailed, // a file of the export cannot be written
    renderFailed, // a document's PDF cannot be made
    receiptUnreadable, // a receipt on the disk cannot be read
    cancelled, // the user stopped the export
    presenterFailed, // the finished folder cannot be read for saving
    archive, // zipping, sealing or opening: see `archiveError`
    storeUnreadable, // a record to export cannot be read: see `unreadable`, else `storeError`
};

struct ExportFailure {
    ExportError error = ExportError::writeFailed;
    EncryptedArchive::ArchiveError archiveError = EncryptedArchive::ArchiveError::zipFailed;
    QString path; // the file or folder concerned, when there is one
    std::optional<UnreadableValue> unreadable;
    StoreError storeError = StoreError::readFailed;
};
QString message(const ExportFailure& failure);

template <typename T> using Result = std::expected<T, ExportFailure>;

// Called on the calling thread while the PDFs are made: how many are done out of how many.
using Progress = std::function<void(int done, int total)>;

inline constexpr quint32 exportIterations = 600'000;

// "Tavolin 2026-12-15": the day in UTC, whatever the local time zone.
QString exportFolderName(Instant now);
// "Tavolin 2026-12-15.tavolin": never translated.
QString encryptedFileName(Instant now);

// A new private working folder (mode 0700) in the system's temporary folder, named as
// UnfinishedExports::workingFolderName() says.
Result<QString> makeTemporaryFolder();
// Removes the folder and all it holds; a failure is left to the system's clean-up of temporary files.
void removeTemporaryFolder(const QString& path);

struct WriteOptions {
    Instant now = Instant::now();
    int threads = 0; // PDFs rendered at once; 0: one per core
    Progress progress;
    // Asked on the calling thread with each progress; true stops the workers and ends with `cancelled`.
    std::function<bool()> cancelled;
};

// Writes the export folder into `parent` (made unique there: "-2", "-3"...) and returns its path. Refuses
// before writing anything while a record it would write cannot be read whole. Every
// folder is made 0700 and every file 0600. The PDFs are rendered and the data file encoded on the workers
// while the store is read here. The first failure (or a cancel) stops everything and is returned; what
// was written then stays for the caller to remove.
Result<QString> writeExport(const QString& parent, StoreContext& context, const WriteOptions& options = {});

// The plain export: written in French in a private temporary folder, handed over (the export center
// reads it whole, then asks the user where to save it; false: it could not), and the folder removed.
Result<void> exportAll(StoreContext& context, const std::function<bool(const QString& folder)>& handOver,
    const WriteOptions& options = {});

// The export folder as a zip archive, made in a private temporary folder that is removed whatever
// happens. Refuses a password shorter than 8 characters as the user sees them before anything is written.
Result<QByteArray> zippedExport(
    StoreContext& context, const QString& password, const WriteOptions& options = {});
// Seals the zip bytes with the password (600,000 rounds); slow, runs on any thread.
Result<QByteArray> seal(
    const QByteArray& zip, const QString& password, quint32 iterations = exportIterations);
// Both, in turn: the bytes of the protected export file.
Result<QByteArray> encryptedExport(
    StoreContext& context, const QString& password, const WriteOptions& options = {});

// The content of a protected file (an export or a protected backup); slow, runs on any thread.
Result<QByteArray> decryptExport(const QByteArray& container, const QString& password);

// What an opened container holds, told from its first bytes, and the name it is offered under.
enum class PayloadKind { zipArchive, backup, other };
PayloadKind payloadKind(const QByteArray& bytes);
struct PayloadName {
    QString name; // with its extension
    QString extension;
};
PayloadName decryptedFileName(PayloadKind kind);

} // namespace ExportService

} // namespace tavolin
