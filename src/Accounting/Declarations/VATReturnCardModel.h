// What the VAT return card shows for a year, apart from its drawing: the periods begun by now with
// their figures, the years it offers, and its texts in the interface language.
#pragma once

#include "Accounting/Declarations/RealAccounts.h"

#include <QStringList>

namespace tavolin::VATReturnCardModel {

// The periods of the year whose start is on or before `now`, earliest first, with their figures.
QList<VATReturn::Summary> periodSummaries(const RealAccountsData& data, VATReturnPeriod period, int year,
    const Instant& now, const Calendar& calendar);
// A period with VAT collected (even of zero), deductible VAT or receipts of unknown VAT gets a block.
bool isActive(const VATReturn::Summary& summary);
// The calendar years of the receipts and of the invoices declared on issue, ascending; expenses add
// none.
QList<int> receiptYears(const RealAccountsData& data, const Calendar& calendar);

// "TVA 2026 — déclaration trimestrielle".
QString title(int year, VATReturnPeriod period);
struct Balance {
    QString text;
    bool isCredit = false;
};
// "À payer … (ligne 28)" or "Crédit de TVA … (ligne 25)".
Balance balance(const VATReturn::Summary& summary);
// One line per collected rate: "ligne 08 · collectée à 20 % : base … · TVA …".
QStringList collectedLines(const VATReturn::Summary& summary);
// What of the collected VAT invoices of goods or under the option for débits made due on issue, and
// how many mixed invoices were declared whole; none when the period has none.
std::optional<QString> onIssueLine(const VATReturn::Summary& summary);
// Lines 19, 20 and 23; none when nothing is deductible.
std::optional<QString> deductibleLine(const VATReturn::Summary& summary);
// What the period's receipts of unknown VAT cashed, which the return does not count; none without them.
std::optional<QString> uncountedLine(const VATReturn::Summary& summary);
// The note on the last annual simplified return, for 2026 only.
std::optional<QString> yearNote(const RealAccountsData& data, int year, const Calendar& calendar);

// What the card shows of a year: the periods begun by `now` that get a block, latest first, and the
// year's totals where its note needs them. Any thread.
struct Year {
    int year = 0;
    QList<VATReturn::Summary> blocks;
    std::optional<VATReturn::Summary> whole; // 2026 only
    bool operator==(const Year&) const = default;
};
Year yearOf(const RealAccountsData& data, VATReturnPeriod period, int year, const Instant& now,
    const Calendar& calendar);
std::optional<QString> yearNote(const Year& year);
// The card as it opens, on the year of `now`, with the years it offers: worked out with the figures,
// away from the window's thread.
struct Opening {
    Year year;
    QList<int> years;
    bool operator==(const Opening&) const = default;
};
Opening opening(
    const RealAccountsData& data, VATReturnPeriod period, const Instant& now, const Calendar& calendar);
// What the card says under the periods, for returns of that period (the simplified regime's annual
// return is no monthly filer's).
QString fixedNote(VATReturnPeriod period);
// How invoices of goods, under the option for débits and of goods and services together are declared.
QString onIssueNote();
QString emptyYearText();

} // namespace tavolin::VATReturnCardModel
