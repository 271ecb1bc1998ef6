/*
 * Checks the app lock against a clock the test moves by hand, settings held in memory and a fake
 * password check, then runs the PAM check once for real. A test builds a LockFixture, turns the
 * lock on through enable() where it needs it, and tells the lock of departures, returns, input and
 * idle ticks. The lock reads its time from the fixture's clock, so delays and limits are checked
 * to the second. Copying one fixture's defaults into another stands for a restart of the program.
 */
#include "Shell/AppLock.h"

#include "Foundation/UserDefaults.h"
#include "ShellFakes.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FakeAuthenticator;

namespace {

struct Clock {
    QDateTime now = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
    void advance(int seconds) { now = now.addSecs(seconds); }
};

// The members are destroyed from last to first, so the lock goes before the settings, the clock
// and the authenticator it works with. The lock's clock function holds the fixture's address: a
// fixture has to stay where it was built.
struct LockFixture {
    explicit LockFixture(MemoryDefaults preset = {})
        : defaults(std::move(preset))
    {
        // The lock takes ownership of the fake; the plain pointer kept here lets a test steer it
        // and is valid only as long as the lock lives.
        auto fake = std::make_unique<FakeAuthenticator>();
        authenticator = fake.get();
        lock = std::make_unique<AppLock>(defaults, std::move(fake));
        lock->now = [this] { return clock.now; };
        // Comes after the clock is replaced, so that idle time counts from the fixture's time and
        // not from the real one.
        lock->recordActivity();
    }

    void enable()
    {
        // A named variable, since setEnabled empties the password it is given; each call needs a
        // fresh one.
        QByteArray password("secret");
        lock->setEnabled(true, password);
    }

    MemoryDefaults defaults;
    Clock clock;
    FakeAuthenticator* authenticator = nullptr;
    std::unique_ptr<AppLock> lock;
};

} // namespace

TEST(AppLock, StoredSettingsAreReadWithTheirFallbacks)
{
    {
        LockFixture fresh;
        EXPECT_FALSE(fresh.lock->isEnabled());
        EXPECT_EQ(fresh.lock->delay(), LockDelay::immediate);
        EXPECT_EQ(fresh.lock->idleLimit(), IdleLock::fifteenMinutes);
        EXPECT_TRUE(fresh.lock->hidesInSwitcher());
        EXPECT_FALSE(fresh.lock->isLocked());
    }
    struct Case {
        QVariant delay;
        QVariant idle;
        QVariant hide;
        LockDelay expectedDelay;
        IdleLock expectedIdle;
        bool expectedHide;
    };
    // Values are in seconds. 45 is no offered choice and "oui" no boolean, so the first row falls
    // back on all three settings. An idle value of 0 is a choice of its own, never, and the text
    // "300" counts as the number 300.
    const Case cases[]{
        {45, 45, QStringLiteral("oui"), LockDelay::immediate, IdleLock::fifteenMinutes, true},
        {60, 0, false, LockDelay::oneMinute, IdleLock::never, false},
        {900, 1800, true, LockDelay::fifteenMinutes, IdleLock::thirtyMinutes, true},
        {300, QStringLiteral("300"), QVariant(), LockDelay::fiveMinutes, IdleLock::fiveMinutes, true},
    };
    for (const Case& c : cases) {
        MemoryDefaults defaults;
        defaults.setValue(QStringLiteral("appLockDelay"), c.delay);
        defaults.setValue(QStringLiteral("appLockIdle"), c.idle);
        // An invalid variant stands for a setting that was never stored, so the key is left out
        // altogether.
        if (c.hide.isValid()) defaults.setValue(QStringLiteral("hideInAppSwitcher"), c.hide);
        LockFixture fixture(defaults);
        EXPECT_EQ(fixture.lock->delay(), c.expectedDelay);
        EXPECT_EQ(fixture.lock->idleLimit(), c.expectedIdle);
        EXPECT_EQ(fixture.lock->hidesInSwitcher(), c.expectedHide);
    }
    // What the preferences set is what the next start reads.
    LockFixture first;
    first.lock->setDelay(LockDelay::fiveMinutes);
    first.lock->setIdleLimit(IdleLock::thirtyMinutes);
    first.lock->setHidesInSwitcher(false);
    LockFixture next(first.defaults);
    EXPECT_EQ(next.lock->delay(), LockDelay::fiveMinutes);
    EXPECT_EQ(next.lock->idleLimit(), IdleLock::thirtyMinutes);
    EXPECT_FALSE(next.lock->hidesInSwitcher());
}

