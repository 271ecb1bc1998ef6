// Reminders that fall due while the program is closed: what the check run by the user's timer shows,
// the record both it and the program keep, and the notifications over D-Bus.
#include "Documents/Messaging/ReminderScheduler.h"
#include "FakeNotifications.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/TaskItem.h"
#include "ReminderFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using ReminderPlanner::Reminder;
using tavolin::testing::FakeNotifications;
using tavolin::testing::RecordingNotifier;

namespace {

const Calendar& paris = tavolin::testing::parisCalendar();
using tavolin::testing::at;

QStringList ids(const QList<Reminder>& reminders)
{
    QStringList list;
    for (const Reminder& reminder : reminders)
        list << reminder.id.section(u'-', 0, 0) + u' ' + paris.dateTime(reminder.date).toString(u"dd/MM");
    return list;
}

// A company with two unpaid invoices and a dated task in a store file, closed on 19 April at 18:00
// with every reminder shown up to then.
struct ClosedStore {
    ClosedStore()
    {
        auto context = std::move(*StoreContext::open(path));
        setLegalForm(*context->create<Company>(), LegalForm::sasu);
        for (const auto& [number, due] :
            {std::pair{"F-1", at(2026, 4, 19, 12)}, std::pair{"F-2", at(2026, 4, 21, 12)}}) {
            Document* invoice = context->create<Document>(QStringLiteral("invoice"));
            invoice->setNumber(QString::fromLatin1(number));
            invoice->setStatusRaw(QStringLiteral("issued"));
            invoice->setDueDate(due);
        }
        context->create<TaskItem>(QStringLiteral("Relancer"), at(2026, 4, 21, 15));
        EXPECT_TRUE(context->save());
        defaults.setValue(QString::fromLatin1(remindersEnabledKey), true);
        noteRemindersShown(defaults, at(2026, 4, 19, 18));
    }
    std::unique_ptr<StoreContext> readOnly() const { return std::move(*StoreContext::openReadOnly(path)); }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    MemoryDefaults defaults;
};

} // namespace

