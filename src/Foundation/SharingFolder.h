// The private folder where files are put for sharing and mailing: one per user, readable by that
// user alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavolin::SharingFolder {

// The folder, made when missing with mode 0700: under XDG_RUNTIME_DIR, else the user's cache folder.
std::optional<QString> root();

// Writes `data` as `fileName` (a bare name: any folder part is refused) inside the sub-folder
// `folderName` of the root, replacing an older copy; mode 0600. Gives the file's path, or nothing
// when it could not be written whole.
std::optional<QString> writeCopy(const QString& folderName, const QString& fileName, const QByteArray& data);

} // namespace tavolin::SharingFolder
