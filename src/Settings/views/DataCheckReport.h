// What the data check of the preferences says: the last receive and send of a sync service, the
// result of a count of the records, and where the data live.
#pragma once

#include "Store/SyncService.h"

#include <QString>
#include <optional>

namespace tavolin {

namespace DataCheckReport {

enum class Tone { secondary, blue, green, orange, red };

struct Line {
    QString text;
    QString symbol;
    Tone tone = Tone::secondary;
    bool operator==(const Line&) const = default;
};

// "Réception depuis le service de synchronisation : réussi à 10:42"… for one activity of the run (none yet,
// running, succeeded or failed with its reason).
Line activityLine(
    const QString& title, const QString& symbol, const std::optional<SyncMonitor::Activity>& activity);

struct Result {
    Line headline;
    // Under the headline: what to do while records are still missing here.
    std::optional<QString> advice;
    // What this computer holds, as "12 factures, 3 clients…"; none when the count failed.
    std::optional<QString> localCounts;
    QString checkedAt; // "Vérifié à 10:42."
};

// The result of a check. `serviceExists` is false where no sync service can be reached at all: the
// count then stands for itself, rather than as a missing account.
Result result(const SyncMonitor::Check& check, bool mirroringStarted, bool serviceExists);

// "12 factures, 3 clients, 1 profil d'entreprise" from counts per record type ("CD_Document"…), in
// the order of the record types; "aucune donnée" when everything is zero.
QString localCountsText(const QMap<QString, qint64>& counts);

} // namespace DataCheckReport

} // namespace tavolin