TEST(AppLock, ALaunchWithTheLockOnStartsLocked)
{
    MemoryDefaults defaults;
    defaults.setValue(QStringLiteral("appLockEnabled"), true);
    // The temporary fixture lives to the end of the statement and works on its own copy of the
    // settings, so one start leaves nothing behind for the next.
    EXPECT_TRUE(LockFixture(defaults).lock->isLocked());
    // As the settings file gives the switch back at the next start.
    defaults.setValue(QStringLiteral("appLockEnabled"), QStringLiteral("true"));
    EXPECT_TRUE(LockFixture(defaults).lock->isLocked());
    defaults.setValue(QStringLiteral("appLockEnabled"), false);
    EXPECT_FALSE(LockFixture(defaults).lock->isLocked());
}

TEST(AppLock, SwitchingTheLockEitherWayNeedsThePassword)
{
    LockFixture fixture;
    QByteArray wrong("devine");
    fixture.lock->setEnabled(true, wrong);
    EXPECT_TRUE(wrong.isEmpty());
    EXPECT_FALSE(fixture.lock->isEnabled());
    // A refused switch leaves the key absent, rather than storing false.
    EXPECT_FALSE(fixture.defaults.contains(QStringLiteral("appLockEnabled")));
    fixture.enable();
    EXPECT_TRUE(fixture.lock->isEnabled());
    EXPECT_FALSE(fixture.lock->isLocked());
    EXPECT_TRUE(fixture.defaults.boolean(QStringLiteral("appLockEnabled")));

    QByteArray stillWrong("devine");
    fixture.lock->setEnabled(false, stillWrong);
    EXPECT_TRUE(fixture.lock->isEnabled());
    EXPECT_TRUE(fixture.defaults.boolean(QStringLiteral("appLockEnabled")));
    QByteArray right("secret");
    fixture.lock->setEnabled(false, right);
    EXPECT_FALSE(fixture.lock->isEnabled());
    EXPECT_TRUE(right.isEmpty());
    // The next start reads the switch as it was left.
    EXPECT_FALSE(fixture.defaults.boolean(QStringLiteral("appLockEnabled"), true));
}

TEST(AppLock, UnlockingChecksThePasswordOnceAtATime)
{
    LockFixture fixture;
    fixture.enable();
    fixture.lock->lockIfEnabled();
    ASSERT_TRUE(fixture.lock->isLocked());

    QByteArray wrong("devine");
    fixture.lock->unlock(wrong);
    EXPECT_TRUE(wrong.isEmpty());
    EXPECT_TRUE(fixture.lock->isLocked());
    EXPECT_EQ(fixture.lock->lastError(), QStringLiteral("Mot de passe incorrect."));

    // From here the fake keeps its answer in `pending` until the test runs it, which holds the
    // lock in the middle of a check.
    fixture.authenticator->deferred = true;
    QByteArray first("secret");
    fixture.lock->unlock(first);
    EXPECT_EQ(fixture.lock->lastError(), std::nullopt); // cleared when a new attempt starts
    EXPECT_TRUE(fixture.lock->isAuthenticating());
    QByteArray second("secret");
    fixture.lock->unlock(second);
    EXPECT_TRUE(second.isEmpty());
    // The three checks are the one in enable(), the wrong password and `first`.
    EXPECT_EQ(fixture.authenticator->calls, 3); // the second call opened no second check

    // While the check runs, leaving neither covers nor records the departure.
    fixture.lock->applicationDidResignActive();
    EXPECT_FALSE(fixture.lock->isCovered());
    // Runs the answer held back since the first attempt; only now does the lock open.
    fixture.authenticator->pending.takeFirst()();
    EXPECT_FALSE(fixture.lock->isLocked());
    EXPECT_FALSE(fixture.lock->isAuthenticating());
}

