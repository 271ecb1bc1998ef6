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
};

struct StoreOpenFailure {
    StoreOpenError error = StoreOpenError::cannotOpen;
    QString detail; // the version found, or the reason given by the system

    QString message() const;
};

} // namespace tavolin
