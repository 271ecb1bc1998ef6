// The status guide's logic: the company's situation (headline, ceilings and thresholds that apply,
// notes on its regime) and the figures the guide reads from the dated rule tables.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/Instant.h"
#include "Foundation/LegalForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace tavolin {

class Company;

namespace StatusGuide {

struct Threshold {
    QString title;
    qint64 amountCents = 0;
    bool operator==(const Threshold&) const = default;
};

struct Situation {
    QString headline;
    QList<Threshold> thresholds;
    QStringList notes;
    bool operator==(const Situation&) const = default;
};

// "activité libérale (BNC)": the headline's lower-case wording.
QString activityLabel(ActivityCategory activity);
QStringList regimeSummary(
    LegalForm form, ActivityCategory activity, const Instant& date, const Calendar& calendar);
Situation situation(LegalForm form, ActivityCategory activity, bool vatFranchise, const Instant& date,
    const Calendar& calendar);
Situation situation(const Company& company);
// Social and training rates of the activity in force at the date, in basis points.
std::pair<qint64, qint64> activityRates(
    ActivityCategory activity, const Instant& date, const Calendar& calendar);
// The year of a rule entry, as plain digits.
QString yearText(const QDate& start);

} // namespace StatusGuide

} // namespace tavolin
