// Stripe payout exports: the payout reconciliation report (gross, fee and the payout of each balance
// line) and the plain payout list (net amounts), read into payouts.
#pragma once

#include "Accounting/Bank/BankStatementParser.h"

#include <QHash>
#include <QSet>
#include <expected>

namespace tavolin {

// One balance line of a reconciliation report.
struct StripeCharge {
    QSet<QString> ids; // its source, charge and payment-intent identifiers, non-empty ones
    qint64 grossCents = 0;
    qint64 feeCents = 0;

    bool operator==(const StripeCharge&) const = default;
};

struct StripeSettlement {
    QString id;
    Instant date; // the latest day of its lines, or its arrival day
    qint64 grossCents = 0; // net of fees for a payout of the plain list
    qint64 feeCents = 0;
    bool isNetOnly = false; // read from the plain list: fees unknown
    QList<StripeCharge> charges;

    bool operator==(const StripeSettlement&) const = default;
};

enum class StripeParseError { unknownFormat };
QString message(StripeParseError error);

namespace StripeParser {

// The payouts of the table, whose first row is the title row, in the order of their first line.
std::expected<QList<StripeSettlement>, StripeParseError> parse(
    const CSVTable& table, const Calendar& calendar = Calendar::current());
// The first folded title equal to an alias, aliases tried in order.
std::optional<int> column(const QStringList& aliases, const QStringList& foldedTitles);
const StripeSettlement* settlement(const QString& payoutID, const QHash<QString, StripeSettlement>& payouts);

} // namespace StripeParser

} // namespace tavolin
