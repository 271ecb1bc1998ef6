/*
 * Checks the rules of closed accounting periods: which closures count, where an entry is booked,
 * which entries are locked and which closings are allowed. Two instants decide about an entry, its
 * date and the moment it was recorded. Dated in a closed period and recorded before the closure,
 * it is locked; recorded at the closure or later, it is a late entry booked on the first open day.
 * The accounting basis settles which dates of an expense count. Most tests share the ledger of
 * yearEndLedger and move one of the two instants across its limits.
 */
#include "Foundation/ClosureLedger.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

Instant at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris.timeZone));
}

// Start of the day in Paris, the form in which the ledger returns its days; `at` gives an instant
// within the day instead.
Instant day(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

// Books closed through 31 December 2024, the closure made on 10 January 2025 at 10:00.
ClosureLedger yearEndLedger(AccountingBasis basis = AccountingBasis::accrual)
{
    return ClosureLedger({{day(2024, 12, 31), at(2025, 1, 10, 10)}}, basis, paris);
}

} // namespace

TEST(ClosureLedger, EarliestMadeClosureWins)
{
    // Both close through 31 March; the one made at 9:00 is kept although it is listed second.
    const ClosureLedger sameDay(
        {{day(2025, 3, 31), at(2025, 4, 5, 10)}, {day(2025, 3, 31), at(2025, 4, 5, 9)}},
        AccountingBasis::accrual, paris);
    ASSERT_EQ(sameDay.closures().size(), 1);
    EXPECT_EQ(sameDay.closures().first().closedAt, at(2025, 4, 5, 9));

    // Once March is closed, a closure through January made five days later closes nothing more and
    // is left out.
    const ClosureLedger backwards({{day(2025, 3, 31), at(2025, 4, 5)}, {day(2025, 1, 31), at(2025, 4, 10)}},
        AccountingBasis::accrual, paris);
    EXPECT_EQ(backwards.closures(), (QList<PeriodClosure>{{day(2025, 3, 31), at(2025, 4, 5)}}));

    // A stored `through` that is not a start of day is brought back to its day.
    const ClosureLedger midDay({{at(2024, 12, 31, 18), at(2025, 1, 10)}}, AccountingBasis::cash, paris);
    EXPECT_EQ(midDay.lastClosedThrough(), day(2024, 12, 31));
    // Days are brought to their start before comparison, so both ledgers are equal.
    EXPECT_EQ(midDay, ClosureLedger({{day(2024, 12, 31), at(2025, 1, 10)}}, AccountingBasis::cash, paris));
}

TEST(ClosureLedger, OpenDaysAndClosedDates)
{
    // Without any closure no date is closed, however old, and the first open date of an instant is
    // simply the start of its own day.
    const ClosureLedger none({}, AccountingBasis::accrual, paris);
    EXPECT_EQ(none.lastClosedThrough(), std::nullopt);
    EXPECT_EQ(none.firstOpenDay(), std::nullopt);
    EXPECT_FALSE(none.isClosed(at(1990, 1, 1)));
    EXPECT_EQ(none.firstOpenDate(at(2024, 6, 1, 15)), day(2024, 6, 1));

    const ClosureLedger ledger = yearEndLedger();
    EXPECT_EQ(ledger.firstOpenDay(), day(2025, 1, 1));
    // Given a moment, the ledger answers as it stood then: the closure made at 10:00 is unknown at
    // 9:59 and counts from 10:00 on.
    EXPECT_EQ(ledger.firstOpenDay(at(2025, 1, 10, 9, 59)), std::nullopt);
    EXPECT_EQ(ledger.firstOpenDay(at(2025, 1, 10, 10, 0)), day(2025, 1, 1));
    // The last closed day is closed to its end, though it is stored as its start: 23:59 is inside
    // and midnight of 1 January is open.
    EXPECT_TRUE(ledger.isClosed(at(2024, 12, 31, 18)));
    EXPECT_TRUE(ledger.isClosed(at(2024, 12, 31, 23, 59)));
    EXPECT_FALSE(ledger.isClosed(at(2025, 1, 1, 0, 0)));
    // A closed date moves to the first open day; an open one keeps its day and loses its hour.
    EXPECT_EQ(ledger.firstOpenDate(at(2024, 6, 1)), day(2025, 1, 1));
    EXPECT_EQ(ledger.firstOpenDate(at(2025, 2, 3, 17)), day(2025, 2, 3));
}

