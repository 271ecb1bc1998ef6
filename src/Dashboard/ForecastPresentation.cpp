/*
 * Turns forecast months and amounts in cents into the wording, key figures and chart marks that a
 * screen can show, without a widget. The functions keep no state between calls: data comes in as
 * arguments, and the texts follow the app's current language. Amounts stay whole cents up to the
 * formatter that writes them, and only the chart scale goes through floating point. The one
 * failure passed on to the caller is a sum that does not fit, which comes back as a MoneyError.
 */
#include "Dashboard/ForecastPresentation.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"

#include <cmath>

namespace tavolin::ForecastPresentation {

bool isMicro(std::optional<LegalForm> form)
{
    return !form || *form == LegalForm::ei;
}

// Adds up the flows of all the months but takes the balance from the last one alone, so the list
// must be in time order.
std::expected<Summary, MoneyError> summary(
    const QList<CashForecast::Month>& months, qint64 startingBalanceCents, const Calendar& calendar)
{
    Summary result;
    for (const CashForecast::Month& month : months) {
        // An overflow in either sum ends the function with the error, so a half-added summary does
        // not get out.
        TRY_ASSIGN(result.inflowCents, checkedAdd(result.inflowCents, month.inflowCents));
        TRY_ASSIGN(result.outflowCents, checkedAdd(result.outflowCents, month.outflowCents));
        // Looks at the months' own balances only: a negative starting balance does not raise the
        // flag by itself.
        if (month.balanceCents < 0) result.goesNegative = true;
    }
    if (months.isEmpty()) {
        result.balanceTitle = L("Solde prévu");
        result.balanceCents = startingBalanceCents;
    } else {
        result.balanceTitle
            = L("Solde prévu fin %1")
                  .arg(formattedInAppLocale(calendar.dateTime(months.last().start), QStringLiteral("MMMM")));
        result.balanceCents = months.last().balanceCents;
    }
    return result;
}

QString inflowDetail(bool includeQuotes)
{
    return includeQuotes ? L("factures, récurrences, devis") : L("factures, récurrences");
}

QString outflowDetail(bool isMicro)
{
    return isMicro ? L("dépenses récurrentes, URSSAF") : L("dépenses à payer et récurrentes");
}

QString balanceDetail(bool goesNegative)
{
    return goesNegative ? L("passe sous zéro dans l'horizon") : L("toujours positif");
}

QString note(bool isMicro)
{
    return isMicro ? L("Estimation : les cotisations URSSAF sont calculées aux taux de votre régime sur les "
                       "encaissements reçus et attendus de chaque période ; les dépenses ponctuelles et la "
                       "CFE ne sont pas comptées.")
                   : L("Estimation : les dépenses à payer comptent à leur échéance ; les autres dépenses "
                       "ponctuelles, les impôts, les charges sociales et la CFE ne sont pas comptés.");
}

QString monthTitle(const Instant& start, const Calendar& calendar)
{
    return tavolin::monthTitle(calendar.dateTime(start));
}

QString axisLabel(const Instant& start, const Calendar& calendar)
{
    return formattedInAppLocale(calendar.dateTime(start), QStringLiteral("MMM"));
}

QString euroText(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString markText(qint64 cents)
{
    return formattedEuros(cents, AppLanguage::current().locale());
}

QString monthBalanceText(qint64 balanceCents)
{
    return L("Solde fin de mois : %1").arg(euroText(balanceCents));
}

QString signedAmountText(qint64 cents)
{
    // The magnitude of the most negative amount does not fit: its text is written without the sign.
    if (cents == std::numeric_limits<qint64>::min())
        return QStringLiteral("\u2212") + euroText(cents).remove(u'-');
    // Zero takes the plus sign. The sign is written here and the formatter gets the magnitude, so
    // -35000 becomes U+2212 followed by the text of 35000 cents.
    return (cents < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"))
        + euroText(cents < 0 ? -cents : cents);
}

QString itemSubtitle(const CashForecast::Item& item, const Calendar& calendar)
{
    return numericDayText(calendar.day(item.date)) + QStringLiteral(" · ") + item.detail;
}

QString symbol(CashForecast::Kind kind)
{
    using CashForecast::Kind;
    // There is no default case, so a compiler can warn when a new kind is left out; the empty text
    // after the switch serves only values outside the cases.
    switch (kind) {
    case Kind::invoice:
        return QStringLiteral("doc.richtext.fill");
    case Kind::recurringInvoice:
        return QStringLiteral("arrow.triangle.2.circlepath");
    case Kind::quote:
        return QStringLiteral("doc.text.magnifyingglass");
    case Kind::recurringExpense:
        return QStringLiteral("cart.fill");
    case Kind::payable:
        return QStringLiteral("cart.badge.minus");
    case Kind::urssaf:
        return QStringLiteral("building.columns.fill");
    }
    return {};
}

QList<qint64> valueMarks(qint64 minimumCents, qint64 maximumCents, int wanted)
{
    // Zero is pulled into the range from both sides: amounts from 20000 to 90000 are scaled from 0
    // to 90000.
    const double low = std::min<double>(double(minimumCents), 0);
    double high = std::max<double>(double(maximumCents), 0);
    if (high - low < 100) high = low + 100000; // an empty chart still shows a scale
    // The wanted marks enclose one interval fewer; the divisor stays at 1 or more, so asking for a
    // single mark does not divide by zero.
    const double rough = (high - low) / std::max(wanted - 1, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    // The step is the smallest of 1, 2, 2.5, 5 or 10 times a power of ten that reaches the rough
    // one. From 0 to 90000 with five marks, the rough step is 22500, the magnitude 10000 and the
    // step 25000.
    double step = magnitude * 10;
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (magnitude * factor >= rough) {
            step = magnitude * factor;
            break;
        }
    }
    // Marks are whole cents; a smaller step would round several of them to the same value.
    step = std::max(step, 1.0);
    QList<qint64> marks;
    // Runs from the multiple of the step at or below the range to the one at or above it, here 0
    // to 100000. The extra half step keeps the last mark when repeated addition drifts a little.
    for (double value = std::floor(low / step) * step; value <= std::ceil(high / step) * step + step / 2;
         value += step)
        marks.append(qint64(std::llround(value)));
    return marks;
}

} // namespace tavolin::ForecastPresentation
