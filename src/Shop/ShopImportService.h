// One import run of a shop: its orders and the refunds not yet recorded are fetched, the
// classification decides what is new, and the sales, refunds and Stripe fees are written as receipts
// and expenses in one save, or not at all. The report says what was done, for the section's card.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/Money.h"
#include "Shop/ShopCredentials.h"
#include "Shop/ShopImportPlanner.h"
#include "Shop/ShopTransport.h"
#include "Store/StoreError.h"

#include <variant>

namespace tavolin {

class StoreContext;
struct ShopConnection;

struct ShopImportReport {
    qint64 sales = 0; // sale receipts written
    qint64 refunds = 0; // refund receipts written
    qint64 fees = 0; // Stripe fee expenses written
    qint64 duplicates = 0;
    QMap<ShopSkipReason, qint64> skipped;
    qint64 netCents = 0; // sales minus refunds, fees not deducted
    bool reachedPageLimit = false; // the shop had more orders than one run reads

    bool operator==(const ShopImportReport&) const = default;
};

// Why a run wrote nothing: the shop, the secret service, the store, or a sum beyond the cents' range.
struct ShopImportFailure {
    std::variant<ShopError, KeychainError, StoreError, MoneyError> cause;

    bool operator==(const ShopImportFailure&) const = default;
    QString message() const;
};

namespace ShopImportService {

struct Existing {
    QSet<QString> knownKeys; // bare keys of this shop's records
    QList<Instant> stripePayoutDates; // dates of the imported Stripe payouts
};
Existing existingKeys(const ShopConnection& connection, StoreContext& context);

// Classifies against the store as it is now, inserts the records and saves once. A failed save
// leaves none of the run's records in the context.
std::expected<ShopImportReport, ShopImportFailure> apply(const QList<WooOrder>& orders,
    const QHash<qint64, QList<WooRefund>>& refunds, const ShopConnection& connection, StoreContext& context,
    const Calendar& calendar = Calendar::current());

// The whole run: the key from the secret service, the orders, the new refunds one order at a time,
// then `apply`. Nothing is written before every answer is in. `done` is called once, while `owner`
// exists.
void run(const ShopConnection& connection, StoreContext& context, QObject* owner,
    std::function<void(std::expected<ShopImportReport, ShopImportFailure>)> done,
    ShopTransport& transport = ShopTransport::shared(), SecretStore& secrets = ShopKeychain::shared());

// The report as the lines shown under the shop's card.
QString reportText(const ShopImportReport& report);

} // namespace ShopImportService
} // namespace tavolin