TEST(ClosureLedger, BookingDateAndCoveringClosure)
{
    const ClosureLedger ledger = yearEndLedger();
    // Recorded on 5 January, before the closure was made, the entry keeps its December day and is
    // covered by that closure.
    EXPECT_EQ(ledger.bookingDate(at(2024, 12, 15), at(2025, 1, 5)), day(2024, 12, 15));
    EXPECT_EQ(ledger.closure(ledger.bookingDate(at(2024, 12, 15), at(2025, 1, 5)), at(2025, 1, 5)),
        (PeriodClosure{day(2024, 12, 31), at(2025, 1, 10, 10)}));
    // Recorded on 12 January, after the closure, the same entry moves to 1 January, which no
    // closure covers yet.
    EXPECT_EQ(ledger.bookingDate(at(2024, 12, 15), at(2025, 1, 12)), day(2025, 1, 1));
    EXPECT_EQ(ledger.closure(day(2025, 1, 1), at(2025, 1, 12)), std::nullopt);

    // The second closure, through 31 March, takes in the late entry booked on 1 January. The
    // covering closure is looked up by the booking day, not by the entry's original date.
    const ClosureLedger twice({{day(2024, 12, 31), at(2025, 1, 10, 10)}, {day(2025, 3, 31), at(2025, 4, 5)}},
        AccountingBasis::accrual, paris);
    EXPECT_EQ(twice.closure(twice.bookingDate(at(2024, 12, 15), at(2025, 1, 12)), at(2025, 1, 12)),
        (PeriodClosure{day(2025, 3, 31), at(2025, 4, 5)}));
}

TEST(Closing, ValidatesTheNewLastDay)
{
    const Instant now = at(2025, 2, 10, 9, 30);
    const ClosureLedger none({}, AccountingBasis::accrual, paris);
    // Days are compared, not instants: yesterday at 23:59 is accepted and stored as the start of
    // that day, while today at midnight is refused although it lies before `now`.
    EXPECT_EQ(none.closing(at(2025, 2, 9, 23, 59), now), (PeriodClosure{day(2025, 2, 9), now}));
    EXPECT_EQ(none.closing(at(2025, 2, 10, 0, 0), now).error(), ClosureError::of(ClosureError::notInPast));
    EXPECT_EQ(none.closing(at(2025, 3, 1), now).error(), ClosureError::of(ClosureError::notInPast));

    const ClosureLedger ledger = yearEndLedger();
    // A new closure must reach past the last one. The same day and an earlier one are both
    // refused, with the last closed day in the error, and 1 January is the first day accepted.
    EXPECT_EQ(ledger.closing(at(2024, 12, 31), now).error(), ClosureError::notAfter(QDate(2024, 12, 31)));
    EXPECT_EQ(ledger.closing(at(2024, 6, 30), now).error(), ClosureError::notAfter(QDate(2024, 12, 31)));
    EXPECT_EQ(ledger.closing(at(2025, 1, 1), now), (PeriodClosure{day(2025, 1, 1), now}));
}

