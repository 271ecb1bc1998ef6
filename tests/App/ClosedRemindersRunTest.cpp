// `tavolin --reminders` as the user's timer runs it while the program is closed, on a bus of the test's
// own: with the lock on, its notifications tell what fell due and name no client, amount, number or
// task's words, as the locked window shows none; with the lock off they tell the whole reminder.
#include "../UI/PrivateSessionBus.h"
#include "Documents/Messaging/ReminderScheduler.h"
#include "FakeNotifications.h"
#include "Foundation/DocumentLine.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/TaskItem.h"
#include "Store/StoreContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Found from the test executable's own folder, so the working directory of the test run does not
// matter.
QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tavolin"));
}

// A user's folders with a store holding an invoice of Boulangerie Martin due two days ago and a task
// about it due yesterday, and settings with reminders on, shown up to three days ago.
struct ClosedProgram {
    // Writes to disk all that the run will read, before the program starts. The folder names used
    // here, data, config and runtime, have to agree with those environment() hands to the program.
    explicit ClosedProgram(bool lockOn)
    {
        const QString data = folder.filePath(QStringLiteral("data/Tavolin"));
        QDir().mkpath(data);
        const Instant now = Instant::now();
        // Instants count in seconds, so a day is 86,400 of them.
        constexpr double day = 86'400;
        {
            // The context lives in a block of its own, so the test has let go of the store before
            // the program opens it.
            auto context = std::move(*StoreContext::open(data + QStringLiteral("/Zurevi.store")));
            setLegalForm(*context->create<Company>(), LegalForm::sasu);
            auto* client = context->create<Client>(QStringLiteral("Boulangerie Martin"));
            auto* invoice = context->create<Document>(QStringLiteral("invoice"));
            invoice->setClient(client);
            invoice->setNumber(QStringLiteral("F-2026-0007"));
            invoice->setStatusRaw(QStringLiteral("issued"));
            // Reminders were last shown three days ago; the invoice fell due two days ago and the
            // task one day ago, so both lie between that moment and now and are still to be told.
            invoice->setDueDate(Instant{now.secondsSinceReference - 2 * day});
            DocumentLine line;
            line.label = QStringLiteral("Conseil");
            // 123,400 cents, the 1 234,00 € that the notification tells when the lock is off.
            line.unitPriceCents = 123'400;
            invoice->setLines({line});
            context->create<TaskItem>(
                QStringLiteral("Rappeler Boulangerie Martin"), Instant{now.secondsSinceReference - day});
            EXPECT_TRUE(context->save());
        }
        QDir().mkpath(folder.filePath(QStringLiteral("config/Tavolin")));
        QFile settings(folder.filePath(QStringLiteral("config/Tavolin/Tavolin.ini")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        // The time is written in plain decimals with three places, never with an exponent. The
        // lock's switch is the one setting that differs between the two cases.
        settings.write(
            QStringLiteral("[General]\n%1=true\n%2=%3\nappLockEnabled=%4\n")
                .arg(QLatin1StringView(remindersEnabledKey), QLatin1StringView(remindersShownUntilKey))
                .arg(now.secondsSinceReference - 3 * day, 0, 'f', 3)
                .arg(lockOn ? QStringLiteral("true") : QStringLiteral("false"))
                .toUtf8());
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Starts from the test's own environment and replaces what would lead to the real user's files
    // or session bus. The language is set to French because the expected texts are compared word
    // for word.
    QProcessEnvironment environment(const QString& busAddress) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
        // systemd sets this variable for the services it starts; without it the run looks the same
        // whether or not the tests themselves run under a service.
        environment.remove(QStringLiteral("INVOCATION_ID"));
        return environment;
    }

    // Deleted with the struct, so a ClosedProgram has to outlive the process that works in it.
    QTemporaryDir folder;
};

} // namespace

TEST(ClosedRemindersRun, UnderTheLockANotificationNamesNoClientAmountOrTask)
{
    ASSERT_TRUE(QFileInfo(programPath()).isExecutable())
        << "build the program first: " << programPath().toStdString();
    // Both cases hold the same two reminders, invoice first and then task, and the comparison
    // includes that order.
    const struct {
        bool lockOn;
        QStringList shown;
    } cases[] = {
        {true,
            {QStringLiteral("Une facture est échue | Ouvrez Tavolin pour la voir."),
                QStringLiteral("Tâche du jour | Ouvrez Tavolin pour la voir.")}},
        {false,
            {QStringLiteral("Facture F-2026-0007 échue | Boulangerie Martin : 1 234,00 € restent à "
                            "encaisser. Pensez à relancer."),
                QStringLiteral("Tâche du jour | Rappeler Boulangerie Martin")}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.lockOn ? "lock on" : "lock off");
        // Declared before the bus and the process, and so destroyed after them: the folders are
        // still there while the program runs.
        ClosedProgram closed(example.lockOn);
        tavolin::testing::PrivateSessionBus bus;
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon is missing: apt-get install dbus-daemon";
        QDBusConnection serviceBus = bus.connect(QStringLiteral("notifications"));
        tavolin::testing::FakeNotifications service(serviceBus);
        // The object is registered before the name, and both before the program starts, so whoever
        // finds the service on the bus also finds something to answer its calls.
        ASSERT_TRUE(
            serviceBus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &service));
        ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        QProcess program;
        program.setProcessEnvironment(closed.environment(bus.address()));
        program.start(programPath(), {QStringLiteral("--reminders")});
        ASSERT_TRUE(program.waitForStarted(30'000));
        // qWaitFor keeps this process's events running, which the fake service needs in order to
        // answer; a blocking wait on the process would leave the program without a reply. An early
        // end of the program also stops the wait, so a failed start does not cost the full two
        // minutes.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return service.calls.size() >= 2 || program.state() == QProcess::NotRunning; }, 120'000));
        QStringList shown = service.texts();
        // Amounts are grouped with a narrow no-break space and "€" follows a no-break space.
        for (QString& text : shown)
            text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
        EXPECT_EQ(shown, example.shown);
        // Closed one by one, as the user dismisses them: the run then ends by itself.
        for (uint id = 1; id <= uint(service.calls.size()); ++id)
            service.emitSignal("NotificationClosed", id, uint(2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 120'000));
        // A run that did not end has already failed the check above; it is killed so that no
        // process outlives its folders and its bus.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        // The exit code means something only after a normal exit, so that is checked first.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
}
