// Stripe payouts recorded as sales receipts and fee expenses, once per payout, without the sales that
// a connected online shop already recorded.
#pragma once

#include "Accounting/Bank/StripeParser.h"
#include "Store/StoreError.h"

#include <expected>

namespace tavolin {

class StoreContext;

struct StripeImportSummary {
    int imported = 0;
    int alreadyPresent = 0;
    int removedWhole = 0; // every line already counted by a shop: nothing recorded
    int removedPartly = 0; // recorded without the lines a shop already counted
    int withheld = 0; // net-only payouts that may hold sales a shop counted

    bool operator==(const StripeImportSummary&) const = default;
    // The result lines shown after an import; `readNetOnly`: a payout of the plain list was read.
    QStringList messageLines(bool readNetOnly) const;
};

// Why a Stripe report recorded nothing.
struct StripeImportError {
    enum class Kind {
        notText, // the file holds binary bytes
        unknownFormat, // neither of the two reports Stripe exports
        store, // the store could not be read or written: `store` says how
    };
    Kind kind = Kind::store;
    StoreError store = StoreError::readFailed;

    bool operator==(const StripeImportError&) const = default;
    static StripeImportError of(StoreError error) { return {Kind::store, error}; }
    // The sentence the sales screen shows.
    QString message() const;
};

// The payment identifiers a shop import keeps behind the "|" of its key ("shop:…|pi_1,ch_2").
QStringList shopPaymentIDs(const QString& importKey);

namespace StripeImport {

QString importKey(const StripeSettlement& payout); // "stripe:" and the payout's id

// Inserts the receipts and fee expenses and saves them in one go. When the save fails nothing stays
// in the context, so that importing again records each payout once.
std::expected<StripeImportSummary, StoreError> recordSettlements(const QList<StripeSettlement>& payouts,
    StoreContext& context, const Calendar& calendar = Calendar::current());

// The whole import of a file's bytes (refused when they are not text): the result lines.
std::expected<QString, StripeImportError> importFile(
    const QByteArray& bytes, StoreContext& context, const Calendar& calendar = Calendar::current());
// The same of the file's text (BankStatementImport::readText).
std::expected<QString, StripeImportError> importText(
    const QString& text, StoreContext& context, const Calendar& calendar = Calendar::current());

} // namespace StripeImport

} // namespace tavolin
