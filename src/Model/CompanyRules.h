// The typed reads and rules of the company: legal form and activity, identity and snapshots, regime
// profile, fiscal years and the closure of its books.
#pragma once

#include "Foundation/ClosureLedger.h"
#include "Foundation/CompanyIdentity.h"
#include "Foundation/Declarations.h"
#include "Foundation/FiscalYear.h"
#include "Foundation/OperationCategory.h"

namespace tavolin {

class Brand;
class Client;
class Company;

LegalForm legalForm(const Company& company);
void setLegalForm(Company& company, LegalForm form);
VATReturnPeriod vatReturnPeriod(const Company& company);
ActivityCategory activityCategory(const Company& company);
void setActivityCategory(Company& company, ActivityCategory category);
DeclarationPeriod declarationPeriod(const Company& company);
bool sellsGoods(const Company& company);
void setSellsGoods(Company& company, bool sellsGoods);
// The activity follows the category of operations chosen in the company form.
void setOperationCategory(Company& company, OperationCategory category);
AccountingBasis accountingBasis(const Company& company);

CompanyIdentity identity(const Company& company);
QString legalName(const Company& company);
QStringList missingIdentification(const Company& company);
QList<CompanyField> missingIdentificationFields(const Company& company);
// What issuing a document still needs of the company: the identification, a company's registration
// (register and registry town), and the VAT number when the document charges VAT.
QList<CompanyField> missingForIssuing(const Company& company, bool documentChargesVAT);
PartySnapshot snapshot(const Company& company);
// The seller identity under a brand (none: the company's own).
PartySnapshot snapshot(const Company& company, const Brand* brand);
PartySnapshot snapshot(const Client& client);

RegimeProfile regimeProfile(const Company& company);

FiscalYearSettings fiscalYearSettings(const Company& company);
QList<FiscalYear> fiscalYears(
    const Company& company, const Instant& through, const Calendar& calendar = Calendar::current());
FiscalYear fiscalYear(
    const Company& company, const Instant& containing, const Calendar& calendar = Calendar::current());

ClosureLedger closureLedger(const Company& company, const Calendar& calendar = Calendar::current());
// Validates and appends the closure through the day of `through`; nothing changes on a refusal.
std::expected<void, ClosureError> close(Company& company, const Instant& through, const Instant& now,
    const Calendar& calendar = Calendar::current());
QList<Instant> closingChoices(
    const Company& company, const Instant& today, const Calendar& calendar = Calendar::current());

} // namespace tavolin
