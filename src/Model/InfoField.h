// A labelled value to copy when needed, shown in groups.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Its texts and position live in Entity and are reached by property number, so the accessors below
// hold no state.
class InfoField : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::infoField;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        label,
        value,
        group,
        order,
        createdAt,
    };

    // With no arguments this gives empty texts and order 0, which is how makeNew calls it;
    // explicit keeps a lone string from turning into a field.
    explicit InfoField(
        const QString& label = {}, const QString& value = {}, const QString& group = {}, qint64 order = 0);
    explicit InfoField(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    QString value() const { return valueAt<QString>(int(Property::value)); }
    // The parameter hides the getter of the same name, while Property::value still names the
    // stored property, at position 2.
    void setValue(const QString& value) { setValueAt(int(Property::value), value); }
    QString group() const { return valueAt<QString>(int(Property::group)); }
    void setGroup(const QString& value) { setValueAt(int(Property::group), value); }
    qint64 order() const { return valueAt<qint64>(int(Property::order)); }
    // Stores the number as given and leaves other fields alone, so two fields may share one order.
    void setOrder(qint64 value) { setValueAt(int(Property::order), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