TEST(Closing, AppendsToTheStoredListOrRefuses)
{
    const Instant now = at(2025, 2, 10);
    const QList<PeriodClosure> stored{{day(2024, 12, 31), at(2025, 1, 10)}};
    // The accounting basis is checked before the date: 1 January 2020 is also too early, yet the
    // error is the one for the micro regime.
    EXPECT_EQ(ClosureLedger::close(stored, AccountingBasis::micro, paris, at(2020, 1, 1), now).error(),
        ClosureError::of(ClosureError::microRegime));
    EXPECT_EQ(ClosureLedger::close(stored, AccountingBasis::cash, paris, at(2024, 11, 30), now).error(),
        ClosureError::notAfter(QDate(2024, 12, 31)));
    const auto closed = ClosureLedger::close(stored, AccountingBasis::cash, paris, at(2025, 1, 31), now);
    ASSERT_TRUE(closed.has_value());
    // The new closure is added after the stored ones, which come back unchanged.
    EXPECT_EQ(*closed, (QList<PeriodClosure>{stored.first(), {day(2025, 1, 31), now}}));
}

TEST(ClosureErrors, MessagesAndEquality)
{
    {
        AppLanguage::Override french(AppLanguage::french);
        EXPECT_EQ(ClosureError::notAfter(QDate(2024, 12, 31)).message(),
            QStringLiteral("Les comptes sont déjà clos jusqu'au 31/12/2024 : une clôture ne revient jamais "
                           "en arrière."));
        EXPECT_EQ(ClosureError::of(ClosureError::notInPast).message(),
            QStringLiteral("Seule une date passée peut être close (au plus tard hier)."));
        EXPECT_TRUE(ClosureError::of(ClosureError::assetPurchase)
                        .message()
                        .contains(QStringLiteral("expert-comptable")));
    }
    {
        // The day inside the message follows the bound language, with dots in German and slashes
        // in French.
        AppLanguage::Override german(AppLanguage::german);
        EXPECT_TRUE(
            ClosureError::notAfter(QDate(2024, 12, 31)).message().contains(QStringLiteral("31.12.2024")));
    }
    // The day is part of the comparison, so two errors of one kind with different days differ.
    EXPECT_NE(ClosureError::notAfter(QDate(2024, 12, 31)), ClosureError::notAfter(QDate(2024, 12, 30)));
    EXPECT_EQ(ClosureError::of(ClosureError::locked), ClosureError::of(ClosureError::locked));
}

TEST(ClosingChoices, MonthEndsAndTheLatestFiscalYearEnd)
{
    const ClosureLedger none({}, AccountingBasis::accrual, paris);
    const auto choices
        = none.closingChoices(at(2024, 3, 15), {day(2024, 12, 31), day(2025, 12, 31)}, at(2025, 2, 10));
    // Month ends from March 2024 to January 2025 make 11. The year end of 31 December 2024 is
    // moved to the front without being repeated, and that of 2025 is dropped as it is still to
    // come.
    ASSERT_EQ(choices.size(), 11);
    EXPECT_EQ(choices[0], day(2024, 12, 31));
    EXPECT_EQ(choices[1], day(2025, 1, 31));
    EXPECT_EQ(choices[2], day(2024, 11, 30));
    EXPECT_EQ(choices.last(), day(2024, 3, 31));
    EXPECT_EQ(choices.count(day(2024, 12, 31)), 1);

    const ClosureLedger ledger = yearEndLedger();
    // On 31 January that month end is today and cannot be closed yet, and everything before it is
    // closed already. A day later it is offered, once, though it is both a month end and a year
    // end.
    EXPECT_TRUE(ledger.closingChoices(at(2024, 3, 15), {}, at(2025, 1, 31)).isEmpty());
    EXPECT_EQ(ledger.closingChoices(at(2024, 3, 15), {day(2025, 1, 31)}, at(2025, 2, 1)),
        QList<Instant>{day(2025, 1, 31)});

    const auto longAgo = none.closingChoices(at(1985, 6, 1), {}, at(2025, 2, 10));
    // The list stops at 24 month ends, here from January 2025 back to February 2023, however long
    // ago the activity began.
    EXPECT_EQ(longAgo.size(), 24);
    EXPECT_EQ(longAgo.first(), day(2025, 1, 31));
    EXPECT_EQ(longAgo.last(), day(2023, 2, 28));
}

