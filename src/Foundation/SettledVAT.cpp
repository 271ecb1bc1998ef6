#include "Foundation/SettledVAT.h"

#include "Foundation/Money.h"
#include "Foundation/Try.h"

#include <QMap>
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace tavolin::SettledVAT {

namespace {

// a × b ÷ c rounded half away from zero; none when it leaves the 64-bit range or c is 0.
std::optional<qint64> share(qint64 a, qint64 b, qint64 c)
{
    if (c == 0) return std::nullopt;
    const MoneyResult result = proportionalShare(a, b, c);
    return result ? std::optional<qint64>(*result) : std::nullopt;
}

// What is still owed, rate by rate; sums kept in 128 bits so that no step overflows.
struct Owed {
    QMap<qint64, std::pair<__int128, __int128>> byRate; // rate → base, VAT
    __int128 total = 0;

    void add(const Piece& piece, int sign)
    {
        for (const VATPart& part : piece.parts) {
            auto& [base, vat] = byRate[part.rateBP];
            base += sign * __int128(part.baseCents);
            vat += sign * __int128(part.vatCents);
        }
        total += sign * __int128(piece.totalCents);
    }
};

bool fits(__int128 value)
{
    return value <= std::numeric_limits<qint64>::max() && value >= std::numeric_limits<qint64>::min();
}

} // namespace

std::expected<Piece, MoneyError> piece(const QList<DocumentLine>& lines, const Instant& date)
{
    Piece made{date, {}, 0};
    TRY_ASSIGN(made.parts, vatBreakdown(lines));
    TRY_ASSIGN(made.totalCents, netTotalCents(lines));
    for (const VATPart& part : std::as_const(made.parts))
        TRY_ASSIGN(made.totalCents, checkedAdd(made.totalCents, part.vatCents));
    return made;
}

std::expected<QList<QList<VATPart>>, MoneyError> shares(
    const Piece& invoice, const QList<Piece>& creditNotes, const QList<Paid>& payments)
{
    QList<QList<VATPart>> carried(payments.size());
    if (invoice.totalCents <= 0) return carried;
    std::vector<qsizetype> order(size_t(payments.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&payments](qsizetype a, qsizetype b) { return payments[a].date < payments[b].date; });
    QList<const Piece*> credits;
    for (const Piece& note : creditNotes)
        credits.append(&note);
    std::stable_sort(
        credits.begin(), credits.end(), [](const Piece* a, const Piece* b) { return a->date < b->date; });

    Owed owed;
    owed.add(invoice, 1);
    qsizetype nextCredit = 0;
    for (const qsizetype index : order) {
        const Paid& payment = payments[index];
        // A credit note of the payment's day comes first: it lowers what that payment settles.
        while (nextCredit < credits.size() && !(payment.date < credits[nextCredit]->date))
            owed.add(*credits[nextCredit++], -1);
        if (!fits(owed.total)) return std::unexpected(MoneyError::overflow);
        // Nothing owed: no VAT to carry, except a refund of what was credited.
        if (owed.total == 0 || (owed.total < 0 && payment.amountCents > 0)) continue;
        const qint64 total = qint64(owed.total);
        QList<VATPart>& parts = carried[index];
        for (auto rate = owed.byRate.begin(); rate != owed.byRate.end(); ++rate) {
            auto& [base, vat] = rate.value();
            if (!fits(base) || !fits(vat)) return std::unexpected(MoneyError::overflow);
            const auto vatShare = share(payment.amountCents, qint64(vat), total);
            const auto baseShare = share(payment.amountCents, qint64(base), total);
            if (!vatShare || !baseShare) return std::unexpected(MoneyError::overflow);
            base -= *baseShare;
            vat -= *vatShare;
            if (*vatShare != 0) parts.append(VATPart{rate.key(), *baseShare, *vatShare});
        }
        owed.total -= payment.amountCents;
    }
    return carried;
}

} // namespace tavolin::SettledVAT