TEST(AppLock, LeavingCoversAndComingBackLocksAfterTheDelay)
{
    LockFixture fixture;
    fixture.enable();
    fixture.lock->setDelay(LockDelay::oneMinute);

    fixture.lock->applicationDidResignActive();
    EXPECT_TRUE(fixture.lock->isCovered());
    EXPECT_FALSE(fixture.lock->isLocked());
    // One second short of the minute: the return uncovers the window without locking it.
    fixture.clock.advance(59);
    fixture.lock->applicationDidBecomeActive();
    EXPECT_FALSE(fixture.lock->isCovered());
    EXPECT_FALSE(fixture.lock->isLocked());

    // Two departures in a row: the delay counts from the first.
    fixture.lock->applicationDidResignActive();
    fixture.clock.advance(30);
    fixture.lock->applicationDidResignActive();
    // 30 + 30 makes 60 seconds since the first departure, and reaching the delay exactly is enough
    // to lock. Counted from the second departure it would be 30, and the window would stay open.
    fixture.clock.advance(30);
    fixture.lock->applicationDidBecomeActive();
    EXPECT_TRUE(fixture.lock->isLocked());

    LockFixture immediate;
    immediate.enable();
    // With the fallback delay, immediate, the lock falls on departure, without waiting for the
    // return.
    immediate.lock->applicationDidResignActive();
    EXPECT_TRUE(immediate.lock->isLocked());

    // Lock off, hiding on: covered while away, never locked.
    LockFixture off;
    off.lock->applicationDidResignActive();
    EXPECT_TRUE(off.lock->isCovered());
    off.clock.advance(3600);
    off.lock->applicationDidBecomeActive();
    EXPECT_FALSE(off.lock->isCovered());
    EXPECT_FALSE(off.lock->isLocked());
}

TEST(AppLock, IdleTicksLockAtTheLimitAndInputPostponesIt)
{
    LockFixture fixture;
    fixture.enable();
    fixture.lock->setIdleLimit(IdleLock::fiveMinutes);
    fixture.clock.advance(299);
    fixture.lock->checkIdle();
    EXPECT_FALSE(fixture.lock->isLocked());
    // Input at 299 seconds starts the count again: the next tick comes 598 seconds after the start
    // but only 299 after the input, so nothing locks. One second more makes 300, and the limit
    // itself locks.
    fixture.lock->recordActivity();
    fixture.clock.advance(299);
    fixture.lock->checkIdle();
    EXPECT_FALSE(fixture.lock->isLocked());
    fixture.clock.advance(1);
    fixture.lock->checkIdle();
    EXPECT_TRUE(fixture.lock->isLocked());

    LockFixture never;
    never.enable();
    never.lock->setIdleLimit(IdleLock::never);
    // More than 27 hours, far past the longest limit used here, thirty minutes.
    never.clock.advance(100000);
    never.lock->checkIdle();
    EXPECT_FALSE(never.lock->isLocked());
}

TEST(PamAuthenticator, AWrongPasswordIsRefusedAndWiped)
{
    // No fake here: the system's own PAM answers, so the test relies on the machine refusing this
    // account and password. A refusal must still bring a message to show and leave the password
    // emptied.
    QByteArray password("certainement-pas-le-bon-mot-de-passe");
    const AuthenticationOutcome outcome
        = PamAuthenticator::check(QStringLiteral("tavolin-compte-inexistant"), password);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_TRUE(password.isEmpty());
}
