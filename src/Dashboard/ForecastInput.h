// The forecast's snapshot read from the store and the two stored settings: open invoices, active
// recurring invoices, accepted quotes, recurring expenses, bills to pay, past receipts and the regime.
// It reads through the documents' and registers' kept readers, so that a redraw after one change reads
// only what changed, and takes the receipts and bills from the file while the registers keep no rows;
// it never changes an entity.
#pragma once

#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Dashboard/CashForecast.h"

#include <QHash>
#include <QObject>

namespace tavolin {

class RecurringInvoice;
class StoreContext;
class UserDefaults;

namespace ForecastInput {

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
std::expected<CashForecast::Recurrence, MoneyError> recurrence(
    const RecurringInvoice& invoice, bool vatApplies);

// The snapshot as of `now`; none without a company. Amounts beyond the 64-bit range are the error.
std::expected<std::optional<CashForecast::Input>, MoneyError> assemble(
    StoreContext& context, const Settings& settings, const Instant& now, const Calendar& calendar);

// The same in two steps, so that the pieces may be read from the file away from the window's thread:
// what the context gives at once (the company's rules and the recurring pieces, a handful), then the
// documents, bills to pay and receipts read from the file.
struct Prepared {
    CashForecast::Input input;
    int paymentTermDays = 0;
    bool followsBills = false; // bills to pay count only where the books follow them
};
std::expected<std::optional<Prepared>, MoneyError> prepare(
    StoreContext& context, const Settings& settings, const Instant& now, const Calendar& calendar);
// None when a document needs its entity to be valued (the caller then assembles from the context).
std::optional<std::expected<CashForecast::Input, MoneyError>> withStoredPieces(
    Prepared prepared, const StoredPieces& pieces, const Calendar& calendar);

} // namespace ForecastInput

// What the forecast keeps between redraws beside the lists' and registers' readers: the acceptance
// dates of accepted quotes, read once from the file while the context holds no document, and the
// receipts as the estimate reads them, copied again only when the register's rows changed.
class ForecastReads : public QObject {
    Q_OBJECT
public:
    explicit ForecastReads(StoreContext& context);
    static ForecastReads& of(StoreContext& context);
    // By stored row; none when the context holds documents or the file could not be read.
    const QHash<qint64, std::optional<Instant>>* quoteDatesFromFile();
    QList<ReceiptEntry> receiptEntries(const QList<ListedReceipt>& receipts);
    // The receipts and the expenses as saved in the file, read again only when their classes (and
    // the invoices, for the receipts' VAT) changed; none when the file could not be read.
    const std::expected<QList<ReceiptEntry>, MoneyError>* receiptsFromFile();
    const QList<StoredExpense>* expensesFromFile();

private:
    StoreContext& m_context;
    std::optional<std::expected<QList<ReceiptEntry>, MoneyError>> m_fileReceipts;
    std::optional<std::pair<quint64, quint64>> m_fileReceiptsRead; // the payments' and documents' revisions
    std::optional<QList<StoredExpense>> m_fileExpenses;
    std::optional<quint64> m_fileExpensesRead; // the expenses' revision
    std::optional<QHash<qint64, std::optional<Instant>>> m_dates;
    bool m_datesRead = false;
    QList<ListedReceipt> m_receipts; // held, so that an unchanged list is recognised by its storage
    QList<ReceiptEntry> m_entries;
};

} // namespace tavolin
