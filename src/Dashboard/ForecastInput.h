// The forecast's snapshot read from the store and the two stored settings: open invoices, active
// recurring invoices, accepted quotes, recurring expenses, bills to pay, past receipts and the regime.
// It reads through the documents' and registers' kept readers, so that a redraw after one change reads
// only what changed; it never changes an entity.
#pragma once

#include "Dashboard/CashForecast.h"

#include <QObject>
#include <QHash>

namespace tavolin {

class RecurringInvoice;
class StoreContext;
class UserDefaults;

namespace ForecastInput {

inline constexpr const char* includeQuotesKey = "forecastIncludeQuotes";
inline constexpr const char* startingBalanceKey = "forecastStartingBalanceCents";

struct Settings {
    int horizonMonths = 6;
    qint64 startingBalanceCents = 0;
    bool includeQuotes = true;
};
// The stored settings (quotes counted and a balance of 0 when none is stored) with the horizon shown.
Settings stored(const UserDefaults& defaults, int horizonMonths);
void storeIncludeQuotes(UserDefaults& defaults, bool include);
void storeStartingBalance(UserDefaults& defaults, qint64 cents);

// One recurring invoice as the forecast repeats it: its client or "Sans client", "Facture récurrente"
// and its title, its total with VAT when VAT applies.
std::expected<CashForecast::Recurrence, MoneyError> recurrence(const RecurringInvoice& invoice, bool vatApplies);

// The snapshot as of `now`; none without a company. Amounts beyond the 64-bit range are the error.
std::expected<std::optional<CashForecast::Input>, MoneyError> assemble(
    StoreContext& context, const Settings& settings, const Instant& now, const Calendar& calendar);

} // namespace ForecastInput

// What the lists' reader does not keep of the accepted quotes: their acceptance dates, read once from
// the file while the context holds no document.
class ForecastQuoteDates : public QObject {
    Q_OBJECT
public:
    explicit ForecastQuoteDates(StoreContext& context);
    static ForecastQuoteDates& of(StoreContext& context);
    // By stored row; none when the file could not be read.
    const QHash<qint64, std::optional<Instant>>* fromFile();

private:
    StoreContext& m_context;
    std::optional<QHash<qint64, std::optional<Instant>>> m_dates;
    bool m_read = false;
};

} // namespace tavolin
