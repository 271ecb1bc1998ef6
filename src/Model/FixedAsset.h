// A durable good depreciated over several years.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Keeps its values in Entity, reached by position through typed accessors. The dates that closures
// look at are taken from here by pieceDates() in PieceRules, which reads acquisitionDate,
// disposalDate and createdAt.
class FixedAsset : public Entity {
public:
    // Must match the slot of FixedAsset in the class table, index 11 counting from 0.
    static constexpr EntityKind staticKind = EntityKind::fixedAsset;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Each name doubles as a position, from id at 0 to createdAt at 13, so the order may only
        // change together with the schema.
        id,
        label,
        kindRaw,
        acquisitionDate,
        inServiceDate,
        costCents,
        durationMonths,
        methodRaw,
        professionalShareBP,
        disposalDate,
        disposalPriceCents,
        expenseID,
        notes,
        createdAt,
    };

    // The default duration of 36 months is three years. The single date fills both acquisitionDate
    // and inServiceDate; an asset put to use later needs setInServiceDate() afterwards.
    explicit FixedAsset(const QString& label = {}, qint64 costCents = 0, Instant date = Instant::now(),
        qint64 durationMonths = 36);
    explicit FixedAsset(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    QString kindRaw() const { return valueAt<QString>(int(Property::kindRaw)); }
    void setKindRaw(const QString& value) { setValueAt(int(Property::kindRaw), value); }
    // One of the dates a closure is checked against, so changing it can change whether the asset
    // is locked.
    Instant acquisitionDate() const { return valueAt<Instant>(int(Property::acquisitionDate)); }
    void setAcquisitionDate(Instant value) { setValueAt(int(Property::acquisitionDate), value); }
    Instant inServiceDate() const { return valueAt<Instant>(int(Property::inServiceDate)); }
    // Does not move acquisitionDate, and plays no part in the lock questions, since pieceDates()
    // leaves it out.
    void setInServiceDate(Instant value) { setValueAt(int(Property::inServiceDate), value); }
    qint64 costCents() const { return valueAt<qint64>(int(Property::costCents)); }
    void setCostCents(qint64 value) { setValueAt(int(Property::costCents), value); }
    // Counted in months, not years: five years is 60.
    qint64 durationMonths() const { return valueAt<qint64>(int(Property::durationMonths)); }
    void setDurationMonths(qint64 value) { setValueAt(int(Property::durationMonths), value); }
    QString methodRaw() const { return valueAt<QString>(int(Property::methodRaw)); }
    void setMethodRaw(const QString& value) { setValueAt(int(Property::methodRaw), value); }
    qint64 professionalShareBP() const { return valueAt<qint64>(int(Property::professionalShareBP)); }
    void setProfessionalShareBP(qint64 value) { setValueAt(int(Property::professionalShareBP), value); }
    // Empty while no disposal is recorded. isDisposalLocked() in PieceRules passes it to the
    // ledger with the other dates.
    std::optional<Instant> disposalDate() const { return optionalAt<Instant>(int(Property::disposalDate)); }
    void setDisposalDate(const std::optional<Instant>& value)
    {
        setOptionalAt(int(Property::disposalDate), value);
    }
    // Not optional, so a price of 0 cannot tell a good given away from one still held; look at
    // disposalDate for that.
    qint64 disposalPriceCents() const { return valueAt<qint64>(int(Property::disposalPriceCents)); }
    void setDisposalPriceCents(qint64 value) { setValueAt(int(Property::disposalPriceCents), value); }
    // Names an expense by identifier only; nothing in this class follows it or keeps it in step
    // with that expense.
    std::optional<QUuid> expenseID() const { return optionalAt<QUuid>(int(Property::expenseID)); }
    void setExpenseID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::expenseID), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    // restampIfLocked() calls this when the ledger answers with another recording time than the
    // one stored.
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
