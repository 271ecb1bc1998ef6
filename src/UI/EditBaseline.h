// The first state of an editor's fields, against which its save button decides whether anything changed.
#pragma once

#include <QVariantList>
#include <optional>

namespace tavolin {

struct EditBaseline {
    std::optional<QVariantList> initial;

    // Keeps the first snapshot; later calls change nothing.
    void capture(const QVariantList& snapshot)
    {
        if (!initial) initial = snapshot;
    }
    // False until a snapshot was captured; then whether `current` differs from it, value by value.
    bool isChanged(const QVariantList& current) const { return initial && *initial != current; }
};

} // namespace tavolin
