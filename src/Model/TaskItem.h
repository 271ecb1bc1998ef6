// A to-do of the office tools, with its due date, importance and completion.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Reads and writes through Entity's slots by enumerator position. Required properties use
// valueAt() and setValueAt(); the two that may be missing, dueDate and doneAt, use the optional
// pair.
class TaskItem : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::taskItem;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Same order as the TaskItem rows of the schema, where dueDate is likewise at 3; change
        // both together.
        id,
        title,
        details,
        dueDate,
        isDone,
        doneAt,
        isImportant,
        link,
        createdAt,
    };

    // With no arguments this makes an untitled task with no due date. Completion cannot be passed
    // in; it is set afterwards through the setters.
    explicit TaskItem(
        const QString& title = {}, std::optional<Instant> dueDate = std::nullopt, bool isImportant = false);
    explicit TaskItem(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString title() const { return valueAt<QString>(int(Property::title)); }
    void setTitle(const QString& value) { setValueAt(int(Property::title), value); }
    QString details() const { return valueAt<QString>(int(Property::details)); }
    void setDetails(const QString& value) { setValueAt(int(Property::details), value); }
    std::optional<Instant> dueDate() const { return optionalAt<Instant>(int(Property::dueDate)); }
    // Passing std::nullopt removes the due date, matching the absent default in the schema.
    void setDueDate(const std::optional<Instant>& value) { setOptionalAt(int(Property::dueDate), value); }
    bool isDone() const { return valueAt<bool>(int(Property::isDone)); }
    // Writes only its own slot. doneAt is separate, so a caller that completes or reopens a task
    // has to set or clear it as well.
    void setIsDone(bool value) { setValueAt(int(Property::isDone), value); }
    std::optional<Instant> doneAt() const { return optionalAt<Instant>(int(Property::doneAt)); }
    void setDoneAt(const std::optional<Instant>& value) { setOptionalAt(int(Property::doneAt), value); }
    bool isImportant() const { return valueAt<bool>(int(Property::isImportant)); }
    void setIsImportant(bool value) { setValueAt(int(Property::isImportant), value); }
    QString link() const { return valueAt<QString>(int(Property::link)); }
    void setLink(const QString& value) { setValueAt(int(Property::link), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
