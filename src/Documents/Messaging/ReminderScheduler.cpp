#include "Documents/Messaging/ReminderScheduler.h"

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DesktopIdentity.h"
#include "Foundation/Localization.h"
#include "Foundation/Rules.h"
#include "Foundation/TestHarness.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/TaskItem.h"
#include "Store/StoreContext.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <utility>

namespace tavolin {

void DBusNotifier::show(const QString& title, const QString& body)
{
    if (isRunningTests()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
        {QStringLiteral("desktop-entry"), QString(desktopId)}};
    call << QStringLiteral("Tavolin") << uint(0) << QString(desktopId) << title << body << QStringList()
         << hints << int(-1);
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

LocalNotificationScheduler::LocalNotificationScheduler(
    std::unique_ptr<DesktopNotifier> notifier, Clock clock, QObject* parent)
    : QObject(parent)
    , m_notifier(std::move(notifier))
    , m_clock(std::move(clock))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LocalNotificationScheduler::deliverDue);
}

void LocalNotificationScheduler::removeAllPending()
{
    // A reminder whose time has come counts as delivered, even when the timer has not woken yet:
    // a re-planning just after 09:00 would otherwise drop that morning's reminders unseen.
    deliverDue();
    m_pending.clear();
    m_timer.stop();
}

void LocalNotificationScheduler::add(const ReminderPlanner::Reminder& reminder)
{
    m_pending.removeIf([&](const ReminderPlanner::Reminder& other) { return other.id == reminder.id; });
    m_pending.append(reminder);
    ReminderPlanner::sortedByDate(m_pending);
    arm();
}

void LocalNotificationScheduler::setHeld(bool held)
{
    if (m_holding == held) return;
    m_holding = held;
    if (held) return;
    for (const ReminderPlanner::Reminder& due : std::exchange(m_held, {}))
        m_notifier->show(due.title, due.body);
    deliverDue();
}

void LocalNotificationScheduler::deliverDue()
{
    const Instant now = m_clock();
    while (!m_pending.isEmpty() && m_pending.first().date <= now) {
        // A due reminder still counts as delivered when held: a re-planning keeps it for the release.
        ReminderPlanner::Reminder due = m_pending.takeFirst();
        if (m_holding)
            m_held.append(std::move(due));
        else
            m_notifier->show(due.title, due.body);
    }
    arm();
}

void LocalNotificationScheduler::arm()
{
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    const double wait = m_pending.first().date.secondsSinceReference - m_clock().secondsSinceReference;
    m_timer.start(std::chrono::milliseconds(qint64(std::clamp(wait, 0.0, 60.0) * 1000)));
}

void rescheduleReminders(StoreContext& context, NotificationScheduler& scheduler,
    const UserDefaults& defaults, const Instant& now, const Calendar& calendar)
{
    scheduler.removeAllPending();
    if (!defaults.boolean(QString::fromLatin1(remindersEnabledKey), false)) return;

    ReminderPlanner::Inputs inputs;
    inputs.now = now;
    inputs.limit = 60;
    const QDateTime nowTime = calendar.dateTime(now);
    const Instant horizon = Instant::fromDateTime(nowTime.addYears(1));

    const QList<Company*> companies = context.fetch<Company>();
    if (const Company* company = companies.isEmpty() ? nullptr : companies.first()) {
        if (legalForm(*company) == LegalForm::ei)
            for (const DeclarationSlot& slot : regimeProfile(*company).declarationSlots(horizon, calendar))
                inputs.declarations << slot.dueDate;
        for (const CFE::Reminder& reminder : CFE::reminders(company->activityStart(), horizon, calendar))
            inputs.cfe << ReminderPlanner::Deadline{reminder.date, reminder.title};
        if (accountingBasis(*company) == AccountingBasis::cash) {
            const Instant today = calendar.startOfDay(now);
            const auto& deadlines = Rules::form2035Deadlines();
            for (auto entry = deadlines.cbegin(); entry != deadlines.cend(); ++entry) {
                const Instant deadline = calendar.startOfDay(entry.value());
                if (deadline >= today && deadline <= horizon)
                    inputs.cfe << ReminderPlanner::Deadline{
                        deadline, L("Déclaration 2035 des revenus %1").arg(QString::number(entry.key()))};
            }
        }
    }

    // An invoice's reminder comes the day after its due date: one due before yesterday has none left
    // to come. The invoices come from what the lists keep of each document (read once, then only what
    // changed), so that a return to the window neither reads the documents again nor words the
    // reminders of years of invoices.
    const Instant earliestDue = calendar.startOfDay(calendar.day(now).addDays(-1));
    for (const ListedDocument* document : ListedDocumentReader::of(context).read(calendar)) {
        if (document->dueDate < earliestDue) continue;
        if (document->kind != DocumentKind::invoice
            || (document->status != DocumentStatus::issued
                && document->status != DocumentStatus::partiallyPaid))
            continue;
        const qint64 remaining = document->totalCents.value_or(0) - document->paidCents.value_or(0);
        inputs.invoices << ReminderPlanner::UnpaidInvoice{document->id,
            DocumentFields::displayNumber(document->number), document->clientName, document->dueDate,
            remaining, document->currencyCode};
    }
    for (const TaskItem* task : context.fetch<TaskItem>())
        if (!task->isDone() && task->dueDate())
            inputs.tasks << ReminderPlanner::DatedTask{task->id(), task->title(), *task->dueDate()};

    for (const ReminderPlanner::Reminder& reminder : ReminderPlanner::plan(inputs, calendar))
        scheduler.add(reminder);
}

} // namespace tavolin
