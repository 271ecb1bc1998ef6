/*
 * Reads a company's stored texts as typed values, and gathers them into the plain structures that
 * the general rules work on. Most functions here only prepare arguments and then call a tavolin
 * function on those values, often one of the same name. The legal form and the activity together
 * give the accounting basis, which the fiscal years and the closures both depend on. identity() is
 * the common source of the identification checks and of the company's snapshots. The closure
 * functions start from a checked read, so closures that cannot be decoded are handled apart from
 * an empty list.
 */
#include "Model/CompanyRules.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/BrandChoice.h"
#include "Model/Client.h"
#include "Model/Company.h"

namespace tavolin {

LegalForm legalForm(const Company& company)
{
    return CompanyFields::legalForm(company.legalFormRaw());
}

void setLegalForm(Company& company, LegalForm form)
{
    company.setLegalFormRaw(rawValue(form));
}

VATReturnPeriod vatReturnPeriod(const Company& company)
{
    return CompanyFields::vatReturnPeriod(company.vatReturnPeriodRaw());
}

ActivityCategory activityCategory(const Company& company)
{
    return CompanyFields::activityCategory(company.activityCategoryRaw());
}

void setActivityCategory(Company& company, ActivityCategory category)
{
    company.setActivityCategoryRaw(rawValue(category));
}

DeclarationPeriod declarationPeriod(const Company& company)
{
    return CompanyFields::declarationPeriod(company.declarationPeriodRaw());
}

bool sellsGoods(const Company& company)
{
    return CompanyFields::sellsGoods(company.activityCategoryRaw());
}

void setSellsGoods(Company& company, bool sellsGoods)
{
    // The answer is stored through the activity: the new activity text is worked out from the
    // current one and the answer, so there is no separate flag to keep in step.
    const QString activity
        = CompanyFields::activityAfterSellsGoods(company.activityCategoryRaw(), sellsGoods);
    // Giving the same answer twice leads to no second write, because the setter runs only when the
    // text differs.
    if (activity != company.activityCategoryRaw()) company.setActivityCategoryRaw(activity);
}

void setOperationCategory(Company& company, OperationCategory category)
{
    // Only goods counts as selling goods; whatever other category is passed goes down as false.
    setSellsGoods(company, category == OperationCategory::goods);
}

AccountingBasis accountingBasis(const Company& company)
{
    // Calls the overload that takes the two typed values, chosen by its arguments, so this is not
    // a recursion.
    return tavolin::accountingBasis(legalForm(company), activityCategory(company));
}

CompanyIdentity identity(const Company& company)
{
    CompanyIdentity fields;
    fields.name = company.name();
    fields.legalSuffix = company.legalSuffix();
    fields.tradeName = company.tradeName();
    // The one field that is converted on the way; the others are taken as the company returns
    // them.
    fields.legalForm = legalForm(company);
    fields.shareCapitalCents = company.shareCapitalCents();
    fields.siren = company.siren();
    fields.siret = company.siret();
    fields.apeCode = company.apeCode();
    fields.vatNumber = company.vatNumber();
    fields.addressLine1 = company.addressLine1();
    fields.addressLine2 = company.addressLine2();
    fields.postalCode = company.postalCode();
    fields.city = company.city();
    fields.country = company.country();
    fields.email = company.email();
    fields.phone = company.phone();
    fields.website = company.website();
    fields.iban = company.iban();
    fields.bic = company.bic();
    fields.logoData = company.logoData();
    return fields;
}

QString legalName(const Company& company)
{
    return tavolin::legalName(company.name(), legalForm(company), company.legalSuffix());
}

QStringList missingIdentification(const Company& company)
{
    return tavolin::missingIdentification(identity(company));
}

QList<CompanyField> missingIdentificationFields(const Company& company)
{
    return tavolin::missingIdentificationFields(identity(company));
}

QList<CompanyField> missingForIssuing(const Company& company, bool documentChargesVAT)
{
    // The identification gaps come first, then the registration, then the VAT number. A company
    // with complete identification but no registry town and no VAT number, issuing a document with
    // VAT, gets registration followed by vatNumber.
    QList<CompanyField> missing = missingIdentificationFields(company);
    // A company's invoices carry its registry town after "RCS" (the number is its SIREN).
    if (isCompany(legalForm(company)) && !namesRegistryTown(company.registrationMention()))
        missing.append(CompanyField::registration);
    // A number made only of spaces and tabs counts as missing. Without VAT on the document, a
    // blank number is accepted.
    if (documentChargesVAT && trimmedSpacesAndTabs(company.vatNumber()).isEmpty())
        missing.append(CompanyField::vatNumber);
    return missing;
}

PartySnapshot snapshot(const Company& company)
{
    return tavolin::snapshot(identity(company));
}

PartySnapshot snapshot(const Company& company, const Brand* brand)
{
    // The test must come first, since the line below dereferences the brand.
    if (!brand) return snapshot(company);
    return tavolin::snapshot(identity(company), brandIdentity(*brand));
}

PartySnapshot snapshot(const Client& client)
{
    ClientIdentity fields;
    fields.name = client.name();
    fields.contactName = client.contactName();
    fields.isCompany = client.isCompany();
    fields.siren = client.siren();
    fields.vatNumber = client.vatNumber();
    fields.addressLine1 = client.addressLine1();
    fields.addressLine2 = client.addressLine2();
    fields.postalCode = client.postalCode();
    fields.city = client.city();
    fields.country = client.country();
    fields.deliveryAddress = client.deliveryAddress();
    fields.email = client.email();
    fields.phone = client.phone();
    return tavolin::snapshot(fields);
}

RegimeProfile regimeProfile(const Company& company)
{
    // The activity and the period go in as raw texts, not through the typed reads above, so their
    // interpretation is left to the called function.
    return tavolin::regimeProfile(company.activityCategoryRaw(), company.declarationPeriodRaw(),
        company.activityStart(), company.acreEnd(), company.acreReductionBP(),
        company.customContributionRateBP());
}

FiscalYearSettings fiscalYearSettings(const Company& company)
{
    // The braces fill the structure by position. Month and day are both int, so swapping them
    // would still compile and give wrong year ends.
    return {company.activityStart(), accountingBasis(company), int(company.fiscalYearEndMonth()),
        int(company.fiscalYearEndDay()), company.firstFiscalYearEnd()};
}

QList<FiscalYear> fiscalYears(const Company& company, const Instant& through, const Calendar& calendar)
{
    return tavolin::fiscalYears(fiscalYearSettings(company), through, calendar);
}

FiscalYear fiscalYear(const Company& company, const Instant& containing, const Calendar& calendar)
{
    return tavolin::fiscalYear(fiscalYearSettings(company), containing, calendar);
}

namespace {

// The company's record as the refusals name it.
QString recordName(const Company& company)
{
    const QString name = trimmedWhitespace(company.name());
    const QString record = entityLabel(company.entityName());
    // A company with a blank name is told apart by its primary key, so key 3 ends the French text
    // with "n° 3".
    if (name.isEmpty()) return L("%1 n° %2").arg(record, QString::number(company.persistentID().pk));
    return record + u' ' + name;
}

} // namespace

ClosureLedger closureLedger(const Company& company, const Calendar& calendar)
{
    const auto closures = company.closuresChecked();
    // An undecodable record gives a ledger marked unreadable, not an empty one, which would look
    // like books that were never closed.
    if (!closures) return ClosureLedger::unreadable(accountingBasis(company), calendar, recordName(company));
    return ClosureLedger(*closures, accountingBasis(company), calendar);
}

std::expected<void, ClosureError> close(
    Company& company, const Instant& through, const Instant& now, const Calendar& calendar)
{
    const auto stored = company.closuresChecked();
    // Stops before anything is computed: a list built without the stored closures would replace
    // them at setClosures below.
    if (!stored) return std::unexpected(ClosureError::unreadable(recordName(company)));
    const auto closures = ClosureLedger::close(*stored, accountingBasis(company), calendar, through, now);
    if (!closures) return std::unexpected(closures.error());
    // The only write, reached once the read and the ledger's own checks have both succeeded; it
    // stores the complete new list.
    company.setClosures(*closures);
    return {};
}

QList<Instant> closingChoices(const Company& company, const Instant& today, const Calendar& calendar)
{
    const auto closures = company.closuresChecked();
    // Unreadable closures offer no date to choose; this function reports no error, whereas close()
    // returns one.
    if (!closures) return {};
    return ClosureLedger::closingChoices(*closures, fiscalYearSettings(company), today, calendar);
}

} // namespace tavolin
