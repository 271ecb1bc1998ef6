// The books of one fiscal year computed from the store: the snapshot read afresh, then the engine
// of the company's basis.
#pragma once

#include "Accounting/Books/Records.h"
#include "Foundation/FiscalYear.h"
#include "Store/StoreError.h"

#include <expected>

namespace tavolin {
class Company;
class StoreContext;
} // namespace tavolin

namespace tavolin::Accounting {

// The entries and warnings of the year; nothing for a micro-entrepreneur, who keeps no books.
Result run(const Input& input, AccountingBasis basis, const FiscalYear& fiscalYear,
    const Calendar& calendar = Calendar::current());
// The same from the store; a read that failed is the error, never books made from part of the store.
std::expected<Result, StoreError> run(StoreContext& context, const Company& company,
    const FiscalYear& fiscalYear, const Calendar& calendar = Calendar::current());

} // namespace tavolin::Accounting