TEST(ClosingChoices, OfTheCompanySettings)
{
    const FiscalYearSettings micro{at(2024, 3, 15), AccountingBasis::micro};
    // The micro regime has no closings, so nothing is offered.
    EXPECT_TRUE(ClosureLedger::closingChoices({}, micro, at(2025, 2, 10), paris).isEmpty());
    const FiscalYearSettings accrual{at(2024, 3, 15), AccountingBasis::accrual, 6, 30};
    const auto choices = ClosureLedger::closingChoices({}, accrual, at(2025, 7, 10), paris);
    ASSERT_FALSE(choices.isEmpty());
    EXPECT_EQ(choices.first(), day(2025, 6, 30)); // the fiscal-year end first
    EXPECT_EQ(choices.count(day(2025, 6, 30)), 1);
    // From March 2024 to June 2025 there are 16 month ends; the year end of 30 June is one of them
    // and adds none.
    EXPECT_EQ(choices.size(), 16);
}

// Locks and late entries, with books closed through 31 December made on 10 January.
TEST(PieceLocks, Payments)
{
    const ClosureLedger ledger = yearEndLedger();
    // Dated 20 December and recorded 2 January, before the closure: locked, and therefore not
    // late. The next payment differs by its recording on 15 January and is late instead, while the
    // third is dated in the open period and is neither.
    const PaymentDates lockedPayment{at(2024, 12, 20), at(2025, 1, 2)};
    EXPECT_TRUE(ledger.isLocked(lockedPayment));
    EXPECT_EQ(ledger.lateEntryDate(lockedPayment), std::nullopt);
    const PaymentDates latePayment{at(2024, 12, 20), at(2025, 1, 15)};
    EXPECT_FALSE(ledger.isLocked(latePayment));
    EXPECT_EQ(ledger.lateEntryDate(latePayment), day(2025, 1, 1));
    const PaymentDates openPayment{at(2025, 1, 5), at(2025, 1, 2)};
    EXPECT_FALSE(ledger.isLocked(openPayment));
    EXPECT_EQ(ledger.lateEntryDate(openPayment), std::nullopt);
    // Recorded at the very instant of the closure: the closure already counts.
    EXPECT_FALSE(ledger.isLocked(PaymentDates{at(2024, 12, 20), at(2025, 1, 10, 10)}));
}

TEST(PieceLocks, ExpensesUnderTheCashBasis)
{
    const ClosureLedger ledger = yearEndLedger(AccountingBasis::cash);
    // Under the cash basis an unpaid expense has no date that counts, so nothing can lock it, not
    // even its December date.
    ExpenseDates unpaid{at(2024, 12, 20), true, std::nullopt, at(2025, 1, 2)};
    EXPECT_TRUE(ledger.lockDates(unpaid).isEmpty());
    EXPECT_FALSE(ledger.isLocked(unpaid));
    EXPECT_EQ(ledger.lateEntryDate(unpaid), std::nullopt);
    EXPECT_FALSE(ledger.isLockedUnpaid(unpaid));

    // The payment date decides here: paid on 3 January the expense stays open, paid on 28 December
    // it is locked.
    ExpenseDates paidInJanuary{at(2024, 12, 20), false, at(2025, 1, 3), at(2025, 1, 2)};
    EXPECT_FALSE(ledger.isLocked(paidInJanuary));
    ExpenseDates paidInDecember{at(2024, 12, 20), false, at(2024, 12, 28), at(2025, 1, 2)};
    EXPECT_TRUE(ledger.isLocked(paidInDecember));
    // Marked as paid but without a payment date, it counts as paid on its own date.
    ExpenseDates paidOnItsDate{at(2024, 12, 20), false, std::nullopt, at(2025, 1, 2)};
    EXPECT_EQ(ledger.lockDates(paidOnItsDate), QList<Instant>{at(2024, 12, 20)});
    EXPECT_TRUE(ledger.isLocked(paidOnItsDate));
}

