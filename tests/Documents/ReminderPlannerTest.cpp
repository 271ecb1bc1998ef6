/*
 * Checks reminders at two levels: plan() turns a plain Inputs value into a list of Reminder
 * ordered by date, and rescheduleReminders() reads a store, plans from it and refills a scheduler.
 * The first tests compare ids, dates and French or English texts for hand-made inputs. The later
 * ones go through a store, in memory or in a file, or drive LocalNotificationScheduler by moving a
 * local `now` and calling deliverDue(). The current moment is passed in from the test, so results
 * don't depend on the day it runs.
 */
#include "Documents/Messaging/ReminderPlanner.h"

#include "Documents/Messaging/ReminderScheduler.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Model/TaskItem.h"
#include "ReminderFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::ReminderPlanner;
using tavolin::testing::FakeScheduler;
using tavolin::testing::RecordingNotifier;

namespace {

const Calendar& paris = tavolin::testing::parisCalendar();
using tavolin::testing::at;

// Keeps the order of the list, so comparing ids also checks how the planner sorts.
QStringList ids(const QList<Reminder>& reminders)
{
    QStringList list;
    for (const Reminder& reminder : reminders)
        list << reminder.id;
    return list;
}

// Suffix of the urssaf and cfe ids. It is taken from the deadline, not from the moment of the
// reminder, so two reminders of one declaration share it and differ by the 7 or 0 before it.
QString epoch(const Instant& date)
{
    return QString::number(date.toDateTime().toSecsSinceEpoch());
}

} // namespace

TEST(ReminderPlanner, DeadlinesInvoicesAndTasksAtNineOClock)
{
    // Stays in force until the test ends, since the expected titles and bodies are French.
    AppLanguage::Override french(AppLanguage::french);
    Inputs inputs;
    inputs.now = at(2026, 4, 20, 10);
    // Gives two reminders, on 23 April and on the day itself. For 25 April the earlier one would
    // fall on 18 April, before now.
    const Instant declaration = at(2026, 4, 30);
    const Instant soonDeclaration = at(2026, 4, 25); // its seven-day reminder is past
    inputs.declarations = {declaration, soonDeclaration};
    // Reminded fifteen days ahead, on 30 April at 09:00, with this text as the title.
    inputs.cfe = {{at(2026, 5, 15), QStringLiteral("Paiement de la CFE 2026")}};
    // Written in lower case, while the id expected below has it in upper case.
    const QUuid invoiceID = QUuid::fromString(QStringLiteral("{6f1c0a52-3f0e-4b35-9a4d-2d4a8a4e0c11}"));
    // An invoice is reminded the day after it is due. Due on the 20th, the first gives 21 April at
    // 09:00; due on the 19th, the second gives 20 April at 09:00, an hour before now, and is
    // dropped.
    inputs.invoices = {
        {invoiceID, QStringLiteral("F-2026-0003"), QStringLiteral("Atelier Nord"), at(2026, 4, 20), 60000},
        {QUuid::createUuid(), QStringLiteral("F-2026-0001"), QStringLiteral("Old"), at(2026, 4, 19), 100}};
    const QUuid taskID = QUuid::createUuid();
    // A task is reminded at 09:00 on its own day, whatever its hour: 15:00 on the 21st gives 09:00
    // on the 21st. The second task's 09:00 has already gone by at 10:00.
    inputs.tasks = {{taskID, QStringLiteral("Appeler le comptable"), at(2026, 4, 21, 15)},
        {QUuid::createUuid(), QStringLiteral("Trop tard"), at(2026, 4, 20, 8)}};

    const QList<Reminder> planned = plan(inputs, paris);
    const QString invoiceKey = QStringLiteral("facture-6F1C0A52-3F0E-4B35-9A4D-2D4A8A4E0C11");
    // The invoice and the task both fall on 21 April at 09:00, so this order also fixes that the
    // invoice comes first.
    EXPECT_EQ(ids(planned),
        (QStringList{invoiceKey, QStringLiteral("tache-") + taskID.toString(QUuid::WithoutBraces).toUpper(),
            QStringLiteral("urssaf-7-") + epoch(declaration),
            QStringLiteral("urssaf-0-") + epoch(soonDeclaration),
            QStringLiteral("urssaf-0-") + epoch(declaration),
            QStringLiteral("cfe-") + epoch(at(2026, 5, 15))}));

    // Compares the whole reminder. The 60000 of the input are cents, shown as 600,00 with a
    // no-break space before the euro sign.
    EXPECT_EQ(planned[0],
        (Reminder{invoiceKey, at(2026, 4, 21, 9), QStringLiteral("Facture F-2026-0003 échue"),
            QStringLiteral("Atelier Nord : 600,00\u00A0€ restent à encaisser. Pensez à relancer.")}));
    EXPECT_EQ(planned[1].date, at(2026, 4, 21, 9));
    EXPECT_EQ(planned[2].date, at(2026, 4, 23, 9));
    EXPECT_EQ(planned[2].body, QStringLiteral("À faire avant le 30/04/2026 sur autoentrepreneur.urssaf.fr."));
    EXPECT_EQ(planned[5].date, at(2026, 4, 30, 9));
    EXPECT_EQ(planned[5].title, QStringLiteral("Paiement de la CFE 2026"));
    EXPECT_EQ(planned[5].body, QStringLiteral("Échéance le 15/05/2026."));

    // Same instant: URSSAF, then CFE, keep their planning order; the limit drops the later ones.
    inputs.limit = 5;
    // Six reminders are planned and five kept: the CFE one goes, though it has the same date as
    // the last one kept.
    EXPECT_EQ(ids(plan(inputs, paris)).last(), QStringLiteral("urssaf-0-") + epoch(declaration));
    // Zero means no reminder at all, not an absence of limit.
    inputs.limit = 0;
    EXPECT_TRUE(plan(inputs, paris).isEmpty());
}

