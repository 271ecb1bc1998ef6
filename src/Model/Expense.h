// A purchase or charge of the purchases register, possibly a bill still to pay.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// The name is enough here because bankTransactions() only returns pointers; Expense.cpp includes
// the full type for its downcast.
class BankTransaction;

// Holds no data members of its own: each accessor passes the position of its property to Entity,
// which keeps the values. A new property therefore needs an enumerator at its schema position and
// accessors whose type fits it.
class Expense : public Entity {
public:
    // Both constructors hand this to Entity, and it must match the slot of Expense in the class
    // table.
    static constexpr EntityKind staticKind = EntityKind::expense;
    // Declaration order, also the order of the schema.
    enum class Property {
        // The numbers are used as positions, from id at 0 to bankTransactions at 18. Inserting or
        // moving a name shifts those after it, so the schema must change in step.
        id,
        date,
        supplier,
        label,
        categoryRaw,
        amountCents,
        methodRaw,
        notes,
        attachmentFileName,
        attachmentOriginalName,
        createdAt,
        brandID,
        vatCents,
        professionalShareBP,
        isUnpaid,
        dueDate,
        paidDate,
        reference,
        bankTransactions,
    };

    // The default date is taken anew at each call, not once at startup. Only the date and amount
    // are set here; createdAt, the flag and the rest stay as Entity starts them.
    explicit Expense(Instant date = Instant::now(), qint64 amountCents = 0);
    explicit Expense(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    Instant date() const { return valueAt<Instant>(int(Property::date)); }
    void setDate(Instant value) { setValueAt(int(Property::date), value); }
    QString supplier() const { return valueAt<QString>(int(Property::supplier)); }
    void setSupplier(const QString& value) { setValueAt(int(Property::supplier), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    // Stored as text; category() in PieceRules turns it into an ExpenseCategory.
    QString categoryRaw() const { return valueAt<QString>(int(Property::categoryRaw)); }
    void setCategoryRaw(const QString& value) { setValueAt(int(Property::categoryRaw), value); }
    qint64 amountCents() const { return valueAt<qint64>(int(Property::amountCents)); }
    void setAmountCents(qint64 value) { setValueAt(int(Property::amountCents), value); }
    QString methodRaw() const { return valueAt<QString>(int(Property::methodRaw)); }
    // setPaymentMethod() in PieceRules writes through here with the text of rawValue, the form its
    // reader paymentMethod() is paired with.
    void setMethodRaw(const QString& value) { setValueAt(int(Property::methodRaw), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    // An empty optional means no name is stored, which differs from a stored empty string.
    std::optional<QString> attachmentFileName() const
    {
        return optionalAt<QString>(int(Property::attachmentFileName));
    }
    void setAttachmentFileName(const std::optional<QString>& value)
    {
        setOptionalAt(int(Property::attachmentFileName), value);
    }
    std::optional<QString> attachmentOriginalName() const
    {
        return optionalAt<QString>(int(Property::attachmentOriginalName));
    }
    void setAttachmentOriginalName(const std::optional<QString>& value)
    {
        setOptionalAt(int(Property::attachmentOriginalName), value);
    }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    // A bare identifier, not a relation like bankTransactions: the brand itself has to be looked
    // up by the caller.
    std::optional<QUuid> brandID() const { return optionalAt<QUuid>(int(Property::brandID)); }
    void setBrandID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::brandID), value); }
    qint64 vatCents() const { return valueAt<qint64>(int(Property::vatCents)); }
    void setVatCents(qint64 value) { setValueAt(int(Property::vatCents), value); }
    qint64 professionalShareBP() const { return valueAt<qint64>(int(Property::professionalShareBP)); }
    void setProfessionalShareBP(qint64 value) { setValueAt(int(Property::professionalShareBP), value); }
    bool isUnpaid() const { return valueAt<bool>(int(Property::isUnpaid)); }
    // Changes the flag alone and leaves paidDate as it was; use markUnpaid() to go back to unpaid
    // with both in step.
    void setIsUnpaid(bool value) { setValueAt(int(Property::isUnpaid), value); }
    // A bill still to pay; its due date stays as it is.
    void markUnpaid()
    {
        // The flag and the paid date are separate properties that pieceDates() hands to the ledger
        // together, so both change here. An expense paid on 12 May ends with isUnpaid true and no
        // paidDate.
        setIsUnpaid(true);
        setPaidDate(std::nullopt);
    }
    std::optional<Instant> dueDate() const { return optionalAt<Instant>(int(Property::dueDate)); }
    void setDueDate(const std::optional<Instant>& value) { setOptionalAt(int(Property::dueDate), value); }
    // Can be empty even when isUnpaid is false, since the two are set apart; settlementDate() in
    // PieceRules weighs both.
    std::optional<Instant> paidDate() const { return optionalAt<Instant>(int(Property::paidDate)); }
    void setPaidDate(const std::optional<Instant>& value) { setOptionalAt(int(Property::paidDate), value); }
    QString reference() const { return valueAt<QString>(int(Property::reference)); }
    void setReference(const QString& value) { setValueAt(int(Property::reference), value); }
    QList<BankTransaction*>
    bankTransactions() const; // the inverse of BankTransaction's reference; set that one to change it
};

} // namespace tavolin
