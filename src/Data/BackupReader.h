// The reader of a backup's inflated JSON text (inside the Data folder only; callers use
// BackupFormat::decode).
#pragma once

#include "Data/BackupFile.h"

#include <QByteArrayView>

namespace tavolin::BackupFormat {

// Arrays that older files may lack.
bool isOptionalArray(EntityKind kind);
// Record keys whose text becomes a path when a receipt is previewed or exported.
bool isFileNameKey(EntityKind kind, const QString& name);

// Reads the document in one pass straight into records, checking every value against its class's
// field table as it goes. The refusals come in a fixed order whatever the order of the keys: text that
// is not strict JSON, then the format number, the header's keys, the record count, and last, class by
// class in documentOrder(), a missing array or the first record that does not read.
BackupResult<BackupDocument> parseDocument(QByteArrayView json, qint64 recordLimit);

} // namespace tavolin::BackupFormat
