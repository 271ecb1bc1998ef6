// Purchases on the accrual basis: each expense in the purchases journal at its invoice date, and its
// payment in the bank or cash journal, both supplier lines in one letter group; a VAT payment to the
// Treasury is only a payment.
#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Labels.h"
#include "Foundation/Coding.h"

namespace tavolin::Accounting {

// Makes no year test of its own: keep drops an entry dated after the year's end and remembers the
// grouped lines of earlier years, so that a payment can still balance an invoice from a previous
// year.
void Builder::postPurchases(const FiscalYear& year)
{
    for (const Purchase* purchase : purchasesInOrder()) {
        const qint64 amount = purchase->amountCents;
        if (amount == 0) continue;
        const QString pieceRef = purchasePieceRef(*purchase);
        const QString label = purchaseLabel(*purchase);
        const std::optional<Instant> paid = purchase->paymentDate();
        const bool inCash = purchase->method == PaymentMethod::cash;
        const AccountKey side = inCash ? AccountKey::cash : AccountKey::bank;
        const Journal paymentJournal = inCash ? Journal::cash : Journal::bank;
        // Shared by the entries below. The payment keeps the invoice's date as its piece date,
        // which is how dateLate sees that a payment it moves has a real day to add to its labels.
        // The invoice entry replaces the origin.
        Entry base;
        base.pieceRef = pieceRef;
        base.pieceDate = purchase->date;
        base.recordedAt = purchase->recordedAt;
        base.origin = Origin{Origin::settlement, purchase->id};

        if (purchase->category == ExpenseCategory::vatPayment) {
            // Paid VAT settles a debt to the Treasury: no charge, no supplier.
            if (!paid) continue;
            // No debit rows are computed on this branch, so it checks the amount itself; the other
            // one relies on purchaseDebits returning none.
            if (!isBookable(amount)) {
                warnOutOfRange(year, *paid, QStringLiteral("Dépense ") + pieceRef);
                continue;
            }
            Entry entry = base;
            entry.journal = paymentJournal;
            entry.date = *paid;
            entry.label = label;
            entry.validatedAt = validation(*paid, purchase->recordedAt);
            // Neither line gets a letter group, so the lettering passes them by.
            entry.lines = {debit(AccountKey::vatPayable, amount, label), credit(side, amount, label)};
            keep(std::move(entry));
            continue;
        }

        const std::optional<QList<DebitRow>> rows = purchaseDebits(*purchase, label);
        if (!rows) {
            warnOutOfRange(year, purchase->date, QStringLiteral("Dépense ") + pieceRef);
            continue;
        }
        // The payment debits this same account, so it clears the one the invoice credited.
        const AccountKey supplierKey = purchase->asset ? AccountKey::assetSuppliers : AccountKey::suppliers;
        // A purchase found in m_reversalOf joins the group of the id it maps to, so their supplier
        // lines balance together; otherwise its own id names the group. An invoice crediting 12000
        // and a payment debiting 12000 make two lines with a balance of 0 and are lettered;
        // unpaid, the lone credit leaves -12000 and the group stays open.
        const QString group
            = QStringLiteral("401:") + Coding::uuidText(m_reversalOf.value(purchase->id, purchase->id));
        const auto supplierLine = [&](Line line) {
            line.auxNumber = m_supplierCodes.value(purchase->supplier.key);
            line.auxLabel = purchase->supplier.name;
            line.letterGroup = group;
            return line;
        };

        Entry invoice = base;
        invoice.journal = Journal::purchases;
        invoice.date = purchase->date;
        invoice.label = label;
        invoice.validatedAt = validation(purchase->date, purchase->recordedAt);
        invoice.origin = Origin{Origin::purchase, purchase->id};
        invoice.lines.reserve(rows->size() + 1);
        for (const DebitRow& row : *rows) {
            if (row.amountCents != 0) invoice.lines.append(debit(row.key, row.amountCents, row.label));
        }
        // The supplier is credited with the full amount, so the debit rows above must add up to it
        // for the entry to balance.
        invoice.lines.append(supplierLine(credit(supplierKey, amount, label)));
        keep(std::move(invoice));

        if (!paid) continue;
        const QString paymentLabel = QStringLiteral("Paiement ") + label;
        Entry payment = base;
        payment.journal = paymentJournal;
        payment.date = *paid;
        payment.label = paymentLabel;
        payment.validatedAt = validation(*paid, purchase->recordedAt);
        payment.lines
            = {supplierLine(debit(supplierKey, amount, paymentLabel)), credit(side, amount, paymentLabel)};
        keep(std::move(payment));
    }
}

} // namespace tavolin::Accounting
