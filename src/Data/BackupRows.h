// The backup written straight from a store file's rows: one read transaction (so one consistent state,
// whatever is saved meanwhile), one statement per class in row order, every record's text made from the
// stored columns without entities or decoded values, except coded values, which are decoded and coded
// again as the entity path does. The same bytes as BackupService::encodeSnapshot of that state.
#pragma once

#include "Data/BackupFile.h"

#include <functional>
#include <optional>

namespace tavolin::BackupRows {

// Nothing when the file is not for this path: it cannot be read as a store of the current version, a
// read fails, or a value does not hold its property's type or does not decode. The caller then makes
// the backup through a context, which refuses such a store with its own words. With an `output`, the
// file goes there as it is made and no bytes are returned (see BackupFormat::Writer); on nothing, what
// was written there is to be thrown away. A store whose backup the restore would refuse (BackupBounds)
// gives that refusal.
std::optional<BackupResult<QByteArray>> encode(const QString& storePath, const QString& appVersion,
    const std::function<bool(double)>& progress, QIODevice* output = nullptr);

} // namespace tavolin::BackupRows
