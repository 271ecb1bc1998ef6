// The turnover of a calendar year against the micro-enterprise ceiling and the VAT-franchise
// thresholds, prorated in the year the activity started.
#pragma once

#include "Foundation/Declarations.h"

#include <optional>

namespace tavolin {

enum class ThresholdLevel { ok = 0, approaching = 1, exceeded = 2, exceededMajor = 3 };

// Below 80 % of the limit is ok, up to the limit approaching, above it exceeded; above the raised
// threshold, when there is one, exceededMajor.
ThresholdLevel thresholdLevel(
    qint64 turnoverCents, qint64 limitCents, std::optional<qint64> majorLimitCents = {});

struct ThresholdStatus {
    qint64 turnoverCents = 0;
    qint64 microLimit = 0;
    qint64 vatLimit = 0;
    qint64 vatMajorLimit = 0;
    bool prorated = false;

    bool operator==(const ThresholdStatus&) const = default;

    ThresholdLevel microLevel() const { return thresholdLevel(turnoverCents, microLimit); }
    ThresholdLevel vatLevel() const { return thresholdLevel(turnoverCents, vatLimit, vatMajorLimit); }

    // An overflow of the year's turnover is the error, never a wrapped figure.
    static std::expected<ThresholdStatus, MoneyError> compute(int year, const QList<ReceiptEntry>& receipts,
        const RegimeProfile& profile, const Calendar& calendar);
};

} // namespace tavolin
