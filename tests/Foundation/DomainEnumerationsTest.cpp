/*
 * Pins down the texts and numbers under which enumerations are stored, and how they are read back.
 * Two kinds of reader are compared: the field readers, which turn an unknown text into a fallback
 * case, and the strict ones, which return nothing. Labels depend on the current language, so tests
 * that compare translated text first bind one with an override that lasts for its scope. The
 * remaining tests cover choices built on these cases: which expense categories are offered, which
 * operation category applies and which VAT exemption wording a date calls for.
 */
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentTemplate.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/FiscalYearCheck.h"
#include "Foundation/OperationCategory.h"
#include "Foundation/PaymentMethod.h"
#include "TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(DomainEnumerations, UnknownStoredTextsReadAsTheirFallback)
{
    EXPECT_EQ(ExpenseFields::category(QString()), ExpenseCategory::other);
    // Matching is case-sensitive: a capital letter is enough to make the text unknown and give the
    // fallback.
    EXPECT_EQ(ExpenseFields::category(QStringLiteral("Software")), ExpenseCategory::other);
    EXPECT_EQ(ExpenseFields::category(QStringLiteral("socialMadelin")), ExpenseCategory::socialMadelin);
    EXPECT_EQ(PaymentFields::method(QString()), PaymentMethod::other);
    EXPECT_EQ(PaymentFields::method(QStringLiteral("directDebit")), PaymentMethod::directDebit);
    EXPECT_EQ(PaymentFields::source(QStringLiteral("BankImport")), PaymentSource::manual);
    EXPECT_EQ(PaymentFields::source(QStringLiteral("shopImport")), PaymentSource::shopImport);
    // The first text is the stored value itself. The other three are unknown and must fall back to
    // that same case, so unreadable data counts as quarterly.
    for (const char* raw : {"quarterly", "", "Monthly", "mensuel"})
        EXPECT_EQ(CompanyFields::declarationPeriod(QString::fromUtf8(raw)), DeclarationPeriod::quarterly)
            << raw;
    EXPECT_EQ(CompanyFields::declarationPeriod(QStringLiteral("monthly")), DeclarationPeriod::monthly);
    EXPECT_EQ(CompanyFields::activityCategory(QStringLiteral("bicServices")), ActivityCategory::bicServices);
    EXPECT_EQ(CompanyFields::activityCategory(QString()), ActivityCategory::bncSSI);
    EXPECT_EQ(fromRaw<ExpenseListFilter>(QStringLiteral("toPay")), ExpenseListFilter::toPay);
    // The strict reader has no fallback: the caller receives nothing and must decide for itself.
    EXPECT_EQ(fromRaw<ExpenseListFilter>(QStringLiteral("ToPay")), std::nullopt);
}

TEST(DomainEnumerations, EveryCaseRoundTripsAndHasALabel)
{
    // The count is written out so that adding or removing a case fails here and draws attention to
    // the stored texts.
    EXPECT_EQ(allCases<ExpenseCategory>().size(), 33);
    QSet<QString> raws;
    for (ExpenseCategory category : allCases<ExpenseCategory>()) {
        EXPECT_EQ(fromRaw<ExpenseCategory>(rawValue(category)), category);
        EXPECT_FALSE(label(category).isEmpty());
        EXPECT_FALSE(symbolName(category).isEmpty());
        raws.insert(rawValue(category));
    }
    // The set drops duplicates, so a full count proves that no two categories share a stored text.
    EXPECT_EQ(raws.size(), 33);
    EXPECT_EQ(symbolName(ExpenseCategory::vatPayment), QStringLiteral("arrow.uturn.left.circle.fill"));
    for (PaymentMethod method : allCases<PaymentMethod>())
        EXPECT_EQ(fromRaw<PaymentMethod>(rawValue(method)), method);
}

TEST(DomainEnumerations, PaymentFrequencyIsANumberOfMonths)
{
    EXPECT_EQ(paymentFrequency(0), PaymentFrequency::once);
    EXPECT_EQ(paymentFrequency(12), PaymentFrequency::yearly);
    // Not every number of months is a frequency: 2, 4 and 24 look plausible but have no case, and
    // they are refused rather than rounded to a neighbour.
    for (int months : {2, 4, 24, -1})
        EXPECT_EQ(paymentFrequency(months), std::nullopt) << months;
}

TEST(DomainEnumerations, BrandNamesOfPaymentMethodsStayUntranslated)
{
    for (AppLanguage language : AppLanguage::allCases()) {
        // Bound anew at each pass and released at its end, so each language is tested on its own.
        AppLanguage::Override bound(language);
        EXPECT_EQ(label(PaymentMethod::paypal), QStringLiteral("PayPal"));
        EXPECT_EQ(label(PaymentMethod::stripe), QStringLiteral("Stripe"));
    }
    // Shows that the binding does reach these labels: a translated name changes with the language,
    // so the brand names above stay the same by rule and not because the override had no effect.
    AppLanguage::Override spanish(AppLanguage::spanish);
    EXPECT_EQ(label(PaymentMethod::transfer), QStringLiteral("Transferencia"));
}

