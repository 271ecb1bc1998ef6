// A reusable line of the catalogue: designation, details, unit and unit price.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Typed accessors over values that Entity holds by index; no data member is declared here.
class CatalogItem : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::catalogItem;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Indices go from 0 for id to 7 for category. Category stands after createdAt, away from
        // the other texts, and moving it would renumber its neighbours.
        id,
        label,
        details,
        unit,
        unitPriceCents,
        isArchived,
        createdAt,
        category,
    };

    // The default unit is the French word for a single piece and applies only when the argument is
    // left out: an empty string passed explicitly is stored as empty.
    explicit CatalogItem(
        const QString& label = {}, qint64 unitPriceCents = 0, const QString& unit = QStringLiteral("unité"));
    explicit CatalogItem(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    QString details() const { return valueAt<QString>(int(Property::details)); }
    void setDetails(const QString& value) { setValueAt(int(Property::details), value); }
    QString unit() const { return valueAt<QString>(int(Property::unit)); }
    void setUnit(const QString& value) { setValueAt(int(Property::unit), value); }
    qint64 unitPriceCents() const { return valueAt<qint64>(int(Property::unitPriceCents)); }
    // A whole number of cents, so 12.50 is passed as 1250. The sign is not checked here.
    void setUnitPriceCents(qint64 value) { setValueAt(int(Property::unitPriceCents), value); }
    bool isArchived() const { return valueAt<bool>(int(Property::isArchived)); }
    // Sets a flag and nothing more; the line and its other values stay in place.
    void setIsArchived(bool value) { setValueAt(int(Property::isArchived), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    QString category() const { return valueAt<QString>(int(Property::category)); }
    void setCategory(const QString& value) { setValueAt(int(Property::category), value); }
};

} // namespace tavolin
