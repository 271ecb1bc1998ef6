/*
 * Converts payment methods, payment sources, payment frequencies and declaration periods between
 * their enumerations, their stored values and, except for sources, the labels shown to the user.
 * Reading a stored text searches the cases for an equal rawValue(), so what is written and what is
 * read cannot drift apart as long as each case is listed. The field functions at the end replace a
 * text that names no case with a fallback, so their callers always get a usable value. Frequencies
 * differ from the rest: their stored value is a number of months.
 */
#include "Foundation/PaymentMethod.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString rawValue(PaymentMethod method)
{
    switch (method) {
    case PaymentMethod::transfer:
        return QStringLiteral("transfer");
    case PaymentMethod::directDebit:
        return QStringLiteral("directDebit");
    case PaymentMethod::card:
        return QStringLiteral("card");
    case PaymentMethod::cheque:
        return QStringLiteral("cheque");
    case PaymentMethod::cash:
        return QStringLiteral("cash");
    case PaymentMethod::paypal:
        return QStringLiteral("paypal");
    case PaymentMethod::stripe:
        return QStringLiteral("stripe");
    case PaymentMethod::appStore:
        return QStringLiteral("appStore");
    case PaymentMethod::other:
        return QStringLiteral("other");
    case PaymentMethod::offset:
        return QStringLiteral("offset");
    }
    return {};
}

QString rawValue(PaymentSource source)
{
    switch (source) {
    case PaymentSource::manual:
        return QStringLiteral("manual");
    case PaymentSource::bankImport:
        return QStringLiteral("bankImport");
    case PaymentSource::appStoreImport:
        return QStringLiteral("appStoreImport");
    case PaymentSource::stripeImport:
        return QStringLiteral("stripeImport");
    case PaymentSource::shopImport:
        return QStringLiteral("shopImport");
    }
    return {};
}

QString rawValue(DeclarationPeriod period)
{
    // With two cases a conditional is enough, but a third period would be written as "quarterly"
    // until this is changed, and label() would mislabel it likewise.
    return period == DeclarationPeriod::monthly ? QStringLiteral("monthly") : QStringLiteral("quarterly");
}

QString label(PaymentMethod method)
{
    switch (method) {
    case PaymentMethod::transfer:
        return L("Virement");
    case PaymentMethod::directDebit:
        return L("Prélèvement");
    case PaymentMethod::card:
        return L("Carte bancaire");
    case PaymentMethod::cheque:
        return L("Chèque");
    case PaymentMethod::cash:
        return L("Espèces");
    case PaymentMethod::paypal:
        return QStringLiteral("PayPal");
    case PaymentMethod::stripe:
        return QStringLiteral("Stripe");
    case PaymentMethod::appStore:
        return L("App Store");
    case PaymentMethod::other:
        return L("Autre");
    case PaymentMethod::offset:
        return L("Imputation");
    }
    return {};
}

QString label(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::once:
        return L("Ponctuelle");
    case PaymentFrequency::monthly:
        return L("Mensuelle");
    case PaymentFrequency::quarterly:
        return L("Trimestrielle");
    case PaymentFrequency::halfYearly:
        return L("Semestrielle");
    case PaymentFrequency::yearly:
        return L("Annuelle");
    }
    return {};
}

QString label(DeclarationPeriod period)
{
    return period == DeclarationPeriod::monthly ? L("Mensuelle") : L("Trimestrielle");
}

std::optional<PaymentFrequency> paymentFrequency(int months)
{
    for (PaymentFrequency frequency : allCases<PaymentFrequency>()) {
        // Compares whole months exactly: 3 gives quarterly, 0 gives once, and 2 gives nothing
        // rather than the nearest frequency.
        if (rawValue(frequency) == months) return frequency;
    }
    return std::nullopt;
}

template <> QList<PaymentMethod> allCases<PaymentMethod>()
{
    using enum PaymentMethod;
    // This order is the order of pickers. The list is written out by hand in three places: here,
    // in chosenMethods() and in fromRaw().
    return {transfer, directDebit, card, cheque, cash, paypal, stripe, appStore, other, offset};
}

QList<PaymentMethod> chosenMethods()
{
    using enum PaymentMethod;
    // Leaving `offset` out here affects choosing only; a stored "offset" is still read, because
    // fromRaw() has its own list.
    return {transfer, directDebit, card, cheque, cash, paypal, stripe, appStore, other};
}

template <> QList<PaymentSource> allCases<PaymentSource>()
{
    using enum PaymentSource;
    return {manual, bankImport, appStoreImport, stripeImport, shopImport};
}

template <> QList<PaymentFrequency> allCases<PaymentFrequency>()
{
    using enum PaymentFrequency;
    return {once, monthly, quarterly, halfYearly, yearly};
}

template <> QList<DeclarationPeriod> allCases<DeclarationPeriod>()
{
    return {DeclarationPeriod::monthly, DeclarationPeriod::quarterly};
}

template <> std::optional<PaymentMethod> fromRaw<PaymentMethod>(const QString& raw)
{
    // Read for every payment and expense of a register: no list made per reading.
    using enum PaymentMethod;
    // A method missing from this list would still be written, but its text would read back as
    // none, and PaymentFields::method() would then turn it into `other`.
    static constexpr PaymentMethod cases[]{
        transfer, directDebit, card, cheque, cash, paypal, stripe, appStore, other, offset};
    for (PaymentMethod method : cases)
        if (rawValue(method) == raw) return method;
    return std::nullopt;
}

template <> std::optional<PaymentSource> fromRaw<PaymentSource>(const QString& raw)
{
    // Searches allCases(), so a new source needs to be in that list before its stored text can be
    // read.
    return caseWithRawValue<PaymentSource>(raw);
}

template <> std::optional<DeclarationPeriod> fromRaw<DeclarationPeriod>(const QString& raw)
{
    return caseWithRawValue<DeclarationPeriod>(raw);
}

namespace PaymentFields {
PaymentMethod method(const QString& methodRaw)
{
    // An empty or unknown text gives `other`. Storing the result again would replace the original
    // text with "other", so keep the raw text where it must survive.
    return fromRawOr(methodRaw, PaymentMethod::other);
}
PaymentSource source(const QString& sourceRaw)
{
    // A record whose source is empty or unknown counts as entered by hand.
    return fromRawOr(sourceRaw, PaymentSource::manual);
}
} // namespace PaymentFields

namespace CompanyFields {
DeclarationPeriod declarationPeriod(const QString& declarationPeriodRaw)
{
    // The comparison is exact and case-sensitive: "Monthly", an empty text and any unknown text
    // all give quarterly.
    return declarationPeriodRaw == u"monthly" ? DeclarationPeriod::monthly : DeclarationPeriod::quarterly;
}
} // namespace CompanyFields

} // namespace tavolin
