// The kind of a fixed asset and its straight-line depreciation, year by year on the 30/360 basis.
#pragma once

#include "Foundation/FixedAssetKind.h"
#include "Foundation/Instant.h"
#include "Foundation/Money.h"
#include "Foundation/RawValue.h"

#include <QList>
#include <expected>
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

// What selling or scrapping an asset yields: the gain (negative for a loss) over the net book value at the
// end of the disposal year, split into the professional share of its short- and long-term parts.
struct Disposal {
    int year = 0;
    qint64 priceCents = 0;
    qint64 netBookValueCents = 0;
    qint64 gainCents = 0;
    qint64 shortTermCents = 0;
    qint64 longTermCents = 0;
    bool heldTwoYears = false;
    bool operator==(const Disposal&) const = default;
};

// The day of the year with every month counted 30 days: 31 January and 28 February (common) give 30, 60.
int day360(const QDate& day);
// One line per calendar year from the year of entry into service, ending at the disposal year; empty for a
// cost or duration of 0 or less.
QList<Annuity> annuities(const Asset& asset, const Calendar& calendar);
// None without a disposal date. A gain on an asset held two years is long-term beyond the depreciation
// it recovers; a loss, or any result within two years, is all short-term. A price whose result cannot be
// worked out is the overflow.
std::expected<std::optional<Disposal>, MoneyError> disposal(const Asset& asset, const Calendar& calendar);

} // namespace Depreciation

} // namespace tavolin
