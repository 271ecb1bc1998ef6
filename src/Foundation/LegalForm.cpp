/*
 * Turns legal forms, accounting bases and VAT periods into stored raw texts and back, and derives
 * from them the basis, the explanations shown and the seller's legal mentions. accountingBasis()
 * holds the rule that regimeSummary() puts into words. For documents, freezeSellerLegalForm()
 * gives the values to store at issue, which sellerLegalForm() and sellerShareCapital() return once
 * the document is no longer editable. The functions keep no state between calls apart from a
 * constant French locale.
 */
#include "Foundation/LegalForm.h"

#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"

namespace tavolin {

namespace {

// For companies only: any form but sasu comes out as "EURL", so callers must have ruled out sole
// traders first, as capitalMention() does.
QString formWord(LegalForm form)
{
    return form == LegalForm::sasu ? QStringLiteral("SASU") : QStringLiteral("EURL");
}
} // namespace

// These texts are what gets stored. Changing one makes the values already saved unknown, and
// CompanyFields::legalForm() would then read a company as ei.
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
    // Reached only by a value outside the enum, as each form returns above.
    return {};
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

QString rawValue(VATReturnPeriod period)
{
    return period == VATReturnPeriod::monthly ? QStringLiteral("monthly") : QStringLiteral("quarterly");
}

template <> QList<LegalForm> allCases<LegalForm>()
{
    // Written out by hand: a form added to the enum is missing from this list until it is added
    // here.
    return {LegalForm::ei, LegalForm::eiReal, LegalForm::sasu, LegalForm::eurl};
}

template <> QList<AccountingBasis> allCases<AccountingBasis>()
{
    return {AccountingBasis::micro, AccountingBasis::cash, AccountingBasis::accrual};
}

template <> QList<VATReturnPeriod> allCases<VATReturnPeriod>()
{
    return {VATReturnPeriod::quarterly, VATReturnPeriod::monthly};
}

template <> std::optional<LegalForm> fromRaw<LegalForm>(const QString& raw)
{
    return caseWithRawValue<LegalForm>(raw);
}

template <> std::optional<AccountingBasis> fromRaw<AccountingBasis>(const QString& raw)
{
    return caseWithRawValue<AccountingBasis>(raw);
}

template <> std::optional<VATReturnPeriod> fromRaw<VATReturnPeriod>(const QString& raw)
{
    return caseWithRawValue<VATReturnPeriod>(raw);
}

// Both sole-trader forms share one label, so it cannot tell them apart; rawValue() can.
QString label(LegalForm form)
{
    switch (form) {
    case LegalForm::ei:
    case LegalForm::eiReal:
        return L("Entrepreneur individuel (EI)");
    case LegalForm::sasu:
        return L("SASU (société par actions simplifiée unipersonnelle)");
    case LegalForm::eurl:
        return L("EURL (entreprise unipersonnelle à responsabilité limitée)");
    }
    return {};
}

QString label(VATReturnPeriod period)
{
    return period == VATReturnPeriod::monthly ? L("Mensuelle") : L("Trimestrielle");
}

bool isCompany(LegalForm form)
{
    return form == LegalForm::sasu || form == LegalForm::eurl;
}

LegalForm baseForm(LegalForm form)
{
    return form == LegalForm::eiReal ? LegalForm::ei : form;
}

// Only eiReal depends on the activity: with bncCIPAV it gives cash, with bicSales accrual.
// Companies are on accrual and ei on micro whatever they do.
AccountingBasis accountingBasis(LegalForm form, ActivityCategory activity)
{
    switch (form) {
    case LegalForm::sasu:
    case LegalForm::eurl:
        return AccountingBasis::accrual;
    case LegalForm::ei:
        return AccountingBasis::micro;
    case LegalForm::eiReal:
        break;
    }
    const bool liberal = activity == ActivityCategory::bncSSI || activity == ActivityCategory::bncCIPAV;
    return liberal ? AccountingBasis::cash : AccountingBasis::accrual;
}

// Tests for cash alone, so micro would get the commercial text as well: meant for a basis reached
// under the real regime.
QString bookkeepingSummary(AccountingBasis basis)
{
    if (basis == AccountingBasis::cash)
        return L("Activité libérale (BNC) : comptabilité de trésorerie sur l'année civile, livre-journal et "
                 "aide à la déclaration 2035. Une activité commerciale (BIC) passerait en comptabilité "
                 "d'engagement, avec l'export pour l'expert-comptable.");
    return L(
        "Activité commerciale (BIC) : comptabilité d'engagement (factures à encaisser, dépenses à payer), "
        "exercice au choix et export pour l'expert-comptable ; la 2031 reste à votre expert-comptable.");
}

QString regimeSummary(LegalForm form, ActivityCategory activity)
{
    switch (accountingBasis(form, activity)) {
    case AccountingBasis::micro:
        return L("Déclarations URSSAF du chiffre d'affaires, cotisations estimées et plafond du micro suivis "
                 "; livre des recettes et registre des achats.");
    case AccountingBasis::cash:
        return L("Bénéfice réel : TVA déductible, part professionnelle des dépenses, immobilisations et "
                 "amortissements, livre-journal et aide à la déclaration 2035.");
    case AccountingBasis::accrual:
        // Accrual is reached by companies and by eiReal with a commercial activity; the text below
        // speaks of a sole trader, so companies leave here.
        if (isCompany(form)) return {};
        return L("Bénéfice réel des activités commerciales (BIC) : comptabilité d'engagement, TVA "
                 "déductible, part professionnelle des dépenses, dépenses à payer et immobilisations ; "
                 "export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033.");
    }
    return {};
}

namespace CompanyFields {

// The fallback reaches further than the name: an unknown text makes isCompany() false and the
// basis micro.
LegalForm legalForm(const QString& legalFormRaw)
{
    return fromRawOr(legalFormRaw, LegalForm::ei);
}

VATReturnPeriod vatReturnPeriod(const QString& vatReturnPeriodRaw)
{
    // An exact comparison: an empty text or "Monthly" gives quarterly.
    return vatReturnPeriodRaw == u"monthly" ? VATReturnPeriod::monthly : VATReturnPeriod::quarterly;
}

ActivityCategory activityCategory(const QString& activityCategoryRaw)
{
    return fromRawOr(activityCategoryRaw, ActivityCategory::bncSSI);
}

bool sellsGoods(const QString& activityCategoryRaw)
{
    return activityCategory(activityCategoryRaw) == ActivityCategory::bicSales;
}

// Switching on and off again does not restore the first activity: bncCIPAV becomes bicSales, then
// bicServices.
QString activityAfterSellsGoods(const QString& activityCategoryRaw, bool sellsGoods)
{
    if (sellsGoods) return rawValue(ActivityCategory::bicSales);
    // The qualified name is needed because the parameter `sellsGoods` hides the function.
    if (CompanyFields::sellsGoods(activityCategoryRaw)) return rawValue(ActivityCategory::bicServices);
    return activityCategoryRaw;
}

} // namespace CompanyFields

// Once the document is issued, a later change of the company's form no longer reaches it; an
// unknown frozen text reads as ei.
LegalForm sellerLegalForm(bool documentIsEditable, LegalForm companyForm, const QString& sellerLegalFormRaw)
{
    return documentIsEditable ? companyForm : fromRawOr(sellerLegalFormRaw, LegalForm::ei);
}

std::optional<qint64> sellerShareCapital(bool documentIsEditable, LegalForm companyForm,
    qint64 companyCapitalCents, const QString& sellerLegalFormRaw, qint64 sellerShareCapitalCents)
{
    // The form is chosen by the same flag as the capital, so the two never mix the company's
    // present values with the frozen ones. A company without capital gives 0, not nullopt;
    // capitalMention() then writes the form word alone.
    if (!isCompany(sellerLegalForm(documentIsEditable, companyForm, sellerLegalFormRaw))) return std::nullopt;
    return documentIsEditable ? companyCapitalCents : sellerShareCapitalCents;
}

FrozenSellerLegalForm freezeSellerLegalForm(LegalForm companyForm, qint64 companyCapitalCents)
{
    // Sole traders and capitals of zero or less are stored as 0: ei with 50000 cents gives 0, sasu
    // with 100000 keeps 100000.
    const bool keepsCapital = isCompany(companyForm) && companyCapitalCents >= 1;
    return {rawValue(companyForm), keepsCapital ? companyCapitalCents : 0};
}

std::optional<QString> capitalMention(LegalForm form, qint64 capitalCents)
{
    if (!isCompany(form)) return std::nullopt;
    if (capitalCents <= 0) return formWord(form);
    // Fixed to French whatever the application's language, since this is the French mention; built
    // once, on first use.
    static const QLocale french(QStringLiteral("fr_FR"));
    return formWord(form) + QStringLiteral(" au capital de ") + formattedEuros(capitalCents, french);
}

std::optional<QString> legalFormAndCapitalMention(
    LegalForm form, qint64 capitalCents, AppLanguage language, const QString& separator)
{
    const std::optional<QString> french = capitalMention(form, capitalCents);
    // Without capital the mention is just the form word, which is not translated, so there is
    // nothing to add after it.
    if (!french || language == AppLanguage::french || capitalCents <= 0) return french;
    // Translator note: legal form (SASU, kept as is) and share capital of a company.
    const QString translated = LD("%1 au capital de %2", language)
                                   .arg(formWord(form), formattedEuros(capitalCents, language.locale()));
    // LD() gives back the French when it has no translation; without this test the same mention
    // could appear twice.
    if (translated == *french) return french;
    return *french + separator + translated;
}

QString headOfficeFooterLine(const QString& address, AppLanguage language)
{
    if (language == AppLanguage::french) return QStringLiteral("Siège social : ") + address;
    // The address is written once, after both labels. French puts a space before the colon; the
    // other languages' line does not.
    return QStringLiteral("Siège social / ") + LD("Siège social", language) + QStringLiteral(": ") + address;
}

} // namespace tavolin
