// The company's legal form and the bookkeeping basis that follows from it and its activity.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/RawValue.h"

namespace tavolin {

enum class LegalForm { ei, eiReal, sasu, eurl };
enum class AccountingBasis { micro, cash, accrual };

inline bool isCompany(LegalForm form)
{
    return form == LegalForm::sasu || form == LegalForm::eurl;
}

// ei keeps micro books; companies keep accrual books; a sole trader under the real regime keeps cash
// books for BNC activities and accrual books for BIC ones.
AccountingBasis accountingBasis(LegalForm form, ActivityCategory activity);

QString rawValue(LegalForm form);
QString label(LegalForm form);
template <> std::optional<LegalForm> fromRaw<LegalForm>(const QString& raw);
template <> QList<LegalForm> allCases<LegalForm>();

QString rawValue(AccountingBasis basis);

} // namespace tavolin
