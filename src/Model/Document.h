// A quote, invoice or credit note, with its lines, frozen parties and traces of sending and signing.
#pragma once

#include "Foundation/DocumentLine.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/RawValue.h"
#include "Model/Entity.h"

namespace tavolin {

// Declarations are enough here because the class only handles pointers; the casts that need the
// full types are in Document.cpp.
class Client;
class Payment;

// The sort of an invoice, stored as its case name in `invoiceTypeRaw`.
enum class InvoiceType { standard, deposit, final };

QString rawValue(InvoiceType type);
// These specialisations are declared in the header so that code including it uses them and does
// not instantiate the general templates.
template <> std::optional<InvoiceType> fromRaw<InvoiceType>(const QString& raw);
template <> QList<InvoiceType> allCases<InvoiceType>();

// The class declares no data member of its own. Each accessor passes a Property, as an index, to
// Entity, which does the reading and writing. Plain values go through valueAt and setValueAt, and
// those that may be absent through the optional forms. The getter and the setter of a property
// must agree on both the index and the type, as the compiler cannot check one against the other.
class Document : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::document;
    // Declaration order, also the order of the schema.
    enum class Property {
        // The positions count from 0 and serve as the indexes given to Entity: id is 0, kindRaw 1,
        // statusRaw 2, number 3. Inserting or moving a name shifts those after it, so the schema
        // has to change in the same way.
        id,
        kindRaw,
        statusRaw,
        number,
        numberYear,
        numberSequence,
        issueDate,
        dueDate,
        serviceStart,
        serviceEnd,
        title,
        lines,
        notes,
        paymentTerms,
        clientSnapshot,
        companySnapshot,
        vatMention,
        latePenaltyText,
        discountText,
        issuedAt,
        sentAt,
        acceptedAt,
        createdAt,
        // Unlike its neighbours, this slot holds a reference to another entity and is read through
        // referenceAt.
        client,
        sourceID,
        invoiceTypeRaw,
        vatEnabled,
        reminderCount,
        lastReminderAt,
        recurringID,
        brandID,
        operationCategoryRaw,
        vatOnDebits,
        currencyCode,
        languageCode,
        vatEURCents,
        paymentLink,
        signatureData,
        signerName,
        signedAt,
        purchaseOrderReference,
        latePenaltyTranslation,
        discountTranslation,
        sellerLegalFormRaw,
        sellerShareCapitalCents,
        // The inverse side of a relation, read through inverseAt; the class has no setter for it.
        payments,
    };

    // The text is stored without being checked against a list of kinds. With no argument the
    // document is an invoice.
    explicit Document(const QString& kindRaw = QStringLiteral("invoice"));
    // Sets no kind, unlike the constructor above, so "invoice" is not written over what a record
    // holds.
    explicit Document(Materializing);

