/*
 * Checks when reminders are planned again and what a re-planning leaves in the scheduler. The
 * first test drives the planning through a whole TavolinApp with a fake scheduler, and takes a
 * rise in its count of removals as the sign of a re-planning. The second calls the planning
 * directly over a LocalNotificationScheduler, with a notifier that records what is shown. Both
 * start from the same small store, and their clocks read the fixture's `now` at each call, so
 * assigning it moves time.
 */
#include "App/ReminderPlanning.h"

#include "App/StartupTasks.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/TaskItem.h"
#include "ReminderFakes.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace tavolin;
using ReminderPlanner::Reminder;
using tavolin::testing::FakeScheduler;
using tavolin::testing::RecordingNotifier;

namespace {

// QDateTime built from a date and a time means local time, so the hours expected below hold in
// whatever time zone the tests run.
Instant at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

// A micro-entrepreneur with an unpaid invoice and a task due tomorrow, on 20 April 2026 at 08:00.
struct ReminderStore {
    ReminderStore()
    {
        StoreContext& context = store->context();
        Company* company = context.create<Company>();
        setLegalForm(*company, LegalForm::ei);
        company->setActivityStart(at(2020, 1, 1));
        Document* invoice = context.create<Document>(QStringLiteral("invoice"));
        invoice->setNumber(QStringLiteral("F-2026-0004"));
        invoice->setStatusRaw(QStringLiteral("issued"));
        invoice->setDueDate(at(2026, 5, 2));
        invoice->setCurrencyCode(QStringLiteral("EUR"));
        context.create<TaskItem>(QStringLiteral("Relancer Atelier Nord"), at(2026, 4, 21));
        EXPECT_TRUE(context.save());
        // Without this setting a re-planning only clears, as the end of the second test shows.
        defaults.setValue(SettingKeys::reminders.key, true);
    }

    // Held by pointer so that a test can hand the store to the app while the defaults and the
    // clock stay here.
    std::unique_ptr<StoreShellStore> store = std::make_unique<StoreShellStore>(tavolin::testing::storeFile());
    MemoryDefaults defaults;
    Instant now = at(2026, 4, 20, 8);
};

} // namespace

TEST(ReminderPlanning, TheShellReplansOnShowReturnLanguageAndCompanyForm)
{
    AppLanguage::Override french(AppLanguage::french);
    ReminderStore fixture;
    StoreShellStore& store = *fixture.store;
    auto scheduler = std::make_unique<FakeScheduler>();
    // Taken before ownership moves to the planning; the object itself stays where it is, so its
    // counts can still be read.
    FakeScheduler& fake = *scheduler;
    auto planning = std::make_shared<ReminderPlanning>(
        store.context(), std::move(scheduler), fixture.defaults, [&] { return fixture.now; });
    TavolinApp::Services services;
    services.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
    services.tasks = std::make_unique<StartupTasks>(StartupTasks::none());
    installReminderPlanning(*services.tasks, planning);
    services.store = std::move(fixture.store);
    services.lock = std::make_unique<AppLock>(
        fixture.defaults, std::make_unique<tavolin::testing::FakeAuthenticator>());
    TavolinApp app(*LaunchOptions::read({QStringLiteral("tavolin")}), fixture.defaults, std::move(services));
    // Building the app plans nothing; the first planning waits for the window.
    EXPECT_EQ(fake.removals, 0);

    app.showMainWindow();
    // The upkeep follows the first paint, a step per turn of the event loop.
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return fake.removals == 1 && !app.upkeepRunning(); }));
    // Sorted so that the comparison does not depend on the order in which the reminders were
    // planned.
    QStringList kinds = fake.prefixes();
    kinds.sort();
    EXPECT_EQ(kinds,
        (QStringList{QStringLiteral("cfe"), QStringLiteral("facture"), QStringLiteral("tache"),
            QStringLiteral("urssaf")}));
    EXPECT_TRUE(fake.titles().contains(QStringLiteral("Tâche du jour")));

    // Back to the window: the phase the window starts with does not count.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    // Counted after the window went inactive, so the one extra removal expected below belongs to
    // the return alone.
    const int beforeReturn = fake.removals;
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return !app.upkeepRunning(); }));
    EXPECT_EQ(fake.removals, beforeReturn + 1);

    // Another language: the reminders are written in it.
    {
        AppLanguage::Override german(AppLanguage::german);
        const int beforeLanguage = fake.removals;
        app.setLanguage(AppLanguage::german);
        QApplication::processEvents();
        // Only a rise is required here, not an exact number of re-plannings.
        EXPECT_GT(fake.removals, beforeLanguage);
        EXPECT_TRUE(fake.titles().contains(QStringLiteral("Aufgabe für heute")));
    }

    // A company that leaves the micro-enterprise has no URSSAF declaration any more.
    const int beforeForm = fake.removals;
    // Reached through the app, since the fixture's own pointer was emptied by the move into the
    // services.
    CompanyProfile company = app.store()->company();
    company.legalFormRaw = QStringLiteral("sasu");
    app.store()->setCompany(company);
    // No turn of the event loop comes between the change and this check, so the re-planning
    // happens within setCompany.
    EXPECT_GT(fake.removals, beforeForm);
    EXPECT_FALSE(fake.prefixes().contains(QStringLiteral("urssaf")));
    // The invoice's reminder is still there: the reminders were planned afresh, not merely
    // cleared.
    EXPECT_TRUE(fake.prefixes().contains(QStringLiteral("facture")));
}

TEST(ReminderPlanning, RemindersAlreadyDueAreShownBeforeAReplanningClearsThem)
{
    AppLanguage::Override french(AppLanguage::french);
    ReminderStore fixture;
    QStringList shown;
    auto local = std::make_unique<LocalNotificationScheduler>(
        std::make_unique<RecordingNotifier>(shown), [&] { return fixture.now; });
    // Kept to look at the pending reminders once the planning owns the scheduler.
    LocalNotificationScheduler& scheduler = *local;
    ReminderPlanning planning(
        fixture.store->context(), std::move(local), fixture.defaults, [&] { return fixture.now; });

    planning.reschedule();
    ASSERT_FALSE(scheduler.pending().isEmpty());
    EXPECT_EQ(scheduler.pending().first().title, QStringLiteral("Tâche du jour"));
    // The task is due on 21 April at midnight, and its reminder is set for 09:00 that day, 25
    // hours after the fixture's clock.
    EXPECT_EQ(scheduler.pending().first().date, at(2026, 4, 21, 9));

    // Half a minute after the reminder's hour, before the scheduler's timer has woken.
    fixture.now = at(2026, 4, 21, 9, 0, 30);
    // No event loop runs in between, so the timer cannot show the 09:00 reminder; the re-planning
    // must do so itself, or clearing would lose it.
    planning.reschedule();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Tâche du jour")});
    EXPECT_FALSE(scheduler.pending().isEmpty());
    EXPECT_NE(scheduler.pending().first().title, QStringLiteral("Tâche du jour"));
    // At the same instant once more: the reminder already shown is no longer pending and must not
    // appear twice.
    planning.reschedule();
    EXPECT_EQ(shown.size(), 1);

    // Switched off, a re-planning only clears.
    fixture.defaults.setValue(SettingKeys::reminders.key, true);
    planning.reschedule();
    ASSERT_FALSE(scheduler.pending().isEmpty());
    fixture.defaults.setValue(SettingKeys::reminders.key, false);
    // The same planning object sees the new value, so the setting is read at each re-planning and
    // not kept from construction.
    planning.reschedule();
    EXPECT_TRUE(scheduler.pending().isEmpty());
}
