/*
 * Computes net, VAT by rate and total in cents from the document lines, then turns them into rows
 * of text. Sums are checked at each step, and a failed one leaves the remaining figures at their
 * defaults, which the rows show as a message in place of an amount.
 */
#include "Documents/Editor/EditorTotals.h"

#include "Documents/Editor/EditorServices.h"
#include "Foundation/Localization.h"

namespace tavolin {

EditorTotals EditorTotals::of(const QList<DocumentLine>& lines, bool vatEnabled)
{
    EditorTotals totals;
    totals.vatEnabled = vatEnabled;
    const MoneyResult net = netTotalCents(lines);
    if (!net) return totals;
    totals.netCents = *net;
    const auto parts = vatBreakdown(lines);
    if (!parts) return totals;
    totals.parts = *parts;
    qint64 total = *net;
    // The VAT parts are filled in either way but count only with VAT enabled: a net of 10000 with
    // parts of 2000 and 55 totals 12055, or 10000 without VAT.
    if (vatEnabled) {
        for (const VATPart& part : totals.parts) {
            const MoneyResult sum = checkedAdd(total, part.vatCents);
            if (!sum) return totals;
            total = *sum;
        }
    }
    totals.totalCents = total;
    return totals;
}

QList<EditorTotals::Row> EditorTotals::rows(const QString& currencyCode, AppLanguage documentLanguage) const
{
    const auto amount = [&](std::optional<qint64> cents) {
        return cents ? moneyText(*cents, currencyCode, documentLanguage) : L("montant trop grand");
    };
    QList<Row> result;
    if (vatEnabled) {
        result.append({Row::Kind::net, L("Total HT %1").arg(amount(netCents)), {}});
        for (const VATPart& part : parts) {
            // Both values go into one arg call, so nothing in the rate text can be taken for a
            // placeholder.
            result.append({Row::Kind::vat,
                L("TVA %1 %2")
                    .arg(percentText(part.rateBP, documentLanguage.locale()), amount(part.vatCents)),
                {}});
        }
    }
    result.append({Row::Kind::total, vatEnabled ? L("Total TTC") : L("Total"), amount(totalCents)});
    return result;
}

} // namespace tavolin
