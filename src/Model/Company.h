// The profile of the business: identity, address, regime, document defaults and closed periods.
#pragma once

#include "Foundation/AccountOverride.h"
#include "Foundation/CompanyLanguageTexts.h"
#include "Foundation/PeriodClosure.h"
#include "Model/Entity.h"

namespace tavolin {

// Typed access to values that Entity holds by index. Three kinds of reader are used: valueAt for
// plain values, optionalAt or dataAt for values that may be absent, and codedAt for lists, some of
// which also have a checked reader. Setters store what they are given without checking ranges or
// related properties, so keeping values consistent is up to the caller.
class Company : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::company;
    // Declaration order, also the order of the schema.
    enum class Property {
        // There is no id here, so index 0 is the name. The last one, closures, is 52, and a
        // property inserted earlier would shift the numbers after it.
        name,
        legalSuffix,
        tradeName,
        siren,
        siret,
        apeCode,
        addressLine1,
        addressLine2,
        postalCode,
        city,
        country,
        email,
        phone,
        website,
        iban,
        bic,
        logoData,
        activityCategoryRaw,
        vatFranchise,
        vatMention,
        declarationPeriodRaw,
        activityStart,
        acreEnd,
        acreReductionBP,
        paymentTermDays,
        quoteValidityDays,
        latePenaltyText,
        discountText,
        footerNote,
        customContributionRateBP,
        defaultVATRateBP,
        vatNumber,
        emailQuoteTemplate,
        emailInvoiceTemplate,
        emailReminderTemplate,
        vatOnDebits,
        showPaymentQR,
        documentTemplateRaw,
        showNameWithLogo,
        registrationMention,
        insuranceMention,
        createdAt,
        languageTexts,
        documentSubjects,
        hiddenCatalogCategories,
        legalFormRaw,
        shareCapitalCents,
        vatReturnPeriodRaw,
        fiscalYearEndMonth,
        fiscalYearEndDay,
        firstFiscalYearEnd,
        accountOverrides,
        closures,
    };

    // Takes no values, unlike the constructors of the other models. A caller creating a profile
    // sets what it needs afterwards.
    Company();
    explicit Company(Materializing);

