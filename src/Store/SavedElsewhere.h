// Saved entities handed over whole from the store context of one connection to that of another, to
// the same file: a worker's context writes a batch, the window's takes its entities in.
#pragma once

#include "Model/Entity.h"

#include <QString>
#include <memory>
#include <vector>

namespace tavolin {

// Saved entities on their way from one context to another of the same store file; move only, so that
// each entity belongs to one context at a time. Entities are plain values: made on one thread, they are
// safe to hand to another once the first no longer touches them.
class SavedElsewhere {
public:
    SavedElsewhere() = default;
    ~SavedElsewhere();
    SavedElsewhere(SavedElsewhere&&) noexcept = default;
    SavedElsewhere& operator=(SavedElsewhere&&) noexcept = default;
    SavedElsewhere(const SavedElsewhere&) = delete;
    SavedElsewhere& operator=(const SavedElsewhere&) = delete;

    bool isEmpty() const { return m_entities.empty(); }
    qsizetype size() const { return qsizetype(m_entities.size()); }

private:
    friend class StoreContext;
    QString m_path;
    std::vector<std::unique_ptr<Entity>> m_entities;
};

} // namespace tavolin
