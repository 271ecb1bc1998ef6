/*
 * Builds the paths of the application's data and sets who may read them. The path functions only
 * join names and create nothing; the store, the copies and the attachments all hang from
 * appSupportFolder(), so a change there moves all three. A legacy folder has to be moved before
 * makePrivateFolder creates its destination, as an existing destination stops the move.
 */
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin {

namespace StoreFiles {

QString storeFileName()
{
    return QStringLiteral("Zurevi.store");
}

QString appSupportFolder(const QString& name)
{
    // The user's data area (~/.local/share); the application folder is named here, not by Qt's
    // organisation/application pair.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(own).filePath(name);
}

QString appSupportFolder()
{
    return appSupportFolder(QStringLiteral("Tavolin"));
}

QString legacyAppSupportFolder()
{
    return appSupportFolder(QStringLiteral("Quillmarrow"));
}

QString storePath()
{
    return QDir(appSupportFolder()).filePath(storeFileName());
}

QString copiesFolder()
{
    return QDir(appSupportFolder()).filePath(QStringLiteral("Sauvegardes"));
}

QString attachmentsFolder()
{
    return QDir(appSupportFolder()).filePath(QStringLiteral("Justificatifs"));
}

bool moveLegacyFolder(const QString& from, const QString& to)
{
    // Nothing to move counts as success, and an existing destination is left alone, never merged;
    // false means the rename itself failed.
    if (!QFileInfo(from).isDir() || QFileInfo::exists(to)) return true;
    return QDir().rename(from, to);
}

bool makePrivateFolder(const QString& path)
{
    // mkpath also succeeds on an existing folder, which is then narrowed to 0700; parents it
    // creates keep their default mode.
    if (!QDir().mkpath(path)) return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void restrictToOwner(const QString& path)
{
    if (QFileInfo::exists(path)) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

bool createPrivateFile(const QString& path)
{
    // Made with its mode at once: a file made readable and narrowed afterwards can be opened meanwhile.
    const int file
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes an existing name fail, so its content is never touched.
    if (file < 0) return false;
    ::close(file);
    return true;
}

void closeToOthers(const QString& path)
{
    struct stat info { };
    const QByteArray name = QFile::encodeName(path);
    // Mode 0640 stays as it is, while 0644 becomes 0600: once others have access, the group loses
    // its own too.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & S_IRWXO) == 0)
        return;
    ::chmod(name.constData(), info.st_mode & S_IRWXU);
}

} // namespace StoreFiles

} // namespace tavolin
