// The VAT held in a receipt recorded without an invoice: the share of its amount at the rate chosen on
// it, or the VAT its shop stated; and the rates a receipt offers.
#pragma once

#include "Foundation/DocumentLine.h"
#include "Foundation/Money.h"

#include <QList>
#include <expected>
#include <optional>

namespace tavolin::ReceiptVAT {

// The VAT inside an amount that includes it: amount × rate ÷ (100 % + rate), rounded half away from
// zero, so that a refund takes back exactly what the same sale carried. A negative rate holds none.
MoneyResult of(qint64 amountCents, qint64 rateBP);

// The receipt's base and VAT at its rate, the stated VAT where there is one; none without a rate (its
// VAT is not known) and none where it holds no VAT (0 %), as an invoice's parts of no VAT are left out.
std::expected<QList<VATPart>, MoneyError> parts(
    qint64 amountCents, const std::optional<qint64>& rateBP, const std::optional<qint64>& statedVATCents);
// The VAT alone, 0 where `parts` gives none.
MoneyResult total(
    qint64 amountCents, const std::optional<qint64>& rateBP, const std::optional<qint64>& statedVATCents);

// The rates a receipt offers: the company's default first, then 20 %, 10 %, 5,5 %, 2,1 % and 0 %.
QList<qint64> rateChoices(qint64 defaultRateBP);

} // namespace tavolin::ReceiptVAT
