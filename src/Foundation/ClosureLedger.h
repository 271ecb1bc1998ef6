// A company's closures of its books, and the one authority on which dated pieces they lock, where a
// late piece is booked, and which new closure may be made.
#pragma once

#include "Foundation/ClosureError.h"
#include "Foundation/FiscalYear.h"
#include "Foundation/LegalForm.h"
#include "Foundation/PeriodClosure.h"

#include <QList>
#include <expected>
#include <optional>

namespace tavolin {

// The dates of a payment received that a closure can lock.
struct PaymentDates {
    Instant date;
    Instant createdAt; // when it was recorded
};

// The dates of an expense that a closure can lock.
struct ExpenseDates {
    Instant date; // of the purchase
    bool isUnpaid = false;
    std::optional<Instant> paidDate;
    Instant createdAt;

    // When it was paid: none while unpaid, else the payment date or the purchase date.
    std::optional<Instant> settlementDate() const;
};

// The dates of a fixed asset that a closure can lock.
struct AssetDates {
    Instant acquisitionDate;
    std::optional<Instant> disposalDate;
    Instant createdAt;
};

class ClosureLedger {
public:
    // Normalises the closures: by the instant they were made, the earliest winning; a closure that
    // does not move the last closed day forward has no effect.
    ClosureLedger(const QList<PeriodClosure>& closures, AccountingBasis basis, const Calendar& calendar);
    // The ledger of closures that cannot be read: it fails closed. Every piece is locked, every date
    // closed, and no closure can be made (the refusal names `record`).
    static ClosureLedger unreadable(AccountingBasis basis, const Calendar& calendar, const QString& record);
    // The record named by unreadable(); nothing for a ledger of readable closures.
    const std::optional<QString>& unreadableRecord() const { return m_unreadableRecord; }

    const QList<PeriodClosure>& closures() const { return m_closures; }
    AccountingBasis basis() const { return m_basis; }
    const Calendar& calendar() const { return m_calendar; }
    bool operator==(const ClosureLedger& other) const;

    std::optional<Instant> lastClosedThrough() const;
    std::optional<Instant> firstOpenDay() const;
    // The first open day as it stood at an instant: only closures made by then count.
    std::optional<Instant> firstOpenDay(const Instant& at) const;
    Instant firstOpenDate(const Instant& onOrAfter) const;
    bool isClosed(const Instant& date) const;
    // The day a piece is booked: its own day, or the first open day when it was recorded after the
    // closure of its date.
    Instant bookingDate(const Instant& date, const Instant& recordedAt) const;
    // The closure that locks a piece of that booking date recorded at that instant.
    std::optional<PeriodClosure> closure(const Instant& covering, const Instant& recordedAt) const;

    // A new closure through the day of `through`, made `now`; nothing is stored.
    std::expected<PeriodClosure, ClosureError> closing(const Instant& through, const Instant& now) const;
    // The company's stored list with one more closure, or the refusal (micro bookkeeping closes nothing).
    static std::expected<QList<PeriodClosure>, ClosureError> close(const QList<PeriodClosure>& stored,
        AccountingBasis basis, const Calendar& calendar, const Instant& through, const Instant& now);
    // The closing days offered: the latest past fiscal-year end first, then up to 24 month ends, newest
    // first.
    QList<Instant> closingChoices(
        const Instant& activityStart, const QList<Instant>& fiscalYearEnds, const Instant& today) const;
    // The company's closing days, its fiscal-year ends included; none under micro bookkeeping.
    static QList<Instant> closingChoices(const QList<PeriodClosure>& closures,
        const FiscalYearSettings& settings, const Instant& today, const Calendar& calendar);

    // Pieces. A piece is locked when a closure made after it was recorded covers its booking date.
    QList<Instant> lockDates(const ExpenseDates& expense) const;
    std::optional<PeriodClosure> lockingClosure(const ExpenseDates& expense) const;
    std::optional<PeriodClosure> lockingClosure(const PaymentDates& payment) const;
    std::optional<PeriodClosure> lockingClosure(const AssetDates& asset) const;
    bool isLocked(const ExpenseDates& expense) const { return lockingClosure(expense).has_value(); }
    bool isLocked(const PaymentDates& payment) const { return lockingClosure(payment).has_value(); }
    bool isLocked(const AssetDates& asset) const { return lockingClosure(asset).has_value(); }
    bool isDisposalLocked(const AssetDates& asset) const;
    // An unpaid expense locked by its purchase date can still be marked paid at an open date.
    bool isLockedUnpaid(const ExpenseDates& expense) const;
    // The day a late piece is booked at; none when it is locked or booked on its own day.
    std::optional<Instant> lateEntryDate(const ExpenseDates& expense) const;
    std::optional<Instant> lateEntryDate(const PaymentDates& payment) const;
    std::optional<Instant> lateEntryDate(const AssetDates& asset) const;
    // The recording instant a piece gets when it is saved: `now` when its current dates would be
    // locked (it becomes a late entry), else its own createdAt.
    Instant restampedCreatedAt(const ExpenseDates& expense, const Instant& now) const;
    Instant restampedCreatedAt(const PaymentDates& payment, const Instant& now) const;
    Instant restampedCreatedAt(const AssetDates& asset, const Instant& now) const;

private:
    std::optional<qsizetype> lastClosureMadeBy(const Instant& at) const;
    std::optional<Instant> lateDay(const Instant& date, const Instant& recordedAt) const;

    QList<PeriodClosure> m_closures;
    QList<Instant> m_openFrom; // the start of the day after each closure's last day
    AccountingBasis m_basis;
    Calendar m_calendar;
    std::optional<QString> m_unreadableRecord;
};

} // namespace tavolin
