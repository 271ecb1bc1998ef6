// What a micro-entrepreneur reports on the income-tax return: the turnover of a calendar year, in the
// box of its activity.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/Money.h"
#include "Foundation/ReceiptEntry.h"

#include <QList>

namespace tavolin::IncomeTax {

// The box of the return that takes a micro-entrepreneur's turnover of that activity.
QString boxCode(ActivityCategory category);
// The receipts of the calendar year net of VAT, refunds deducted, without abatement.
MoneyResult yearAmount(const QList<ReceiptEntry>& entries, int year, const Calendar& calendar);

// The two years the declarations screen shows: last year, being declared this spring, and this year.
struct Years {
    int year = 0; // this year
    MoneyResult lastYearCents = 0;
    MoneyResult thisYearCents = 0;
    bool operator==(const Years&) const = default;
};
Years around(const QList<ReceiptEntry>& entries, const Instant& now, const Calendar& calendar);

} // namespace tavolin::IncomeTax
