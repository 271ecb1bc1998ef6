// The template of an expense that comes back every few months.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Holds the values to copy into each expense along with the rhythm and the identifiers of
// expenses. It only stores them: nothing in this class creates an expense or moves the date on.
class RecurringExpense : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::recurringExpense;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Used as positions, from id at 0 to createdAt at 10; a name added in the middle shifts
        // the later ones and needs the same change in the schema.
        id,
        supplier,
        label,
        categoryRaw,
        amountCents,
        methodRaw,
        intervalMonths,
        nextDate,
        expenseIDs,
        brandID,
        createdAt,
    };

    // Without arguments the template is monthly and its next date is the moment of the call.
    explicit RecurringExpense(qint64 intervalMonths = 1, Instant nextDate = Instant::now());
    explicit RecurringExpense(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString supplier() const { return valueAt<QString>(int(Property::supplier)); }
    void setSupplier(const QString& value) { setValueAt(int(Property::supplier), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    QString categoryRaw() const { return valueAt<QString>(int(Property::categoryRaw)); }
    void setCategoryRaw(const QString& value) { setValueAt(int(Property::categoryRaw), value); }
    qint64 amountCents() const { return valueAt<qint64>(int(Property::amountCents)); }
    void setAmountCents(qint64 value) { setValueAt(int(Property::amountCents), value); }
    QString methodRaw() const { return valueAt<QString>(int(Property::methodRaw)); }
    void setMethodRaw(const QString& value) { setValueAt(int(Property::methodRaw), value); }
    qint64 intervalMonths() const { return valueAt<qint64>(int(Property::intervalMonths)); }
    // Leaves nextDate alone: going from 1 month to 3 takes effect only when the caller works out a
    // later date.
    void setIntervalMonths(qint64 value) { setValueAt(int(Property::intervalMonths), value); }
    Instant nextDate() const { return valueAt<Instant>(int(Property::nextDate)); }
    void setNextDate(Instant value) { setValueAt(int(Property::nextDate), value); }
    // Read with codedAt, unlike the single values around it. The list comes back by value, so
    // appending to the result does not change what is stored.
    QList<QUuid> expenseIDs() const { return codedAt<QList<QUuid>>(int(Property::expenseIDs)); }
    // Replaces the whole list. To add one identifier, read the list, append to the copy and set it
    // again.
    void setExpenseIDs(const QList<QUuid>& value) { setValueAt(int(Property::expenseIDs), value); }
    // Empty when no brand is chosen; otherwise an identifier to look up, not a pointer to the
    // brand.
    std::optional<QUuid> brandID() const { return optionalAt<QUuid>(int(Property::brandID)); }
    void setBrandID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::brandID), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
