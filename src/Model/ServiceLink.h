// A web service the user opens often, with its icon, colour and category.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// A typed view over Entity's slots with no instance fields of its own; an enumerator's position is
// the slot number, so `order` is slot 7.
class ServiceLink : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::serviceLink;
    // Declaration order, also the order of the schema.
    enum class Property {
        // These ten positions match the ServiceLink rows built in the schema, all from version 2.
        // Insert or move an entry in both places, or the indices no longer point at the same
        // property.
        id,
        name,
        url,
        details,
        symbol,
        colorRaw,
        category,
        order,
        isFavorite,
        createdAt,
    };

    // The first six parameters are all strings, so swapped arguments still compile. The
    // constructor stores every argument, so the defaults "link" and "indigo" given here are what a
    // new link ends up with; keep them equal to the schema's literals.
    explicit ServiceLink(const QString& name = {}, const QString& url = {}, const QString& details = {},
        const QString& symbol = QStringLiteral("link"), const QString& colorRaw = QStringLiteral("indigo"),
        const QString& category = {}, qint64 order = 0, bool isFavorite = false);
    // Writes no property, so "link" and "indigo" are not applied on this path.
    explicit ServiceLink(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString name() const { return valueAt<QString>(int(Property::name)); }
    void setName(const QString& value) { setValueAt(int(Property::name), value); }
    QString url() const { return valueAt<QString>(int(Property::url)); }
    void setUrl(const QString& value) { setValueAt(int(Property::url), value); }
    QString details() const { return valueAt<QString>(int(Property::details)); }
    void setDetails(const QString& value) { setValueAt(int(Property::details), value); }
    QString symbol() const { return valueAt<QString>(int(Property::symbol)); }
    void setSymbol(const QString& value) { setValueAt(int(Property::symbol), value); }
    QString colorRaw() const { return valueAt<QString>(int(Property::colorRaw)); }
    void setColorRaw(const QString& value) { setValueAt(int(Property::colorRaw), value); }
    QString category() const { return valueAt<QString>(int(Property::category)); }
    void setCategory(const QString& value) { setValueAt(int(Property::category), value); }
    qint64 order() const { return valueAt<qint64>(int(Property::order)); }
    // Changes this link only; others are not renumbered, so two links can have the same value.
    void setOrder(qint64 value) { setValueAt(int(Property::order), value); }
    bool isFavorite() const { return valueAt<bool>(int(Property::isFavorite)); }
    void setIsFavorite(bool value) { setValueAt(int(Property::isFavorite), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