TEST(PieceLocks, ExpensesUnderTheAccrualBasis)
{
    const ClosureLedger ledger = yearEndLedger(AccountingBasis::accrual);
    // Under the accrual basis the expense's own date counts as well, so the same unpaid expense is
    // locked.
    const ExpenseDates unpaid{at(2024, 12, 20), true, std::nullopt, at(2025, 1, 2)};
    EXPECT_TRUE(ledger.isLocked(unpaid));
    EXPECT_TRUE(ledger.isLockedUnpaid(unpaid));

    const ExpenseDates lateUnpaid{at(2024, 12, 20), true, std::nullopt, at(2025, 1, 15)};
    EXPECT_FALSE(ledger.isLocked(lateUnpaid));
    EXPECT_EQ(ledger.lateEntryDate(lateUnpaid), day(2025, 1, 1));

    const ExpenseDates paidBeforeItsDate{at(2025, 1, 5), false, at(2024, 12, 30), at(2025, 1, 2)};
    EXPECT_TRUE(ledger.isLocked(paidBeforeItsDate)); // through its payment date
    // The expense date and the payment date are both listed. With no payment date the expense date
    // stands in for it, so the same instant appears twice.
    EXPECT_EQ(ledger.lockDates(ExpenseDates{at(2025, 1, 5), false, std::nullopt, {}}),
        (QList<Instant>{at(2025, 1, 5), at(2025, 1, 5)}));
}

TEST(PieceLocks, FixedAssetsAndTheirDisposal)
{
    const ClosureLedger ledger = yearEndLedger();
    AssetDates asset{at(2024, 12, 20), at(2024, 12, 30), at(2025, 1, 2)};
    EXPECT_TRUE(ledger.isLocked(asset));
    EXPECT_TRUE(ledger.isDisposalLocked(asset));
    // The disposal is locked by its own date: in January, or with no disposal at all, it is free
    // although the asset's other dates have not changed.
    asset.disposalDate = at(2025, 1, 5);
    EXPECT_FALSE(ledger.isDisposalLocked(asset));
    asset.disposalDate.reset();
    EXPECT_FALSE(ledger.isDisposalLocked(asset));
    // Recorded after the closure, the December disposal is not locked either, and the asset is a
    // late entry.
    const AssetDates lateAsset{at(2024, 12, 20), at(2024, 12, 30), at(2025, 1, 15)};
    EXPECT_FALSE(ledger.isDisposalLocked(lateAsset));
    EXPECT_EQ(ledger.lateEntryDate(lateAsset), day(2025, 1, 1));
}

TEST(PieceLocks, AMovedPieceBecomesALateEntryWhenSaved)
{
    const ClosureLedger ledger = yearEndLedger();
    const Instant now = at(2025, 1, 20);
    PaymentDates payment{at(2025, 1, 5), at(2025, 1, 2)};
    EXPECT_EQ(ledger.restampedCreatedAt(payment, now), at(2025, 1, 2)); // stays open: untouched
    payment.date = at(2024, 12, 20);
    // With its old recording of 2 January, the payment moved to 20 December would be locked at
    // once. Stamped with `now`, 20 January, it counts as recorded after the closure and is booked
    // on 1 January.
    payment.createdAt = ledger.restampedCreatedAt(payment, now);
    EXPECT_EQ(payment.createdAt, now);
    EXPECT_FALSE(ledger.isLocked(payment));
    EXPECT_EQ(ledger.lateEntryDate(payment), day(2025, 1, 1));

    // Expenses and assets follow the same rule: the December expense takes the new stamp, the
    // asset dated 3 January keeps its own.
    const ExpenseDates expense{at(2024, 12, 20), false, std::nullopt, at(2025, 1, 2)};
    EXPECT_EQ(ledger.restampedCreatedAt(expense, now), now);
    const AssetDates asset{at(2025, 1, 3), std::nullopt, at(2025, 1, 2)};
    EXPECT_EQ(ledger.restampedCreatedAt(asset, now), at(2025, 1, 2));
}
