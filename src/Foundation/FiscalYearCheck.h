// The check of a first fiscal year while the closing date is set up, and the filter of the
// purchases register.
#pragma once

#include "Foundation/FiscalYear.h"

namespace tavolin {

namespace FiscalYearCheck {

struct First {
    FiscalYear year;
    int roundedMonths = 1; // its length, a half month or more counting as a month; at least 1
    bool isTooLong = false; // more than the legal 24 months
    bool ignoresChosenEnd = false; // the chosen first closing is before the activity start

    bool operator==(const First&) const = default;
};

First first(const Instant& activityStart, int closingMonth, int closingDay,
    const std::optional<Instant>& chosenFirstClosing, const Calendar& calendar);

} // namespace FiscalYearCheck

enum class ExpenseListFilter { all, toPay };
QString rawValue(ExpenseListFilter filter);
template <> std::optional<ExpenseListFilter> fromRaw<ExpenseListFilter>(const QString& raw);
template <> QList<ExpenseListFilter> allCases<ExpenseListFilter>();

} // namespace tavolin
