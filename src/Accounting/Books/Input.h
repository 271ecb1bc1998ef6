// The engine's snapshot of a company's pieces, read from the store: numbered invoices and credit
// notes, payments received, expenses and the fixed assets no expense stands behind.
#pragma once

#include "Accounting/Books/PartyCodes.h"
#include "Accounting/Books/Records.h"
#include "Foundation/DocumentLine.h"
#include "Store/StoreError.h"

#include <expected>
#include <optional>

namespace tavolin {
class Client;
class Company;
class Document;
class Expense;
class FixedAsset;
class Payment;
class StoreContext;
struct UnreadableValue;
} // namespace tavolin

namespace tavolin::Accounting {

QString partyKey(const Client& client); // "client:<id>"
QString partyKey(const Document& document); // its live client's, else "nom:<folded snapshot name>"
QString partyKey(const Expense& expense); // "fournisseur:<folded supplier>"

// What the books read of each record: taken from the entities, or read from the store file by a
// worker (StoredInput.h), so that both give the same snapshot.
struct SaleValues { // a numbered invoice or credit note that no newer version replaced
    QUuid id;
    QString kindRaw;
    QString number;
    Instant issueDate;
    std::optional<Instant> issuedAt;
    std::optional<QUuid> clientID; // its live client
    QString clientName; // the live client's, untrimmed
    std::optional<QString> frozenName; // the name of its client copy, when it has one
    QString title;
    QString operationCategoryRaw;
    QString invoiceTypeRaw;
    std::optional<QUuid> sourceID;
    bool vatEnabled = false;
    QList<DocumentLine> lines;
    QString currencyCode;
    std::optional<qint64> vatEURCents;
};
struct PaymentValues {
    QUuid id;
    Instant date;
    Instant createdAt;
    qint64 amountCents = 0;
    std::optional<qint64> documentCurrencyCents;
    QString methodRaw;
    QString reference;
    QString label;
    QString payerName;
    std::optional<QUuid> documentID;
    std::optional<qint64> vatRateBP;
    std::optional<qint64> vatCents;
};
struct ExpenseValues {
    QUuid id;
    Instant date;
    Instant createdAt;
    QString supplier;
    QString label;
    QString categoryRaw;
    qint64 amountCents = 0;
    qint64 vatCents = 0;
    qint64 professionalShareBP = 10000;
    QString methodRaw;
    bool isUnpaid = false;
    std::optional<Instant> paidDate;
    QString reference;
};
struct AssetValues {
    std::optional<QUuid> expenseID;
    QString kindRaw;
    QString label;
    Instant acquisitionDate;
};

// Whether a document is one the books post: an issued invoice or credit note, not replaced.
bool isSale(const Document& document);
bool isSale(const QString& kindRaw, bool numbered, const QString& statusRaw);

// The snapshot from the given lists, in their order (which decides only ties).
Input makeInput(const Company& company, const QList<Document*>& documents, const QList<Payment*>& payments,
    const QList<Expense*>& expenses, const QList<FixedAsset*>& assets);
// The same from values; `base` holds what the company gives (`companyInput`).
Input makeInput(Input base, const QList<SaleValues>& sales, const QList<PaymentValues>& payments,
    const QList<ExpenseValues>& expenses, const QList<AssetValues>& assets);
// The snapshot's part that comes from the company: no piece yet.
Input companyInput(const Company& company);

// The snapshot of everything the store holds, or the error of a read that failed: books made from
// part of the store would look right and be wrong.
std::expected<Input, StoreError> readInput(StoreContext& context, const Company& company);

// The first value that cannot be read among the records the books are made of (the company, the
// numbered sales and their clients, payments, expenses, fixed assets), whenever it was first read:
// the FEC is not written while one is.
std::expected<std::optional<UnreadableValue>, StoreError> unreadableInput(
    StoreContext& context, const Company& company);

} // namespace tavolin::Accounting
