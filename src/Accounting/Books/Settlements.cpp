// Receipts on the accrual basis: a receipt of a booked invoice clears the client's account, with the
// exchange difference of a foreign invoice valued at its date; a receipt of no invoice goes to revenue
// net of the VAT of its rate. The client's money applied to another invoice moves from one invoice's
// share of the client's account to the other's (Offsets.cpp).
#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Labels.h"
#include "Accounting/Books/Valuation.h"
#include "Foundation/ReceiptVAT.h"
#include "Foundation/Trimming.h"

#include <functional>
#include <limits>

namespace tavolin::Accounting {

namespace {

// What each receipt clears of its invoice, in euros at the invoice's rate: a foreign invoice valued at
// its date takes each receipt's currency share of its euro total, the last one taking the rounding.
QHash<QUuid, qint64> settledAmounts(const QHash<QUuid, QList<const Receipt*>>& bySale,
    const QHash<QUuid, Valuation>& valuations, const std::function<const Sale*(const QUuid&)>& saleOf,
    const QList<const Receipt*>& ordered)
{
    QHash<QUuid, qint64> settled;
    QHash<QUuid, std::pair<__int128, __int128>> running; // by sale: currency received, euros settled
    for (const Receipt* receipt : ordered) {
        if (!receipt->saleID || !bySale.contains(*receipt->saleID)) continue;
        const Sale* sale = saleOf(*receipt->saleID);
        const auto valuation = valuations.constFind(*receipt->saleID);
        if (!sale || valuation == valuations.cend()) continue;
        if (!sale->isForeign() || !valuation->atInvoiceDate) {
            settled.insert(receipt->id, receipt->amountCents);
            continue;
        }
        const qint64 total = valuation->euros.total();
        auto& [currency, given] = running[sale->id];
        const qint64 received = receipt->documentCurrencyCents.value_or(0);
        currency += received;
        const __int128 portion = currency == valuation->ttcCurrency
            ? total - given
            : prorate(received, total, valuation->ttcCurrency);
        given += portion;
        settled.insert(
            receipt->id, isBookable(portion) ? qint64(portion) : std::numeric_limits<qint64>::max());
    }
    return settled;
}

} // namespace

void Builder::postSettlements(const FiscalYear& year)
{
    const QList<const Receipt*> ordered = receiptsInOrder();
    const QHash<QUuid, qint64> settled = settledAmounts(
        receiptsBySale(m_input.receipts), m_valuations, [this](const QUuid& id) { return sale(id); },
        ordered);

    qint64 withoutInvoice = 0;
    for (const Receipt* receipt : ordered) {
        const bool inCash = receipt->method == PaymentMethod::cash;
        const AccountKey side = inCash ? AccountKey::cash : AccountKey::bank;
        const qint64 amount = receipt->amountCents;
        Entry entry;
        entry.lines.reserve(3);
        entry.journal = inCash ? Journal::cash : Journal::bank;
        entry.date = receipt->date;
        entry.validatedAt = validation(receipt->date, receipt->recordedAt);
        entry.origin = Origin{Origin::receipt, receipt->id};
        entry.recordedAt = receipt->recordedAt;

        const Sale* settledSale = sale(receipt->saleID);
        if (!settledSale) {
            const auto vat = ReceiptVAT::parts(amount, receipt->vatRateBP, receipt->vatCents);
            if (!isBookable(amount) || !vat) {
                warnOutOfRange(
                    year, receipt->date, QStringLiteral("Encaissement ") + receiptPieceRef(*receipt));
                continue;
            }
            const QString label = receiptLabel(*receipt);
            if (amount != 0) {
                entry.lines.append(debit(side, amount, label));
                // One part at most: the receipt's rate.
                const qint64 revenue = vat->isEmpty() ? amount : vat->constFirst().baseCents;
                if (revenue != 0)
                    entry.lines.append(credit(m_input.defaultOperation == OperationCategory::goods
                            ? AccountKey::goodsSales
                            : AccountKey::servicesSales,
                        revenue, label));
                for (const VATPart& part : *vat)
                    entry.lines.append(credit(AccountKey::vatCollected, part.vatCents,
                        label + QStringLiteral(" - TVA ") + rateText(part.rateBP) + QStringLiteral(" %")));
            }
            if (entry.lines.isEmpty()) continue;
            // Only those whose VAT is not known are named in the notice.
            if (inYear(year, receipt->date) && !receipt->vatRateBP) ++withoutInvoice;
            entry.pieceRef = receiptPieceRef(*receipt);
            entry.pieceDate = receipt->date;
            entry.label = label;
            keep(std::move(entry));
            continue;
        }

        if (!m_valuations.contains(settledSale->id)) {
            // The invoice itself could not be booked; its receipt is reported whatever the invoice's year.
            if (amount != 0 && inYear(year, receipt->date))
                m_warnings.append(
                    Warning{Warning::receiptOfUnconvertedSale, settledSale->piece(), settledSale->currency});
            continue;
        }
        const bool foreign = settledSale->isForeign();
        if (foreign && receipt->documentCurrencyCents.value_or(0) == 0) {
            if (inYear(year, receipt->date))
                m_warnings.append(Warning{Warning::receiptWithoutCurrencyAmount, settledSale->piece()});
            continue;
        }
        const qint64 clears = settled.value(receipt->id, amount);
        const __int128 difference = __int128(amount) - clears;
        if (!isBookable(amount) || !isBookable(clears) || !isBookable(difference)
            || (foreign && !isBookable(*receipt->documentCurrencyCents))) {
            warnOutOfRange(year, receipt->date, QStringLiteral("Encaissement de ") + settledSale->piece());
            continue;
        }

        const bool offset = receipt->method == PaymentMethod::offset;
        QString label = (offset ? QStringLiteral("Imputation ") : QStringLiteral("Règlement "))
            + settledSale->number + QStringLiteral(" - ") + settledSale->client.name;
        if (const QString reference = trimmedBlanks(receipt->reference); !reference.isEmpty())
            label += QStringLiteral(" (") + reference + u')';
        if (amount != 0)
            entry.lines.append(offset ? offsetSide(*settledSale, amount, label) : debit(side, amount, label));
        if (clears != 0) {
            Line client = credit(AccountKey::clients, clears, label);
            client.auxNumber = m_clientCodes.value(settledSale->client.key);
            client.auxLabel = settledSale->client.name;
            client.letterGroup = saleLetterGroup(*settledSale);
            if (foreign) {
                client.currencyCents = -*receipt->documentCurrencyCents;
                client.currency = settledSale->currency;
            }
            entry.lines.append(client);
        }
        const QString exchangeLabel = QStringLiteral("Écart de change ") + settledSale->number;
        if (difference > 0)
            entry.lines.append(credit(AccountKey::exchangeGain, qint64(difference), exchangeLabel));
        if (difference < 0)
            entry.lines.append(debit(AccountKey::exchangeLoss, qint64(-difference), exchangeLabel));
        if (entry.lines.isEmpty()) continue;
        entry.pieceRef = settledSale->number;
        entry.pieceDate = settledSale->date;
        entry.label = label;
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

} // namespace tavolin::Accounting