TEST(ReminderPlanner, AForeignInvoiceIsAnnouncedInItsOwnCurrencyAndLanguage)
{
    AppLanguage::Override english(AppLanguage::english);
    Inputs inputs;
    inputs.now = at(2026, 1, 1);
    // The sixth field is the currency, left out in the test above, where the amount came out in
    // euros. Here 123456 cents become US$1,234.56.
    inputs.invoices = {{QUuid::createUuid(), QStringLiteral("F-2026-0002"), QStringLiteral("Acme"),
        at(2026, 1, 9), 123456, QStringLiteral("USD")}};
    const QList<Reminder> planned = plan(inputs, paris);
    // Stops the test here if the list is empty, as the next check reads its first element.
    ASSERT_EQ(planned.size(), 1);
    EXPECT_EQ(
        planned[0].body, QStringLiteral("Acme: US$1,234.56 still to be collected. Time to send a reminder."));
}

// Paris skips an hour on 29 March 2026 and repeats one on 25 October. Adding nine hours to
// midnight would give 10:00 on the first day and 08:00 on the second, so nine o'clock has to be
// set as a local time. The inputs lie on both sides of it, at 23:30 and at 01:00.
TEST(ReminderPlanner, NineOClockIsTheSameDayOnClockChangeDays)
{
    EXPECT_EQ(nineOClock(at(2026, 3, 29, 23, 30), paris), at(2026, 3, 29, 9));
    EXPECT_EQ(nineOClock(at(2026, 10, 25, 1), paris), at(2026, 10, 25, 9));
}

TEST(ReminderScheduler, ReplanningFromTheStoreHonoursTheSwitch)
{
    AppLanguage::Override french(AppLanguage::french);
    auto context = StoreContext::inMemory();
    ASSERT_TRUE(context);
    StoreContext& store = *context;
    Company* company = store.create<Company>();
    setLegalForm(*company, LegalForm::sasu);
    company->setActivityStart(at(2020, 1, 1));

    // The one document that must give a reminder. Those below share its due date and differ in
    // status or kind, so a wrong filter shows up as a higher count.
    Document* unpaid = store.create<Document>(QStringLiteral("invoice"));
    unpaid->setNumber(QStringLiteral("F-2026-0004"));
    unpaid->setStatusRaw(QStringLiteral("issued"));
    unpaid->setDueDate(at(2026, 5, 2));
    unpaid->setCurrencyCode(QStringLiteral("EUR"));
    for (const char* other : {"paid", "draft"}) {
        Document* document = store.create<Document>(QStringLiteral("invoice"));
        document->setStatusRaw(QString::fromLatin1(other));
        document->setDueDate(at(2026, 5, 2));
    }
    Document* quote = store.create<Document>(QStringLiteral("quote"));
    quote->setStatusRaw(QStringLiteral("issued"));
    quote->setDueDate(at(2026, 5, 2));
    // Only this task counts: the next is done and the last has no date.
    store.create<TaskItem>(QStringLiteral("Relancer"), at(2026, 5, 3));
    TaskItem* done = store.create<TaskItem>(QStringLiteral("Fait"), at(2026, 5, 3));
    done->setIsDone(true);
    store.create<TaskItem>(QStringLiteral("Sans date"));

    MemoryDefaults defaults;
    FakeScheduler scheduler;
    // A leftover from an earlier planning, which the first call must clear away.
    scheduler.pending << Reminder{QStringLiteral("ancien"), at(2026, 5, 1), {}, {}};
    // The setting has not been written yet, which counts as switched off: pending reminders are
    // removed and none is added.
    rescheduleReminders(store, scheduler, defaults, at(2026, 4, 20), paris);
    EXPECT_EQ(scheduler.removals, 1);
    EXPECT_TRUE(scheduler.pending.isEmpty());

    defaults.setValue(SettingKeys::reminders.key, true);
    rescheduleReminders(store, scheduler, defaults, at(2026, 4, 20), paris);
    // Ids start with their kind, so the part before the first dash is enough to count them by
    // kind.
    QStringList prefixes;
    for (const Reminder& reminder : scheduler.pending)
        prefixes << reminder.id.section(u'-', 0, 0);
    EXPECT_FALSE(prefixes.contains(QStringLiteral("urssaf"))); // not a micro-entrepreneur
    EXPECT_TRUE(prefixes.contains(QStringLiteral("cfe")));
    EXPECT_EQ(prefixes.count(QStringLiteral("facture")), 1);
    EXPECT_EQ(prefixes.count(QStringLiteral("tache")), 1);
    EXPECT_LE(scheduler.pending.size(), 60);
}