    // The int() is needed here and below because a scoped enumeration does not convert to an index
    // by itself.
    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString kindRaw() const { return valueAt<QString>(int(Property::kindRaw)); }
    void setKindRaw(const QString& value) { setValueAt(int(Property::kindRaw), value); }
    // Kind and status are exposed only as text in this class; of the raw texts, the invoice type
    // alone has a typed read, at the end.
    QString statusRaw() const { return valueAt<QString>(int(Property::statusRaw)); }
    void setStatusRaw(const QString& value) { setValueAt(int(Property::statusRaw), value); }
    // Number, year and sequence are three separate optional values. Setting one leaves the other
    // two as they are, so code that numbers a document has to write all three.
    std::optional<QString> number() const { return optionalAt<QString>(int(Property::number)); }
    void setNumber(const std::optional<QString>& value) { setOptionalAt(int(Property::number), value); }
    std::optional<qint64> numberYear() const { return optionalAt<qint64>(int(Property::numberYear)); }
    void setNumberYear(const std::optional<qint64>& value)
    {
        setOptionalAt(int(Property::numberYear), value);
    }
    std::optional<qint64> numberSequence() const { return optionalAt<qint64>(int(Property::numberSequence)); }
    void setNumberSequence(const std::optional<qint64>& value)
    {
        setOptionalAt(int(Property::numberSequence), value);
    }
    Instant issueDate() const { return valueAt<Instant>(int(Property::issueDate)); }
    void setIssueDate(Instant value) { setValueAt(int(Property::issueDate), value); }
    Instant dueDate() const { return valueAt<Instant>(int(Property::dueDate)); }
    void setDueDate(Instant value) { setValueAt(int(Property::dueDate), value); }
    // Either end of the period may be absent without the other, and the setters do not compare
    // them: a caller that needs both, or needs them in order, has to check.
    std::optional<Instant> serviceStart() const { return optionalAt<Instant>(int(Property::serviceStart)); }
    void setServiceStart(const std::optional<Instant>& value)
    {
        setOptionalAt(int(Property::serviceStart), value);
    }
    std::optional<Instant> serviceEnd() const { return optionalAt<Instant>(int(Property::serviceEnd)); }
    void setServiceEnd(const std::optional<Instant>& value)
    {
        setOptionalAt(int(Property::serviceEnd), value);
    }
    QString title() const { return valueAt<QString>(int(Property::title)); }
    void setTitle(const QString& value) { setValueAt(int(Property::title), value); }
    // Returns the list by value: changing it does not change the document until it is passed back
    // to setLines().
    QList<DocumentLine> lines() const { return codedAt<QList<DocumentLine>>(int(Property::lines)); }
    // Wraps the result in Decoded, where lines() returns a bare list that has no room to report a
    // failure. It suits code that must not take undecodable lines for a document without lines.
    Decoded<QList<DocumentLine>> linesChecked() const
    {
        return checkedCodedAt<QList<DocumentLine>>(int(Property::lines));
    }
    // Replaces the whole list. To change a single line, read the list, edit it and store it again.
    void setLines(const QList<DocumentLine>& value) { setValueAt(int(Property::lines), value); }
    QString notes() const { return valueAt<QString>(int(Property::notes)); }
    void setNotes(const QString& value) { setValueAt(int(Property::notes), value); }
    QString paymentTerms() const { return valueAt<QString>(int(Property::paymentTerms)); }
    void setPaymentTerms(const QString& value) { setValueAt(int(Property::paymentTerms), value); }
    // A copy of the party's details, separate from the client reference: setClient() does not
    // refresh it, and later edits to the client do not reach it. It has the type that snapshot()
    // in CompanyRules builds from a client.
    std::optional<PartySnapshot> clientSnapshot() const
    {
        return optionalCodedAt<PartySnapshot>(int(Property::clientSnapshot));
    }
    void setClientSnapshot(const std::optional<PartySnapshot>& value)
    {
        setOptionalAt(int(Property::clientSnapshot), value);
    }
    // The seller's counterpart, which can be built from the company alone or under a brand. It may
    // be absent, so readers have to handle a document without one.
    std::optional<PartySnapshot> companySnapshot() const
    {
        return optionalCodedAt<PartySnapshot>(int(Property::companySnapshot));
    }
    void setCompanySnapshot(const std::optional<PartySnapshot>& value)
    {
        setOptionalAt(int(Property::companySnapshot), value);
    }
    QString vatMention() const { return valueAt<QString>(int(Property::vatMention)); }
    void setVatMention(const QString& value) { setValueAt(int(Property::vatMention), value); }
    QString latePenaltyText() const { return valueAt<QString>(int(Property::latePenaltyText)); }
    void setLatePenaltyText(const QString& value) { setValueAt(int(Property::latePenaltyText), value); }
    QString discountText() const { return valueAt<QString>(int(Property::discountText)); }
    void setDiscountText(const QString& value) { setValueAt(int(Property::discountText), value); }
    // Distinct from issueDate, which is a plain value: this one can be absent, so it can tell that
    // no moment of issue was recorded.
    std::optional<Instant> issuedAt() const { return optionalAt<Instant>(int(Property::issuedAt)); }
    void setIssuedAt(const std::optional<Instant>& value) { setOptionalAt(int(Property::issuedAt), value); }
    std::optional<Instant> sentAt() const { return optionalAt<Instant>(int(Property::sentAt)); }
    void setSentAt(const std::optional<Instant>& value) { setOptionalAt(int(Property::sentAt), value); }
    std::optional<Instant> acceptedAt() const { return optionalAt<Instant>(int(Property::acceptedAt)); }
    void setAcceptedAt(const std::optional<Instant>& value)
    {
        setOptionalAt(int(Property::acceptedAt), value);
    }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    // Defined in Document.cpp, because casting the stored entity to Client needs the full class.
    Client* client() const;
    void setClient(Client* value);
    // The source, like recurringID and brandID below, is kept as an identifier and not as an
    // entity reference. No pointer comes back, so the caller has to look the record up and allow
    // for finding none.
    std::optional<QUuid> sourceID() const { return optionalAt<QUuid>(int(Property::sourceID)); }
    void setSourceID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::sourceID), value); }
    QString invoiceTypeRaw() const { return valueAt<QString>(int(Property::invoiceTypeRaw)); }
    void setInvoiceTypeRaw(const QString& value) { setValueAt(int(Property::invoiceTypeRaw), value); }
    bool vatEnabled() const { return valueAt<bool>(int(Property::vatEnabled)); }
    void setVatEnabled(bool value) { setValueAt(int(Property::vatEnabled), value); }
    // The count and the date of the last reminder are stored independently; recording a reminder
    // takes both setters.
    qint64 reminderCount() const { return valueAt<qint64>(int(Property::reminderCount)); }
    void setReminderCount(qint64 value) { setValueAt(int(Property::reminderCount), value); }
    std::optional<Instant> lastReminderAt() const
    {
        return optionalAt<Instant>(int(Property::lastReminderAt));
    }
    void setLastReminderAt(const std::optional<Instant>& value)
    {
        setOptionalAt(int(Property::lastReminderAt), value);
    }
    std::optional<QUuid> recurringID() const { return optionalAt<QUuid>(int(Property::recurringID)); }
    void setRecurringID(const std::optional<QUuid>& value)
    {
        setOptionalAt(int(Property::recurringID), value);
    }
    std::optional<QUuid> brandID() const { return optionalAt<QUuid>(int(Property::brandID)); }
    void setBrandID(const std::optional<QUuid>& value) { setOptionalAt(int(Property::brandID), value); }
    QString operationCategoryRaw() const { return valueAt<QString>(int(Property::operationCategoryRaw)); }
    void setOperationCategoryRaw(const QString& value)
    {
        setValueAt(int(Property::operationCategoryRaw), value);
    }
    bool vatOnDebits() const { return valueAt<bool>(int(Property::vatOnDebits)); }
    void setVatOnDebits(bool value) { setValueAt(int(Property::vatOnDebits), value); }
    // The currency and language codes are stored as given, with no check or change of case here.
    QString currencyCode() const { return valueAt<QString>(int(Property::currencyCode)); }
    void setCurrencyCode(const QString& value) { setValueAt(int(Property::currencyCode), value); }
    QString languageCode() const { return valueAt<QString>(int(Property::languageCode)); }
    void setLanguageCode(const QString& value) { setValueAt(int(Property::languageCode), value); }
    // An absent amount is not the same as 0, so test the optional before using the value.
    std::optional<qint64> vatEURCents() const { return optionalAt<qint64>(int(Property::vatEURCents)); }
    void setVatEURCents(const std::optional<qint64>& value)
    {
        setOptionalAt(int(Property::vatEURCents), value);
    }
    QString paymentLink() const { return valueAt<QString>(int(Property::paymentLink)); }
    void setPaymentLink(const QString& value) { setValueAt(int(Property::paymentLink), value); }
    // Absent data is told apart from an empty byte array by the optional. The signature, the
    // signer's name and the date are separate properties, so clearing a signature means resetting
    // each of them.
    std::optional<QByteArray> signatureData() const { return dataAt(int(Property::signatureData)); }
    void setSignatureData(const std::optional<QByteArray>& value)
    {
        setOptionalAt(int(Property::signatureData), value);
    }
    // A plain text, so a missing signer can only show as an empty name, whereas the signature and
    // its date can be absent.
    QString signerName() const { return valueAt<QString>(int(Property::signerName)); }
    void setSignerName(const QString& value) { setValueAt(int(Property::signerName), value); }
    std::optional<Instant> signedAt() const { return optionalAt<Instant>(int(Property::signedAt)); }
    void setSignedAt(const std::optional<Instant>& value) { setOptionalAt(int(Property::signedAt), value); }
    QString purchaseOrderReference() const { return valueAt<QString>(int(Property::purchaseOrderReference)); }
    void setPurchaseOrderReference(const QString& value)
    {
        setValueAt(int(Property::purchaseOrderReference), value);
    }
    // Stored beside latePenaltyText and not derived from it: changing the original leaves this
    // translation as it was. The same holds for the discount texts.
    QString latePenaltyTranslation() const { return valueAt<QString>(int(Property::latePenaltyTranslation)); }
    void setLatePenaltyTranslation(const QString& value)
    {
        setValueAt(int(Property::latePenaltyTranslation), value);
    }
    QString discountTranslation() const { return valueAt<QString>(int(Property::discountTranslation)); }
    void setDiscountTranslation(const QString& value)
    {
        setValueAt(int(Property::discountTranslation), value);
    }
    // The seller's legal form and share capital sit outside companySnapshot, so
    // setCompanySnapshot() does not update them.
    QString sellerLegalFormRaw() const { return valueAt<QString>(int(Property::sellerLegalFormRaw)); }
    void setSellerLegalFormRaw(const QString& value) { setValueAt(int(Property::sellerLegalFormRaw), value); }
    // Not optional, so a capital that was never filled in cannot be told from zero by its type.
    qint64 sellerShareCapitalCents() const { return valueAt<qint64>(int(Property::sellerShareCapitalCents)); }
    void setSellerShareCapitalCents(qint64 value)
    {
        setValueAt(int(Property::sellerShareCapitalCents), value);
    }
    // The list is returned by value; adding or removing pointers in it does not change which
    // payments belong to the document.
    QList<Payment*> payments() const;

    // A text that names no sort of invoice reads as a standard one.
    InvoiceType invoiceType() const
    {
        // The comparison is exact: "deposit" gives deposit, while "Deposit" matches no case and
        // falls back to standard. The stored text itself is left untouched.
        return fromRawOr(invoiceTypeRaw(), InvoiceType::standard);
    } // the inverse of Payment's reference; set that one to change it
};

} // namespace tavolin