TEST(ExpenseCategoryGroups, OfferWhatTheRegimeAllows)
{
    // The groups are found below by their French heading, so French must stay bound for the whole
    // test.
    AppLanguage::Override french(AppLanguage::french);
    using enum ExpenseCategory;
    // Gives an empty list when no heading matches, which makes the comparisons below fail instead
    // of reading a wrong group.
    auto taxesGroup = [](const QList<ExpenseCategoryGroup>& groups) {
        for (const ExpenseCategoryGroup& group : groups) {
            if (group.heading == QStringLiteral("Impôts et cotisations")) return group.categories;
        }
        return QList<ExpenseCategory>{};
    };
    const auto micro = expenseCategoryGroups(false, true, std::nullopt);
    EXPECT_EQ(micro.size(), 6);
    EXPECT_EQ(taxesGroup(micro), (QList<ExpenseCategory>{socialMandatory, cfe, otherTaxes, taxes}));
    // With the two flags swapped, the group gains socialMadelin, socialRetirementPlan, csg and
    // vatPayment, and loses taxes.
    EXPECT_EQ(taxesGroup(expenseCategoryGroups(true, false, std::nullopt)),
        (QList<ExpenseCategory>{
            socialMandatory, socialMadelin, socialRetirementPlan, csg, cfe, otherTaxes, vatPayment}));
    // The third argument keeps one category on offer even where the flags would leave it out, as
    // for an expense already filed under it. Here csg returns at its usual place between
    // socialMandatory and cfe.
    EXPECT_EQ(taxesGroup(expenseCategoryGroups(false, true, csg)),
        (QList<ExpenseCategory>{socialMandatory, csg, cfe, otherTaxes, taxes}));
    EXPECT_EQ(taxesGroup(expenseCategoryGroups(false, true, vatPayment)).last(), vatPayment);
    // The chart-of-accounts editor shows every category.
    int shown = 0;
    // These flags leave out only taxes, so naming it as the category to keep brings the total to
    // all 33.
    for (const ExpenseCategoryGroup& group : expenseCategoryGroups(true, false, taxes))
        shown += int(group.categories.size());
    EXPECT_EQ(shown, 33);
    EXPECT_EQ(
        micro.first().categories, (QList<ExpenseCategory>{purchases, hardware, software, smallEquipment}));
}

TEST(OperationCategories, StoredCodeAndTheCategoryThatApplies)
{
    using DocumentFields::operationCategory;
    // The form with one argument reads the stored code alone. The form with an activity falls back
    // on that activity when the code is unknown or empty, but a valid code wins: "LB" stays goods
    // even for bncSSI.
    EXPECT_EQ(operationCategory(QStringLiteral("LB")), OperationCategory::goods);
    EXPECT_EQ(operationCategory(QStringLiteral("LB"), ActivityCategory::bncSSI), OperationCategory::goods);
    EXPECT_EQ(operationCategory(QStringLiteral("lb")), std::nullopt);
    EXPECT_EQ(operationCategory(QString()), std::nullopt);
    EXPECT_EQ(operationCategory(QStringLiteral("lb"), ActivityCategory::bicSales), OperationCategory::goods);
    EXPECT_EQ(operationCategory(QString(), ActivityCategory::bicServices), OperationCategory::services);
    EXPECT_EQ(operationCategory(QString(), ActivityCategory::bncSSI), OperationCategory::services);
    EXPECT_EQ(DocumentFields::operationCategoryRaw(std::nullopt), QString());
    EXPECT_EQ(DocumentFields::operationCategoryRaw(OperationCategory::mixed), QStringLiteral("LBPS"));

    // The activity moves only when it does not suit the chosen operation: goods turn bncSSI into
    // bicSales, while services leave bncCIPAV as it is.
    EXPECT_EQ(CompanyFields::activityAfterOperationCategory("bncSSI", OperationCategory::goods), "bicSales");
    EXPECT_EQ(
        CompanyFields::activityAfterOperationCategory("bicSales", OperationCategory::mixed), "bicServices");
    EXPECT_EQ(
        CompanyFields::activityAfterOperationCategory("bncCIPAV", OperationCategory::services), "bncCIPAV");
}

TEST(DocumentTemplates, ExactRawValuesAndTexts)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(fromRaw<DocumentTemplate>(QStringLiteral("Classic")), std::nullopt);
    EXPECT_EQ(fromRaw<DocumentTemplate>(QString()), std::nullopt);
    EXPECT_EQ(fromRaw<DocumentTemplate>(QStringLiteral("creative")), DocumentTemplate::creative);
    EXPECT_EQ(allCases<DocumentTemplate>().size(), 7);
    EXPECT_EQ(label(DocumentTemplate::minimal), QStringLiteral("Épuré"));
    EXPECT_EQ(
        summary(DocumentTemplate::minimal), QStringLiteral("Noir et blanc, filets fins : idéal à imprimer."));
}

TEST(VATExemptionMention, SwitchesAtTheStartOf2027)
{
    const Calendar paris = Calendar::inZone("Europe/Paris");
    const QString old = QStringLiteral("TVA non applicable, art. 293 B du CGI");
    // Builds the instant from Paris wall-clock time. Midnight there on 1 January 2027 is still
    // 23:00 on 31 December in UTC, so a comparison made in UTC would switch an hour late.
    const auto at = [&](int year, int month, int day, int hour, int minute) {
        return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris.timeZone));
    };
    EXPECT_EQ(vatExemptionMention(old, at(2026, 12, 31, 23, 59), paris), old);
    EXPECT_EQ(vatExemptionMention(old, at(2027, 1, 1, 0, 0), paris),
        QStringLiteral("TVA non applicable, art. L. 233-3 du CIBS"));
    // Only the exact old wording is replaced. One trailing space makes it the user's own text,
    // which is returned untouched whatever the date.
    EXPECT_EQ(vatExemptionMention(old + u' ', at(2028, 1, 1, 0, 0), paris), old + u' ');
    EXPECT_EQ(vatExemptionMention(QStringLiteral("Exonéré"), at(2028, 1, 1, 0, 0), paris),
        QStringLiteral("Exonéré"));
}
