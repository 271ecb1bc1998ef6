/*
 * Reads the rows of a Stripe export into payouts, choosing between two formats by the column
 * titles. The titles are first reduced to bare letters, so that case, spaces and underscores don't
 * matter. When gross, fee, payout and date columns are all there, lines are summed per payout and
 * their charges kept; otherwise each row of the plain list is one payout with its net amount only.
 * Unusable rows are skipped, while unknown titles refuse the whole table.
 */
#include "Accounting/Bank/StripeParser.h"

#include "Accounting/Bank/BankText.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"

namespace tavolin {

namespace {

// Absent columns and rows shorter than the title row both read as an empty cell, so callers need
// no check of their own.
QString cellAt(const CSVRow& row, std::optional<int> index)
{
    return index && *index >= 0 && *index < row.size() ? row[*index] : QString();
}

// Serves titles with a variable ending: "Arrival Date (UTC)" is reduced to "arrivaldateutc" and
// found by "arrivald". The leftmost match wins.
std::optional<int> prefixed(const QString& prefix, const QStringList& titles)
{
    for (qsizetype index = 0; index < titles.size(); ++index)
        if (titles[index].startsWith(prefix)) return int(index);
    return std::nullopt;
}

QStringList aliases(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* alias : list)
        result.append(QString::fromLatin1(alias));
    return result;
}

// A missing column or an empty cell counts as euros.
bool isOtherCurrency(const CSVRow& row, std::optional<int> currency)
{
    const QString cell = cellAt(row, currency);
    return !cell.isEmpty() && cell.toLower() != u"eur";
}

std::optional<Instant> dateOf(const QString& cell, const Calendar& calendar)
{
    // "2024-03-15 08:12:45 +0000": the day is what counts.
    return BankStatementParser::parseDate(cell.left(10), calendar);
}

} // namespace

QString message(StripeParseError)
{
    return L("Format Stripe non reconnu. Exportez le rapport « Rapprochement des versements » (colonnes "
             "gross, fee, net) ou la liste des versements (id, Amount, Arrival Date).");
}

namespace StripeParser {

// The order of the names is the order of preference, whatever the order of the columns:
// "automaticpayoutid" wins over a "payoutid" placed further left. The titles must already be
// reduced by BankText::letters.
std::optional<int> column(const QStringList& names, const QStringList& foldedTitles)
{
    for (const QString& name : names) {
        const qsizetype index = foldedTitles.indexOf(name);
        if (index >= 0) return int(index);
    }
    return std::nullopt;
}

// The pointer refers into the hash and holds only while the hash is neither changed nor destroyed.
const StripeSettlement* settlement(const QString& payoutID, const QHash<QString, StripeSettlement>& payouts)
{
    const auto found = payouts.constFind(payoutID);
    return found == payouts.constEnd() ? nullptr : &*found;
}

std::expected<QList<StripeSettlement>, StripeParseError> parse(
    const CSVTable& table, const Calendar& calendar)
{
    if (table.isEmpty()) return std::unexpected(StripeParseError::unknownFormat);
    QStringList titles;
    for (const QString& cell : table.first())
        titles.append(BankText::letters(cell));
    const auto currency = column(aliases({"currency"}), titles);
    QList<int> chargeColumns;
    // Looked up one at a time to gather every column present; a single call with the three names
    // would stop at the first.
    for (const char* alias : {"sourceid", "chargeid", "paymentintentid"})
        if (const auto found = column(aliases({alias}), titles)) chargeColumns.append(*found);
    const auto gross = column(aliases({"gross"}), titles);
    const auto fee = column(aliases({"fee"}), titles);
    const auto payout = column(aliases({"automaticpayoutid", "payoutid"}), titles);
    const auto payoutDate = column(aliases({"automaticpayouteffectiveatutc", "automaticpayouteffectiveat",
                                       "payouteffectiveatutc", "availableonutc", "createdutc", "created"}),
        titles);

    QList<StripeSettlement> result;
    // Tested before the plain list because it gives more: fees and charges. With titles but no
    // lines, the result is an empty list, not an error.
    if (gross && fee && payout && payoutDate) {
        QHash<QString, StripeSettlement> payouts;
        // A hash has no stable order, so this list keeps the payouts in the order of the file.
        QStringList order;
        for (qsizetype index = 1; index < table.size(); ++index) {
            const CSVRow& row = table[index];
            if (isOtherCurrency(row, currency)) continue;
            const QString id = cellAt(row, payout);
            if (id.isEmpty()) continue; // a balance line not paid out yet
            const auto date = dateOf(cellAt(row, payoutDate), calendar);
            if (!date) continue;
            const auto lineGross = parseFileCents(cellAt(row, gross));
            if (!lineGross) continue;
            // A fee that can't be read counts as 0, whereas a line without a readable gross amount
            // was skipped above.
            const qint64 lineFee = parseFileCents(cellAt(row, fee)).value_or(0);
            auto entry = payouts.find(id);
            if (entry == payouts.end()) {
                order.append(id);
                entry = payouts.insert(id, StripeSettlement{id, *date, 0, 0, false, {}});
            }
            // Both sums are checked before either is stored, so gross and fee always cover the
            // same lines. Lines of 10000 with 170 of fees and 5000 with 95 give a payout of 15000
            // and 265.
            const MoneyResult grossSum = checkedAdd(entry->grossCents, *lineGross);
            const MoneyResult feeSum = checkedAdd(entry->feeCents, lineFee);
            if (!grossSum || !feeSum) continue;
            entry->grossCents = *grossSum;
            entry->feeCents = *feeSum;
            StripeCharge charge{{}, *lineGross, lineFee};
            for (int chargeColumn : chargeColumns) {
                const QString cell = BankText::trimmedBlanks(cellAt(row, chargeColumn));
                if (!cell.isEmpty()) charge.ids.insert(cell);
            }
            entry->charges.append(charge);
            // Lines of one payout may carry different dates; the latest is kept.
            if (entry->date < *date) entry->date = *date;
        }
        // Payouts whose lines cancel out to a gross of 0 are left out.
        for (const QString& id : order)
            if (const StripeSettlement* found = settlement(id, payouts); found && found->grossCents != 0)
                result.append(*found);
        return result;
    }

    const auto id = column(aliases({"id"}), titles);
    const auto amount = prefixed(QStringLiteral("amount"), titles);
    const auto arrival = prefixed(QStringLiteral("arrivald"), titles);
    if (!id || !amount || !arrival) return std::unexpected(StripeParseError::unknownFormat);
    const auto status = column(aliases({"status"}), titles);
    for (qsizetype index = 1; index < table.size(); ++index) {
        const CSVRow& row = table[index];
        // The status filters rows only if the export has that column; otherwise all rows go on.
        if (status && cellAt(row, status).toLower() != u"paid") continue;
        if (isOtherCurrency(row, currency)) continue;
        const auto date = dateOf(cellAt(row, arrival), calendar);
        if (!date) continue;
        const auto net = parseFileCents(cellAt(row, amount));
        if (!net || *net == 0) continue;
        // A payout without its identifier could not be told from another one: its key would be shared.
        const QString payoutID = cellAt(row, id);
        if (payoutID.isEmpty()) continue;
        // The net amount stands in the gross field with a fee of 0 and no charges; the flag set to
        // true tells the importer so.
        result.append(StripeSettlement{payoutID, *date, *net, 0, true, {}});
    }
    return result;
}

} // namespace StripeParser

} // namespace tavolin
