// The company's activity, which decides its contribution rates, thresholds and bookkeeping basis.
#pragma once

#include "Foundation/RawValue.h"

namespace tavolin {

enum class ActivityCategory { bncSSI, bncCIPAV, bicCommercialServices, bicServices, bicSales };

QString rawValue(ActivityCategory category);
QString label(ActivityCategory category);
template <> std::optional<ActivityCategory> fromRaw<ActivityCategory>(const QString& raw);
template <> QList<ActivityCategory> allCases<ActivityCategory>();

} // namespace tavolin
