// The next dated reminders of a company within a year: its next turnover declaration with the amounts it
// will carry, its next VAT return, its next business property tax (CFE) reminder and its next form 2035
// filing deadline; and the days-left wording of any dated reminder.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/ReceiptEntry.h"

#include <QList>
#include <QString>

namespace tavolin {

class Company;

// One dated reminder as a row shows it; texts already in the interface language.
struct DeadlineEntry {
    enum class Tint { red, orange };

    Instant date;
    QString title;
    QString details;
    Tint tint = Tint::red;

    bool operator==(const DeadlineEntry&) const = default;
};

namespace NextDeadlines {

// One calendar year after `now`, same time of day.
Instant horizon(const Instant& now, const Calendar& calendar);

// In this order and each only when one exists: the turnover declaration (a micro-entrepreneur only),
// the VAT return (a business that charges VAT, by its monthly or quarterly period), the CFE reminder
// (every company), the form 2035 deadline (cash-basis books only). A reminder due today is still the
// next one. `entries` are every receipt-register row.
QList<DeadlineEntry> rows(
    const Company& company, const QList<ReceiptEntry>& entries, const Instant& now, const Calendar& calendar);

// "Aujourd'hui", "Dans 3 jour(s)", or, for a day already past, "Passée le 15/12/2025": never a negative
// count. Days are counted between starts of days in the calendar.
QString relativeText(const Instant& date, const Instant& now, const Calendar& calendar);

// The day with day and month on two digits and the year, in the interface language's conventions.
QString numericDate(const Instant& date, const Calendar& calendar);

} // namespace NextDeadlines

} // namespace tavolin
