#include "Store/SavedElsewhere.h"

#include "Model/Schema.h"
#include "Store/KindState.h"
#include "Store/LogFlush.h"

namespace tavolin {

SavedElsewhere::~SavedElsewhere() = default;

SavedElsewhere StoreContext::handOver(EntityKind kindName)
{
    SavedElsewhere rows;
    rows.m_path = m_path;
    if (hasChanges(kindName)) return rows;
    KindState& kind = *m_kinds[int(kindName)];
    for (auto& entity : kind.owned) {
        if (entity->m_state != Entity::State::persisted) continue;
        kind.byKey.remove(entity->m_pk);
        kind.readAlone.remove(entity->m_pk);
        entity->m_context = nullptr;
        rows.m_entities.push_back(std::move(entity));
    }
    std::erase_if(kind.owned, [](const std::unique_ptr<Entity>& entity) { return !entity; });
    ++kind.membership;
    ++kind.references;
    kind.forgetTouches(Entity::nextRevision());
    return rows;
}

void StoreContext::adoptSavedElsewhere(SavedElsewhere rows)
{
    if (rows.isEmpty() || rows.m_path != m_path) return;
    std::array<bool, entityKindCount> changed{};
    for (auto& entity : rows.m_entities) {
        KindState& kind = *m_kinds[int(entity->m_kind)];
        changed[int(entity->m_kind)] = true;
        // A class not read yet reads them from the file with the others, in the file's order; one
        // read since the other context saved it keeps the entities it made.
        if (!kind.loaded || kind.byKey.contains(entity->m_pk)) continue;
        entity->m_context = this;
        entity->m_revision = Entity::nextRevision();
        kind.byKey.insert(entity->m_pk, entity.get());
        kind.owned.push_back(std::move(entity));
        ++kind.membership;
        ++kind.references;
    }
    // Also when no entity was taken in: what was computed from the file before the rows came is old.
    QStringList names;
    for (int index = 0; index < entityKindCount; ++index) {
        if (!changed[index]) continue;
        m_kinds[index]->revision = Entity::nextRevision();
        m_kinds[index]->forgetTouches(m_kinds[index]->revision);
        names.append(Schema::entityName(EntityKind(index)));
    }
    names.sort();
    // The rows are safe from a crash of the program; their log is synced as after a save here.
    if (m_logFlush) m_logFlush->written();
    Q_EMIT saved(names);
}

} // namespace tavolin
