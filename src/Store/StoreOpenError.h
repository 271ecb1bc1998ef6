// Why the store could not be opened, with the French sentences the window shows: what happened, and
// what the user can do about it.
#pragma once

#include <QString>

namespace tavolin {

enum class StoreOpenError {
    cannotCreateFolder, // the application folder cannot be made
    cannotMoveOldFolder, // the folder of an older release cannot be moved into place
    noAccess, // the file or its folder cannot be read or written by this user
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
    // The version found, the path concerned or the system's reason; for a damaged file or a failed
    // update, the report of SQLite (in English), which the window keeps under "Détails".
    QString detail;
    // A file a copy may replace (damaged, or not a store of this program): the newest copy that passed
    // SQLite's integrity check (its folder), when there is one.
    QString goodCopy;
    // The store file the failure is about (none for the folder's failures).
    QString storePath;
    // Found once the store was open: this run still holds the file, so whatever takes its place does
    // so at the next start.
    bool foundWhileOpen = false;

    // What happened, in the user's language, without SQLite's report.
    QString message() const;
    // Whether a backup may take the place of the file: one that is not a store of this program, that is
    // damaged, or that cannot be brought to the current version. The file is kept beside it. Not for a
    // good file that a fault around it keeps closed (rights, a full disk, another program, a newer
    // release), nor without the application folder.
    bool canBeReplaced() const;
    // What to do, in the user's language: for a file that can be replaced, that the good copy or a
    // backup can take its place; for the others, why a backup would not help and what will.
    QString advice() const;
    // The raw report for "Détails" and for the support: empty when the message says it all.
    QString report() const;
    // When the good copy was made, as the user reads a date; empty without one.
    QString goodCopyDay() const;
};

} // namespace tavolin
