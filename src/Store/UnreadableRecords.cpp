#include "Store/UnreadableRecords.h"

#include "Foundation/Localization.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QSet>

namespace tavolin::UnreadableRecords {

std::optional<UnreadableValue> first(const Entity& entity)
{
    const QList<UnreadableValue> values = entity.unreadableValues();
    if (values.isEmpty()) return std::nullopt;
    return values.first();
}

std::optional<UnreadableValue> first(const QList<const Entity*>& entities)
{
    for (const Entity* entity : entities) {
        if (auto found = first(*entity)) return found;
    }
    return std::nullopt;
}

std::expected<std::optional<UnreadableValue>, StoreError> first(
    StoreContext& context, std::initializer_list<EntityKind> kinds)
{
    for (const EntityKind kind : kinds) {
        const auto entities = context.fetchAll(kind);
        if (!entities) return std::unexpected(entities.error());
        for (const Entity* entity : *entities) {
            if (auto found = first(*entity)) return found;
        }
    }
    return std::nullopt;
}

namespace {

// Whether the context would read the column's value as it stands, as its read of a row decides (a
// number stored as text, a date that is none, an identifier that does not read, a coded value its
// decoding refuses).
bool readable(const StoredRows& rows, int column, ValueType type, QSet<QByteArray>& knownCoded)
{
    using Storage = StoredRows::Storage;
    const Storage storage = rows.storage(column);
    if (storage == Storage::null) return true;
    switch (type) {
    case ValueType::text:
    case ValueType::data:
    case ValueType::toMany:
        return true;
    case ValueType::integer:
    case ValueType::toOne:
    case ValueType::boolean:
        return storage == Storage::integer;
    case ValueType::date:
        return (storage == Storage::real || storage == Storage::integer)
            && Instant{rows.real(column)}.isValid();
    case ValueType::uuid: {
        if (storage != Storage::text) return false;
        const QByteArrayView text = rows.bytes(column);
        const QLatin1StringView view(text.data(), text.size());
        return !QUuid::fromString(view).isNull()
            || view == QLatin1StringView("00000000-0000-0000-0000-000000000000");
    }
    default: {
        // A party's copy repeats from document to document: each text is read once.
        const QByteArrayView view = rows.bytes(column);
        const QByteArray text = QByteArray::fromRawData(view.data(), view.size()); // until the next row
        const bool party = type == ValueType::partySnapshot;
        if (party && knownCoded.contains(text)) return true;
        if (!EntityCoding::accepts(type, text)) return false;
        if (party && knownCoded.size() < 16384) knownCoded.insert(QByteArray(view.data(), view.size()));
        return true;
    }
    }
}

} // namespace

std::expected<std::optional<UnreadableValue>, StoreError> firstStored(
    StoreReader& reader, EntityKind kind, const std::function<bool(qint64 pk)>& wanted)
{
    const EntityClass& type = entityClass(kind);
    // The columns the context reads, after the pk.
    QStringList columns{QStringLiteral("pk")};
    QList<int> indexes;
    for (int index = 0; index < type.properties.size(); ++index) {
        const PropertyDescription& property = type.properties.at(index);
        if (!property.hasColumn() || property.externalStorage) continue;
        columns.append(u'"' + property.name + u'"');
        indexes.append(index);
    }
    const QByteArray sql
        = QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY pk").arg(columns.join(u','), type.name).toUtf8();
    StoredRows rows(reader, sql.constData());
    if (!rows.valid()) return std::unexpected(StoreError::readFailed);
    QSet<QByteArray> knownCoded;
    while (rows.next()) {
        const qint64 pk = rows.integer(0);
        if (wanted && !wanted(pk)) continue;
        for (int column = 0; column < indexes.size(); ++column) {
            const PropertyDescription& property = type.properties.at(indexes.at(column));
            if (readable(rows, column + 1, property.type, knownCoded)) continue;
            DecodingError error{property.name};
            if (isCoded(property.type)) {
                const auto decoded
                    = EntityCoding::decode(property.type, rows.bytes(column + 1).toByteArray());
                if (!decoded) error = decoded.error();
            }
            return UnreadableValue{type.name, pk, property.name, error};
        }
    }
    if (rows.failed()) return std::unexpected(StoreError::readFailed);
    return std::nullopt;
}

QString refusal(const UnreadableValue& value)
{
    return L("La valeur « %1 » de l'enregistrement %2 n° %3 ne peut pas être lue : rien n'a été écrit, pour "
             "qu'elle ne manque pas sans que vous le sachiez.")
        .arg(value.property, entityLabel(value.entityName), QString::number(value.pk));
}

} // namespace tavolin::UnreadableRecords
