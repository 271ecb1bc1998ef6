// The check of the writers that copy the store's data out (a backup, the data export, the FEC): a value
// that cannot be read reads as empty through the getters, so a copy made over it would look whole and
// lack it. The context reports such a value once, when it is first read; these look again at every
// record each time, whenever the value was first read.
#pragma once

#include "Model/Entity.h"
#include "Store/StoreError.h"

#include <QList>
#include <expected>
#include <functional>
#include <initializer_list>
#include <optional>

namespace tavolin {

class StoreContext;
class StoreReader;

namespace UnreadableRecords {

// The first unreadable value of the entity, in property order; of the entities, in their order.
std::optional<UnreadableValue> first(const Entity& entity);
std::optional<UnreadableValue> first(const QList<const Entity*>& entities);

// The same over every entity of the classes, read with the checked fetch: a class that cannot be read
// is the read's error.
std::expected<std::optional<UnreadableValue>, StoreError> first(
    StoreContext& context, std::initializer_list<EntityKind> kinds);

// The same read from the store file, for a worker, with no entity made: the first value of the rows of
// `kind` that `wanted` takes (every row without it), in row and property order, that the context would
// find unreadable. A query that fails is the read's error.
std::expected<std::optional<UnreadableValue>, StoreError> firstStored(
    StoreReader& reader, EntityKind kind, const std::function<bool(qint64 pk)>& wanted = {});

// The refusal of a writer, naming the record and the value: "La valeur « closures » de
// l'enregistrement Entreprise n° 1 ne peut pas être lue…".
QString refusal(const UnreadableValue& value);

} // namespace UnreadableRecords

} // namespace tavolin
