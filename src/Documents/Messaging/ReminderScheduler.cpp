/*
 * Plans reminders from the store and shows them as desktop notifications when their time comes.
 * rescheduleReminders empties the scheduler and fills it from plannedReminders; a timer then runs
 * deliverDue, which passes due reminders to the notifier, or keeps them aside while held.
 * DBusNotifier remembers which notification stands for which reminder until it is clicked or
 * closed. The stored "shown until" instant ties the runs of the program together: it decides what
 * a later start, or a call to dueReminders, still has to show.
 */
#include "Documents/Messaging/ReminderScheduler.h"

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DesktopIdentity.h"
#include "Foundation/Localization.h"
#include "Foundation/Rules.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/TaskItem.h"
#include "Store/StoreContext.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QUuid>
#include <cmath>
#include <limits>
#include <utility>

namespace tavolin {

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

DBusNotifier::DBusNotifier()
{
    m_bus = std::make_unique<QDBusConnection>(QDBusConnection::sessionBus());
    m_open = [](const QStringList& arguments) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
    listen();
}

DBusNotifier::DBusNotifier(const QDBusConnection& bus, Opener open)
    : m_bus(std::make_unique<QDBusConnection>(bus))
    , m_open(std::move(open))
{
    listen();
}

// The slots are named as text and looked up at run time. Renaming one or changing its parameters
// still compiles, but clicks and closings then no longer arrive.
void DBusNotifier::listen()
{
    m_bus->connect(notificationsService, notificationsPath, notificationsService,
        QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    m_bus->connect(notificationsService, notificationsPath, notificationsService,
        QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
}

void DBusNotifier::show(const QString& title, const QString& body)
{
    notify(title, body, {});
}

void DBusNotifier::showReminder(const ReminderPlanner::Reminder& reminder)
{
    notify(reminder.title, reminder.body, reminder.id);
}

QStringList DBusNotifier::openArguments(const QString& reminderId)
{
    static const QString invoicePrefix = QStringLiteral("facture-");
    if (reminderId.startsWith(invoicePrefix)) {
        // A text that is no UUID parses to a null one and falls through to the empty list, as do
        // the ids of other reminders. "facture-" followed by a UUID gives "--open-item=document:"
        // and that UUID in capitals.
        const QUuid id(QStringView(reminderId).mid(invoicePrefix.size()));
        if (!id.isNull())
            return {QStringLiteral("--open-item=document:") + id.toString(QUuid::WithoutBraces).toUpper()};
    }
    return {};
}

void DBusNotifier::notify(const QString& title, const QString& body, const QString& reminderId)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        notificationsService, notificationsPath, notificationsService, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
        {QStringLiteral("desktop-entry"), QString(desktopId)}};
    // The default action is the click on the notification itself.
    const QStringList actions
        = reminderId.isEmpty() ? QStringList() : QStringList{QStringLiteral("default"), L("Ouvrir")};
    // The D-Bus signature is built from the C++ types, so the uint and int casts must stay. The 0
    // replaces no earlier notification, and the -1 leaves the display time to the desktop.
    call << QStringLiteral("Tavolin") << uint(0) << QString(desktopId) << title << body << actions << hints
         << int(-1);
    // Without a reminder there is nothing to open on a click, so the answer and its notification
    // id are not waited for.
    if (reminderId.isEmpty()) {
        m_bus->call(call, QDBus::NoBlock);
        return;
    }
    // Counted before the answer comes, so that openCount does not read zero while a notification
    // is on its way. The watcher is a child of this object, so the callback cannot outlive it.
    ++m_waiting;
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this, reminderId](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<uint> reply = *call;
            --m_waiting;
            // Only a valid answer carries an id to remember. After a failed call the waiting count
            // still goes down, so allClosed is sent even when no notification appeared.
            if (reply.isValid()) m_opened.insert(reply.value(), reminderId);
            call->deleteLater();
            if (openCount() == 0) Q_EMIT allClosed();
        });
}

void DBusNotifier::actionInvoked(uint id, const QString& action)
{
    const auto reminder = m_opened.constFind(id);
    // The signal also arrives for other programs' notifications; their ids are not in the table
    // and are ignored.
    if (reminder == m_opened.cend() || action != u"default") return;
    // The arguments are taken first because erasing ends the iterator. The entry goes before
    // anything opens, so the closing signal that may follow the click finds nothing and does not
    // send allClosed a second time.
    const QStringList arguments = openArguments(*reminder);
    m_opened.erase(reminder);
    m_open(arguments);
    if (openCount() == 0) Q_EMIT allClosed();
}