// The check while closed shows what fell due since the record, once; an invoice paid meanwhile, or
// reminders switched off, show nothing; the store is only read.
TEST(ClosedReminders, WhatFellDueSinceTheRecordShowsOnceAndAPaidInvoiceDropsOut)
{
    AppLanguage::Override french(AppLanguage::french);
    ClosedStore store;
    const QByteArray before = [&] {
        QFile file(store.path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    {
        auto context = store.readOnly();
        const Instant now = at(2026, 4, 22, 10);
        EXPECT_EQ(ids(dueReminders(*context, store.defaults, now, paris)),
            (QStringList{QStringLiteral("facture 20/04"), QStringLiteral("tache 21/04"),
                QStringLiteral("facture 22/04")}));
        EXPECT_EQ(ids(dueReminders(*context, store.defaults, at(2026, 4, 21, 8), paris)),
            QStringList{QStringLiteral("facture 20/04")});

        noteRemindersShown(store.defaults, now);
        noteRemindersShown(store.defaults, at(2026, 4, 20)); // never moves back
        EXPECT_TRUE(dueReminders(*context, store.defaults, at(2026, 4, 22, 11), paris).isEmpty());
        Document* document = context->fetch<Document>().first();
        document->setNumber(QStringLiteral("changé"));
        EXPECT_FALSE(context->save()); // read-only
    }
    QFile file(store.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    {
        auto context = std::move(*StoreContext::open(store.path));
        for (Document* invoice : context->fetch<Document>())
            if (invoice->number() == u"F-2") invoice->setStatusRaw(QStringLiteral("paid"));
        ASSERT_TRUE(context->save());
    }
    store.defaults.remove(QString::fromLatin1(remindersShownUntilKey));
    noteRemindersShown(store.defaults, at(2026, 4, 19, 18));
    auto context = store.readOnly();
    EXPECT_EQ(ids(dueReminders(*context, store.defaults, at(2026, 4, 22, 10), paris)),
        (QStringList{QStringLiteral("facture 20/04"), QStringLiteral("tache 21/04")}));
    store.defaults.setValue(QString::fromLatin1(remindersEnabledKey), false);
    EXPECT_TRUE(dueReminders(*context, store.defaults, at(2026, 4, 22, 10), paris).isEmpty());
}

// The running program shows at its first planning what fell due while it was closed and nobody showed,
// moves the record as it shows (not while it holds reminders for the lock), and forgets the record when
// reminders are switched off.
TEST(ClosedReminders, TheProgramCatchesUpAtItsStartAndRecordsWhatItShows)
{
    AppLanguage::Override french(AppLanguage::french);
    ClosedStore store;
    auto context = std::move(*StoreContext::open(store.path));
    Instant now = at(2026, 4, 21, 10);
    QStringList shown;
    LocalNotificationScheduler scheduler(std::make_unique<RecordingNotifier>(shown), [&] { return now; });
    scheduler.setShownNote([&](const Instant& until) { noteRemindersShown(store.defaults, until); });

    rescheduleReminders(*context, scheduler, store.defaults, now, paris, true);
    EXPECT_EQ(remindersShownUntil(store.defaults), at(2026, 4, 19, 18)); // not shown yet
    scheduler.deliverDue();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Facture F-1 échue"), QStringLiteral("Tâche du jour")}));
    EXPECT_EQ(remindersShownUntil(store.defaults), now);
    rescheduleReminders(*context, scheduler, store.defaults, now, paris);
    scheduler.deliverDue();
    EXPECT_EQ(shown.size(), 2);

    // A held reminder is not recorded as shown until it is.
    scheduler.setHeld(true);
    now = at(2026, 4, 22, 10);
    scheduler.deliverDue();
    EXPECT_EQ(remindersShownUntil(store.defaults), at(2026, 4, 21, 10));
    scheduler.setHeld(false);
    EXPECT_EQ(shown.last(), QStringLiteral("Facture F-2 échue"));
    EXPECT_EQ(remindersShownUntil(store.defaults), now);

    store.defaults.setValue(QString::fromLatin1(remindersEnabledKey), false);
    rescheduleReminders(*context, scheduler, store.defaults, now, paris);
    EXPECT_FALSE(remindersShownUntil(store.defaults));
    EXPECT_TRUE(scheduler.pending().isEmpty());
}

TEST(ClosedReminders, CatchingUpGoesBackAMonthAtMost)
{
    const Instant now = at(2026, 4, 22, 10);
    const struct {
        std::optional<Instant> record;
        Instant since;
    } cases[]{
        {std::nullopt, now}, {at(2026, 4, 19, 18), at(2026, 4, 19, 18)},
        {at(2025, 12, 1), at(2026, 3, 22, 10)}, {at(2026, 5, 1), now}, // a clock set back
    };
    for (const auto& example : cases)
        EXPECT_EQ(catchUpSince(example.record, now, paris), example.since);
}

TEST(ClosedReminders, AClickOpensTheInvoiceTheReminderNames)
{
    const QString invoice = QStringLiteral("facture-0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(DBusNotifier::openArguments(invoice),
        QStringList{QStringLiteral("--open-item=document:0F8FAD5B-D9CB-469F-A165-70867728950E")});
    for (const char* other : {"tache-0F8FAD5B-D9CB-469F-A165-70867728950E", "cfe-1776000000", "facture-x"})
        EXPECT_TRUE(DBusNotifier::openArguments(QString::fromLatin1(other)).isEmpty()) << other;
}

namespace {

bool waitFor(const std::function<bool()>& condition)
{
    for (int round = 0; round < 200 && !condition(); ++round)
        QTest::qWait(10);
    return condition();
}

} // namespace

// Over a private session bus: the reminder's notification offers its default action; a click opens
// the invoice; once every notification is clicked or closed the notifier says so.
TEST(ClosedReminders, NotificationsOfferToOpenTheInvoiceAndTellWhenAllAreClosed)
{
    AppLanguage::Override french(AppLanguage::french);
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    ASSERT_FALSE(daemon.isEmpty()) << "dbus-daemon is missing: apt-get install dbus-daemon";
    QProcess bus;
    bus.start(daemon,
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    const auto cleanup = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        bus.kill();
        bus.waitForFinished();
    });
    QDBusConnection serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("service"));
    ASSERT_TRUE(serviceBus.isConnected());
    FakeNotifications service(serviceBus);
    ASSERT_TRUE(serviceBus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &service));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    QList<QStringList> opened;
    DBusNotifier notifier(QDBusConnection::connectToBus(address, QStringLiteral("program")),
        [&](const QStringList& arguments) { opened << arguments; });
    QSignalSpy closed(&notifier, &DBusNotifier::allClosed);
    notifier.showReminder({QStringLiteral("facture-0F8FAD5B-D9CB-469F-A165-70867728950E"), at(2026, 4, 20, 9),
        QStringLiteral("Facture F-1 échue"), QStringLiteral("Atelier Nord")});
    notifier.showReminder({QStringLiteral("tache-1B4E28BA-2FA1-11D2-883F-B9A761BDE3FB"), at(2026, 4, 21, 9),
        QStringLiteral("Tâche du jour"), QStringLiteral("Relancer")});
    ASSERT_TRUE(waitFor([&] { return service.calls.size() == 2 && notifier.openCount() == 2; }));
    const QVariantList& first = service.calls.first();
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(first[3].toString(), QStringLiteral("Facture F-1 échue"));
    EXPECT_EQ(first[5].toStringList(), (QStringList{QStringLiteral("default"), QStringLiteral("Ouvrir")}));

    service.emitSignal("ActionInvoked", 1, QStringLiteral("default"));
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened,
        QList<QStringList>{{QStringLiteral("--open-item=document:0F8FAD5B-D9CB-469F-A165-70867728950E")}});
    EXPECT_EQ(closed.size(), 0);
    service.emitSignal("NotificationClosed", 2, uint(2));
    ASSERT_TRUE(waitFor([&] { return closed.size() == 1; }));
    EXPECT_EQ(notifier.openCount(), 0);
}
