// The real regime's books on a cash basis as plain values (what came in, what went out, the fixed
// assets), and the figures computed from them: the VAT return of a period and the cash journal.
// Nothing here reads the store after the snapshot is built, so every figure runs without a screen.
#pragma once

#include "Accounting/Assets/Depreciation.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/LegalForm.h"
#include "Foundation/PaymentMethod.h"
#include "Foundation/ReceiptEntry.h"
#include "Foundation/SettledVAT.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace tavolin {

class Document;
class Expense;
class FixedAsset;
class Payment;
class StoreContext;

// One encashment, with the VAT it carries rate by rate (parts of zero VAT are never kept).
struct RealReceipt {
    Instant date;
    Instant recordedAt; // when it was entered: a receipt entered after the closure of its day is late
    QString payer;
    QString nature;
    QString reference; // the paid document's number, else the payment's own reference
    PaymentMethod method = PaymentMethod::other;
    qint64 amountCents = 0;
    QList<VATPart> vat; // what it settles of its invoice's VAT (SettledVAT), or its own rate's
    qint64 heldCents = 0; // of the amount, the client's money beyond what was owed: no receipt of a sale
    bool vatOnIssue = false; // its invoice's VAT was due when the invoice was issued, not when paid
    bool vatUnknown = false; // without invoice and without a rate: cashed with no VAT counted

    bool operator==(const RealReceipt&) const = default;
    // What it brings in net of VAT, the client's money left out.
    qint64 netCents() const;

    static RealReceipt from(const Payment& payment);
};

// One paid expense, dated when it was settled.
struct RealExpense {
    QUuid id;
    Instant date;
    QString supplier;
    QString label;
    ExpenseCategory category = ExpenseCategory::other;
    PaymentMethod method = PaymentMethod::other;
    qint64 amountCents = 0;
    qint64 vatCents = 0;
    qint64 professionalShareBP = 10000; // as stored: the figures clamp it where they apply it
    bool hasAttachment = false;
    bool isFixedAsset = false;
    Instant recordedAt; // when it was entered

    bool operator==(const RealExpense&) const = default;

    static RealExpense from(const Expense& expense, const QSet<QUuid>& assetExpenseIDs);
};

struct RealAccountsData {
    QList<RealReceipt> receipts;
    QList<RealExpense> expenses; // unpaid expenses are left out
    QList<Depreciation::Asset> assets;
    // The VAT due when invoices of goods, or under the option for débits, were issued, and what their
    // credit notes took back when they were.
    QList<SettledVAT::Issued> invoiced;

    // Every payment, every paid expense and every asset, in the order given: no year filter, no sort.
    static RealAccountsData load(
        const QList<Payment*>& payments, const QList<Expense*>& expenses, const QList<FixedAsset*>& assets);
    // What the numbered invoices among `documents` whose VAT is due on issue, and their credit notes,
    // make due (`invoiced`).
    static QList<SettledVAT::Issued> invoicedVAT(const QList<Document*>& documents, StoreContext& context);
    // The same pieces dated where the books put them: one entered after the closure of its day at the
    // first day left open then, so that a closed period's figures never change.
    RealAccountsData bookedBy(const ClosureLedger& ledger) const;
};

namespace VATReturn {

struct Summary {
    DateInterval interval;
    QList<VATPart> collected; // one per rate, highest rate first
    qint64 deductibleOnAssetsCents = 0;
    qint64 deductibleOtherCents = 0;
    qint64 uncountedCents = 0; // cashed by receipts whose VAT is not known, VAT included if any
    // Of the collected VAT, what invoices and credit notes made due on issue rather than on payment,
    // and how many of those invoices sold goods and services together (declared whole at their date).
    qint64 onIssueVATCents = 0;
    int mixedInvoices = 0;

    bool operator==(const Summary&) const = default;

    qint64 collectedCents() const;
    qint64 deductibleCents() const { return deductibleOnAssetsCents + deductibleOtherCents; }
    qint64 amountDue() const; // never negative
    qint64 credit() const; // never negative; at most one of the two is positive
};

// The month or quarter that starts on the first of `month` (1...12).
DateInterval interval(int year, int month, VATReturnPeriod period, const Calendar& calendar);
// The first months of the periods of a year: every month, or 1, 4, 7, 10.
QList<int> periodStartMonths(VATReturnPeriod period);
// Collected VAT of the receipts dated in the interval, and of the invoices and credit notes dated in it
// whose VAT falls due on issue (their payments then add none), and what its receipts of unknown VAT
// cashed; deductible VAT of its expenses for their professional share, VAT payments to the treasury
// deducting nothing.
Summary summary(const DateInterval& interval, const RealAccountsData& data);
// The summaries of several periods in one pass over the snapshot, in the order given; the intervals
// are in ascending order and do not overlap (the periods of a year).
QList<Summary> summaries(const QList<DateInterval>& intervals, const RealAccountsData& data);
// The CA3 line of a rate ("08" for 20 %), or none.
std::optional<QString> ca3Line(qint64 rateBP);
// "Janvier 2025" or "1er trimestre 2025" in the application language.
QString periodLabel(const Summary& summary, VATReturnPeriod period, const Calendar& calendar);

} // namespace VATReturn

namespace CashJournal {

struct Line {
    Instant date;
    QString party;
    QString nature;
    QString reference;
    PaymentMethod method = PaymentMethod::other;
    qint64 receiptCents = 0;
    qint64 expenseCents = 0;
    qint64 vatCents = 0;
    QString category;
    qint64 professionalShareBP = 10000;

    bool operator==(const Line&) const = default;
};

// The year's receipts and expenses by date; on one date the receipts come first, each in snapshot order.
QList<Line> lines(const RealAccountsData& data, int year, const Calendar& calendar);

} // namespace CashJournal

} // namespace tavolin
