// Legal forms, the bookkeeping basis they lead to, VAT return periods, and the legal mentions built
// from the form and the share capital.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/RawValue.h"

#include <optional>

namespace tavolin {

enum class LegalForm { ei, eiReal, sasu, eurl };
enum class AccountingBasis { micro, cash, accrual };
enum class VATReturnPeriod { quarterly, monthly };

QString rawValue(LegalForm form);
QString rawValue(AccountingBasis basis);
QString rawValue(VATReturnPeriod period);
template <> std::optional<LegalForm> fromRaw<LegalForm>(const QString& raw);
template <> std::optional<AccountingBasis> fromRaw<AccountingBasis>(const QString& raw);
template <> std::optional<VATReturnPeriod> fromRaw<VATReturnPeriod>(const QString& raw);
template <> QList<LegalForm> allCases<LegalForm>();
template <> QList<AccountingBasis> allCases<AccountingBasis>();
template <> QList<VATReturnPeriod> allCases<VATReturnPeriod>();

QString label(LegalForm form);
QString label(VATReturnPeriod period);
bool isCompany(LegalForm form); // sasu, eurl
inline bool isSoleTrader(LegalForm form)
{
    return !isCompany(form);
}
inline bool isNotCompany(LegalForm form)
{
    return !isCompany(form);
}
// The family shown by the status picker: both sole-trader forms are "ei".
LegalForm baseForm(LegalForm form);

AccountingBasis accountingBasis(LegalForm form, ActivityCategory activity);

// What the company form shows under the real regime of a sole trader.
QString bookkeepingSummary(AccountingBasis basis);
// What the application does for a legal form and activity; empty for companies.
QString regimeSummary(LegalForm form, ActivityCategory activity);

// Typed reads and writes of the company's stored raw texts.
namespace CompanyFields {
LegalForm legalForm(const QString& legalFormRaw); // ei when unknown
VATReturnPeriod vatReturnPeriod(const QString& vatReturnPeriodRaw); // monthly only for "monthly"
ActivityCategory activityCategory(const QString& activityCategoryRaw); // bncSSI when unknown
bool sellsGoods(const QString& activityCategoryRaw);
// The activity text after the sells-goods switch is set: on gives bicSales, off turns bicSales
// into bicServices and leaves any other activity as it is.
QString activityAfterSellsGoods(const QString& activityCategoryRaw, bool sellsGoods);
} // namespace CompanyFields

// The seller's form and capital on a document: the company's while the document is editable, the
// values frozen at issue afterwards.
LegalForm sellerLegalForm(bool documentIsEditable, LegalForm companyForm, const QString& sellerLegalFormRaw);
std::optional<qint64> sellerShareCapital(bool documentIsEditable, LegalForm companyForm,
    qint64 companyCapitalCents, const QString& sellerLegalFormRaw, qint64 sellerShareCapitalCents);
// What a document stores at issue: the form's raw text and the capital (0 unless a company with capital).
struct FrozenSellerLegalForm {
    QString sellerLegalFormRaw;
    qint64 sellerShareCapitalCents = 0;
    bool operator==(const FrozenSellerLegalForm&) const = default;
};
FrozenSellerLegalForm freezeSellerLegalForm(LegalForm companyForm, qint64 companyCapitalCents);

// "SASU au capital de 1 000 €"; the form word alone without capital; nothing for a sole trader.
std::optional<QString> capitalMention(LegalForm form, qint64 capitalCents);
// The French mention, then for another language its translation after the separator.
std::optional<QString> legalFormAndCapitalMention(
    LegalForm form, qint64 capitalCents, AppLanguage language, const QString& separator);
QString headOfficeFooterLine(const QString& address, AppLanguage language);

} // namespace tavolin
