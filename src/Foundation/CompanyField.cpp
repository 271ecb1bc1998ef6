/*
 * Gives each company profile field a text form, reads that text back to a field, and lists the
 * fields in declaration order.
 */
#include "Foundation/CompanyField.h"

namespace tavolin {

QString rawValue(CompanyField field)
{
    switch (field) {
    case CompanyField::name:
        return QStringLiteral("name");
    case CompanyField::shareCapital:
        return QStringLiteral("shareCapitalCents");
    case CompanyField::siren:
        return QStringLiteral("siren");
    case CompanyField::siret:
        return QStringLiteral("siret");
    case CompanyField::address:
        return QStringLiteral("address");
    case CompanyField::registration:
        return QStringLiteral("registrationMention");
    case CompanyField::vatNumber:
        return QStringLiteral("vatNumber");
    case CompanyField::iban:
        return QStringLiteral("iban");
    case CompanyField::email:
        return QStringLiteral("email");
    case CompanyField::logo:
        return QStringLiteral("logoData");
    }
    // Reached only by a number cast to the enum that matches no field; without a default case,
    // compilers can warn when a new field lacks its text.
    return {};
}

template <> QList<CompanyField> allCases<CompanyField>()
{
    using enum CompanyField;
    // A new field must be added here by hand; the language does not check this list.
    return {name, shareCapital, siren, siret, address, registration, vatNumber, iban, email, logo};
}

template <> std::optional<CompanyField> fromRaw<CompanyField>(const QString& raw)
{
    return caseWithRawValue<CompanyField>(raw);
}

} // namespace tavolin
