// Where the application keeps its files: the store, its copies and the receipt files of older releases.
#pragma once

#include <QString>
#include <expected>

namespace tavolin {

namespace StoreFiles {

QString storeFileName(); // "Zurevi.store"

// A folder of the user's application-data area (QStandardPaths::AppDataLocation's parent) by name.
QString appSupportFolder(const QString& name);
QString appSupportFolder(); // "Tavolin"
QString legacyAppSupportFolder(); // the folder of older releases
QString storePath(); // the store file in the application folder
QString copiesFolder(); // "Sauvegardes"
QString attachmentsFolder(); // "Justificatifs"

// Moves `from` to `to` when the first exists and the second does not; false when it could not.
bool moveLegacyFolder(const QString& from, const QString& to);

// Makes the folder (and missing parents) readable by the user alone (0700).
bool makePrivateFolder(const QString& path);
// Makes a file readable and writable by the user alone (0600); nothing when it does not exist.
void restrictToOwner(const QString& path);
// Makes an empty file readable and writable by the user alone (0600) where nothing is; false when
// something is there already or it cannot be made. SQLite gives a store's log and journal the mode of
// the store file, so a store made in it keeps them private too.
bool createPrivateFile(const QString& path);
// Takes the group's and other users' access away from a file that other users may reach (any of the
// "others" bits); a file only its owner and group may reach keeps the mode its user gave it.
void closeToOthers(const QString& path);

} // namespace StoreFiles

} // namespace tavolin
