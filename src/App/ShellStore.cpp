/*
 * Turns the raw texts of a company profile into typed values and checks, and keeps a whole store
 * in plain lists. The first company in the list is the one read and edited. Saving copies the
 * company list into a snapshot, and unsaved changes are the difference between the two.
 */
#include "App/ShellStore.h"

#include "Foundation/CompanyIdentity.h"

namespace tavolin {

LegalForm CompanyProfile::legalForm() const
{
    return fromRawOr(legalFormRaw, LegalForm::ei);
}

ActivityCategory CompanyProfile::activityCategory() const
{
    return fromRawOr(activityCategoryRaw, ActivityCategory::bncSSI);
}

AccountingBasis CompanyProfile::accountingBasis() const
{
    return tavolin::accountingBasis(legalForm(), activityCategory());
}

QStringList CompanyProfile::missingIdentification() const
{
    CompanyIdentity identity;
    identity.name = name;
    identity.tradeName = tradeName;
    identity.legalForm = legalForm();
    identity.shareCapitalCents = shareCapitalCents;
    identity.siren = siren;
    identity.siret = siret;
    identity.addressLine1 = addressLine1;
    identity.postalCode = postalCode;
    identity.city = city;
    identity.country = country;
    return tavolin::missingIdentification(identity);
}

std::function<std::optional<SearchableValues>()> ShellStore::searchableReader()
{
    // Both lists are read here, on the caller's thread; the closure holds no pointer to the store,
    // so later edits do not reach it.
    return [values = SearchableValues{searchableDocuments(), searchableClients()}] {
        return std::optional(values);
    };
}

CompanyProfile MemoryShellStore::company()
{
    // The inserted profile counts as an unsaved change until save() copies it.
    if (companies.isEmpty()) companies.append(CompanyProfile{});
    return companies.first();
}

void MemoryShellStore::setCompany(const CompanyProfile& company)
{
    // On an empty list the new profile is also the one compared against, so a first company emits
    // nothing.
    if (companies.isEmpty()) companies.append(company);
    const CompanyProfile before = companies.first();
    companies.first() = company;
    if (before.legalForm() != company.legalForm() || before.accountingBasis() != company.accountingBasis())
        Q_EMIT companyChanged();
}

std::expected<void, StoreError> MemoryShellStore::save()
{
    // A set failure returns before the count and the snapshot, so pending changes stay pending.
    if (failSavesWith) return std::unexpected(*failSavesWith);
    ++saveCount;
    savedCompanies = companies;
    return {};
}

bool MemoryShellStore::otherCompanyIsComplete()
{
    // Starts at 1 to pass over the edited company; with none or one the answer is false.
    for (qsizetype index = 1; index < companies.size(); ++index) {
        if (companies[index].missingIdentification().isEmpty()) return true;
    }
    return false;
}

std::optional<DocumentKind> MemoryShellStore::documentKind(const QUuid& id)
{
    for (const SearchableDocument& document : documents) {
        if (document.id == id) return document.kind;
    }
    return std::nullopt;
}

std::optional<QString> MemoryShellStore::clientName(const QUuid& id)
{
    for (const SearchableClient& client : clients) {
        if (client.id == id) return client.name;
    }
    return std::nullopt;
}

} // namespace tavolin