TEST(ReminderScheduler, TheLocalSchedulerShowsEachReminderOnceWhenDue)
{
    // The scheduler reads this through the lambda, so assigning to it moves the scheduler's clock.
    // It and `shown` are declared before the scheduler and therefore outlive it.
    Instant now = at(2026, 4, 20, 8);
    QStringList shown;
    LocalNotificationScheduler scheduler(std::make_unique<RecordingNotifier>(shown), [&] { return now; });
    // Added first though due a day later than the other.
    scheduler.add({QStringLiteral("b"), at(2026, 4, 21, 9), QStringLiteral("B"), {}});
    scheduler.add({QStringLiteral("a"), at(2026, 4, 20, 9), QStringLiteral("A"), {}});
    scheduler.add(
        {QStringLiteral("a"), at(2026, 4, 20, 9), QStringLiteral("A2"), {}}); // replaces its namesake

    scheduler.deliverDue();
    EXPECT_TRUE(shown.isEmpty());
    // Exactly the reminder's time already counts as due. The second delivery must add nothing, as
    // a reminder shown is no longer pending.
    now = at(2026, 4, 20, 9);
    scheduler.deliverDue();
    scheduler.deliverDue();
    EXPECT_EQ(shown, QStringList{QStringLiteral("A2")});
    EXPECT_EQ(scheduler.pending().size(), 1);

    // Moves the clock past the 21st, when "b" would have been due, to prove that a removed
    // reminder is never shown.
    scheduler.removeAllPending();
    now = at(2026, 4, 22);
    scheduler.deliverDue();
    EXPECT_EQ(shown.size(), 1);
}

