// The texts the books write beside the amounts: labels of receipts and purchases, their piece
// references and the rate of a VAT line.
#pragma once

#include "Accounting/Books/Records.h"

namespace tavolin::Accounting {

// 2000 gives "20", 550 "5,5", 105 "1,05".
QString rateText(qint64 rateBP);
// "yyyyMMdd", a missing component written 0.
QString dayCode(const QDate& day);
// The first 4 characters of the id as capital hexadecimal without hyphens.
QString shortID(const QUuid& id);
// Whether the first id comes first in the order of their capital hexadecimal texts.
bool uuidTextLess(const QUuid& a, const QUuid& b);

// The typed label and payer joined by " - "; "Recette sans facture" for a blank label.
QString receiptLabel(const Receipt& receipt);
// The supplier and the typed label joined by " - ", or the category when both are blank.
QString purchaseLabel(const Purchase& purchase);
// "D20260315-1A2B": the purchase's day and the start of its id.
QString shortPurchaseCode(const Purchase& purchase, const Calendar& calendar);
QString shortPurchaseCode(const Purchase& purchase, const QDate& day);

} // namespace tavolin::Accounting
