// One stretch of tracked work; without an end it is the running timer.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Holds no data members of its own: every accessor goes through the slots of Entity, addressed by
// the integer value of a Property. A getter and its setter must name the same enumerator and the
// same type.
class TimeEntry : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::timeEntry;
    // Declaration order, also the order of the schema.
    enum class Property {
        // No enumerator has an explicit value, so id is 0 and createdAt is 10. Inserting or moving
        // one shifts the index of those after it.
        id,
        title,
        notes,
        clientID,
        brandID,
        start,
        end,
        hourlyRateCents,
        isBillable,
        invoicedDocumentID,
        createdAt,
    };

    // With no arguments this is an untitled timer running from the moment of the call, since the
    // default start is evaluated each time.
    explicit TimeEntry(
        const QString& title = {}, Instant start = Instant::now(), std::optional<Instant> end = std::nullopt);
    explicit TimeEntry(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString title() const { return valueAt<QString>(int(Property::title)); }
    void setTitle(const QString& value) { setValueAt(int(Property::title), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    std::optional<QUuid> clientID() const { return optionalAt<QUuid>(int(Property::clientID)); }
    void setClientID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::clientID), value); }
    std::optional<QUuid> brandID() const { return optionalAt<QUuid>(int(Property::brandID)); }
    void setBrandID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::brandID), value); }
    Instant start() const { return valueAt<Instant>(int(Property::start)); }
    void setStart(Instant value) { setValueAt(int(Property::start), value); }
    // Empty while the timer runs; TimeListing leaves such an entry out of its groups.
    std::optional<Instant> end() const { return optionalAt<Instant>(int(Property::end)); }
    void setEnd(const std::optional<Instant>& value) { setOptionalAt(int(Property::end), value); }
    // Cents per hour, so 6000 stands for 60 euros; TimeListing::rateText reads anything below 1 as
    // no rate.
    qint64 hourlyRateCents() const { return valueAt<qint64>(int(Property::hourlyRateCents)); }
    void setHourlyRateCents(qint64 value) { setValueAt(int(Property::hourlyRateCents), value); }
    bool isBillable() const { return valueAt<bool>(int(Property::isBillable)); }
    void setIsBillable(bool value) { setValueAt(int(Property::isBillable), value); }
    // Any value here counts as already invoiced in TimeListing::isShown.
    std::optional<QUuid> invoicedDocumentID() const
    {
        return optionalAt<QUuid>(int(Property::invoicedDocumentID));
    }
    void setInvoicedDocumentID(const std::optional<QUuid>& value)
    {
        setOptionalAt(int(Property::invoicedDocumentID), value);
    }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
