// A free memo of the office tools.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Title, body and display settings are kept in Entity by position; changing one property here does
// not touch another.
class Memo : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::memo;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        title,
        body,
        isPinned,
        colorRaw,
        createdAt,
        updatedAt,
    };

    // Both texts default to empty, as makeNew needs. The constructor sets neither createdAt nor
    // updatedAt itself.
    explicit Memo(const QString& title = {}, const QString& body = {});
    explicit Memo(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString title() const { return valueAt<QString>(int(Property::title)); }
    void setTitle(const QString& value) { setValueAt(int(Property::title), value); }
    QString body() const { return valueAt<QString>(int(Property::body)); }
    void setBody(const QString& value) { setValueAt(int(Property::body), value); }
    bool isPinned() const { return valueAt<bool>(int(Property::isPinned)); }
    void setIsPinned(bool value) { setValueAt(int(Property::isPinned), value); }
    // Kept as plain text and returned as stored, with no check here that it names a known color.
    QString colorRaw() const { return valueAt<QString>(int(Property::colorRaw)); }
    void setColorRaw(const QString& value) { setValueAt(int(Property::colorRaw), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    Instant updatedAt() const { return valueAt<Instant>(int(Property::updatedAt)); }
    // setTitle(), setBody() and the other setters do not call this, so code that edits a memo must
    // set the new time itself.
    void setUpdatedAt(Instant value) { setValueAt(int(Property::updatedAt), value); }
};

} // namespace tavolin
