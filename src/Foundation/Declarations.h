// The micro-entrepreneur's turnover declarations: their periods and due dates, the contributions of
// a period with the start-up relief, and the reminders of the business property contribution (CFE).
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/Instant.h"
#include "Foundation/Money.h"
#include "Foundation/PaymentMethod.h"
#include "Foundation/ReceiptEntry.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

// One declaration period: from `start` to `end` (excluded), to be filed by `dueDate`.
struct DeclarationSlot {
    Instant start;
    Instant end;
    Instant dueDate;
    bool isFirst = false;

    bool operator==(const DeclarationSlot&) const = default;

    // The calendar months or quarters the slot covers, clipped to it.
    QList<DeclarationSlot> periodParts(DeclarationPeriod period, const Calendar& calendar) const;
    // "2e trimestre 2025", or the month and year ("Mars 2025").
    static QString label(const Instant& start, DeclarationPeriod period, const Calendar& calendar);
};

struct RegimeProfile {
    ActivityCategory category = ActivityCategory::bncSSI;
    DeclarationPeriod period = DeclarationPeriod::quarterly;
    Instant activityStart;
    std::optional<Instant> acreEnd;
    qint64 acreReductionBP = 5000;
    std::optional<qint64> customSocialBP;

    // The slots from the activity start up to `through`, in time order. The first one also covers
    // the next full period, as the first declaration does.
    QList<DeclarationSlot> declarationSlots(const Instant& through, const Calendar& calendar) const;
};

// The profile from the company's stored fields (unknown texts read as bncSSI and quarterly).
RegimeProfile regimeProfile(const QString& activityCategoryRaw, const QString& declarationPeriodRaw,
    const Instant& activityStart, const std::optional<Instant>& acreEnd, qint64 acreReductionBP,
    const std::optional<qint64>& customContributionRateBP);

struct DeclarationResult {
    DeclarationSlot slot;
    qint64 turnoverCents = 0;
    qint64 socialCents = 0;
    qint64 trainingCents = 0;
    qint64 acreSavingCents = 0;
    QList<DeclarationResult> parts; // per calendar period, for a first slot only

    bool operator==(const DeclarationResult&) const = default;
    // The social contributions and the training levy together; a computed result's always add up.
    MoneyResult contributionsCents() const { return checkedAdd(socialCents, trainingCents); }

    // Each receipt is rounded on its own at the rates in force on its date, then summed; an overflow
    // is the error, never a wrapped figure.
    static std::expected<DeclarationResult, MoneyError> compute(const DeclarationSlot& slot,
        const QList<ReceiptEntry>& receipts, const RegimeProfile& profile, const Calendar& calendar);
};

namespace CFE {

struct Reminder {
    Instant date;
    QString title;
    QString details;
    bool operator==(const Reminder&) const = default;
};

// The initial declaration of the creation year, then the payment of each later year, up to `through`.
QList<Reminder> reminders(const Instant& activityStart, const Instant& through, const Calendar& calendar);

} // namespace CFE

} // namespace tavolin
