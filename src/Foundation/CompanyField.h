// The fields of the company profile that a message can send the user to.
#pragma once

#include "Foundation/RawValue.h"

namespace tavolin {

// Raw values are the names of the company's properties ("address" stands for the street and the town).
enum class CompanyField {
    name,
    shareCapital,
    siren,
    siret,
    address,
    registration,
    vatNumber,
    iban,
    email,
    logo,
};

QString rawValue(CompanyField field);
template <> std::optional<CompanyField> fromRaw<CompanyField>(const QString& raw);
template <> QList<CompanyField> allCases<CompanyField>();

} // namespace tavolin
