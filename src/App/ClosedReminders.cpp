#include "App/ClosedReminders.h"

#include "App/SingleInstance.h"
#include "Documents/Messaging/ReminderScheduler.h"
#include "Documents/Messaging/ReminderTimer.h"
#include "Foundation/UserDefaults.h"
#include "Shell/AppLock.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace tavolin {

namespace {

constexpr int clickWaitMilliseconds = 10 * 60 * 1000;

// Started from the timer's service, the program would end with it: it gets a scope of its own.
void openProgram(const QStringList& arguments)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString systemdRun = QStandardPaths::findExecutable(QStringLiteral("systemd-run"));
    if (qEnvironmentVariableIsSet("INVOCATION_ID") && !systemdRun.isEmpty())
        QProcess::startDetached(systemdRun,
            QStringList{QStringLiteral("--user"), QStringLiteral("--scope"), QStringLiteral("--quiet"),
                QStringLiteral("--"), program}
                + arguments);
    else
        QProcess::startDetached(program, arguments);
}

} // namespace

int runClosedReminders(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
    // The running program shows its reminders itself (and holds them while locked); its lock on the
    // single instance is not taken here.
    if (const std::optional<QString> socketName = SingleInstance::defaultServerName();
        socketName && SingleInstance::isRunning(*socketName))
        return 0;

    UserDefaults& defaults = UserDefaults::standard();
    if (!defaults.boolean(QString::fromLatin1(remindersEnabledKey), false)) {
        // Switched off while the timer was kept: it goes too.
        ReminderTimer::remove(ReminderTimer::Setup::standard());
        return 0;
    }
    const Instant now = Instant::now();
    QList<ReminderPlanner::Reminder> due;
    {
        // An older store, or none, is the program's to open: what fell due shows at its next start.
        auto context = StoreContext::openReadOnly(StoreFiles::storePath());
        if (!context) return 0;
        due = dueReminders(**context, defaults, now);
    }
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return 0;
    DBusNotifier notifier(bus, &openProgram);
    // The lock keeps the data from view: no notification tells more than the program's locked window.
    const bool locked = AppLock::isEnabledIn(defaults);
    for (const ReminderPlanner::Reminder& reminder : due)
        notifier.showReminder(locked ? ReminderPlanner::withoutDetails(reminder) : reminder);
    noteRemindersShown(defaults, now);
    if (due.isEmpty()) return 0;
    QObject::connect(&notifier, &DBusNotifier::allClosed, &application, &QCoreApplication::quit);
    QTimer::singleShot(clickWaitMilliseconds, &application, &QCoreApplication::quit);
    return application.exec();
}

} // namespace tavolin
