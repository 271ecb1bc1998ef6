// A sum received, on an invoice or recorded on its own; every receipts-register row comes from one.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

class BankTransaction;
class Document;

class Payment : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::payment;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        date,
        amountCents,
        methodRaw,
        reference,
        label,
        payerName,
        sourceRaw,
        importKey,
        notes,
        createdAt,
        document,
        brandID,
        documentCurrencyCents,
        vatRateBP,
        vatCents,
        bankTransactions,
    };

    explicit Payment(Instant date = Instant::now(), qint64 amountCents = 0);
    explicit Payment(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    Instant date() const { return valueAt<Instant>(int(Property::date)); }
    void setDate(Instant value) { setValueAt(int(Property::date), value); }
    qint64 amountCents() const { return valueAt<qint64>(int(Property::amountCents)); }
    void setAmountCents(qint64 value) { setValueAt(int(Property::amountCents), value); }
    QString methodRaw() const { return valueAt<QString>(int(Property::methodRaw)); }
    void setMethodRaw(const QString& value) { setValueAt(int(Property::methodRaw), value); }
    QString reference() const { return valueAt<QString>(int(Property::reference)); }
    void setReference(const QString& value) { setValueAt(int(Property::reference), value); }
    QString label() const { return valueAt<QString>(int(Property::label)); }
    void setLabel(const QString& value) { setValueAt(int(Property::label), value); }
    QString payerName() const { return valueAt<QString>(int(Property::payerName)); }
    void setPayerName(const QString& value) { setValueAt(int(Property::payerName), value); }
    QString sourceRaw() const { return valueAt<QString>(int(Property::sourceRaw)); }
    void setSourceRaw(const QString& value) { setValueAt(int(Property::sourceRaw), value); }
    std::optional<QString> importKey() const { return optionalAt<QString>(int(Property::importKey)); }
    void setImportKey(const std::optional<QString>& value) { setOptionalAt(int(Property::importKey), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    Document* document() const;
    void setDocument(Document* value);
    std::optional<QUuid> brandID() const { return optionalAt<QUuid>(int(Property::brandID)); }
    void setBrandID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::brandID), value); }
    std::optional<qint64> documentCurrencyCents() const
    {
        return optionalAt<qint64>(int(Property::documentCurrencyCents));
    }
    void setDocumentCurrencyCents(const std::optional<qint64>& value)
    {
        setOptionalAt(int(Property::documentCurrencyCents), value);
    }
    // A receipt without invoice: the VAT rate chosen on it (0 for none due); none where it is not known
    // (recorded before receipts carried a rate, or by an import that cannot tell).
    std::optional<qint64> vatRateBP() const { return optionalAt<qint64>(int(Property::vatRateBP)); }
    void setVatRateBP(const std::optional<qint64>& value) { setOptionalAt(int(Property::vatRateBP), value); }
    // The VAT its amount holds as stated where it was made (a shop's order), rather than the rate's share
    // of the amount; none otherwise.
    std::optional<qint64> vatCents() const { return optionalAt<qint64>(int(Property::vatCents)); }
    void setVatCents(const std::optional<qint64>& value) { setOptionalAt(int(Property::vatCents), value); }
    QList<BankTransaction*>
    bankTransactions() const; // the inverse of BankTransaction's reference; set that one to change it
};

} // namespace tavolin
