// The shell's own start-up and activation steps make the due recurring expenses and invoices, and the
// purchases register shows them: a month is simulated through the maintenance's clock.
#include "Accounting/Registers/Recurring.h"
#include "Accounting/views/ExpensesView.h"
#include "App/StartupMaintenance.h"
#include "App/StoreShellStore.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

TEST(RecurringStartup, AMonthLaterTheActivationRecordsTheNextExpenseOnce)
{
    SpringValue::setAnimationsEnabled(false);
    StoreShellStore store(tavolin::testing::storeFile());
    StoreContext& context = *store.storeContext();
    const Calendar calendar = Calendar::current();
    const QDate first(2026, 1, 31);

    auto* hosting = context.create<Expense>(calendar.startOfDay(first), 1999);
    hosting->setSupplier(QStringLiteral("OVHcloud"));
    hosting->setLabel(QStringLiteral("Hébergement VPS"));
    hosting->setCategoryRaw(QStringLiteral("hosting"));
    hosting->setVatCents(333);
    ASSERT_TRUE(context.save());
    const Instant savedOn = calendar.startOfDay(first).addingSeconds(10 * 3600.0);
    ASSERT_TRUE(Recurring::applyFrequency(PaymentFrequency::monthly, *hosting, context, savedOn));

    auto* client = context.create<Client>(QStringLiteral("Société Martin"), true);
    auto* maintenance = context.create<RecurringInvoice>(
        QStringLiteral("Maintenance"), 1, calendar.startOfDay(QDate(2026, 2, 15)));
    DocumentLine line;
    line.label = QStringLiteral("Maintenance mensuelle");
    line.unitPriceCents = 5000;
    line.vatRateBP = 2000;
    maintenance->setLines({line});
    maintenance->setClient(client);
    ASSERT_TRUE(context.save());

    // A user past the first start: the intro seen, the welcome dialog done.
    MemoryDefaults defaults;
    defaults.setValue(QStringLiteral("introSeen"), true);
    defaults.setValue(QStringLiteral("onboardingDone"), true);
    AppNavigation navigation({}, defaults);
    StartupMaintenance shell(store, navigation, defaults, StartupTasks::standard(store, defaults));
    QDateTime clock(first, QTime(18, 0));
    shell.now = [&clock] { return clock; };

    // The upkeep runs a step per turn of the event loop.
    shell.runStartupMaintenance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.isBusy(); }));
    EXPECT_EQ(context.count<Expense>(), 1); // the series' next one is 28 February

    ShellLikeWindow window(QSize(1180, 780));
    auto* view = new ExpensesView(context, &navigation);
    window.place(view);
    view->setYear(2026);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->displayed().size() == 1; }, 5000));

    // A month later the window comes back to the front: 28 February is recorded, with the VAT of the
    // latest expense of the same amount, and the invoice of 15 February is drafted.
    clock = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    shell.refreshOnActivation(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.isBusy(); }));
    shell.refreshOnActivation(true); // a second activation makes nothing twice
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.isBusy(); }));
    const QList<Expense*> expenses = context.fetch<Expense>({}, ascending(&Expense::date));
    ASSERT_EQ(expenses.size(), 2);
    EXPECT_EQ(calendar.day(expenses[1]->date()), QDate(2026, 2, 28));
    EXPECT_EQ(expenses[1]->amountCents(), 1999);
    EXPECT_EQ(expenses[1]->vatCents(), 333);
    EXPECT_EQ(Recurring::series(*expenses[1], context), Recurring::series(*hosting, context));
    const QList<Document*> drafts = context.fetch<Document>();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0]->recurringID(), maintenance->id());
    EXPECT_FALSE(context.hasChanges()); // each run saved what it made

    // the register read again from the store file
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->displayed().size() == 2; }, 5000));
    EXPECT_EQ(view->displayed().first().id, expenses[1]->id()); // newest first
    window.window.grab().save(galleryPath(QStringLiteral("purchases-after-a-month.png")));
}
