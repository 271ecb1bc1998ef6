/*
 * Gives each sale its value in euros, in whole cents. Sales in euros keep their own parts; a
 * foreign sale is converted from its VAT in euros if it has one, else a credit note takes the rate
 * of the invoice it credits and an invoice the rate of its receipts. A sale with no such basis
 * gets no entry, which the journals report as unconverted. The conversions rest on prorate, while
 * distribute and Parts::scaled give the cents left by rounding to a single share.
 */
#include "Accounting/Books/Valuation.h"

#include <algorithm>
#include <limits>

namespace tavolin::Accounting {

namespace {

constexpr qint64 largest = std::numeric_limits<qint64>::max();

// Sums of parts computed from checked amounts; the few that could still overflow saturate.
qint64 saturated(__int128 value)
{
    if (value > largest) return largest;
    if (value < std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::min();
    return qint64(value);
}

} // namespace

// Computes a × b / c on magnitudes and puts the sign back at the end, so rounding is symmetric:
// prorate(5, 1, 2) has quotient 2 and remainder 1, which is at least 2 - 1, and gives 3;
// prorate(-5, 1, 2) gives -3. A zero c gives 0.
qint64 prorate(qint64 a, qint64 b, qint64 c)
{
    if (c == 0) return 0;
    __int128 numerator = a;
    __int128 divisor = c;
    // Moves the sign of c to the numerator. Both are already 128 bits wide, so even the smallest
    // qint64 can be negated.
    if (divisor < 0) {
        numerator = -numerator;
        divisor = -divisor;
    }
    const bool negative = (numerator < 0) != (b < 0) && numerator != 0 && b != 0;
    const unsigned __int128 magnitudeA = numerator < 0 ? -numerator : numerator;
    const unsigned __int128 magnitudeB = b < 0 ? -__int128(b) : __int128(b);
    const unsigned __int128 product = magnitudeA * magnitudeB; // both below 2^64: exact
    const unsigned __int128 d = (unsigned __int128)divisor;
    if ((product >> 64) >= d) return 0; // the quotient would not fit in 64 bits
    unsigned __int128 quotient = product / d;
    const unsigned __int128 remainder = product - quotient * d;
    if (remainder >= d - remainder) ++quotient; // halves round away from zero
    const qint64 magnitude = quotient > (unsigned __int128)largest ? largest : qint64(quotient);
    return negative ? -magnitude : magnitude;
}

// Splits a total in proportion to the weights, one share per weight in the same order. For 100
// over 1, 1, 1 each share rounds to 33, and the missing cent goes to the largest weight, the first
// one on a tie: 34, 33, 33.
QList<qint64> distribute(qint64 total, const QList<qint64>& weights)
{
    if (weights.isEmpty()) return {};
    __int128 sum = 0;
    for (qint64 weight : weights)
        sum += weight;
    QList<qint64> shares(weights.size(), 0);
    // Weights that cancel out, or whose sum does not fit, give zero shares; the list keeps its
    // full length, so callers can still index it.
    if (sum == 0 || sum != __int128(saturated(sum))) return shares;
    __int128 given = 0;
    qsizetype largestWeight = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        shares[i] = prorate(weights.at(i), total, qint64(sum));
        given += shares.at(i);
        // Weights are compared by size, so a negative one can take the remainder.
        const auto magnitude = [](qint64 w) { return w < 0 ? -__int128(w) : __int128(w); };
        if (magnitude(weights.at(i)) > magnitude(weights.at(largestWeight))) largestWeight = i;
    }
    shares[largestWeight] = saturated(shares.at(largestWeight) + (__int128(total) - given));
    return shares;
}

qint64 Parts::vatTotal() const
{
    __int128 sum = 0;
    for (const VATPart& part : vat)
        sum += part.vatCents;
    return saturated(sum);
}

// Scales each amount by itself, then corrects the sum. Revenue 100 with two VAT parts of 10,
// scaled from 120 to 100, gives 83, 8 and 8; the missing cent makes the revenue 84. From an old
// total of zero every share would be 0 and the whole new total would land in revenue, so the
// callers here rule that out first.
Parts Parts::scaled(qint64 newTotal) const
{
    const qint64 oldTotal = total();
    Parts result;
    result.revenue = prorate(revenue, newTotal, oldTotal);
    result.advances = prorate(advances, newTotal, oldTotal);
    __int128 given = __int128(result.revenue) + result.advances;
    for (const VATPart& part : vat) {
        const VATPart scaledPart{part.rateBP, prorate(part.baseCents, newTotal, oldTotal),
            prorate(part.vatCents, newTotal, oldTotal)};
        // Only the VAT counts towards the total; the base is scaled alongside but never summed.
        given += scaledPart.vatCents;
        result.vat.append(scaledPart);
    }
    // VAT keeps its proportional amount: the rounding belongs to the revenue, or to the advances of
    // a deposit invoice.
    const __int128 remainder = __int128(newTotal) - given;
    if (result.revenue == 0 && result.advances != 0)
        result.advances = saturated(result.advances + remainder);
    else
        result.revenue = saturated(result.revenue + remainder);
    return result;
}

// The lists point into the receipts passed in, which must outlive the result and stay unmodified.
// Receipts of one sale keep their input order, and those of no sale are left out.
QHash<QUuid, QList<const Receipt*>> receiptsBySale(const QList<Receipt>& receipts)
{
    QHash<QUuid, QList<const Receipt*>> bySale;
    for (const Receipt& receipt : receipts) {
        if (receipt.saleID) bySale[*receipt.saleID].append(&receipt);
    }
    return bySale;
}

namespace {

// Takes the rate from the sale's VAT, known in both currencies: with 200 of VAT worth 180 euros,
// revenue of 1000 becomes 900. Without a non-zero currency VAT there is no rate.
std::optional<Valuation> fromEuroVAT(const Sale& sale, const Parts& parts)
{
    const qint64 currencyVAT = parts.vatTotal();
    if (!sale.vatEnabled || !sale.vatEURCents || parts.vat.isEmpty() || currencyVAT == 0) return std::nullopt;
    const qint64 euroVAT = *sale.vatEURCents;
    QList<qint64> weights;
    for (const VATPart& part : parts.vat)
        weights.append(part.vatCents);
    // Split as a whole so that the parts add up to the euro VAT stated on the sale; rounding each
    // part alone could miss it by a cent.
    const QList<qint64> euroShares = distribute(euroVAT, weights);
    Valuation valuation;
    valuation.euros.revenue = prorate(parts.revenue, euroVAT, currencyVAT);
    valuation.euros.advances = prorate(parts.advances, euroVAT, currencyVAT);
    for (qsizetype i = 0; i < parts.vat.size(); ++i) {
        const VATPart& part = parts.vat.at(i);
        valuation.euros.vat.append(
            VATPart{part.rateBP, prorate(part.baseCents, euroVAT, currencyVAT), euroShares.at(i)});
    }
    valuation.ttcCurrency = parts.total();
    // Makes postSettlements clear each receipt at this rate and book the gap to the euros received
    // as an exchange difference.
    valuation.atInvoiceDate = true;
    return valuation;
}

// If an invoice of 1200 is worth 1080 euros, a credit note of 600 on it is worth 540. The invoice
// must already be in the known values, and its date flag carries over.
std::optional<Valuation> fromCreditedInvoice(
    const Sale& creditNote, const Parts& parts, const QHash<QUuid, Valuation>& known)
{
    if (!creditNote.creditedInvoiceID) return std::nullopt;
    const auto credited = known.constFind(*creditNote.creditedInvoiceID);
    if (credited == known.cend() || credited->ttcCurrency == 0) return std::nullopt;
    const qint64 total = parts.total();
    if (total == 0) return std::nullopt;
    // At the credited invoice's rate.
    const qint64 euros = prorate(total, credited->euros.total(), credited->ttcCurrency);
    return Valuation{parts.scaled(euros), total, credited->atInvoiceDate};
}

std::optional<Valuation> fromReceipts(const Parts& parts, const QList<const Receipt*>& receipts)
{
    __int128 currency = 0;
    __int128 euros = 0;
    for (const Receipt* receipt : receipts) {
        // Skipped with its euros too, since counting one side alone would distort the rate.
        if (!receipt->documentCurrencyCents || *receipt->documentCurrencyCents == 0) continue;
        currency += *receipt->documentCurrencyCents;
        euros += receipt->amountCents;
    }
    // Refunds can bring the net currency to zero or below, which gives no usable rate.
    if (currency <= 0 || currency != __int128(saturated(currency)) || euros != __int128(saturated(euros)))
        return std::nullopt;
    const qint64 total = parts.total();
    if (total == 0) return std::nullopt;
    // Fully paid: the euros received are the value; otherwise their average rate applies to the whole.
    const qint64 value = currency == total ? qint64(euros) : prorate(total, qint64(euros), qint64(currency));
    // The flag is false because the value comes from the receipts themselves: each one then clears
    // exactly its own euros and leaves no exchange difference.
    return Valuation{parts.scaled(value), total, false};
}

} // namespace

QHash<QUuid, Valuation> valuations(const Input& input)
{
    const QHash<QUuid, QList<const Receipt*>> bySale = receiptsBySale(input.receipts);
    // Invoices first, so that a credit note finds the value of the invoice it credits.
    QList<const Sale*> ordered;
    ordered.reserve(input.sales.size());
    for (const Sale& sale : input.sales) {
        if (!sale.isCreditNote) ordered.append(&sale);
    }
    for (const Sale& sale : input.sales) {
        if (sale.isCreditNote) ordered.append(&sale);
    }

    QHash<QUuid, Valuation> values;
    values.reserve(input.sales.size());
    for (const Sale* sale : std::as_const(ordered)) {
        const std::optional<Parts> parts = sale->documentParts();
        // A sale whose parts cannot be computed gets no value, and a credit note on it finds none
        // through it either.
        if (!parts) continue;
        std::optional<Valuation> valuation;
        if (!sale->isForeign())
            valuation = Valuation{*parts, parts->total(), true};
        else if (auto fromVAT = fromEuroVAT(*sale, *parts))
            valuation = fromVAT;
        else if (sale->isCreditNote)
            valuation = fromCreditedInvoice(*sale, *parts, values);
        else
            valuation = fromReceipts(*parts, bySale.value(sale->id));
        if (valuation) values.insert(sale->id, *valuation);
    }
    return values;
}

} // namespace tavolin::Accounting
