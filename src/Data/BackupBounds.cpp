/*
 * Tests a record's values against fixed limits and builds the errors a writer reports. firstBeyond
 * takes each property's limit from largest() and compares through holds(), while Ids remembers
 * where each id was first met. Use one Ids per class, since it does not tell classes apart.
 */
#include "Data/BackupBounds.h"

#include "Foundation/Money.h"
#include "Model/Entity.h"

#include <algorithm>

namespace tavolin::BackupBounds {

qint64 largest(const PropertyDescription& property)
{
    switch (magnitude(property)) {
    case Magnitude::amountCents:
        return largestAmountCents;
    case Magnitude::rateBP:
        return largestRateBP;
    case Magnitude::other:
        break;
    }
    return 0;
}

bool holds(qint64 largest, qint64 value)
{
    // A limit of 0 lets everything through. Comparing with -largest avoids negating the value,
    // which would overflow for the smallest qint64.
    return !largest || (value <= largest && value >= -largest);
}

bool holds(const QList<DocumentLine>& lines)
{
    return std::all_of(
        lines.cbegin(), lines.cend(), [](const DocumentLine& line) { return line.isComputable(); });
}

std::optional<int> firstBeyond(EntityKind kind, const BackupRecord& record)
{
    const QList<PropertyDescription>& properties = entityClass(kind).properties;
    for (int index = 0; index < properties.size() && index < record.values.size(); ++index) {
        const std::optional<QVariant>& value = record.values[index];
        if (!value) continue;
        const PropertyDescription& property = properties[index];
        if (property.type == ValueType::integer && !holds(largest(property), value->toLongLong()))
            return index;
        // Lines held in another type are passed over, not converted.
        if (property.type == ValueType::documentLines
            && value->metaType() == QMetaType::fromType<QList<DocumentLine>>()
            && !holds(value->value<QList<DocumentLine>>()))
            return index;
    }
    return std::nullopt;
}

std::optional<qint64> Ids::meet(const QUuid& id, qint64 position)
{
    // The first position is kept: an id met at 2, 5 and 9 answers 2 both later times.
    if (const auto first = m_first.constFind(id); first != m_first.cend()) return *first;
    m_first.insert(id, position);
    return std::nullopt;
}

BackupError beyondComputing(EntityKind kind, qint64 pk, const QString& property)
{
    return BackupError{BackupError::recordBeyondComputing, Schema::entityName(kind), pk, property};
}

BackupError sharedId(EntityKind kind, qint64 firstPk, qint64 pk)
{
    BackupError error{BackupError::recordsShareId, Schema::entityName(kind), pk, {}};
    error.firstIndex = firstPk;
    return error;
}

} // namespace tavolin::BackupBounds
