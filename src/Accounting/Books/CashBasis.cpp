// The cash basis: only money movements are booked, at their dates. A receipt credits revenue and the
// VAT of its invoice as far as it settles what the invoice owes (a refund takes them back), the rest
// the client's account (a receipt without invoice, the VAT of its rate); a paid expense debits its
// charge (or asset), its deductible VAT and the owner's share. The client's money applied to another
// invoice becomes that invoice's receipt from the client's account (Offsets.cpp).
#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Labels.h"
#include "Accounting/Books/Valuation.h"
#include "Foundation/ReceiptVAT.h"
#include "Foundation/SettledVAT.h"
#include "Foundation/Trimming.h"

namespace tavolin::Accounting {

namespace {

// What each receipt of a euro sale carries of it, by receipt: its share of what the sale still owed
// when it came, credit notes taken off, and what it paid beyond, as the VAT return counts it.
QHash<QUuid, SettledVAT::Carried> settledShares(
    const QList<Sale>& sales, const QList<const Receipt*>& receipts)
{
    QHash<QUuid, QList<const Receipt*>> bySale;
    for (const Receipt* receipt : receipts)
        if (receipt->saleID) bySale[*receipt->saleID].append(receipt);
    QHash<QUuid, QList<SettledVAT::Piece>> credits;
    for (const Sale& note : sales) {
        if (!note.isCreditNote || !note.creditedInvoiceID) continue;
        if (const auto piece = SettledVAT::piece(note.lines, note.vatEnabled, note.date))
            credits[*note.creditedInvoiceID].append(*piece);
    }
    QHash<QUuid, SettledVAT::Carried> carried;
    for (const Sale& sale : sales) {
        const auto paying = bySale.constFind(sale.id);
        if (sale.isCreditNote || sale.isForeign() || paying == bySale.cend()) continue;
        SettledVAT::Invoice invoice;
        const auto piece = SettledVAT::piece(sale.lines, sale.vatEnabled, sale.date);
        if (!piece) continue;
        invoice.piece = *piece;
        invoice.creditNotes = credits.value(sale.id);
        for (const Receipt* receipt : *paying)
            invoice.payments.append({receipt->date, receipt->amountCents, std::nullopt, -1});
        // Shares beyond the 64-bit range: the receipts are booked in proportion of the sale's total.
        const auto shares = SettledVAT::carried(invoice);
        if (!shares) continue;
        for (qsizetype index = 0; index < paying->size(); ++index)
            carried.insert((*paying)[index]->id, (*shares)[index]);
    }
    return carried;
}

} // namespace

void Builder::postCashReceipts(const FiscalYear& year)
{
    qint64 withoutInvoice = 0;
    const QList<const Receipt*> ordered = receiptsInOrder();
    const QHash<QUuid, SettledVAT::Carried> settled = settledShares(m_input.sales, ordered);
    for (const Receipt* receipt : ordered) {
        const qint64 amount = receipt->amountCents;
        if (amount == 0) continue;
        const Sale* settledSale = sale(receipt->saleID);
        // Only those whose VAT is not known are named in the notice.
        if (!settledSale && inYear(year, receipt->date) && !receipt->vatRateBP) ++withoutInvoice;
        const QString piece = settledSale ? QStringLiteral("Encaissement de ") + settledSale->piece()
                                          : QStringLiteral("Encaissement ") + receiptPieceRef(*receipt);

        // The invoice's VAT in proportion of the amount received, in euros and in its own currency.
        QList<VATPart> vatParts;
        qint64 total = 0;
        if (settledSale) {
            const MoneyResult saleTotal = totalInclVATCents(settledSale->lines, settledSale->vatEnabled);
            const auto breakdown = vatBreakdown(settledSale->lines);
            if (!saleTotal || !breakdown || !isBookable(amount)) {
                warnOutOfRange(year, receipt->date, piece);
                continue;
            }
            total = *saleTotal;
            if (settledSale->vatEnabled) {
                for (const VATPart& part : *breakdown) {
                    if (part.vatCents != 0) vatParts.append(part);
                }
            }
        }
        // Currency amounts only for a foreign invoice whose receipt says what arrived in its currency.
        const bool inCurrency
            = settledSale && settledSale->isForeign() && total != 0 && receipt->documentCurrencyCents;
        const qint64 received = inCurrency ? *receipt->documentCurrencyCents : 0;
        QList<qint64> shares;
        QList<qint64> currencyShares;
        __int128 revenue = amount;
        __int128 currencyRevenue = received;
        qint64 held = 0;
        if (const auto carried = settled.constFind(receipt->id); carried != settled.cend()) {
            // A euro sale's receipts carry its VAT net of its credit notes; what one pays beyond what
            // was owed is the client's money, no sale, until it goes back.
            vatParts = carried->parts;
            held = carried->heldCents;
            revenue -= held;
            for (const VATPart& part : std::as_const(vatParts)) {
                shares.append(part.vatCents);
                revenue -= part.vatCents;
            }
        } else if (!settledSale) {
            const auto own = ReceiptVAT::parts(amount, receipt->vatRateBP, receipt->vatCents);
            if (!own) {
                warnOutOfRange(year, receipt->date, piece);
                continue;
            }
            vatParts = *own;
            for (const VATPart& part : std::as_const(vatParts)) {
                shares.append(part.vatCents);
                revenue -= part.vatCents;
            }
        } else if (total != 0) {
            for (const VATPart& part : std::as_const(vatParts)) {
                shares.append(prorate(amount, part.vatCents, total));
                revenue -= shares.last();
                if (inCurrency) {
                    currencyShares.append(prorate(received, part.vatCents, total));
                    currencyRevenue -= currencyShares.last();
                }
            }
        }
        if (!isBookable(amount) || !isBookable(revenue) || !isBookable(currencyRevenue)) {
            warnOutOfRange(year, receipt->date, piece);
            continue;
        }

        const OperationCategory operation = settledSale ? settledSale->operation : m_input.defaultOperation;
        const bool offset = settledSale && receipt->method == PaymentMethod::offset;
        const QString label = settledSale
            ? (offset ? QStringLiteral("Imputation ") : QStringLiteral("Règlement ")) + settledSale->number
                + QStringLiteral(" - ") + settledSale->client.name
            : receiptLabel(*receipt);
        const bool inCash = receipt->method == PaymentMethod::cash;
        const auto withCurrency = [&](Line line, qint64 currencyAmount) {
            if (inCurrency && currencyAmount != 0) {
                line.currencyCents = -currencyAmount; // positive on the debit side
                line.currency = settledSale->currency;
            }
            return line;
        };

        Entry entry;
        entry.journal = inCash ? Journal::cash : Journal::bank;
        entry.date = receipt->date;
        entry.pieceRef = settledSale ? settledSale->number : receiptPieceRef(*receipt);
        entry.pieceDate = settledSale ? settledSale->date : receipt->date;
        entry.label = label;
        entry.validatedAt = validation(receipt->date, receipt->recordedAt);
        entry.origin = Origin{Origin::receipt, receipt->id};
        entry.paymentDate = receipt->date;
        entry.paymentMethod = receipt->method;
        entry.nature = settledSale ? tavolin::label(operation) : QStringLiteral("Recette sans facture");
        entry.clientID = settledSale ? settledSale->client.name : trimmedSpacesAndTabs(receipt->payer);
        entry.recordedAt = receipt->recordedAt;
        entry.lines.reserve(2 + shares.size());
        entry.lines.append(offset ? offsetSide(*settledSale, amount, label)
                                  : debit(inCash ? AccountKey::cash : AccountKey::bank, amount, label));
        if (revenue != 0) {
            const AccountKey revenueKey
                = operation == OperationCategory::goods ? AccountKey::goodsSales : AccountKey::servicesSales;
            entry.lines.append(
                withCurrency(credit(revenueKey, qint64(revenue), label), qint64(currencyRevenue)));
        }
        for (qsizetype i = 0; i < shares.size(); ++i) {
            if (shares.at(i) == 0) continue;
            const QString vatLabel
                = label + QStringLiteral(" - TVA ") + rateText(vatParts.at(i).rateBP) + QStringLiteral(" %");
            entry.lines.append(withCurrency(credit(AccountKey::vatCollected, shares.at(i), vatLabel),
                inCurrency ? currencyShares.at(i) : 0));
        }
        if (held != 0) {
            Line client = credit(AccountKey::clients, held, label);
            client.auxNumber = m_clientCodes.value(settledSale->client.key);
            client.auxLabel = settledSale->client.name;
            client.letterGroup = saleLetterGroup(*settledSale);
            entry.lines.append(client);
        }
        if (offset)
            keepOffsetHalf(*receipt, *settledSale, std::move(entry));
        else
            keep(std::move(entry));
    }

    if (withoutInvoice > 0 && m_input.vatRegistered) {
        Warning warning{Warning::receiptsWithoutInvoice};
        warning.count = withoutInvoice;
        m_warnings.append(warning);
    }
}

void Builder::postCashExpenses(const FiscalYear& year)
{
    for (const Purchase* purchase : purchasesInOrder()) {
        const qint64 amount = purchase->amountCents;
        if (amount == 0 || purchase->isUnpaid) continue;
        const QString label = purchaseLabel(*purchase);
        const Instant paid = purchase->paidDate.value_or(purchase->date);
        const QString pieceRef = purchasePieceRef(*purchase);

        std::optional<QList<DebitRow>> rows;
        if (purchase->category == ExpenseCategory::vatPayment) {
            if (isBookable(amount)) rows = QList<DebitRow>{{AccountKey::vatPayable, amount, label}};
        } else {
            rows = purchaseDebits(*purchase, label);
        }
        if (!rows) {
            warnOutOfRange(year, paid, QStringLiteral("Dépense ") + pieceRef);
            continue;
        }

        const bool inCash = purchase->method == PaymentMethod::cash;
        Entry entry;
        entry.journal = inCash ? Journal::cash : Journal::bank;
        entry.date = paid;
        entry.pieceRef = pieceRef;
        entry.pieceDate = purchase->date;
        entry.label = label;
        entry.validatedAt = validation(paid, purchase->recordedAt);
        entry.origin = Origin{Origin::settlement, purchase->id};
        entry.paymentDate = paid;
        entry.paymentMethod = purchase->method;
        entry.nature
            = purchase->asset ? AccountKey::of(*purchase->asset).label() : tavolin::label(purchase->category);
        entry.recordedAt = purchase->recordedAt;
        entry.lines.reserve(rows->size() + 1);
        for (const DebitRow& row : *rows) {
            if (row.amountCents != 0) entry.lines.append(debit(row.key, row.amountCents, row.label));
        }
        entry.lines.append(credit(inCash ? AccountKey::cash : AccountKey::bank, amount, label));
        keep(std::move(entry));
    }
}

} // namespace tavolin::Accounting
