/*
 * Both entry points answer an empty result for the micro basis before any other work, and
 * otherwise run a fresh Builder over a snapshot. The store version reads that snapshot itself and
 * hands a failed read back as the error.
 */
#include "Accounting/Books/Run.h"

#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Input.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

namespace tavolin::Accounting {

Result run(const Input& input, AccountingBasis basis, const FiscalYear& fiscalYear, const Calendar& calendar)
{
    if (basis == AccountingBasis::micro) return Result{};
    return Builder(input, basis, calendar).run(fiscalYear);
}

std::expected<Result, StoreError> run(
    StoreContext& context, const Company& company, const FiscalYear& fiscalYear, const Calendar& calendar)
{
    const AccountingBasis basis = accountingBasis(company);
    // Tested ahead of the read, so a micro company never touches the store here and cannot get a
    // read error.
    if (basis == AccountingBasis::micro) return Result{};
    // The labels of loose assets are read into the books, in French like every text there.
    const AppLanguage::Override french(AppLanguage::french);
    auto input = readInput(context, company);
    if (!input) return std::unexpected(input.error());
    return Builder(std::move(*input), basis, calendar).run(fiscalYear);
}

} // namespace tavolin::Accounting
