// The private folder where files wait for the mail program or a share: one per-user folder with
// mode 0700 under XDG_RUNTIME_DIR (or the cache folder), files 0600, removed when no longer needed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <chrono>
#include <expected>

namespace tavolin {

enum class TransferError { folderUnavailable, unsafeFolder, invalidName, writeFailed };
QString message(TransferError error);

namespace TransferFolder {

// The root, created 0700 when missing; refused when it is a link or belongs to someone else.
// `base` replaces the platform folders (tests).
std::expected<QString, TransferError> root(const QString& base = {});
// A new "envoi-" + UUID folder for one sending.
std::expected<QString, TransferError> sendingFolder(const QString& base = {});
// The document's "partage-" + id folder, emptied so it never holds a file of an earlier name.
std::expected<QString, TransferError> sharingFolder(const QUuid& documentID, const QString& base = {});
// Writes `bytes` atomically as `fileName` (a bare name) inside `folder`; returns the file's path.
std::expected<QString, TransferError> writeFile(
    const QString& folder, const QString& fileName, const QByteArray& bytes);
// Writes the file into a folder just made for it; when the folder could not be made, or the file not
// written, nothing of it stays.
std::expected<QString, TransferError> writeInNewFolder(const std::expected<QString, TransferError>& folder,
    const QString& fileName, const QByteArray& bytes, const QString& base = {});
// Removes one folder made here, with its files; anything outside the root is left alone.
void remove(const QString& folder, const QString& base = {});
// Removes the sending and sharing folders older than `age` (the mail program has read them long since).
void removeStale(std::chrono::seconds age, const QString& base = {});

} // namespace TransferFolder

} // namespace tavolin
