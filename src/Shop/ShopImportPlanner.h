// What an import run records: the paid orders of a shop become sales, their refunds negative
// receipts, each under a stable import key ("shop:<host>:order:<id>") so that a second run writes
// nothing twice; the orders left out are counted by reason. Pure computation.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/PaymentMethod.h"
#include "Foundation/RawValue.h"
#include "Shop/WooRecords.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace tavolin {

struct ShopConnection;

struct ShopSale {
    QString key;
    QString orderNumber;
    Instant date; // when the order was paid (or completed)
    qint64 amountCents = 0; // at least 1
    qint64 feeCents = 0; // the Stripe fee, 0 when none
    PaymentMethod method = PaymentMethod::other;
    QString methodTitle;
    QString payer;
    std::optional<QString> invoiceNumber;
    QStringList paymentIDs; // Stripe payment ids
    std::optional<qint64> vatRateBP; // none where the shop states no single rate
    std::optional<qint64> vatCents; // the VAT the shop states for the order

    bool operator==(const ShopSale&) const = default;
};

struct ShopRefundEntry {
    QString key;
    QString orderNumber;
    Instant date;
    qint64 amountCents = 0; // the magnitude of the refund
    PaymentMethod method = PaymentMethod::other;
    QString payer;
    QString reason;
    std::optional<QString> invoiceNumber;
    QStringList paymentIDs;
    std::optional<qint64> vatRateBP; // its order's
    std::optional<qint64> vatCents; // the magnitude of the VAT it states; none: its rate's share

    bool operator==(const ShopRefundEntry&) const = default;
};

enum class ShopSkipReason {
    unpaid,
    foreignCurrency,
    free,
    leftToStripePayouts,
    coveredByStripePayout,
    beforeStart
};
QString rawValue(ShopSkipReason reason);
template <> std::optional<ShopSkipReason> fromRaw<ShopSkipReason>(const QString& raw);
template <> QList<ShopSkipReason> allCases<ShopSkipReason>();

struct ShopImportPlan {
    QList<ShopSale> sales;
    QList<ShopRefundEntry> refunds;
    qint64 duplicates = 0; // sales and refunds whose key is already stored
    QMap<ShopSkipReason, qint64> skipped; // a reason only when it occurred

    bool operator==(const ShopImportPlan&) const = default;
};

namespace ShopImportKey {
QString order(const QString& host, qint64 id);
QString refund(const QString& host, qint64 id);
// The stored form: the key, then "|" and the payment ids joined with "," when there are some.
QString stored(const QString& key, const QStringList& paymentIDs);
// The key proper of a stored key: the text before its first "|".
QString bare(const QString& storedKey);
} // namespace ShopImportKey

// A Stripe payout imported within 14 calendar days after the sale's day is taken to contain the sale.
bool stripePayoutCovers(Instant saleDate, const QList<Instant>& payoutDates, const Calendar& calendar);

PaymentMethod paymentMethodForGateway(const QString& gatewayID);

// The readers of an order.
namespace WooOrderReading {
std::optional<QString> invoiceNumber(const WooOrder& order);
qint64 stripeFeeCents(const WooOrder& order);
QStringList paymentIDs(const WooOrder& order);
QString payer(const WooOrder& order);
// The VAT a shop states for an order: the one rate of its tax lines and its total tax. None where it
// states no tax line, several rates or none it names, or more tax than the order's total: the order's
// VAT is then not known.
struct StatedVAT {
    qint64 rateBP = 0;
    qint64 vatCents = 0;
    bool operator==(const StatedVAT&) const = default;
};
std::optional<StatedVAT> vat(const WooOrder& order);
// The magnitude of the VAT a refund of `amountCents` (a magnitude) states in its tax lines; none for
// a refund without any, whose VAT is then its order's rate's share.
std::optional<qint64> refundVATCents(const WooRefund& refund, qint64 amountCents);
} // namespace WooOrderReading

// The shop's GMT date text ("yyyy-MM-ddTHH:mm:ss", anything after the 19th character ignored).
std::optional<Instant> wooDate(const std::optional<QString>& text);
QString wooDateString(Instant instant);

namespace ShopImportPlanner {

ShopImportPlan classify(const QList<WooOrder>& orders, const QHash<qint64, QList<WooRefund>>& refunds,
    const ShopConnection& connection, const QSet<QString>& knownKeys, const QList<Instant>& stripePayoutDates,
    const Calendar& calendar);

// The orders, in the order given, that list a refund whose key is not yet known: only their refunds
// are fetched.
QList<qint64> ordersWithNewRefunds(
    const QList<WooOrder>& orders, const QString& host, const QSet<QString>& knownKeys);

} // namespace ShopImportPlanner
} // namespace tavolin
