// What a document invoices (services, goods or both), printed among its mentions.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/RawValue.h"

#include <optional>

namespace tavolin {

enum class OperationCategory { services, goods, mixed };

QString rawValue(OperationCategory category); // "PS", "LB", "LBPS"
QString label(OperationCategory category);
template <> std::optional<OperationCategory> fromRaw<OperationCategory>(const QString& raw);
template <> QList<OperationCategory> allCases<OperationCategory>();

namespace DocumentFields {
// The stored category; none for an empty or unknown code.
std::optional<OperationCategory> operationCategory(const QString& operationCategoryRaw);
// The text stored for a category, empty for none.
QString operationCategoryRaw(std::optional<OperationCategory> category);
// The category that applies, never none: the stored one, else goods for a seller of goods and
// services for every other activity.
OperationCategory operationCategory(const QString& operationCategoryRaw, ActivityCategory companyActivity);
} // namespace DocumentFields

namespace CompanyFields {
// The activity text after the company's category of operations is chosen: goods means bicSales;
// anything else turns bicSales into bicServices and leaves other activities as they are.
QString activityAfterOperationCategory(const QString& activityCategoryRaw, OperationCategory category);
} // namespace CompanyFields

} // namespace tavolin
