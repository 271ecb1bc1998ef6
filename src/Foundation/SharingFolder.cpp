/*
 * Provides a per-user folder and writes files into its sub-folders. writeCopy checks both names,
 * then obtains the root and the sub-folder, each created and restricted by the same helper, and
 * writes the bytes through QSaveFile, which replaces the target only on commit. A failed step ends
 * the call with an empty optional, and no state is kept between calls.
 */
#include "Foundation/SharingFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavolin::SharingFolder {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder = ownerOnly | QFileDevice::ExeOwner;

// Accepts a single path component: "a/b", ".." and a name holding a NUL are refused, since
// writeCopy joins the name to a folder path.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(0));
}

std::optional<QString> privateFolder(const QString& path)
{
    if (!QDir().mkpath(path)) return std::nullopt;
    // mkpath also succeeds on an existing folder, so the mode is set again on every call.
    if (!QFile::setPermissions(path, ownerFolder)) return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> root()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QDir(runtime).exists()
        ? runtime
        : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) return std::nullopt;
    return privateFolder(QDir(base).filePath(QStringLiteral("tavolin-partage")));
}

std::optional<QString> writeCopy(const QString& folderName, const QString& fileName, const QByteArray& data)
{
    if (!isBareName(folderName) || !isBareName(fileName)) return std::nullopt;
    const std::optional<QString> base = root();
    if (!base) return std::nullopt;
    const std::optional<QString> folder = privateFolder(QDir(*base).filePath(folderName));
    if (!folder) return std::nullopt;
    const QString path = QDir(*folder).filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return std::nullopt;
    file.setPermissions(ownerOnly);
    // A short write counts as a failure; cancelling leaves an older copy as it was.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return std::nullopt;
    }
    if (!file.commit()) return std::nullopt;
    QFile::setPermissions(path, ownerOnly);
    return path;
}

} // namespace tavolin::SharingFolder
