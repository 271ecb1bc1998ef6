#include "Foundation/SettledVAT.h"

#include "Foundation/Money.h"
#include "Foundation/Try.h"

#include <QMap>
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace tavolin::SettledVAT {

namespace {

// Sums kept in 128 bits, so that no step of a long run of pieces overflows.
using Wide = __int128;

bool fits(Wide value)
{
    return value <= std::numeric_limits<qint64>::max() && value >= std::numeric_limits<qint64>::min();
}

// Base and VAT rate by rate.
using Shares = QMap<qint64, std::pair<Wide, Wide>>;

// Money of the invoice in one state (still owed, settled, to give back), rate by rate and in all.
struct Pool {
    Shares byRate;
    Wide total = 0;

    void add(const Shares& shares, Wide amount, int sign)
    {
        for (auto rate = shares.cbegin(); rate != shares.cend(); ++rate) {
            auto& [base, vat] = byRate[rate.key()];
            base += sign * rate->first;
            vat += sign * rate->second;
        }
        total += sign * amount;
    }
    void add(const Piece& piece, int sign)
    {
        Shares shares;
        for (const VATPart& part : piece.parts) {
            auto& [base, vat] = shares[part.rateBP];
            base += part.baseCents;
            vat += part.vatCents;
        }
        add(shares, piece.totalCents, sign);
    }
};

// `amount` taken out of the pool in its proportions, rate by rate: the whole pool when it is all of it,
// so that the last payment leaves no rounding behind. `amount` is at most the pool's total.
std::expected<Shares, MoneyError> take(Pool& pool, Wide amount)
{
    Shares taken;
    if (amount == 0 || pool.total == 0) return taken;
    if (amount == pool.total) {
        taken = pool.byRate;
        pool = Pool{};
        return taken;
    }
    if (!fits(amount) || !fits(pool.total)) return std::unexpected(MoneyError::overflow);
    for (auto rate = pool.byRate.begin(); rate != pool.byRate.end(); ++rate) {
        auto& [base, vat] = rate.value();
        if (!fits(base) || !fits(vat)) return std::unexpected(MoneyError::overflow);
        qint64 baseShare = 0;
        qint64 vatShare = 0;
        TRY_ASSIGN(baseShare, proportionalShare(qint64(amount), qint64(base), qint64(pool.total)));
        TRY_ASSIGN(vatShare, proportionalShare(qint64(amount), qint64(vat), qint64(pool.total)));
        base -= baseShare;
        vat -= vatShare;
        taken.insert(rate.key(), {baseShare, vatShare});
    }
    pool.total -= amount;
    return taken;
}

// What a payment carries in the invoice's currency, before it is turned into euros.
struct Moved {
    Shares parts;
    Wide held = 0;

    void add(const Shares& shares, int sign)
    {
        for (auto rate = shares.cbegin(); rate != shares.cend(); ++rate) {
            auto& [base, vat] = parts[rate.key()];
            base += sign * rate->first;
            vat += sign * rate->second;
        }
    }
};

// In euros: each figure in the payment's proportion of euros to the invoice's currency.
std::expected<Carried, MoneyError> inEuros(const Moved& moved, const Paid& payment, bool dueOnIssue)
{
    const qint64 document = payment.documentCents.value_or(payment.amountCents);
    const bool converted = document != payment.amountCents && document != 0;
    const auto euros = [&](Wide value) -> MoneyResult {
        if (!fits(value)) return std::unexpected(MoneyError::overflow);
        if (!converted) return qint64(value);
        return proportionalShare(qint64(value), payment.amountCents, document);
    };
    Carried carried;
    carried.vatDueOnIssue = dueOnIssue;
    TRY_ASSIGN(carried.heldCents, euros(moved.held));
    for (auto rate = moved.parts.cbegin(); rate != moved.parts.cend(); ++rate) {
        VATPart part{rate.key(), 0, 0};
        TRY_ASSIGN(part.baseCents, euros(rate->first));
        TRY_ASSIGN(part.vatCents, euros(rate->second));
        if (part.vatCents != 0) carried.parts.append(part);
    }
    return carried;
}

} // namespace

std::expected<Piece, MoneyError> piece(
    const QList<DocumentLine>& lines, bool vatEnabled, const Instant& date, const Instant& recordedAt)
{
    Piece made{date, recordedAt, {}, 0};
    TRY_ASSIGN(made.totalCents, netTotalCents(lines));
    if (!vatEnabled) return made;
    TRY_ASSIGN(made.parts, vatBreakdown(lines));
    for (const VATPart& part : std::as_const(made.parts))
        TRY_ASSIGN(made.totalCents, checkedAdd(made.totalCents, part.vatCents));
    return made;
}

bool dueOnIssue(OperationCategory category, bool vatOnDebits)
{
    return category != OperationCategory::services || vatOnDebits;
}

MoneyResult Carried::vatCents() const
{
    qint64 vat = 0;
    for (const VATPart& part : parts)
        TRY_ASSIGN(vat, checkedAdd(vat, part.vatCents));
    return vat;
}

std::expected<QList<Carried>, MoneyError> carried(const Invoice& invoice)
{
    const QList<Paid>& payments = invoice.payments;
    QList<Carried> made(payments.size());
    for (Carried& each : made)
        each.vatDueOnIssue = invoice.vatDueOnIssue;
    std::vector<qsizetype> order(size_t(payments.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&payments](qsizetype a, qsizetype b) { return payments[a].date < payments[b].date; });
    QList<const Piece*> credits;
    for (const Piece& note : invoice.creditNotes)
        credits.append(&note);
    std::stable_sort(
        credits.begin(), credits.end(), [](const Piece* a, const Piece* b) { return a->date < b->date; });

    Pool owed; // what the invoice still owes
    Pool settled; // what payments carried and is still a sale
    Pool toGiveBack; // what credit notes took off beyond what was owed: the client's, to refund
    Wide held = 0; // paid beyond what was owed, never a sale
    owed.add(invoice.piece, 1);
    qsizetype nextCredit = 0;
    for (const qsizetype index : order) {
        const Paid& payment = payments[index];
        // A credit note of the payment's day comes first: it lowers what that payment settles.
        while (nextCredit < credits.size() && !(payment.date < credits[nextCredit]->date)) {
            const Piece& note = *credits[nextCredit++];
            if (owed.total >= note.totalCents) {
                owed.add(note, -1);
                continue;
            }
            // Beyond what was still owed, the credit note gives back what was paid: no longer a sale.
            Pool beyond;
            beyond.add(note, 1);
            beyond.add(owed.byRate, owed.total, -1);
            toGiveBack.add(beyond.byRate, beyond.total, 1);
            settled.add(beyond.byRate, beyond.total, -1);
            owed = Pool{};
        }
        const qint64 amount = payment.documentCents.value_or(payment.amountCents);
        Moved moved;
        if (amount > 0) {
            const Wide settles = std::min<Wide>(amount, std::max<Wide>(owed.total, 0));
            Shares shares;
            TRY_ASSIGN(shares, take(owed, settles));
            settled.add(shares, settles, 1);
            moved.add(shares, 1);
            moved.held = amount - settles;
            held += moved.held;
        } else if (amount < 0) {
            Wide rest = -Wide(amount);
            // What the credit notes left to give back, in their proportions.
            const Wide credited = std::min<Wide>(rest, std::max<Wide>(toGiveBack.total, 0));
            Shares shares;
            TRY_ASSIGN(shares, take(toGiveBack, credited));
            moved.add(shares, -1);
            rest -= credited;
            // Then the client's money paid beyond what was owed.
            const Wide kept = std::min<Wide>(rest, std::max<Wide>(held, 0));
            held -= kept;
            moved.held -= kept;
            rest -= kept;
            // Then what was paid, which the invoice owes again, in the proportions it was paid in.
            const Wide repaid = std::min<Wide>(rest, std::max<Wide>(settled.total, 0));
            TRY_ASSIGN(shares, take(settled, repaid));
            owed.add(shares, repaid, 1);
            moved.add(shares, -1);
            // Beyond all that was paid, nothing that was a sale.
            moved.held -= rest - repaid;
        }
        TRY_ASSIGN(made[index], inEuros(moved, payment, invoice.vatDueOnIssue));
    }
    return made;
}

CarriedAll carried(const QList<Invoice>& invoices, qsizetype receiptCount)
{
    CarriedAll all{QList<Carried>(receiptCount), std::nullopt};
    for (const Invoice& invoice : invoices) {
        const auto each = carried(invoice);
        if (!each) {
            if (!all.failure) all.failure = each.error();
            continue;
        }
        for (qsizetype at = 0; at < invoice.payments.size(); ++at) {
            const qsizetype place = invoice.payments[at].receipt;
            if (place >= 0 && place < receiptCount) all.byReceipt[place] = (*each)[at];
        }
    }
    return all;
}

QList<Issued> issued(const Invoice& invoice)
{
    QList<Issued> made;
    if (!invoice.vatDueOnIssue) return made;
    const auto add = [&](const Piece& piece, int sign) {
        Issued entry{piece.date, piece.recordedAt, {}, invoice.mixed};
        for (const VATPart& part : piece.parts)
            if (part.vatCents != 0)
                entry.parts.append(VATPart{part.rateBP, sign * part.baseCents, sign * part.vatCents});
        if (!entry.parts.isEmpty()) made.append(entry);
    };
    add(invoice.piece, 1);
    for (const Piece& note : invoice.creditNotes)
        add(note, -1);
    return made;
}

} // namespace tavolin::SettledVAT