TEST(ReminderScheduler, AHeldSchedulerShowsWhatFellDueOnlyOnRelease)
{
    Instant now = at(2026, 4, 20, 8);
    QStringList shown;
    LocalNotificationScheduler scheduler(std::make_unique<RecordingNotifier>(shown), [&] { return now; });
    scheduler.add({QStringLiteral("a"), at(2026, 4, 20, 9), QStringLiteral("A"), {}});
    // Held from before the reminder falls due at 09:00, so the delivery at 10:00 must show
    // nothing.
    scheduler.setHeld(true);
    now = at(2026, 4, 20, 10);
    scheduler.deliverDue();
    // A re-planning while held keeps what fell due for the release.
    scheduler.removeAllPending();
    scheduler.add({QStringLiteral("b"), at(2026, 4, 21, 9), QStringLiteral("B"), {}});
    EXPECT_TRUE(shown.isEmpty());

    // Releasing shows "A" at once, with no call to deliverDue() in between, while "B" waits for
    // its own time.
    scheduler.setHeld(false);
    EXPECT_EQ(shown, QStringList{QStringLiteral("A")});
    now = at(2026, 4, 21, 9);
    scheduler.deliverDue();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// An invoice waiting for its payment is reminded at 09:00 the day after its due date while that is still
// to come; the same whether the documents are read from the store file or held by the context, and what
// changed since the last planning shows in the next one.
TEST(ReminderScheduler, UnpaidInvoicesAreRemindedTheDayAfterTheirDueDate)
{
    AppLanguage::Override french(AppLanguage::french);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        // Lives in its own block so that this context is gone before the file is opened again
        // below.
        auto context = std::move(*StoreContext::open(path));
        Company* company = context->create<Company>();
        setLegalForm(*company, LegalForm::sasu);
        Client* client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        // Each row is one case. F-2 is due at 23:30 on the 19th and is still reminded at 09:00 on
        // the 20th, as the calendar day counts and not a span of 24 hours. The last four before
        // F-6 must give nothing, by status or by kind.
        const struct {
            const char* number;
            const char* kind;
            const char* status;
            Instant due;
            qint64 paidCents;
        } documents[]{
            {"F-1", "invoice", "issued", at(2026, 4, 18, 12), 0}, // reminded on the 19th: past
            {"F-2", "invoice", "issued", at(2026, 4, 19, 23, 30), 0},
            {"F-3", "invoice", "partiallyPaid", at(2026, 4, 20), 500},
            {"F-4", "invoice", "paid", at(2026, 4, 25), 1000},
            {"F-5", "invoice", "cancelled", at(2026, 4, 25), 0},
            {"A-1", "creditNote", "issued", at(2026, 4, 25), 0},
            {"D-1", "quote", "sent", at(2026, 4, 25), 0},
            {"F-6", "invoice", "issued", at(2026, 4, 30), 0},
        };
        for (const auto& made : documents) {
            Document* document = context->create<Document>(QString::fromLatin1(made.kind));
            document->setNumber(QString::fromLatin1(made.number));
            document->setStatusRaw(QString::fromLatin1(made.status));
            document->setDueDate(made.due);
            document->setClient(client);
            // One line of 1000 cents makes 10,00 € to collect. F-3, with 500 paid, is left with
            // 5,00 €.
            DocumentLine line;
            line.unitPriceCents = 1000;
            document->setLines({line});
            if (made.paidCents) context->create<Payment>(made.due, made.paidCents)->setDocument(document);
        }
        ASSERT_TRUE(context->save());
    }
    // The scheduler may also hold reminders of other kinds, which are left out here.
    const auto invoiceReminders = [](const FakeScheduler& scheduler) {
        QStringList list;
        for (const Reminder& reminder : scheduler.pending)
            if (reminder.id.startsWith(QStringLiteral("facture-")))
                list << QStringLiteral("%1 | %2 | %3")
                            .arg(reminder.title, paris.dateTime(reminder.date).toString(u"dd/MM HH:mm"),
                                reminder.body);
        return list;
    };
    const QString second
        = QStringLiteral("Facture F-2 échue | 20/04 09:00 | Atelier Nord : 10,00\u00A0€ restent à "
                         "encaisser. Pensez à relancer.");
    const QString third
        = QStringLiteral("Facture F-3 échue | 21/04 09:00 | Atelier Nord : 5,00\u00A0€ restent à "
                         "encaisser. Pensez à relancer.");
    const QString sixth
        = QStringLiteral("Facture F-6 échue | 01/05 09:00 | Atelier Nord : 10,00\u00A0€ restent à "
                         "encaisser. Pensez à relancer.");
    MemoryDefaults defaults;
    defaults.setValue(SettingKeys::reminders.key, true);
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "read from the file" : "held by the context");
        // Each pass opens the file afresh. The changes made at the end of a pass are not saved, so
        // the second starts from the same documents as the first.
        auto context = std::move(*StoreContext::open(path));
        // The result is dropped on purpose: the call is there to load the documents into the
        // context before planning.
        if (!fromFile) context->fetch<Document>();
        FakeScheduler scheduler;
        const struct {
            Instant now;
            QStringList expected;
        } moments[]{
            {at(2026, 4, 20, 8), {second, third, sixth}},
            {at(2026, 4, 20, 10), {third, sixth}}, // F-2's reminder has just gone by
        };
        for (const auto& moment : moments) {
            // The same scheduler serves both moments, so F-2 has to disappear from it on the
            // second call.
            rescheduleReminders(*context, scheduler, defaults, moment.now, paris);
            EXPECT_EQ(invoiceReminders(scheduler), moment.expected);
        }

        // Unsaved changes: a payment, a due date moved later.
        Document* first
            = context->fetch<Document>([](const Document& d) { return d.number() == u"F-1"; }).first();
        // F-1, whose reminder was past, comes back: due on the 22nd, it is reminded on the 23rd,
        // between F-3 and F-6.
        first->setDueDate(at(2026, 4, 22));
        Document* last
            = context->fetch<Document>([](const Document& d) { return d.number() == u"F-6"; }).first();
        // Leaves 800 of F-6's 1000 cents, hence the 8,00 € below.
        context->create<Payment>(at(2026, 4, 20), 200)->setDocument(last);
        rescheduleReminders(*context, scheduler, defaults, at(2026, 4, 20, 10), paris);
        EXPECT_EQ(invoiceReminders(scheduler),
            (QStringList{third,
                QStringLiteral("Facture F-1 échue | 23/04 09:00 | Atelier Nord : 10,00\u00A0€ restent à "
                               "encaisser. Pensez à relancer."),
                QStringLiteral("Facture F-6 échue | 01/05 09:00 | Atelier Nord : 8,00\u00A0€ restent à "
                               "encaisser. Pensez à relancer.")}));
    }
}
