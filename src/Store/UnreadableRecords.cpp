#include "Store/UnreadableRecords.h"

#include "Foundation/Localization.h"
#include "Store/StoreContext.h"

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

QString refusal(const UnreadableValue& value)
{
    return L("La valeur « %1 » de l'enregistrement %2 n° %3 ne peut pas être lue : rien n'a été écrit, pour "
             "qu'elle ne manque pas sans que vous le sachiez.")
        .arg(value.property, entityLabel(value.entityName), QString::number(value.pk));
}

} // namespace tavolin::UnreadableRecords
