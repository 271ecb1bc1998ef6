// The copy of the store that the user asks for from the preferences: the unsaved changes are saved
// first, then the store is copied into the copies folder under the day's date and "-manuelle".
#pragma once

#include "Store/StoreCopies.h"
#include "Store/StoreError.h"

#include <QDateTime>
#include <QString>
#include <expected>
#include <variant>

namespace tavolin {

class StoreContext;

namespace ManualBackup {

// "2026-03-05-manuelle": the calendar day in UTC.
QString copyName(const QDateTime& now);

// Why no copy was made: the unsaved changes could not be saved, or the copy failed.
using Failure = std::variant<StoreError, StoreCopyError>;
// The reason in the user's words.
QString message(const Failure& failure);

// Saves the context, then copies; returns the name of the folder made (a name already taken gets
// "-2", "-3"…). Nothing is copied when the save fails, since the copy would lack what the user sees;
// a copy that fails leaves nothing that looks finished.
std::expected<QString, Failure> backupNow(
    StoreContext& context, const QString& copiesFolder, const QDateTime& now);

// The status line of the data card after a copy.
QString statusText(const std::expected<QString, Failure>& outcome);

} // namespace ManualBackup

} // namespace tavolin
