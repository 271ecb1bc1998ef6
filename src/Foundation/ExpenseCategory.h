// The categories of expenses, their icons, and the groups the category pickers offer.
#pragma once

#include "Foundation/RawValue.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

enum class ExpenseCategory {
    software,
    hardware,
    subscriptions,
    hosting,
    telecom,
    travel,
    meals,
    training,
    fees,
    bank,
    insurance,
    marketing,
    office,
    taxes,
    other,
    purchases,
    rent,
    equipmentRental,
    maintenance,
    smallEquipment,
    energy,
    vehicle,
    reception,
    legalCosts,
    professionalDues,
    socialMandatory,
    socialMadelin,
    socialRetirementPlan,
    csg,
    cfe,
    otherTaxes,
    financialCharges,
    vatPayment
};

QString rawValue(ExpenseCategory category);
QString label(ExpenseCategory category);
// The name of the icon shown beside the category (a key of the icon map).
QString symbolName(ExpenseCategory category);
template <> std::optional<ExpenseCategory> fromRaw<ExpenseCategory>(const QString& raw);
template <> QList<ExpenseCategory> allCases<ExpenseCategory>();

struct ExpenseCategoryGroup {
    QString heading;
    QList<ExpenseCategory> categories;
    bool operator==(const ExpenseCategoryGroup&) const = default;
};

// The groups a picker offers: Madelin, PER and CSG only under the real regime, "taxes" only outside
// it, the VAT payment only outside the franchise; the category to keep always stays visible.
QList<ExpenseCategoryGroup> expenseCategoryGroups(
    bool eiReal, bool vatFranchise, std::optional<ExpenseCategory> keeping);

namespace ExpenseFields {
ExpenseCategory category(const QString& categoryRaw); // other when unknown
} // namespace ExpenseFields

} // namespace tavolin
