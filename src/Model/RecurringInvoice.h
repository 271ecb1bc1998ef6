// The template of an invoice issued again every few months to the same client.
#pragma once

#include "Foundation/DocumentLine.h"
#include "Model/Entity.h"

namespace tavolin {

// A forward declaration is enough because this header handles Client only through pointers; the
// two accessors that use it are defined in the source file, which includes the full class.
class Client;

// Has no instance fields of its own: each accessor turns a Property enumerator into an index, such
// as 5 for intervalMonths, and lets Entity read or write that slot.
class RecurringInvoice : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::recurringInvoice;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        title,
        lines,
        notes,
        paymentTerms,
        intervalMonths,
        nextDate,
        isActive,
        createdAt,
        client,
        // In the schema since version 7, the others since 5. Being last, it leaves positions 0 to
        // 9 the same in both.
        brandID,
    };

    // All arguments have defaults, so this is also the default constructor, and now() is evaluated
    // at each call. The interval of 1 repeats the literal in the schema; keep the two equal.
    explicit RecurringInvoice(
        const QString& title = {}, qint64 intervalMonths = 1, Instant nextDate = Instant::now());
    // Passes the tag to Entity and calls no setter, so none of the argument defaults above are
    // written.
    explicit RecurringInvoice(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString title() const { return valueAt<QString>(int(Property::title)); }
    void setTitle(const QString& value) { setValueAt(int(Property::title), value); }
    // Returns the list by value, so edits to it reach the record only through setLines().
    QList<DocumentLine> lines() const { return codedAt<QList<DocumentLine>>(int(Property::lines)); }
    Decoded<QList<DocumentLine>> linesChecked() const
    {
        // Reads the same slot as lines(), but hands back the Decoded wrapper instead of a bare
        // list.
        return checkedCodedAt<QList<DocumentLine>>(int(Property::lines));
    }
    void setLines(const QList<DocumentLine>& value) { setValueAt(int(Property::lines), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    QString paymentTerms() const { return valueAt<QString>(int(Property::paymentTerms)); }
    void setPaymentTerms(const QString& value) { setValueAt(int(Property::paymentTerms), value); }
    qint64 intervalMonths() const { return valueAt<qint64>(int(Property::intervalMonths)); }
    void setIntervalMonths(qint64 value) { setValueAt(int(Property::intervalMonths), value); }
    Instant nextDate() const { return valueAt<Instant>(int(Property::nextDate)); }
    void setNextDate(Instant value) { setValueAt(int(Property::nextDate), value); }
    bool isActive() const { return valueAt<bool>(int(Property::isActive)); }
    void setIsActive(bool value) { setValueAt(int(Property::isActive), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    Client* client() const;
    void setClient(Client* value);
    std::optional<QUuid> brandID() const { return optionalAt<QUuid>(int(Property::brandID)); }
    void setBrandID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::brandID), value); }
};

} // namespace tavolin
