// The declarations screen over a small store file (tests/Dashboard/StoreFileFixture.h): the request it
// makes, what a reading of every entity gives, and the turnover its declarations add up to.
#pragma once

#include "../Dashboard/StoreFileFixture.h"
#include "Accounting/Declarations/views/DeclarationsView.h"
#include "Accounting/Pieces/DeclarationsReader.h"

namespace tavolin::testing {

inline DeclarationRequest requestFor(StoreContext& context, const Instant& now = june)
{
    return declarationRequest(*context.fetch<Company>().value(0), now, paris());
}

// What a reading of every entity of the file gives, on a context of its own.
inline DeclarationFigures fromEntities(const StoreFile& file, const Instant& now = june)
{
    const auto entities = file.withEntities();
    return declarationFigures(
        declarationSales(*entities), declarationPurchases(*entities), requestFor(*entities, now));
}

inline qint64 turnoverOf(const QList<DeclarationResult>& results)
{
    qint64 sum = 0;
    for (const DeclarationResult& result : results)
        sum += result.turnoverCents;
    return sum;
}

} // namespace tavolin::testing
