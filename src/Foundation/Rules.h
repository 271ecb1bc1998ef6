// The dated French rule tables, each read through one lookup: the entry whose start is the latest
// on or before the date asked for, else the first entry.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/Instant.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <optional>

namespace tavolin::Rules {

struct ContributionRates {
    QDate start;
    QMap<ActivityCategory, qint64> social; // basis points of turnover
    QMap<ActivityCategory, qint64> training; // basis points of turnover

    qint64 socialBP(ActivityCategory category) const { return social.value(category, 0); }
    qint64 trainingBP(ActivityCategory category) const { return training.value(category, 0); }
};

struct Thresholds {
    QDate start;
    qint64 microServices = 0;
    qint64 microSales = 0;
    qint64 vatServices = 0;
    qint64 vatServicesMajor = 0;
    qint64 vatSales = 0;
    qint64 vatSalesMajor = 0;
};

struct MealLimits {
    QDate start;
    qint64 homeMealCents = 0;
    qint64 ceilingCents = 0;
};

struct CompanyTaxRates {
    QDate start;
    qint64 reducedRateBP = 0;
    qint64 reducedLimitCents = 0;
    qint64 normalRateBP = 0;
    qint64 dividendFlatTaxBP = 0;
};

struct SimplifiedRegimeLimits {
    QDate start;
    qint64 servicesCents = 0;
    qint64 salesCents = 0;
};

ContributionRates contributionRates(const Instant& at, const Calendar& calendar);
// The contribution rates of many dates in one calendar: each entry's start is placed in the calendar
// once, rather than at every lookup.
class ContributionRateSchedule {
public:
    explicit ContributionRateSchedule(const Calendar& calendar);
    // The same entry as contributionRates(at, calendar).
    const ContributionRates& at(const Instant& instant) const;

private:
    QList<Instant> m_starts;
};
Thresholds thresholds(const Instant& at, const Calendar& calendar);
MealLimits mealLimits(const Instant& at, const Calendar& calendar);
CompanyTaxRates companyTaxRates(const Instant& at, const Calendar& calendar);
SimplifiedRegimeLimits simplifiedRegimeLimits(const Instant& at, const Calendar& calendar);

// Filing date of the 2035 return by income year.
const QMap<int, QDate>& form2035Deadlines();

} // namespace tavolin::Rules
