// Fiscal years from the activity start and their export periods (the whole year, quarters, months),
// with the names screens and files give them.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/LegalForm.h"
#include "Foundation/RawValue.h"

#include <QList>
#include <QLocale>
#include <optional>

namespace tavolin {

// From the start of its first day to the start of its last day (the closing day), both included.
struct FiscalYear {
    Instant start;
    Instant end;

    bool operator==(const FiscalYear&) const = default;

    // The first day of the given month and day (clamped to the month's length) on or after the day of `date`.
    static Instant closingDate(const Instant& onOrAfter, int month, int day, const Calendar& calendar);

    bool contains(const Instant& date, const Calendar& calendar) const;
    bool isCalendarYear(const Calendar& calendar) const;
    // "Exercice 2025", or "Exercice du 1 sept. 2024 au 30 juin 2025".
    QString label(const Calendar& calendar, const QLocale& locale) const;
};

// The company settings that decide its fiscal years.
struct FiscalYearSettings {
    Instant activityStart;
    AccountingBasis basis = AccountingBasis::micro;
    int fiscalYearEndMonth = 12;
    int fiscalYearEndDay = 31;
    std::optional<Instant> firstFiscalYearEnd;
};

// The first year: from the activity start to the chosen first closing when it is not before the
// start, else to the natural closing day. Only accrual bookkeeping closes on a day of its choice.
FiscalYear firstFiscalYear(const FiscalYearSettings& settings, const Calendar& calendar);
// From the first year to the one containing `through`; at least one, at most 200.
QList<FiscalYear> fiscalYears(
    const FiscalYearSettings& settings, const Instant& through, const Calendar& calendar);
// The year containing the date; the first year for an earlier date.
FiscalYear fiscalYear(
    const FiscalYearSettings& settings, const Instant& containing, const Calendar& calendar);

enum class PackageScope { fiscalYear, quarter, month };
QString rawValue(PackageScope scope);
template <> std::optional<PackageScope> fromRaw<PackageScope>(const QString& raw);
template <> QList<PackageScope> allCases<PackageScope>();

// A period of an export, inside the fiscal year it was cut from.
struct PackagePeriod {
    PackageScope scope = PackageScope::fiscalYear;
    FiscalYear span;

    bool operator==(const PackagePeriod&) const = default;

    // Calendar quarters or months clipped to the year; at most 40.
    static QList<PackagePeriod> periods(const FiscalYear& year, PackageScope scope, const Calendar& calendar);
    // "Mars 2025", "T1 2025 (janv. – mars)", or the fiscal year's name.
    QString title(const Calendar& calendar, const QLocale& locale) const;
};

} // namespace tavolin
