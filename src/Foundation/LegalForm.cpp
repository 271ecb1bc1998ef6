#include "Foundation/LegalForm.h"

#include "Foundation/Localization.h"

namespace tavolin {

AccountingBasis accountingBasis(LegalForm form, ActivityCategory activity)
{
    switch (form) {
    case LegalForm::ei:
        return AccountingBasis::micro;
    case LegalForm::sasu:
    case LegalForm::eurl:
        return AccountingBasis::accrual;
    case LegalForm::eiReal:
        return activity == ActivityCategory::bncSSI || activity == ActivityCategory::bncCIPAV
            ? AccountingBasis::cash
            : AccountingBasis::accrual;
    }
    return AccountingBasis::micro;
}

QString rawValue(LegalForm form)
{
    switch (form) {
    case LegalForm::ei:
        return QStringLiteral("ei");
    case LegalForm::eiReal:
        return QStringLiteral("eiReal");
    case LegalForm::sasu:
        return QStringLiteral("sasu");
    case LegalForm::eurl:
        return QStringLiteral("eurl");
    }
    return {};
}

QString label(LegalForm form)
{
    switch (form) {
    case LegalForm::ei:
        return L("Micro-entrepreneur");
    case LegalForm::eiReal:
        return L("Entrepreneur individuel au réel");
    case LegalForm::sasu:
        return L("SASU");
    case LegalForm::eurl:
        return L("EURL");
    }
    return {};
}

template <> QList<LegalForm> allCases<LegalForm>()
{
    return {LegalForm::ei, LegalForm::eiReal, LegalForm::sasu, LegalForm::eurl};
}

template <> std::optional<LegalForm> fromRaw<LegalForm>(const QString& raw)
{
    for (LegalForm form : allCases<LegalForm>()) {
        if (rawValue(form) == raw) return form;
    }
    return std::nullopt;
}

QString rawValue(AccountingBasis basis)
{
    switch (basis) {
    case AccountingBasis::micro:
        return QStringLiteral("micro");
    case AccountingBasis::cash:
        return QStringLiteral("cash");
    case AccountingBasis::accrual:
        return QStringLiteral("accrual");
    }
    return {};
}

} // namespace tavolin
