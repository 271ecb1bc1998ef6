/*
 * Decides which dates are closed, where a late piece is booked and which closure may come next.
 * The constructor reduces the stored closures to a strictly advancing sequence, with a parallel
 * list of the first open day after each, and the queries compare instants with these two lists. A
 * piece's recording instant matters as much as its date: closures made by then move its booking
 * day, and later ones can lock it. New closures are returned to the caller, and the ledger itself
 * stays unchanged.
 */
#include "Foundation/ClosureLedger.h"

#include <algorithm>

namespace tavolin {

namespace {
// Bounds the walk over months in closingChoices: 600 month ends are fifty years.
constexpr int maximumMonthEnds = 600;
constexpr int offeredMonthEnds = 24;
} // namespace

std::optional<Instant> ExpenseDates::settlementDate() const
{
    // The unpaid flag wins, even when a payment date is still filled in.
    if (isUnpaid) return std::nullopt;
    return paidDate.value_or(date);
}

ClosureLedger::ClosureLedger(
    const QList<PeriodClosure>& closures, AccountingBasis basis, const Calendar& calendar)
    : m_basis(basis)
    , m_calendar(calendar)
{
    QList<PeriodClosure> sorted = closures;
    // For closures made at the same instant, the smaller last day comes first, so both of them can
    // take effect.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PeriodClosure& a, const PeriodClosure& b) {
        if (a.closedAt != b.closedAt) return a.closedAt < b.closedAt;
        return a.through < b.through;
    });
    for (const PeriodClosure& closure : sorted) {
        const QDate day = m_calendar.day(closure.through);
        const Instant through = m_calendar.startOfDay(day);
        // If 31 December was closed on 5 January, a closure of 30 November made on 10 January is
        // dropped here. The last days kept are therefore strictly increasing and the closing
        // instants never decrease, which lets the other methods treat last() as the furthest
        // closure.
        if (!m_closures.isEmpty() && through <= m_closures.last().through) continue;
        m_closures.append({through, closure.closedAt});
        // Appended together with the closure, so one index serves both lists. The calendar finds
        // the next day, since a day with a clock change does not last 24 hours.
        m_openFrom.append(m_calendar.startOfDay(day.addDays(1)));
    }
}

ClosureLedger ClosureLedger::unreadable(
    AccountingBasis basis, const Calendar& calendar, const QString& record)
{
    // One closure through the far future, made in the far future: it covers every date and locks every
    // piece recorded before it, and nothing comes after it.
    ClosureLedger ledger({}, basis, calendar);
    ledger.m_closures.append({Instant::distantFuture(), Instant::distantFuture()});
    // One day past the far future, so that the far future itself still counts as closed.
    ledger.m_openFrom.append(Instant::distantFuture().addingSeconds(86400));
    ledger.m_unreadableRecord = record;
    return ledger;
}

bool ClosureLedger::operator==(const ClosureLedger& other) const
{
    // m_openFrom is left out because it follows from the closures and the calendar.
    return m_closures == other.m_closures && m_basis == other.m_basis
        && m_calendar.timeZone == other.m_calendar.timeZone && m_unreadableRecord == other.m_unreadableRecord;
}

std::optional<Instant> ClosureLedger::lastClosedThrough() const
{
    if (m_closures.isEmpty()) return std::nullopt;
    return m_closures.last().through;
}

std::optional<Instant> ClosureLedger::firstOpenDay() const
{
    if (m_openFrom.isEmpty()) return std::nullopt;
    return m_openFrom.last();
}

std::optional<qsizetype> ClosureLedger::lastClosureMadeBy(const Instant& at) const
{
    // Closing instants never decrease along the list, so the first hit from the end is the
    // furthest closure made by then. One made exactly at that instant counts.
    for (qsizetype i = m_closures.size() - 1; i >= 0; --i) {
        if (m_closures.at(i).closedAt <= at) return i;
    }
    return std::nullopt;
}

std::optional<Instant> ClosureLedger::firstOpenDay(const Instant& at) const
{
    const auto index = lastClosureMadeBy(at);
    if (!index) return std::nullopt;
    return m_openFrom.at(*index);
}

Instant ClosureLedger::firstOpenDate(const Instant& onOrAfter) const
{
    const Instant day = m_calendar.startOfDay(onOrAfter);
    const auto open = firstOpenDay();
    return open ? std::max(day, *open) : day;
}

bool ClosureLedger::isClosed(const Instant& date) const
{
    // The day of `date` is on or before the last closed day exactly when `date` is before the next day.
    return !m_openFrom.isEmpty() && date < m_openFrom.last();
}

// With the books closed through 31 December on 10 January, a purchase of 20 December recorded on
// 15 January is booked on 1 January; recorded on 5 January, it keeps 20 December.
Instant ClosureLedger::bookingDate(const Instant& date, const Instant& recordedAt) const
{
    const Instant day = m_calendar.startOfDay(date);
    const auto open = firstOpenDay(recordedAt);
    return open ? std::max(day, *open) : day;
}