void DBusNotifier::notificationClosed(uint id, uint reason)
{
    (void)reason;
    if (m_opened.remove(id) && openCount() == 0) Q_EMIT allClosed();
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
    // Only the pending list is emptied: reminders already moved to the held list wait on for their
    // release. The timer is stopped last because deliverDue has just armed it again.
    m_pending.clear();
    m_timer.stop();
}

void LocalNotificationScheduler::add(const ReminderPlanner::Reminder& reminder)
{
    // A reminder with the same id is replaced, not doubled. Sorting afterwards keeps the soonest
    // first, which deliverDue and arm both rely on. One already due is not shown here but by the
    // timer, with a wait of zero.
    m_pending.removeIf([&](const ReminderPlanner::Reminder& other) { return other.id == reminder.id; });
    m_pending.append(reminder);
    ReminderPlanner::sortedByDate(m_pending);
    arm();
}

void LocalNotificationScheduler::setHeld(bool held)
{
    // A repeated call changes nothing. While held, the timer goes on and deliverDue moves what
    // falls due to the held list.
    if (m_holding == held) return;
    m_holding = held;
    if (held) return;
    // The held list is emptied before the showing, because noteShown records nothing as long as it
    // has entries.
    const QList<ReminderPlanner::Reminder> released = std::exchange(m_held, {});
    for (const ReminderPlanner::Reminder& due : released)
        m_notifier->showReminder(due);
    if (!released.isEmpty()) noteShown();
    deliverDue();
}

void LocalNotificationScheduler::deliverDue()
{
    // The clock is read once, so the whole pass judges by the same instant. Since the list is
    // sorted, the loop can stop at the first reminder still to come.
    const Instant now = m_clock();
    bool shown = false;
    while (!m_pending.isEmpty() && m_pending.first().date <= now) {
        // A due reminder still counts as delivered when held: a re-planning keeps it for the release.
        ReminderPlanner::Reminder due = m_pending.takeFirst();
        if (m_holding) {
            m_held.append(std::move(due));
        } else {
            m_notifier->showReminder(due);
            shown = true;
        }
    }
    if (shown) noteShown();
    arm();
}

void LocalNotificationScheduler::noteShown()
{
    // Held reminders are not shown yet: a check made after the program ends must still find them.
    if (m_shownNote && m_held.isEmpty()) m_shownNote(m_clock());
}

void LocalNotificationScheduler::arm()
{
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    const double wait = m_pending.first().date.secondsSinceReference - m_clock().secondsSinceReference;
    // A reminder 3600 seconds away gives a wait of 60000 ms, after which deliverDue finds nothing
    // due and arms again. One that is 5 seconds late gives 0.
    m_timer.start(std::chrono::milliseconds(qint64(std::clamp(wait, 0.0, 60.0) * 1000)));
}

std::optional<Instant> remindersShownUntil(const UserDefaults& defaults)
{
    bool ok = false;
    const double seconds = defaults.value(SettingKeys::remindersShownUntil).toDouble(&ok);
    // A value that does not read as a finite number counts as no record, so it never reaches the
    // comparisons of instants.
    if (!ok || !std::isfinite(seconds)) return std::nullopt;
    return Instant{seconds};
}

void noteRemindersShown(UserDefaults& defaults, const Instant& until)
{
    const std::optional<Instant> recorded = remindersShownUntil(defaults);
    if (recorded && *recorded >= until) return;
    defaults.setValue(SettingKeys::remindersShownUntil, until.secondsSinceReference);
}

Instant catchUpSince(const std::optional<Instant>& shownUntil, const Instant& now, const Calendar& calendar)
{
    // A record in the future, as after the clock was set back, catches up nothing.
    if (!shownUntil || *shownUntil >= now) return now;
    // Goes back one calendar month, not a fixed number of days. On 20 May a record of 1 March
    // gives 20 April, while a record of 10 May is used as it is.
    const Instant monthBack = Instant::fromDateTime(calendar.dateTime(now).addMonths(-1));
    return std::max(*shownUntil, monthBack);
}

