/*
 * Keeps short-lived copies of files in per-user folders, so that another program can read them.
 * Each sending or sharing folder is made under a root that is checked first; a file is then
 * written into it and its path returned. Failures travel back as a `TransferError`, which
 * `message` turns into text for the user. The root is worked out again at each call, so removal
 * has to be given the same `base` as creation.
 */
#include "Documents/Messaging/TransferFolder.h"

#include "Foundation/Localization.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace tavolin {

QString message(TransferError error)
{
    switch (error) {
    case TransferError::folderUnavailable:
        return L("Le dossier temporaire d'envoi n'a pas pu être créé.");
    case TransferError::unsafeFolder:
        return L("Le dossier temporaire d'envoi n'est pas sûr : il n'appartient pas à votre compte.");
    case TransferError::invalidName:
        return L("Le nom du fichier à joindre n'est pas valable.");
    case TransferError::writeFailed:
        return L("Le fichier à joindre n'a pas pu être écrit.");
    }
    return {};
}

namespace TransferFolder {

namespace {

constexpr QFileDevice::Permissions ownerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Creation and removal both rely on these prefixes: after a change, folders already on disk would
// no longer be recognized and would stay.
const QString sendingPrefix = QStringLiteral("envoi-");
const QString sharingPrefix = QStringLiteral("partage-");

QString rootPath(const QString& base)
{
    if (!base.isEmpty()) return QDir(base).filePath(QStringLiteral("tavolin-transfer"));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A runtime variable that names no existing directory is ignored, and the cache location
    // serves instead.
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("tavolin"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("tavolin/transfer"));
}

// A folder of ours: a real directory owned by this user, closed to everyone else.
std::expected<QString, TransferError> privateFolder(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists() && !QDir().mkpath(path)) return std::unexpected(TransferError::folderUnavailable);
    // `QFileInfo` caches what it read, so without this a folder just made could still look
    // missing.
    info.refresh();
    // `isDir` follows a link to its target, hence the separate test for the link itself.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return std::unexpected(TransferError::unsafeFolder);
    // Applied to an existing folder too, so one whose mode was widened is narrowed again at its
    // next use.
    if (!QFile::setPermissions(path, ownerOnlyFolder))
        return std::unexpected(TransferError::folderUnavailable);
    return path;
}

bool isOwnFolderName(const QString& name)
{
    return name.startsWith(sendingPrefix) || name.startsWith(sharingPrefix);
}

} // namespace

std::expected<QString, TransferError> root(const QString& base)
{
    return privateFolder(rootPath(base));
}

std::expected<QString, TransferError> sendingFolder(const QString& base)
{
    const auto top = root(base);
    if (!top) return std::unexpected(top.error());
    return privateFolder(
        QDir(*top).filePath(sendingPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
}

std::expected<QString, TransferError> sharingFolder(const QUuid& documentID, const QString& base)
{
    const auto top = root(base);
    if (!top) return std::unexpected(top.error());
    const QString path
        = QDir(*top).filePath(sharingPrefix + documentID.toString(QUuid::WithoutBraces).toUpper());
    // A link is deleted by itself, leaving what it leads to untouched; `privateFolder` would
    // otherwise refuse the path.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else if (QFileInfo::exists(path))
        QDir(path).removeRecursively();
    return privateFolder(path);
}

std::expected<QString, TransferError> writeFile(
    const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    const QString bare = QFileInfo(fileName).fileName();
    // A name with a path is refused rather than shortened: "a/b.pdf" gives "b.pdf", which differs
    // from what was asked.
    if (bare != fileName || bare.isEmpty() || bare == u"." || bare == u"..")
        return std::unexpected(TransferError::invalidName);
    const QString path = QDir(folder).filePath(bare);
    // A copy handed to another program for the moment need not outlast a power cut: it is written whole
    // under a passing name, then renamed, so that no program finds half of it, but never synced to the
    // disk, a sync that other programs' writes can make the window wait on for a good part of a second.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".en-cours-XXXXXX")));
    // The order matters: the bytes are flushed before the rename gives them their final name. The
    // passing file sits in the same folder, so the rename stays within one file system, and it
    // replaces a file already there under that name. On a failure here, the temporary file deletes
    // itself.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()
        || ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return std::unexpected(TransferError::writeFailed);
    // The passing name no longer exists after the rename, so the automatic removal has nothing
    // left to do.
    file.setAutoRemove(false);
    if (!QFile::setPermissions(path, ownerOnlyFile)) {
        QFile::remove(path);
        return std::unexpected(TransferError::writeFailed);
    }
    return path;
}

std::expected<QString, TransferError> writeInNewFolder(const std::expected<QString, TransferError>& folder,
    const QString& fileName, const QByteArray& bytes, const QString& base)
{
    if (!folder) return std::unexpected(folder.error());
    auto file = writeFile(*folder, fileName, bytes);
    // Takes the whole folder away, not only the file, so `folder` should be one made for this
    // write.
    if (!file) remove(*folder, base);
    return file;
}

void remove(const QString& folder, const QString& base)
{
    const QFileInfo info(folder);
    const QString top = QFileInfo(rootPath(base)).canonicalFilePath();
    // An empty `top` means the root does not exist. A path refused here or below is left in place
    // without any report.
    if (top.isEmpty() || info.isSymLink() || !isOwnFolderName(info.fileName())) return;
    // The folder must sit directly under the root. Both sides are canonical, so a root reached
    // through a link still compares equal.
    if (QFileInfo(info.absolutePath()).canonicalFilePath() != top) return;
    QDir(info.absoluteFilePath()).removeRecursively();
}

void removeStale(std::chrono::seconds age, const QString& base)
{
    const QDir top(rootPath(base));
    if (!top.exists()) return;
    // With an age of 3600 seconds at 12:00, the limit is 11:00: a folder last modified at 10:59
    // goes, one at exactly 11:00 stays. A folder's own time moves when entries are added, renamed
    // or removed in it.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    const auto entries = top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries)
        if (isOwnFolderName(entry.fileName()) && entry.lastModified().toUTC() < limit)
            QDir(entry.absoluteFilePath()).removeRecursively();
}

} // namespace TransferFolder

} // namespace tavolin
