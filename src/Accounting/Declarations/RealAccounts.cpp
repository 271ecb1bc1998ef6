/*
 * Copies stored payments, expenses, assets and invoices into plain rows, then derives VAT
 * summaries and cash journal lines from them. Loading fills the receipts, the paid expenses and
 * the assets; the invoices whose VAT is due on issue are worked out by a separate call, and the
 * summaries read them from the invoiced field. Dates can then be moved out of closed periods on a
 * copy, which has to happen before the summaries or the journal are made if they are to follow the
 * closures. Those last two steps only read the rows, and amounts stay in cents throughout.
 */
#include "Accounting/Declarations/RealAccounts.h"

#include "Documents/Engine/InvoiceBalance.h"
#include "Foundation/Declarations.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/ReceiptVAT.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"

#include <QMap>
#include <algorithm>
#include <vector>

namespace tavolin {

RealReceipt RealReceipt::from(const Payment& payment)
{
    RealReceipt receipt;
    receipt.date = payment.date();
    receipt.recordedAt = payment.createdAt();
    receipt.payer = payment.payerName();
    receipt.nature = payment.label();
    receipt.method = tavolin::method(payment);
    receipt.amountCents = payment.amountCents();
    receipt.reference = payment.reference();
    // A payment linked to a document leaves here without VAT: its share depends on the invoice's
    // other payments, so load fills it in once all the receipts are made. Only a payment on its
    // own can have its VAT worked out from its own rate.
    const Document* document = payment.document();
    if (!document) {
        const auto own = ReceiptVAT::parts(payment.amountCents(), payment.vatRateBP(), payment.vatCents());
        receipt.vat = own.value_or(QList<VATPart>());
        // A split that fails, or a payment without a rate, marks the VAT as unknown, and the
        // return then reports the receipt's gross amount as uncounted.
        receipt.vatUnknown = !own || !payment.vatRateBP();
        return receipt;
    }
    // The document's number replaces the payment's own reference, which stays when the document
    // has no number.
    if (const auto number = document->number()) receipt.reference = *number;
    return receipt;
}

qint64 RealReceipt::netCents() const
{
    // Takes off the held part and the VAT of each rate: 12000 received with 1000 held and 2000 of
    // VAT leaves 9000.
    qint64 net = amountCents - heldCents;
    for (const VATPart& part : vat)
        net -= part.vatCents;
    return net;
}

RealExpense RealExpense::from(const Expense& expense, const QSet<QUuid>& assetExpenseIDs)
{
    RealExpense row;
    row.id = expense.id();
    // The settlement date places the expense in its period; the expense's own date serves only
    // when there is none.
    row.date = settlementDate(expense).value_or(expense.date());
    row.supplier = expense.supplier();
    row.label = expense.label();
    row.category = tavolin::category(expense);
    row.method = paymentMethod(expense);
    row.amountCents = expense.amountCents();
    row.vatCents = expense.vatCents();
    row.professionalShareBP = expense.professionalShareBP();
    row.hasAttachment = expense.attachmentFileName().has_value();
    row.isFixedAsset = assetExpenseIDs.contains(expense.id());
    row.recordedAt = expense.createdAt();
    return row;
}

RealAccountsData RealAccountsData::load(
    const QList<Payment*>& payments, const QList<Expense*>& expenses, const QList<FixedAsset*>& assets)
{
    RealAccountsData data;
    QSet<QUuid> assetExpenseIDs;
    // Gathered before any expense is converted, since each expense row looks itself up here to
    // know whether it bought an asset.
    for (const FixedAsset* asset : assets)
        if (const auto id = asset->expenseID()) assetExpenseIDs.insert(*id);
    data.receipts.reserve(payments.size());
    QList<const Payment*> paying;
    paying.reserve(payments.size());
    // Both lists grow in step with the payments, so one index means the same payment in the three
    // lists and in the carried shares below. Skipping a payment here would give its VAT to another
    // one.
    for (const Payment* payment : payments) {
        data.receipts.append(RealReceipt::from(*payment));
        paying.append(payment);
    }
    if (!payments.isEmpty()) {
        // The first payment's store serves for all of them, so the payments must come from the
        // same one. Without a store, receipts linked to a document keep an empty VAT.
        if (StoreContext* context = payments.first()->context()) {
            // Shares beyond the 64-bit range leave their invoice's payments without VAT.
            const SettledVAT::CarriedAll carried = carriedByPayments(paying, *context);
            for (qsizetype index = 0; index < data.receipts.size(); ++index) {
                // A receipt without invoice keeps the VAT of its own rate.
                if (!payments[index]->document()) continue;
                const SettledVAT::Carried& each = carried.byReceipt[index];
                data.receipts[index].vat = each.parts;
                data.receipts[index].heldCents = each.heldCents;
                data.receipts[index].vatOnIssue = each.vatDueOnIssue;
            }
        }
    }
    // Unpaid expenses are left out, so an index in these rows need not match the list passed in.
    for (const Expense* expense : expenses)
        if (!expense->isUnpaid()) data.expenses.append(RealExpense::from(*expense, assetExpenseIDs));
    data.assets.reserve(assets.size());
    for (const FixedAsset* asset : assets) {
        Depreciation::Asset made;
        made.costCents = asset->costCents();
        made.inService = asset->inServiceDate();
        made.durationMonths = asset->durationMonths();
        made.professionalShareBP = asset->professionalShareBP();
        made.acquisition = asset->acquisitionDate();
        made.disposalDate = asset->disposalDate();
        made.disposalPriceCents = asset->disposalPriceCents();
        data.assets.append(made);
    }
    return data;
}

QList<SettledVAT::Issued> RealAccountsData::invoicedVAT(
    const QList<Document*>& documents, StoreContext& context)
{
    // Their lines are decoded only once their category says so: a seller of services decodes none.
    const ActivityCategory activity = companyActivity(context);
    QList<const Document*> invoices;
    // An invoice without a number, without VAT or in another currency than the euro is left out,
    // as is one whose VAT is not due on issue: that VAT is counted through its payments.
    for (const Document* document : documents)
        if (kind(*document) == DocumentKind::invoice && document->number() && document->vatEnabled()
            && document->currencyCode() == u"EUR"
            && SettledVAT::dueOnIssue(
                DocumentFields::operationCategory(document->operationCategoryRaw(), activity),
                document->vatOnDebits()))
            invoices.append(document);
    QList<SettledVAT::Issued> made;
    if (invoices.isEmpty()) return made;
    const QHash<const Document*, QList<Document*>> notes
        = issuedCreditNotes(invoices, context).value_or(QHash<const Document*, QList<Document*>>());
    for (const Document* invoice : std::as_const(invoices)) {
        // An invoice without credit notes gets an empty list from the lookup. One that cannot be
        // read adds no row.
        const auto read = settledInvoice(*invoice, notes.value(invoice), activity);
        if (read) made.append(SettledVAT::issued(*read));
    }
    return made;
}

RealAccountsData RealAccountsData::bookedBy(const ClosureLedger& ledger) const
{
    // Works on a copy, so the caller keeps the original dates; without closures the copy is
    // returned as it is.
    RealAccountsData booked = *this;
    if (ledger.closures().isEmpty()) return booked;
    // As ClosureLedger::bookingDate, without a day's start worked out for each of a year's pieces: a
    // piece dated before the first day open when it was entered goes to that day.
    const auto moved = [&ledger](Instant& date, const Instant& recordedAt) {
        // The first open day is the one that held when the piece was entered. If that day was 1
        // April, a piece dated 20 March moves to 1 April, while one dated 3 April keeps its date.
        const std::optional<Instant> open = ledger.firstOpenDay(recordedAt);
        if (open && date < *open) date = *open;
    };
    for (RealReceipt& receipt : booked.receipts)
        moved(receipt.date, receipt.recordedAt);
    for (RealExpense& expense : booked.expenses)
        moved(expense.date, expense.recordedAt);
    for (SettledVAT::Issued& invoice : booked.invoiced)
        moved(invoice.date, invoice.recordedAt);
    return booked;
}

namespace VATReturn {

qint64 Summary::collectedCents() const
{
    qint64 sum = 0;
    for (const VATPart& part : collected)
        sum += part.vatCents;
    return sum;
}

qint64 Summary::amountDue() const
{
    // This amount and the credit below are the two sides of one difference, and at most one is
    // above zero: 50000 collected with 20000 deductible gives 30000 due and no credit.
    return std::max<qint64>(0, collectedCents() - deductibleCents());
}

qint64 Summary::credit() const
{
    return std::max<qint64>(0, deductibleCents() - collectedCents());
}

DateInterval interval(int year, int month, VATReturnPeriod period, const Calendar& calendar)
{
    // The month is the first of the period, and adding months carries into the next year: a
    // quarter from October 2024 ends at the start of 1 January 2025. That end is also the next
    // period's start, which leaves no gap between them.
    const QDate first(year, month, 1);
    const QDate next = first.addMonths(period == VATReturnPeriod::monthly ? 1 : 3);
    return {calendar.startOfDay(first), calendar.startOfDay(next)};
}

QList<int> periodStartMonths(VATReturnPeriod period)
{
    if (period == VATReturnPeriod::quarterly) return {1, 4, 7, 10};
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

Summary summary(const DateInterval& interval, const RealAccountsData& data)
{
    // There is one summary for each interval, so the list made from a single interval has a first
    // element.
    return summaries({interval}, data).constFirst();
}

// Reads the data once for all the periods. The intervals must ascend without overlapping, because
// a date's period is found by binary search, and the summaries come back in the same order.
QList<Summary> summaries(const QList<DateInterval>& intervals, const RealAccountsData& data)
{
    // The period of a date, by its start among the ascending intervals; -1 outside all of them.
    const auto periodOf = [&intervals](const Instant& date) -> qsizetype {
        // Finds the first interval that starts after the date; the one before it is the only
        // candidate. With starts on 1 January, 1 February and 1 March, 10 February stops at index
        // 2 and gives 1.
        const auto after = std::upper_bound(intervals.cbegin(), intervals.cend(), date,
            [](const Instant& at, const DateInterval& interval) { return at < interval.start; });
        if (after == intervals.cbegin()) return -1;
        const qsizetype index = (after - intervals.cbegin()) - 1;
        // The candidate may have ended before the date when the intervals leave a gap.
        return intervals[index].contains(date) ? index : -1;
    };
    QList<Summary> made(intervals.size());
    // One map for each period, sorted by rate, which the final loop relies on for the order of its
    // lines.
    QList<QMap<qint64, VATPart>> byRate(intervals.size());
    const auto collect = [&](const Instant& date, const QList<VATPart>& parts) {
        if (parts.isEmpty()) return;
        const qsizetype index = periodOf(date);
        if (index < 0) return;
        for (const VATPart& part : parts) {
            // The lookup creates an entry the first time a rate is met, so the rate has to be
            // written into it as well.
            VATPart& total = byRate[index][part.rateBP];
            total.rateBP = part.rateBP;
            total.baseCents += part.baseCents;
            total.vatCents += part.vatCents;
        }
    };
    for (const RealReceipt& receipt : data.receipts) {
        if (receipt.vatUnknown) {
            if (const qsizetype index = periodOf(receipt.date); index >= 0)
                made[index].uncountedCents += receipt.amountCents;
        }
        // VAT due on issue comes in through the invoiced rows below; taking it from the receipt
        // too would count it twice.
        if (!receipt.vatOnIssue) collect(receipt.date, receipt.vat);
    }
    for (const SettledVAT::Issued& invoice : data.invoiced) {
        collect(invoice.date, invoice.parts);
        const qsizetype index = periodOf(invoice.date);
        if (index < 0) continue;
        qint64 vat = 0;
        for (const VATPart& part : invoice.parts)
            vat += part.vatCents;
        made[index].onIssueVATCents += vat;
        // A mixed invoice counts only while some VAT remains on it.
        if (invoice.mixed && vat > 0) ++made[index].mixedInvoices;
    }
    for (const RealExpense& expense : data.expenses) {
        // Money paid as VAT settles a return and is not a purchase, so it brings nothing to
        // deduct.
        if (expense.category == ExpenseCategory::vatPayment) continue;
        const qsizetype index = periodOf(expense.date);
        if (index < 0) continue;
        // The share is in basis points and held between 0 and 10000, so no more than the expense's
        // VAT is deducted: 7500 on 2000 of VAT gives 1500. A share that cannot be computed deducts
        // nothing.
        const qint64 share = std::clamp<qint64>(expense.professionalShareBP, 0, 10000);
        const qint64 deductible = shareOfAmount(expense.vatCents, share).value_or(0);
        (expense.isFixedAsset ? made[index].deductibleOnAssetsCents : made[index].deductibleOtherCents)
            += deductible;
    }
    for (qsizetype index = 0; index < intervals.size(); ++index) {
        made[index].interval = intervals[index];
        // The map runs from the lowest rate up and each part goes in front, so the list ends with
        // the highest first: 2000, 1000, 550.
        for (auto it = byRate[index].cbegin(); it != byRate[index].cend(); ++it)
            made[index].collected.prepend(*it);
    }
    return made;
}

std::optional<QString> ca3Line(qint64 rateBP)
{
    // Rates are in basis points: 2000 is 20 % and 550 is 5.5 %. Any other rate, zero included, has
    // no line here.
    switch (rateBP) {
    case 2000:
        return QStringLiteral("08");
    case 1000:
        return QStringLiteral("9B");
    case 550:
        return QStringLiteral("09");
    case 210:
        return QStringLiteral("T6");
    default:
        return std::nullopt;
    }
}

QString periodLabel(const Summary& summary, VATReturnPeriod period, const Calendar& calendar)
{
    // The same month and quarter names as the turnover declarations.
    return DeclarationSlot::label(summary.interval.start,
        period == VATReturnPeriod::monthly ? DeclarationPeriod::monthly : DeclarationPeriod::quarterly,
        calendar);
}

} // namespace VATReturn

namespace CashJournal {

QList<Line> lines(const RealAccountsData& data, int year, const Calendar& calendar)
{
    const DateInterval span = DateInterval::year(year, calendar);
    // The year's pieces are put in order by small keys; each line is then made once, in its place.
    struct Key {
        Instant date;
        qsizetype index; // receipts first, then expenses after data.receipts.size()
    };
    std::vector<Key> keys;
    keys.reserve(size_t(data.receipts.size() + data.expenses.size()));
    // One number stands for both kinds of piece: with 3 receipts, 0 to 2 are receipts and 4 is the
    // second expense. The loop below undoes this with the same receipt count.
    for (qsizetype index = 0; index < data.receipts.size(); ++index)
        if (span.contains(data.receipts[index].date)) keys.push_back({data.receipts[index].date, index});
    for (qsizetype index = 0; index < data.expenses.size(); ++index)
        if (span.contains(data.expenses[index].date))
            keys.push_back({data.expenses[index].date, data.receipts.size() + index});
    // The stable sort keeps the insertion order for equal dates, so receipts come before expenses
    // of the same instant and each kind keeps the order of the data.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.date < b.date; });

    // Each category's wording is looked up once, not once per line.
    QMap<ExpenseCategory, QString> categoryLabels;
    QList<Line> made;
    made.reserve(qsizetype(keys.size()));
    for (const Key& key : keys) {
        Line& line = made.emplace_back();
        line.date = key.date;
        if (key.index < data.receipts.size()) {
            const RealReceipt& receipt = data.receipts[key.index];
            line.party = receipt.payer;
            line.nature = receipt.nature;
            line.reference = receipt.reference;
            line.method = receipt.method;
            line.receiptCents = receipt.amountCents;
            for (const VATPart& part : receipt.vat)
                line.vatCents += part.vatCents;
            // The rest is for expenses only: a receipt's index would turn negative in the
            // subtraction below.
            continue;
        }
        const RealExpense& expense = data.expenses[key.index - data.receipts.size()];
        line.party = expense.supplier;
        line.nature = expense.label;
        // Fixed words of the journal's columns, not interface texts.
        if (expense.hasAttachment) line.reference = QStringLiteral("justificatif");
        line.method = expense.method;
        line.expenseCents = expense.amountCents;
        line.vatCents = expense.vatCents;
        // The purchase of an asset shows this word in place of its expense category.
        if (expense.isFixedAsset) {
            line.category = QStringLiteral("Immobilisation");
        } else {
            auto known = categoryLabels.constFind(expense.category);
            if (known == categoryLabels.constEnd())
                known = categoryLabels.insert(expense.category, label(expense.category));
            line.category = *known;
        }
        line.professionalShareBP = expense.professionalShareBP;
    }
    return made;
}

} // namespace CashJournal

} // namespace tavolin
