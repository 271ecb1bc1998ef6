// One imported bank-statement movement and the receipt or expense it was matched with.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

class Expense;
class Payment;

class BankTransaction : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::bankTransaction;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        account,
        date,
        label,
        amountCents,
        fingerprint,
        isIgnored,
        importedAt,
        payment,
        expense,
    };

    explicit BankTransaction(const QString& account = {}, Instant date = Instant::now(),
        const QString& label = {}, qint64 amountCents = 0, const QString& fingerprint = {});
    explicit BankTransaction(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString account() const { return valueAt<QString>(int(Property::account)); }
    void setAccount(const QString& value) { setValueAt(int(Property::account), value); }
    Instant date() const { return valueAt<Instant>(int(Property::date)); }
    void setDate(Instant value) { setValueAt(int(Property::date), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    qint64 amountCents() const { return valueAt<qint64>(int(Property::amountCents)); }
    void setAmountCents(qint64 value) { setValueAt(int(Property::amountCents), value); }
    QString fingerprint() const { return valueAt<QString>(int(Property::fingerprint)); }
    void setFingerprint(const QString& value) { setValueAt(int(Property::fingerprint), value); }
    bool isIgnored() const { return valueAt<bool>(int(Property::isIgnored)); }
    void setIsIgnored(bool value) { setValueAt(int(Property::isIgnored), value); }
    Instant importedAt() const { return valueAt<Instant>(int(Property::importedAt)); }
    void setImportedAt(Instant value) { setValueAt(int(Property::importedAt), value); }
    Payment* payment() const;
    void setPayment(Payment* value);
    Expense* expense() const;
    void setExpense(Expense* value);
    // The stored row of the receipt or the expense it names while the context has not read that one
    // for it, else 0: a reader may take what it needs of them from the file.
    qint64 unreadPaymentRow() const { return unreadRow(int(Property::payment)); }
    qint64 unreadExpenseRow() const { return unreadRow(int(Property::expense)); }
    // Whether it names a receipt or an expense, also one deleted since that a rollback may bring back,
    // without reading them.
    bool namesPiece() const
    {
        return valueAt<QVariant>(int(Property::payment)).isValid()
            || valueAt<QVariant>(int(Property::expense)).isValid();
    }

private:
    qint64 unreadRow(int index) const
    {
        const QVariant value = valueAt<QVariant>(index);
        return value.metaType() == QMetaType::fromType<qint64>() ? value.toLongLong() : 0;
    }
};

} // namespace tavolin
