// The sales journal of the accrual basis: each invoice and credit note at its date, the client's
// receivable against revenue, customer advances and VAT, in euros from the sale's value.
#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Labels.h"

#include <algorithm>

namespace tavolin::Accounting {

namespace {

bool isBookable(const Parts& parts)
{
    if (!tavolin::Accounting::isBookable(parts.revenue) || !tavolin::Accounting::isBookable(parts.advances))
        return false;
    __int128 total = __int128(parts.revenue) + parts.advances;
    for (const VATPart& part : parts.vat) {
        if (!tavolin::Accounting::isBookable(part.vatCents)) return false;
        total += part.vatCents;
    }
    return tavolin::Accounting::isBookable(total);
}

} // namespace

void Builder::postSales(const FiscalYear& year)
{
    QList<const Sale*> ordered;
    ordered.reserve(m_input.sales.size());
    for (const Sale& sale : std::as_const(m_input.sales))
        ordered.append(&sale);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Sale* a, const Sale* b) {
        if (a->date != b->date) return a->date < b->date;
        return a->number < b->number;
    });

    for (const Sale* sale : std::as_const(ordered)) {
        const auto valuation = m_valuations.constFind(sale->id);
        // A sale in euros is valued at its own parts.
        const std::optional<Parts> currencyParts
            = m_saleIDsUnique && valuation != m_valuations.cend() && !sale->isForeign()
            ? std::optional<Parts>(valuation->euros)
            : sale->documentParts();
        if (valuation == m_valuations.cend() || !currencyParts || !isBookable(valuation->euros)
            || !isBookable(*currencyParts)) {
            if (!inYear(year, sale->date)) continue;
            // Without euro value a foreign sale cannot be booked; a value too large for the books is refused.
            const bool unconverted = valuation == m_valuations.cend() && currencyParts;
            m_warnings.append(unconverted ? Warning{Warning::unconverted, sale->piece(), sale->currency}
                                          : Warning{Warning::amountsOutOfRange, sale->piece()});
            continue;
        }
        const Parts& euros = valuation->euros;
        const bool foreign = sale->isForeign();
        const qint64 sign = sale->isCreditNote ? -1 : 1;
        const QString label = sale->piece() + QStringLiteral(" - ") + sale->client.name;
        const QString clientCode = m_clientCodes.value(sale->client.key);

        QList<Line> lines;
        lines.reserve(3 + euros.vat.size());
        // v > 0 is a credit; the currency amount is signed, positive on the debit side.
        const auto add = [&](AccountKey key, qint64 value, qint64 currencyValue, const QString& lineLabel,
                             bool withParty) {
            if (value == 0) return false;
            Line line = credit(key, value, lineLabel);
            if (foreign && currencyValue != 0) {
                line.currencyCents = -currencyValue;
                line.currency = sale->currency;
            }
            if (withParty) {
                line.auxNumber = clientCode;
                line.auxLabel = sale->client.name;
            }
            lines.append(line);
            return true;
        };
        if (add(AccountKey::clients, -euros.total() * sign, -currencyParts->total() * sign, label, true))
            lines.last().letterGroup = saleLetterGroup(*sale);
        add(AccountKey::customerAdvances, euros.advances * sign, currencyParts->advances * sign, label, true);
        add(sale->operation == OperationCategory::goods ? AccountKey::goodsSales : AccountKey::servicesSales,
            euros.revenue * sign, currencyParts->revenue * sign, label, false);
        for (qsizetype i = 0; i < euros.vat.size(); ++i) {
            const VATPart& part = euros.vat.at(i);
            const qint64 currencyVAT = i < currencyParts->vat.size() ? currencyParts->vat.at(i).vatCents : 0;
            // allowed(money): the sign is 1 or −1 and both parts are bookable (checked above): within 2^62
            add(AccountKey::vatCollected, part.vatCents * sign, currencyVAT * sign,
                label + QStringLiteral(" - TVA ") + rateText(part.rateBP) + QStringLiteral(" %"), false);
        }
        if (lines.isEmpty()) continue;

        Entry entry;
        entry.journal = Journal::sales;
        entry.date = sale->date;
        entry.pieceRef = sale->number;
        entry.pieceDate = sale->date;
        entry.label = label;
        entry.validatedAt = validation(sale->date, sale->validatedAt);
        entry.lines = std::move(lines);
        entry.origin = Origin{Origin::sale, sale->id};
        entry.recordedAt = sale->validatedAt;
        keep(std::move(entry));
    }
}

} // namespace tavolin::Accounting
