// Why the store could not be opened, with the French sentence the window shows.
#pragma once

#include <QString>

namespace tavolin {

enum class StoreOpenError {
    cannotCreateFolder, // the application folder cannot be made
    cannotMoveOldFolder, // the folder of an older release cannot be moved into place
    notADatabase, // the file is not a database, or cannot be read
    unmarked, // a database with no version marker: not written by this program
    newerVersion, // written by a later release
    tablesDoNotMatch, // the tables are not those of the version the marker names
    copyFailed, // the copy before an update of the data failed: nothing was changed
    migrationFailed, // the update was undone: nothing was changed
    cannotOpen, // the file could not be opened after the checks
    damaged, // SQLite's check found damage: the file is not opened, so that nothing is written to it
};

struct StoreOpenFailure {
    StoreOpenError error = StoreOpenError::cannotOpen;
    QString detail; // the version found, or the reason given by the system
    // damaged: the newest copy that passed SQLite's integrity check (its folder), when there is one,
    // and the damaged file it may replace.
    QString goodCopy;
    QString storePath;

    QString message() const;
};

} // namespace tavolin
