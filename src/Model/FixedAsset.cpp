/*
 * Builds a fixed asset either new, with one date used for both acquisition and entry into service,
 * or bare for materialize.
 */
#include "Model/FixedAsset.h"

namespace tavolin {

FixedAsset::FixedAsset(const QString& label, qint64 costCents, Instant date, qint64 durationMonths)
    : Entity(staticKind)
{
    setLabel(label);
    setCostCents(costCents);
    setAcquisitionDate(date);
    setInServiceDate(date);
    setDurationMonths(durationMonths);
}

FixedAsset::FixedAsset(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
