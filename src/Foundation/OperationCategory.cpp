/*
 * Ties each operation category to the code stored for it and to its translated label. Writing goes
 * through rawValue(); reading goes the other way, comparing a text with the rawValue() of each
 * case in allCases(), so the codes are spelled in one place. The document functions add what to do
 * when no category is stored, and the company function passes a chosen category on to the activity
 * text.
 */
#include "Foundation/OperationCategory.h"

#include "Foundation/LegalForm.h"
#include "Foundation/Localization.h"

namespace tavolin {

QString rawValue(OperationCategory category)
{
    switch (category) {
    case OperationCategory::services:
        return QStringLiteral("PS");
    case OperationCategory::goods:
        return QStringLiteral("LB");
    case OperationCategory::mixed:
        return QStringLiteral("LBPS");
    }
    return {};
}

QString label(OperationCategory category)
{
    switch (category) {
    case OperationCategory::services:
        return L("Prestations de services");
    case OperationCategory::goods:
        return L("Livraison de biens");
    case OperationCategory::mixed:
        return L("Livraison de biens et prestations de services");
    }
    return {};
}

template <> QList<OperationCategory> allCases<OperationCategory>()
{
    // fromRaw() searches this list, so a case missing here would be written but read back as none.
    return {OperationCategory::services, OperationCategory::goods, OperationCategory::mixed};
}

template <> std::optional<OperationCategory> fromRaw<OperationCategory>(const QString& raw)
{
    return caseWithRawValue<OperationCategory>(raw);
}

namespace DocumentFields {

std::optional<OperationCategory> operationCategory(const QString& operationCategoryRaw)
{
    return fromRaw<OperationCategory>(operationCategoryRaw);
}

QString operationCategoryRaw(std::optional<OperationCategory> category)
{
    return category ? rawValue(*category) : QString();
}

OperationCategory operationCategory(const QString& operationCategoryRaw, ActivityCategory companyActivity)
{
    // A stored code wins over the activity: "LBPS" gives mixed even for bicSales. An empty text
    // gives goods for bicSales and services otherwise; mixed is never inferred.
    if (const auto stored = operationCategory(operationCategoryRaw)) return *stored;
    return companyActivity == ActivityCategory::bicSales ? OperationCategory::goods
                                                         : OperationCategory::services;
}

} // namespace DocumentFields

namespace CompanyFields {
QString activityAfterOperationCategory(const QString& activityCategoryRaw, OperationCategory category)
{
    // Mixed counts as not goods here, the same as services.
    return activityAfterSellsGoods(activityCategoryRaw, category == OperationCategory::goods);
}
} // namespace CompanyFields

} // namespace tavolin