QList<ReminderPlanner::Reminder> plannedReminders(
    StoreContext& context, const Instant& since, const Instant& now, const Calendar& calendar)
{
    ReminderPlanner::Inputs inputs;
    // The planner drops what is not later than its "now". Giving it `since` keeps the reminders
    // between `since` and the real `now`, which the callers need for catching up.
    inputs.now = since;
    inputs.limit = std::numeric_limits<int>::max();
    const QDateTime nowTime = calendar.dateTime(now);
    const Instant horizon = Instant::fromDateTime(nowTime.addYears(1));
    const QList<Company*> companies = context.fetch<Company>();
    // Only the first company fetched counts. Without one there are no declaration or tax
    // deadlines, but invoices and tasks are still planned.
    if (const Company* company = companies.isEmpty() ? nullptr : companies.first()) {
        if (legalForm(*company) == LegalForm::ei)
            for (const DeclarationSlot& slot : regimeProfile(*company).declarationSlots(horizon, calendar))
                inputs.declarations << slot.dueDate;
        for (const CFE::Reminder& reminder : CFE::reminders(company->activityStart(), horizon, calendar))
            inputs.cfe << ReminderPlanner::Deadline{reminder.date, reminder.title};
        if (accountingBasis(*company) == AccountingBasis::cash) {
            // A rough bound by whole days. The reminder comes 15 days before the deadline, and the
            // planner drops it when that is not later than `since`.
            const Instant today = calendar.startOfDay(since);
            const auto& deadlines = Rules::form2035Deadlines();
            for (auto entry = deadlines.cbegin(); entry != deadlines.cend(); ++entry) {
                const Instant deadline = calendar.startOfDay(entry.value());
                if (deadline >= today && deadline <= horizon)
                    inputs.cfe << ReminderPlanner::Deadline{
                        deadline, L("Déclaration 2035 des revenus %1").arg(QString::number(entry.key()))};
            }
        }
    }

    // An invoice's reminder comes the day after its due date: one due before the day before `since` has
    // none left to come. The invoices come from what the lists keep of each document (read once, then only
    // what changed), so that a return to the window neither reads the documents again nor words the reminders
    // of years of invoices.
    const Instant earliestDue = calendar.startOfDay(calendar.day(since).addDays(-1));
    // With `since` on 10 June at 08:00, an invoice due on 9 June is kept, as its reminder comes at
    // 09:00 that day. One due on 8 June had its reminder on the 9th and is skipped.
    for (const ListedDocument* document : ListedDocumentReader::of(context).read(calendar)) {
        if (document->dueDate < earliestDue) continue;
        if (document->kind != DocumentKind::invoice
            || (document->status != DocumentStatus::issued
                && document->status != DocumentStatus::partiallyPaid))
            continue;
        const qint64 remaining = openCents(*document).value_or(0);
        inputs.invoices << ReminderPlanner::UnpaidInvoice{document->id,
            DocumentFields::displayNumber(document->number), document->clientName, document->dueDate,
            remaining, document->currencyCode};
    }
    for (const TaskItem* task : context.fetch<TaskItem>())
        if (!task->isDone() && task->dueDate())
            inputs.tasks << ReminderPlanner::DatedTask{task->id(), task->title(), *task->dueDate()};

    return ReminderPlanner::plan(inputs, calendar);
}

QList<ReminderPlanner::Reminder> dueReminders(
    StoreContext& context, const UserDefaults& defaults, const Instant& now, const Calendar& calendar)
{
    if (!SettingKeys::reminders.read(defaults)) return {};
    const std::optional<Instant> shownUntil = remindersShownUntil(defaults);
    // Without a record nothing tells what was already shown, so nothing is reported instead of
    // everything old. The record is only read here, not moved on.
    if (!shownUntil) return {};
    QList<ReminderPlanner::Reminder> due
        = plannedReminders(context, catchUpSince(shownUntil, now, calendar), now, calendar);
    due.removeIf([&](const ReminderPlanner::Reminder& reminder) { return reminder.date > now; });
    return due;
}

void rescheduleReminders(StoreContext& context, NotificationScheduler& scheduler, UserDefaults& defaults,
    const Instant& now, const Calendar& calendar, bool catchUp)
{
    // Must come first: delivering what is due can run the scheduler's shown note, and the record
    // is read or removed only after that.
    scheduler.removeAllPending();
    if (!SettingKeys::reminders.read(defaults)) {
        // With the record gone, switching reminders on again starts from `now` and does not bring
        // back what fell due in between.
        defaults.remove(SettingKeys::remindersShownUntil);
        return;
    }
    const Instant since = catchUp ? catchUpSince(remindersShownUntil(defaults), now, calendar) : now;
    constexpr int pendingLimit = 60;
    int toCome = 0;
    bool caughtUp = false;
    for (const ReminderPlanner::Reminder& reminder : plannedReminders(context, since, now, calendar)) {
        // Only reminders to come count towards the limit: 3 caught up and 80 to come make 63
        // added. Stopping here is right because the list is sorted, so the rest are later still.
        if (reminder.date > now && ++toCome > pendingLimit) break;
        // Reminders caught up are only queued at this point. Recording `now` at once would lose
        // them if the program ended before the timer showed them.
        caughtUp = caughtUp || reminder.date <= now;
        scheduler.add(reminder);
    }
    // Reminders caught up are recorded by the scheduler as it shows them.
    if (!caughtUp && !scheduler.holdsUnshown()) noteRemindersShown(defaults, now);
}

} // namespace tavolin
