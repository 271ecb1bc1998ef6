/*
 * Splits an amount that includes VAT into base and VAT; `total` reads the single part that `parts`
 * makes, so both follow the same rules.
 */
#include "Foundation/ReceiptVAT.h"

#include "Foundation/Try.h"

namespace tavolin::ReceiptVAT {

MoneyResult of(qint64 amountCents, qint64 rateBP)
{
    if (rateBP <= 0) return 0;
    qint64 whole = 0;
    // At rate 2000 the whole is 12000, so 12000 cents hold 12000 × 2000 ÷ 12000 = 2000 of VAT.
    TRY_ASSIGN(whole, checkedAdd(10000, rateBP));
    return proportionalShare(amountCents, rateBP, whole);
}

std::expected<QList<VATPart>, MoneyError> parts(
    qint64 amountCents, const std::optional<qint64>& rateBP, const std::optional<qint64>& statedVATCents)
{
    QList<VATPart> made;
    if (!rateBP || *rateBP < 0) return made;
    qint64 vat = 0;
    // A stated VAT replaces the computed one, and a stated 0 gives no part.
    if (statedVATCents)
        vat = *statedVATCents;
    else
        TRY_ASSIGN(vat, of(amountCents, *rateBP));
    if (vat == 0) return made;
    qint64 base = 0;
    TRY_ASSIGN(base, checkedSubtract(amountCents, vat));
    made.append(VATPart{*rateBP, base, vat});
    return made;
}

MoneyResult total(
    qint64 amountCents, const std::optional<qint64>& rateBP, const std::optional<qint64>& statedVATCents)
{
    QList<VATPart> made;
    TRY_ASSIGN(made, parts(amountCents, rateBP, statedVATCents));
    return made.isEmpty() ? 0 : made.constFirst().vatCents;
}

QList<qint64> rateChoices(qint64 defaultRateBP)
{
    QList<qint64> rates{defaultRateBP};
    // Skipping the default keeps it from appearing twice: 1000 gives 1000, 2000, 550, 210, 0.
    for (const qint64 rate : {2000, 1000, 550, 210, 0})
        if (rate != defaultRateBP) rates.append(rate);
    return rates;
}

} // namespace tavolin::ReceiptVAT
