// The kinds of fixed asset and their straight-line depreciation, year by year on the 30/360 basis.
#pragma once

#include "Foundation/FixedAssetKind.h"
#include "Foundation/Instant.h"
#include "Foundation/RawValue.h"

#include <QList>
#include <optional>

namespace tavolin {

class FixedAsset;

FixedAssetKind kind(const FixedAsset& asset); // other when unknown
void setKind(FixedAsset& asset, FixedAssetKind kind);

namespace Depreciation {

struct Asset {
    qint64 costCents = 0;
    Instant inService;
    qint64 durationMonths = 0;
    qint64 professionalShareBP = 10000;
    std::optional<Instant> acquisition;
    std::optional<Instant> disposalDate;
    qint64 disposalPriceCents = 0;
    bool operator==(const Asset&) const = default;
};

struct Annuity {
    int year = 0;
    qint64 amountCents = 0;
    qint64 deductibleCents = 0;
    qint64 accumulatedCents = 0;
    qint64 netBookValueCents = 0;
    bool operator==(const Annuity&) const = default;
};

// The day of the year with every month counted 30 days: 31 January and 28 February (common) give 30, 60.
int day360(const QDate& day);
// One line per calendar year from the year of entry into service, ending at the disposal year; empty for a
// cost or duration of 0 or less.
QList<Annuity> annuities(const Asset& asset, const Calendar& calendar);

} // namespace Depreciation

} // namespace tavolin
