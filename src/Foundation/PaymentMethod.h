// How a payment was made, where its record came from, and the rhythm of recurring amounts.
#pragma once

#include "Foundation/RawValue.h"

#include <optional>

namespace tavolin {

// `offset` moves no money: the client's money held on one invoice (paid beyond it, or given back by a
// credit note) applied to another invoice of that client, recorded as a pair of payments.
enum class PaymentMethod {
    transfer,
    directDebit,
    card,
    cheque,
    cash,
    paypal,
    stripe,
    appStore,
    other,
    offset
};
enum class PaymentSource { manual, bankImport, appStoreImport, stripeImport, shopImport };
// The raw value is the number of months between two occurrences.
enum class PaymentFrequency { once = 0, monthly = 1, quarterly = 3, halfYearly = 6, yearly = 12 };
// The rhythm of the turnover declarations.
enum class DeclarationPeriod { monthly, quarterly };

QString rawValue(PaymentMethod method);
QString rawValue(PaymentSource source);
QString rawValue(DeclarationPeriod period);
inline int rawValue(PaymentFrequency frequency)
{
    return int(frequency);
}
QString label(PaymentMethod method); // "PayPal" and "Stripe" stay as they are in every language
QString label(PaymentFrequency frequency);
QString label(DeclarationPeriod period);
std::optional<PaymentFrequency> paymentFrequency(int months); // 0, 1, 3, 6 or 12 only

template <> std::optional<PaymentMethod> fromRaw<PaymentMethod>(const QString& raw);
template <> std::optional<PaymentSource> fromRaw<PaymentSource>(const QString& raw);
template <> std::optional<DeclarationPeriod> fromRaw<DeclarationPeriod>(const QString& raw);
template <> QList<PaymentMethod> allCases<PaymentMethod>();
// The methods a user picks for a payment or an expense: all but `offset`, which only an application of
// the client's money makes.
QList<PaymentMethod> chosenMethods();
template <> QList<PaymentSource> allCases<PaymentSource>();
template <> QList<PaymentFrequency> allCases<PaymentFrequency>();
template <> QList<DeclarationPeriod> allCases<DeclarationPeriod>();

// Typed reads of stored raw texts, with the fallback for a text that names no case.
namespace PaymentFields {
PaymentMethod method(const QString& methodRaw); // other
PaymentSource source(const QString& sourceRaw); // manual
} // namespace PaymentFields

namespace CompanyFields {
DeclarationPeriod declarationPeriod(const QString& declarationPeriodRaw); // monthly only for "monthly"
} // namespace CompanyFields

} // namespace tavolin
