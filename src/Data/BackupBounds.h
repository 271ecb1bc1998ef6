// What a backup may hold so that its restore gives it back as it was made: amounts and rates the program
// can add up, document lines whose amounts it can, and one record per id in a class. The reader refuses a
// file beyond them; the writers refuse to make one, since a backup that cannot be restored is no backup.
#pragma once

#include "Data/BackupFile.h"
#include "Foundation/DocumentLine.h"
#include "Model/Schema.h"

#include <QHash>
#include <QUuid>
#include <optional>

namespace tavolin::BackupBounds {

// The largest magnitude of the property's whole numbers (`largestAmountCents` for "...Cents",
// `largestRateBP` for "...BP"); 0 for any.
qint64 largest(const PropertyDescription& property);
bool holds(qint64 largest, qint64 value);
bool holds(const QList<DocumentLine>& lines);
// The first property of the record whose value passes its bound, by index; none when all hold.
std::optional<int> firstBeyond(EntityKind kind, const BackupRecord& record);

// The ids of one class's records, met in order.
class Ids {
public:
    // The position of the earlier record that carries the id; none when it is the first (then kept).
    std::optional<qint64> meet(const QUuid& id, qint64 position);

private:
    QHash<QUuid, qint64> m_first;
};

// A writer's refusals, naming the record by its class and row as UnreadableRecords::refusal does.
BackupError beyondComputing(EntityKind kind, qint64 pk, const QString& property);
BackupError sharedId(EntityKind kind, qint64 firstPk, qint64 pk);

} // namespace tavolin::BackupBounds
