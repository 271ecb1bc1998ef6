// The copy of the store that the user asks for from the preferences: the unsaved changes are saved
// first, then the store is copied into the copies folder under the day's date and "-manuelle".
#pragma once

#include <QDateTime>
#include <QString>
#include <expected>

namespace tavolin {

class StoreContext;

namespace ManualBackup {

// "2026-03-05-manuelle": the calendar day in UTC.
QString copyName(const QDateTime& now);

// Saves the context, then copies; returns the name of the folder made (a name already taken gets
// "-2", "-3"…). Nothing is copied when the save fails, since the copy would lack what the user sees;
// a copy that fails leaves nothing that looks finished. The error is the reason in the user's words.
std::expected<QString, QString> backupNow(
    StoreContext& context, const QString& copiesFolder, const QDateTime& now);

// The status line of the data card after a copy.
QString statusText(const std::expected<QString, QString>& outcome);

} // namespace ManualBackup

} // namespace tavolin
