// The kinds of fixed asset: they choose the asset's account in the books and name it where it has no label.
#pragma once

#include "Foundation/RawValue.h"

namespace tavolin {

enum class FixedAssetKind { computer, software, officeEquipment, furniture, fittings, vehicle, other };

QString rawValue(FixedAssetKind kind);
QString label(FixedAssetKind kind);
template <> std::optional<FixedAssetKind> fromRaw<FixedAssetKind>(const QString& raw);
template <> QList<FixedAssetKind> allCases<FixedAssetKind>();

namespace FixedAssetFields {
FixedAssetKind kind(const QString& kindRaw); // other when unknown
} // namespace FixedAssetFields

} // namespace tavolin
