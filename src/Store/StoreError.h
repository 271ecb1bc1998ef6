// What can go wrong when the store is opened, read or saved.
#pragma once

#include <QString>

namespace tavolin {

enum class StoreError {
    cannotOpen, // the file cannot be opened or is not a database
    notAStore, // a database that is not one of ours
    unsupportedVersion, // written by a schema version this program does not open
    readFailed, // a read from an open store failed
    saveFailed, // the transaction failed and was undone
    diskFull, // the disk is full; nothing was written
    readOnly, // the file or its folder cannot be written
    busy, // another program holds the store
    referenceOutsideStore, // an entity refers to one that is not in this store
    changedElsewhere, // a row to update or delete was changed or removed by another connection
    damaged, // SQLite found the file damaged: nothing more is written to it
};

QString message(StoreError error);

} // namespace tavolin
