// The euro value of every sale, and the integer proration that carries each currency conversion.
#pragma once

#include "Accounting/Books/Records.h"

#include <QHash>

namespace tavolin::Accounting {

// a × b ÷ c on an exact 128-bit product, rounded half away from zero; 0 when c is 0 or the
// quotient does not fit in 64 bits.
qint64 prorate(qint64 a, qint64 b, qint64 c);
// The total shared in proportion of the weights; the remainder goes to the largest weight (the first
// of equal ones). All zeros when the weights add up to 0.
QList<qint64> distribute(qint64 total, const QList<qint64>& weights);

// The receipts that name a sale, by sale, each list in the receipts' order (pointers into `receipts`).
QHash<QUuid, QList<const Receipt*>> receiptsBySale(const QList<Receipt>& receipts);

// The euro value of every sale that can be valued, whatever its date: a euro sale at its amounts, a
// foreign one from its euro VAT, from the invoice it credits, or from the euros received for it.
QHash<QUuid, Valuation> valuations(const Input& input);

} // namespace tavolin::Accounting