std::optional<PeriodClosure> ClosureLedger::closure(const Instant& covering, const Instant& recordedAt) const
{
    // Compared with the start of the next day, so that no per-piece day arithmetic is needed.
    for (qsizetype i = 0; i < m_closures.size(); ++i) {
        // The strict comparison on closedAt complements the "<=" in lastClosureMadeBy: a closure
        // made at the very instant of recording moves the booking day but does not lock the piece.
        // When several closures qualify, the earliest is returned.
        if (covering < m_openFrom.at(i) && recordedAt < m_closures.at(i).closedAt) return m_closures.at(i);
    }
    return std::nullopt;
}

std::expected<PeriodClosure, ClosureError> ClosureLedger::closing(
    const Instant& through, const Instant& now) const
{
    // Tested first: the far-future closure of an unreadable ledger would otherwise be reported as
    // an ordinary last closed day.
    if (m_unreadableRecord) return std::unexpected(ClosureError::unreadable(*m_unreadableRecord));
    const Instant day = m_calendar.startOfDay(through);
    if (const auto last = lastClosedThrough(); last && day <= *last)
        return std::unexpected(ClosureError::notAfter(m_calendar.day(*last)));
    // The day must be before today, so yesterday is the latest that can be closed.
    if (!(day < m_calendar.startOfDay(now)))
        return std::unexpected(ClosureError::of(ClosureError::notInPast));
    return PeriodClosure{day, now};
}

std::expected<QList<PeriodClosure>, ClosureError> ClosureLedger::close(const QList<PeriodClosure>& stored,
    AccountingBasis basis, const Calendar& calendar, const Instant& through, const Instant& now)
{
    if (basis == AccountingBasis::micro) return std::unexpected(ClosureError::of(ClosureError::microRegime));
    const auto closure = ClosureLedger(stored, basis, calendar).closing(through, now);
    if (!closure) return std::unexpected(closure.error());
    // The new closure joins the list as stored, not the normalised one, so earlier entries without
    // effect are kept.
    QList<PeriodClosure> closures = stored;
    closures.append(*closure);
    return closures;
}

QList<Instant> ClosureLedger::closingChoices(
    const Instant& activityStart, const QList<Instant>& fiscalYearEnds, const Instant& today) const
{
    if (m_unreadableRecord) return {};
    const QDate yesterday = m_calendar.day(today).addDays(-1);
    const QDate startDay = m_calendar.day(activityStart);
    const auto last = lastClosedThrough();
    // Days must be strictly after this floor. Without a closure it is the eve of the activity's
    // start, so a start on 31 March still allows 31 March to be offered.
    const QDate floor = last ? m_calendar.day(*last) : startDay.addDays(-1);
    const QDate start = std::max(startDay, floor);

    QList<QDate> monthEnds;
    // The walk begins with the whole month of the start: after a closure through 15 May, 31 May
    // can still be offered.
    QDate cursor(start.year(), start.month(), 1);
    while (cursor <= yesterday && monthEnds.size() < maximumMonthEnds) {
        const QDate next = cursor.addMonths(1);
        const QDate end = next.addDays(-1);
        if (end > floor && end <= yesterday) monthEnds.append(end);
        cursor = next;
    }
    // Sorted newest first before the cut, so the oldest month ends are the ones dropped.
    std::sort(monthEnds.begin(), monthEnds.end(), std::greater<>());
    if (monthEnds.size() > offeredMonthEnds) monthEnds.resize(offeredMonthEnds);

    std::optional<QDate> latestYearEnd;
    for (const Instant& end : fiscalYearEnds) {
        const QDate day = m_calendar.day(end);
        if (day > floor && day <= yesterday && (!latestYearEnd || day > *latestYearEnd)) latestYearEnd = day;
    }

    QList<Instant> choices;
    if (latestYearEnd) choices.append(m_calendar.startOfDay(*latestYearEnd));
    for (const QDate& end : std::as_const(monthEnds)) {
        // A year end that is also a month end is listed once, at the top. Without a year end the
        // optional is empty and equals no date.
        if (end != latestYearEnd) choices.append(m_calendar.startOfDay(end));
    }
    return choices;
}

QList<Instant> ClosureLedger::closingChoices(const QList<PeriodClosure>& closures,
    const FiscalYearSettings& settings, const Instant& today, const Calendar& calendar)
{
    if (settings.basis == AccountingBasis::micro) return {};
    QList<Instant> ends;
    for (const FiscalYear& year : fiscalYears(settings, today, calendar))
        ends.append(year.end);
    return ClosureLedger(closures, settings.basis, calendar)
        .closingChoices(settings.activityStart, ends, today);
}

} // namespace tavolin
