// The engine's snapshot of a company's pieces, read from the store: numbered invoices and credit
// notes, payments received, expenses and the fixed assets no expense stands behind.
#pragma once

#include "Accounting/Books/PartyCodes.h"
#include "Accounting/Books/Records.h"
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

// The snapshot from the given lists, in their order (which decides only ties).
Input makeInput(const Company& company, const QList<Document*>& documents, const QList<Payment*>& payments,
    const QList<Expense*>& expenses, const QList<FixedAsset*>& assets);

// The snapshot of everything the store holds, or the error of a read that failed: books made from
// part of the store would look right and be wrong.
std::expected<Input, StoreError> readInput(StoreContext& context, const Company& company);

// The first value that cannot be read among the records the books are made of (the company, the
// numbered sales and their clients, payments, expenses, fixed assets), whenever it was first read:
// the FEC is not written while one is.
std::expected<std::optional<UnreadableValue>, StoreError> unreadableInput(
    StoreContext& context, const Company& company);

} // namespace tavolin::Accounting