    QString name() const { return valueAt<QString>(int(Property::name)); }
    void setName(const QString& value) { setValueAt(int(Property::name), value); }
    QString legalSuffix() const { return valueAt<QString>(int(Property::legalSuffix)); }
    void setLegalSuffix(const QString& value) { setValueAt(int(Property::legalSuffix), value); }
    QString tradeName() const { return valueAt<QString>(int(Property::tradeName)); }
    void setTradeName(const QString& value) { setValueAt(int(Property::tradeName), value); }
    QString siren() const { return valueAt<QString>(int(Property::siren)); }
    // Does not update siret or vatNumber. A siret begins with the nine digits of the siren, so a
    // new siren normally means changing the siret as well.
    void setSiren(const QString& value) { setValueAt(int(Property::siren), value); }
    QString siret() const { return valueAt<QString>(int(Property::siret)); }
    void setSiret(const QString& value) { setValueAt(int(Property::siret), value); }
    QString apeCode() const { return valueAt<QString>(int(Property::apeCode)); }
    void setApeCode(const QString& value) { setValueAt(int(Property::apeCode), value); }
    QString addressLine1() const { return valueAt<QString>(int(Property::addressLine1)); }
    void setAddressLine1(const QString& value) { setValueAt(int(Property::addressLine1), value); }
    QString addressLine2() const { return valueAt<QString>(int(Property::addressLine2)); }
    void setAddressLine2(const QString& value) { setValueAt(int(Property::addressLine2), value); }
    QString postalCode() const { return valueAt<QString>(int(Property::postalCode)); }
    // Text, so that a code such as 06000 keeps its leading zero.
    void setPostalCode(const QString& value) { setValueAt(int(Property::postalCode), value); }
    QString city() const { return valueAt<QString>(int(Property::city)); }
    void setCity(const QString& value) { setValueAt(int(Property::city), value); }
    QString country() const { return valueAt<QString>(int(Property::country)); }
    void setCountry(const QString& value) { setValueAt(int(Property::country), value); }
    QString email() const { return valueAt<QString>(int(Property::email)); }
    void setEmail(const QString& value) { setValueAt(int(Property::email), value); }
    QString phone() const { return valueAt<QString>(int(Property::phone)); }
    void setPhone(const QString& value) { setValueAt(int(Property::phone), value); }
    QString website() const { return valueAt<QString>(int(Property::website)); }
    void setWebsite(const QString& value) { setValueAt(int(Property::website), value); }
    QString iban() const { return valueAt<QString>(int(Property::iban)); }
    // Stored as typed, without a checksum test or removal of spaces; the BIC is a separate value
    // that does not follow it.
    void setIban(const QString& value) { setValueAt(int(Property::iban), value); }
    QString bic() const { return valueAt<QString>(int(Property::bic)); }
    void setBic(const QString& value) { setValueAt(int(Property::bic), value); }
    std::optional<QByteArray> logoData() const { return dataAt(int(Property::logoData)); }
    // This is the company's own logo; a Brand has its own logoData, and setting one leaves the
    // other alone.
    void setLogoData(const std::optional<QByteArray>& value)
    {
        setOptionalAt(int(Property::logoData), value);
    }
    QString activityCategoryRaw() const { return valueAt<QString>(int(Property::activityCategoryRaw)); }
    // Any text is accepted, so an unknown category is not refused at this point.
    void setActivityCategoryRaw(const QString& value)
    {
        setValueAt(int(Property::activityCategoryRaw), value);
    }
    bool vatFranchise() const { return valueAt<bool>(int(Property::vatFranchise)); }
    // Leaves vatMention, vatNumber and defaultVATRateBP unchanged: a caller switching the regime
    // has to bring them into line itself.
    void setVatFranchise(bool value) { setValueAt(int(Property::vatFranchise), value); }
    QString vatMention() const { return valueAt<QString>(int(Property::vatMention)); }
    void setVatMention(const QString& value) { setValueAt(int(Property::vatMention), value); }
    QString declarationPeriodRaw() const { return valueAt<QString>(int(Property::declarationPeriodRaw)); }
    // Separate from vatReturnPeriodRaw: the two periods are stored apart and may differ.
    void setDeclarationPeriodRaw(const QString& value)
    {
        setValueAt(int(Property::declarationPeriodRaw), value);
    }
    Instant activityStart() const { return valueAt<Instant>(int(Property::activityStart)); }
    // Always takes an instant, whereas acreEnd and firstFiscalYearEnd may be absent.
    void setActivityStart(Instant value) { setValueAt(int(Property::activityStart), value); }
    // May be absent, so test it before comparing dates. acreReductionBP is a plain number that
    // stays readable even when this end has no value.
    std::optional<Instant> acreEnd() const { return optionalAt<Instant>(int(Property::acreEnd)); }
    void setAcreEnd(const std::optional<Instant>& value) { setOptionalAt(int(Property::acreEnd), value); }
    qint64 acreReductionBP() const { return valueAt<qint64>(int(Property::acreReductionBP)); }
    void setAcreReductionBP(qint64 value) { setValueAt(int(Property::acreReductionBP), value); }
    qint64 paymentTermDays() const { return valueAt<qint64>(int(Property::paymentTermDays)); }
    // A count of days, not a date: changing it here alters no document.
    void setPaymentTermDays(qint64 value) { setValueAt(int(Property::paymentTermDays), value); }
    qint64 quoteValidityDays() const { return valueAt<qint64>(int(Property::quoteValidityDays)); }
    void setQuoteValidityDays(qint64 value) { setValueAt(int(Property::quoteValidityDays), value); }
    QString latePenaltyText() const { return valueAt<QString>(int(Property::latePenaltyText)); }
    void setLatePenaltyText(const QString& value) { setValueAt(int(Property::latePenaltyText), value); }
    QString discountText() const { return valueAt<QString>(int(Property::discountText)); }
    void setDiscountText(const QString& value) { setValueAt(int(Property::discountText), value); }
    QString footerNote() const { return valueAt<QString>(int(Property::footerNote)); }
    void setFooterNote(const QString& value) { setValueAt(int(Property::footerNote), value); }
    // No value and a value of 0 are different answers: nullopt means that no custom rate is set,
    // while 0 is a rate. Test with has_value() and not by comparing with 0.
    std::optional<qint64> customContributionRateBP() const
    {
        return optionalAt<qint64>(int(Property::customContributionRateBP));
    }
    void setCustomContributionRateBP(const std::optional<qint64>& value)
    {
        setOptionalAt(int(Property::customContributionRateBP), value);
    }
    qint64 defaultVATRateBP() const { return valueAt<qint64>(int(Property::defaultVATRateBP)); }
    // A plain integer with no absent state, unlike the custom contribution rate; neither the sign
    // nor the upper bound is checked here.
    void setDefaultVATRateBP(qint64 value) { setValueAt(int(Property::defaultVATRateBP), value); }
    QString vatNumber() const { return valueAt<QString>(int(Property::vatNumber)); }
    void setVatNumber(const QString& value) { setValueAt(int(Property::vatNumber), value); }
    QString emailQuoteTemplate() const { return valueAt<QString>(int(Property::emailQuoteTemplate)); }
    // The quote, invoice and reminder templates are three separate texts; changing one does not
    // affect the other two.
    void setEmailQuoteTemplate(const QString& value) { setValueAt(int(Property::emailQuoteTemplate), value); }
    QString emailInvoiceTemplate() const { return valueAt<QString>(int(Property::emailInvoiceTemplate)); }
    void setEmailInvoiceTemplate(const QString& value)
    {
        setValueAt(int(Property::emailInvoiceTemplate), value);
    }
    QString emailReminderTemplate() const { return valueAt<QString>(int(Property::emailReminderTemplate)); }
    void setEmailReminderTemplate(const QString& value)
    {
        setValueAt(int(Property::emailReminderTemplate), value);
    }
    bool vatOnDebits() const { return valueAt<bool>(int(Property::vatOnDebits)); }
    void setVatOnDebits(bool value) { setValueAt(int(Property::vatOnDebits), value); }
    bool showPaymentQR() const { return valueAt<bool>(int(Property::showPaymentQR)); }
    // Only records the choice. It does not look at whether an IBAN is present.
    void setShowPaymentQR(bool value) { setValueAt(int(Property::showPaymentQR), value); }
    QString documentTemplateRaw() const { return valueAt<QString>(int(Property::documentTemplateRaw)); }
    // Brand has a property of the same name. They are stored on different objects, and neither
    // setter updates the other.
    void setDocumentTemplateRaw(const QString& value)
    {
        setValueAt(int(Property::documentTemplateRaw), value);
    }
    bool showNameWithLogo() const { return valueAt<bool>(int(Property::showNameWithLogo)); }
    void setShowNameWithLogo(bool value) { setValueAt(int(Property::showNameWithLogo), value); }
    QString registrationMention() const { return valueAt<QString>(int(Property::registrationMention)); }
    void setRegistrationMention(const QString& value)
    {
        setValueAt(int(Property::registrationMention), value);
    }
    QString insuranceMention() const { return valueAt<QString>(int(Property::insuranceMention)); }
    void setInsuranceMention(const QString& value) { setValueAt(int(Property::insuranceMention), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    // Returns a list by value: changing it does not change the company until it is passed to
    // setLanguageTexts().
    QList<CompanyLanguageTexts> languageTexts() const
    {
        return codedAt<QList<CompanyLanguageTexts>>(int(Property::languageTexts));
    }
    // Replaces the whole list. To change one language, read the list, edit its entry and write
    // everything back, or the other languages are lost.
    void setLanguageTexts(const QList<CompanyLanguageTexts>& value)
    {
        setValueAt(int(Property::languageTexts), value);
    }
    // Reads the same property as languageTexts() but wraps the result in Decoded, so a caller can
    // act on whether decoding worked. Prefer it before writing the list back.
    Decoded<QList<CompanyLanguageTexts>> languageTextsChecked() const
    {
        return checkedCodedAt<QList<CompanyLanguageTexts>>(int(Property::languageTexts));
    }
    // A coded list with a plain reader and no checked counterpart, as is hiddenCatalogCategories.
    QStringList documentSubjects() const { return codedAt<QStringList>(int(Property::documentSubjects)); }
    void setDocumentSubjects(const QStringList& value) { setValueAt(int(Property::documentSubjects), value); }
    QStringList hiddenCatalogCategories() const
    {
        return codedAt<QStringList>(int(Property::hiddenCatalogCategories));
    }
    // Takes the complete set of hidden categories, not one to add: passing a single name replaces
    // those hidden before. The names are not compared with those of the catalogue items.
    void setHiddenCatalogCategories(const QStringList& value)
    {
        setValueAt(int(Property::hiddenCatalogCategories), value);
    }
    QString legalFormRaw() const { return valueAt<QString>(int(Property::legalFormRaw)); }
    void setLegalFormRaw(const QString& value) { setValueAt(int(Property::legalFormRaw), value); }
    qint64 shareCapitalCents() const { return valueAt<qint64>(int(Property::shareCapitalCents)); }
    // Whole cents, so a capital of 1,000.00 is passed as 100000. Passing 1000 would record 10.00.
    void setShareCapitalCents(qint64 value) { setValueAt(int(Property::shareCapitalCents), value); }
    QString vatReturnPeriodRaw() const { return valueAt<QString>(int(Property::vatReturnPeriodRaw)); }
    void setVatReturnPeriodRaw(const QString& value) { setValueAt(int(Property::vatReturnPeriodRaw), value); }
    qint64 fiscalYearEndMonth() const { return valueAt<qint64>(int(Property::fiscalYearEndMonth)); }
    // Month and day are two writes. Going from 12/31 to 6/30 month first passes through 6/31,
    // which is no date, so set both before anything reads the pair. Neither setter checks the
    // combination.
    void setFiscalYearEndMonth(qint64 value) { setValueAt(int(Property::fiscalYearEndMonth), value); }
    qint64 fiscalYearEndDay() const { return valueAt<qint64>(int(Property::fiscalYearEndDay)); }
    void setFiscalYearEndDay(qint64 value) { setValueAt(int(Property::fiscalYearEndDay), value); }
    // Optional, and stored as a full instant, whereas the regular year end is a month and a day
    // without a year. A caller has to handle its absence.
    std::optional<Instant> firstFiscalYearEnd() const
    {
        return optionalAt<Instant>(int(Property::firstFiscalYearEnd));
    }
    void setFirstFiscalYearEnd(const std::optional<Instant>& value)
    {
        setOptionalAt(int(Property::firstFiscalYearEnd), value);
    }
    // Returns the bare list, so a caller cannot learn from it whether decoding failed; use
    // accountOverridesChecked() where that matters.
    QList<AccountOverride> accountOverrides() const
    {
        return codedAt<QList<AccountOverride>>(int(Property::accountOverrides));
    }
    // Replaces the complete list, and an empty one removes the overrides. Nothing here looks for
    // two entries about the same account.
    void setAccountOverrides(const QList<AccountOverride>& value)
    {
        setValueAt(int(Property::accountOverrides), value);
    }
    Decoded<QList<AccountOverride>> accountOverridesChecked() const
    {
        return checkedCodedAt<QList<AccountOverride>>(int(Property::accountOverrides));
    }
    // Rules read the closures through closureLedger() (CompanyRules.h), which fails closed when they
    // cannot be read; closures() reads them as empty then, for display only.
    QList<PeriodClosure> closures() const { return codedAt<QList<PeriodClosure>>(int(Property::closures)); }
    // Gives the closures together with the outcome of decoding, which tells a company without
    // closures from one whose closures cannot be read.
    Decoded<QList<PeriodClosure>> closuresChecked() const
    {
        return checkedCodedAt<QList<PeriodClosure>>(int(Property::closures));
    }
    // Replaces the whole list. To add a closure, start from closuresChecked(): closures() gives an
    // empty list for unreadable data, and writing that back with one entry added would discard the
    // earlier closures.
    void setClosures(const QList<PeriodClosure>& value) { setValueAt(int(Property::closures), value); }
};

} // namespace tavolin
