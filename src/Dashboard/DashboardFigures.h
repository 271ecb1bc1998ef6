// The home screen's figures from plain values: the year's receipts and the documents still open,
// the key-figure cards, the thresholds card with its gauges and advice, the recent documents and the
// numbers given twice. Nothing here reads the store or draws.
#pragma once

#include "Accounting/Registers/Payables.h"
#include "Accounting/Registers/RegisterRows.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/NamedColor.h"
#include "Foundation/Thresholds.h"

#include <QStringList>
#include <optional>

namespace tavolin {

class Expense;

// What every block of the screen works on, gathered once per change of the store.
struct DashboardInputs {
    Instant now;
    int year = 0;
    QList<ReceiptEntry> allEntries; // every receipt, in payment-date order
    QList<ReceiptEntry> yearEntries; // those of `year`, in date order
    ListedDocuments unpaidInvoices; // numbered euro invoices issued or partly paid
    ListedDocuments overdueInvoices; // of those, the ones whose due day is over
    ListedDocuments pendingQuotes; // euro quotes issued or sent and still valid
    QList<ExpenseEntry> yearExpenses;

    static DashboardInputs gather(QList<ReceiptEntry> entries, const ListedDocuments& documents,
        const QList<ExpenseEntry>& expenses, const Instant& now, const Calendar& calendar);
};

// Due before today's day: an invoice due today is not overdue yet.
bool isOverdueOn(const ListedDocument& invoice, const Instant& now, const Calendar& calendar);

// One key figure as a card shows it.
struct KPIFigure {
    QString title;
    qint64 valueCents = 0; // the figure, in euros
    QString detail; // empty: no line under the figure
    QString icon;
    NamedColor color = NamedColor::blue;
    bool opensPayables = false; // the bills-to-pay card, which opens the expenses screen

    bool operator==(const KPIFigure&) const = default;
};

namespace DashboardKPI {

// The bills to pay among the expenses: the unpaid ones, less those a later correction replaced.
QList<Payables::Item> payableItems(const QList<Expense*>& expenses);
std::expected<Payables::Summary, MoneyError> payablesSummary(
    const QList<Expense*>& expenses, const Instant& now, const Calendar& calendar);
KPIFigure payablesCard(const Payables::Summary& summary);

// To collect, the bills to pay (only given a summary: the real regimes), the quotes waiting for an
// answer and the year's expenses.
std::expected<QList<KPIFigure>, MoneyError> cards(
    const DashboardInputs& inputs, const std::optional<Payables::Summary>& payables);

} // namespace DashboardKPI

// One gauge: an amount against its limit.
struct RingFigure {
    QString title;
    qint64 valueCents = 0;
    qint64 limitCents = 0;
    ThresholdLevel level = ThresholdLevel::ok;

    bool operator==(const RingFigure&) const = default;
};

namespace RingGauge {

// value ÷ limit, at most 1 and without lower bound; 0 for a limit under one cent.
double fraction(qint64 valueCents, qint64 limitCents);
// The same as a whole percentage, halves away from zero (exact, whatever the amounts).
qint64 percent(qint64 valueCents, qint64 limitCents);
QString percentText(qint64 valueCents, qint64 limitCents);
// The arc drawn: nothing before the ring appears, then the fraction with a sliver of at least 0.02.
double arc(double fraction, bool appeared);
NamedColor color(ThresholdLevel level);

} // namespace RingGauge

struct AdviceLine {
    QString text;
    NamedColor color = NamedColor::orange;
    bool operator==(const AdviceLine&) const = default;
};

// The first rule that holds, most urgent first; none when the turnover is comfortably below.
std::optional<AdviceLine> thresholdAdvice(const ThresholdStatus& status, bool vatFranchise, bool micro);

struct ThresholdCard {
    QString title;
    std::optional<RingFigure> microRing;
    std::optional<RingFigure> vatRing;
    QString vatMajorText; // under the VAT gauge
    QString note; // creation year
    std::optional<AdviceLine> advice;
};

ThresholdCard thresholdCard(int year, bool micro, bool vatFranchise, const ThresholdStatus& status);

// Latest issue date first, then the latest numbered (or created) first; full ties keep the order given.
void sortNewestIssuedFirst(ListedDocuments& documents);
// The five latest numbered documents, superseded quote versions left out.
ListedDocuments recentDocuments(const ListedDocuments& documents);
// "− 120,00 €" for a credit note, the plain amount otherwise, in the document's currency.
QString recentAmountText(const ListedDocument& document, qint64 totalCents);
// The numbers carried by two documents or more (superseded versions left out), in text order.
QStringList duplicateNumbers(const ListedDocuments& documents);

} // namespace tavolin
