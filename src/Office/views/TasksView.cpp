/*
 * Shows the task screen: a quick-add card above the tasks grouped by due date, or an empty page
 * when there are no tasks. Changes go to the store, whose saved and rolledBack signals lead back
 * to reload(); it reads the tasks again and builds new sections and rows. A timer does the same
 * once the calendar day has changed. As a reload retires the rows, opening the editor from a row
 * is put off until the row's click is over. The quick-add due day is held in m_newDue, and
 * refreshQuickAdd() brings the controls in line with it.
 */
#include "Office/views/TasksView.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/TaskItem.h"
#include "Office/views/OfficeViewSupport.h"
#include "Office/views/TaskEditor.h"
#include "Office/views/TaskRow.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int sideInset = 22;
constexpr int sectionSpacing = 16;
constexpr int rowSpacing = 8;
// How often the screen checks whether the day has turned, which moves tasks between sections.
constexpr int dayWatchMs = 60 * 1000;

struct SectionLook {
    QString symbol;
    QColor color;
};

SectionLook look(TaskOrdering::Bucket bucket)
{
    switch (bucket) {
    case TaskOrdering::Bucket::overdue:
        return {QStringLiteral("exclamationmark.circle.fill"), Palette::red()};
    case TaskOrdering::Bucket::today:
        return {QStringLiteral("sun.max.fill"), Palette::orange()};
    case TaskOrdering::Bucket::week:
        return {QStringLiteral("calendar"), Palette::blue()};
    case TaskOrdering::Bucket::later:
        return {QStringLiteral("calendar.badge.clock"), Palette::indigo()};
    case TaskOrdering::Bucket::someday:
        return {QStringLiteral("tray.fill"), Palette::gray()};
    case TaskOrdering::Bucket::done:
        return {QStringLiteral("checkmark.circle.fill"), Palette::green()};
    }
    // Reached only by a value outside the enum: no symbol and an invalid color. With no default
    // case in the switch, a compiler can warn about a bucket added without a look.
    return {};
}
} // namespace

TasksView::TasksView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_navigation(navigation)
{
    // exec() returns once the sheet is closed, which is what lets edit() reload right after
    // running it. A replacement must also be done with the sheet when it returns, since the sheet
    // is a local of edit().
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    QVBoxLayout* column = screenColumn(this);

    m_showDoneToggle = new QCheckBox(L("Afficher les terminées"));
    connect(m_showDoneToggle, &QCheckBox::toggled, this, &TasksView::setShowDone);
    // The zero counts hold until reload(), at the end of the constructor, sets the real ones.
    m_header = new PremiumHeader(L("Tâches"), TaskOrdering::summary(0, 0), QStringLiteral("checklist"),
        Palette::green(), {m_showDoneToggle});
    column->addWidget(m_header);
    column->addWidget(makeQuickAdd());

    auto* pages = new QWidget;
    m_pages = new QStackedLayout(pages);
    m_emptyState = new EmptyStateView(L("Rien à faire"),
        L("Notez ici vos démarches : déclarations, courriers, rendez-vous, relances."),
        QStringLiteral("checklist"), Palette::green());
    // Page 0 is the empty state and page 1 the sections. reload() picks them by index, so these
    // two must be added in this order.
    m_pages->addWidget(m_emptyState);
    QBoxLayout* sections = nullptr;
    m_pages->addWidget(makeScrollColumn(pages, sections, sideInset, 0, sideInset, sideInset, sectionSpacing));
    m_sections = sections;
    column->addWidget(pages, 1);

    // A save that touches no task leaves the list alone; a rollback redraws it whatever was
    // undone.
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("TaskItem"))) reload();
    });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    if (m_navigation) {
        // A request made while the screen is shown is served once the command that made it has returned.
        connect(m_navigation, &AppNavigation::pendingRequestsChanged, this, [this] {
            // Before the first showing the request is left to showEvent(). consumePendingNewTask()
            // checks it again when the queued call runs, so two calls in the queue serve it once.
            if (m_appeared && m_navigation->pendingNewTask())
                QMetaObject::invokeMethod(this, &TasksView::consumePendingNewTask, Qt::QueuedConnection);
        });
    }
    m_dayWatch = new QTimer(this);
    m_dayWatch->setInterval(dayWatchMs);
    connect(m_dayWatch, &QTimer::timeout, this, [this] {
        // Compares days rather than waiting for midnight, so a changed clock or a computer waking
        // from sleep is noticed at the next tick. A list drawn at 23:59:30 moves its tasks about a
        // minute later at most.
        if (Calendar::current().day(Instant::now()) != m_drawnDay) reload();
    });
    m_dayWatch->start();
    // Last, because it writes to the header, the pages and the sections made above.
    reload();
}

QWidget* TasksView::makeQuickAdd()
{
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(sideInset, 12, sideInset, 12);
    auto* card = new PremiumCard(14);
    holderLayout->addWidget(card);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(symbolLabel(QStringLiteral("plus.circle.fill"), Palette::green(), 18));

    m_newTitle = new QLineEdit;
    m_newTitle->setObjectName(QStringLiteral("quickAdd"));
    m_newTitle->setAccessibleName(L("Nouvelle tâche"));
    m_newTitle->setFrame(false);
    m_newTitle->setPlaceholderText(L("Nouvelle tâche… (Entrée pour ajouter)"));
    m_newTitle->setFont(styleFont(13.5));
    // textChanged, unlike textEdited, also fires when addTask() clears the field, so the add
    // button is disabled again.
    connect(m_newTitle, &QLineEdit::textChanged, this, &TasksView::refreshQuickAdd);
    connect(m_newTitle, &QLineEdit::returnPressed, this, &TasksView::addTask);
    row->addWidget(m_newTitle, 1);

    m_dueButton
        = new QPushButton(paletteSymbolImage(QStringLiteral("calendar"), Palette::blue()), L("Échéance"));
    PremiumButtonStyle::apply(m_dueButton, Palette::blue());
    connect(m_dueButton, &QPushButton::clicked, this,
        [this] { setNewDue(Calendar::current().day(Instant::now())); });
    row->addWidget(m_dueButton);

    m_duePicker = new QWidget;
    auto* pickerRow = new QHBoxLayout(m_duePicker);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->setSpacing(6);
    m_dueEdit = dayPicker(Calendar::current().day(Instant::now()));
    m_dueEdit->setAccessibleName(L("Échéance"));
    // The picker holds a date even while no due day is chosen, so its changes count only when
    // m_newDue is already set.
    connect(m_dueEdit, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        if (m_newDue) m_newDue = day;
    });
    pickerRow->addWidget(m_dueEdit);
    QToolButton* clear
        = symbolButton(QStringLiteral("xmark.circle.fill"), Palette::secondary(), 16, L("Sans échéance"));
    connect(clear, &QToolButton::clicked, this, [this] { setNewDue(std::nullopt); });
    pickerRow->addWidget(clear);
    row->addWidget(m_duePicker);

    m_add = new QPushButton(L("Ajouter"));
    PremiumButtonStyle::apply(m_add, Palette::green(), true);
    connect(m_add, &QPushButton::clicked, this, &TasksView::addTask);
    row->addWidget(m_add);
    // The first refresh waits until m_add exists, as it reads or sets the controls made above.
    refreshQuickAdd();
    return holder;
}

// Shows either the "Échéance" button or the date picker, according to m_newDue, and enables adding
// when the title is more than spaces and tabs.
void TasksView::refreshQuickAdd()
{
    m_dueButton->setVisible(!m_newDue);
    m_duePicker->setVisible(m_newDue.has_value());
    if (m_newDue && m_dueEdit->date() != *m_newDue) {
        // m_newDue already has this day; without the blocker, setDate() would report it back
        // through dateChanged.
        const QSignalBlocker blocker(m_dueEdit);
        m_dueEdit->setDate(*m_newDue);
    }
    m_add->setEnabled(!trimmedSpacesAndTabs(m_newTitle->text()).isEmpty());
}

void TasksView::setNewDue(std::optional<QDate> day)
{
    m_newDue = day;
    refreshQuickAdd();
}

void TasksView::addTask()
{
    // Return in the field comes here even while the add button is disabled, hence the test for a
    // blank title.
    const QString title = trimmedSpacesAndTabs(m_newTitle->text());
    if (title.isEmpty()) return;
    // The chosen day is stored as the instant at which it starts in the current calendar; with no
    // day, the task has no due date.
    const std::optional<Instant> due
        = m_newDue ? std::optional<Instant>(Calendar::current().startOfDay(*m_newDue)) : std::nullopt;
    // A failed save keeps the typed title, so nothing is lost and nothing waits half-done.
    if (!saveChange(this, m_context, [&] { m_context.create<TaskItem>(title, due, false); })) return;
    // Reached after a successful save only. The due day is reset with the title, and the focus
    // goes back to the field so that several tasks can be typed in a row.
    m_newTitle->clear();
    setNewDue(std::nullopt);
    m_newTitle->setFocus();
}

void TasksView::edit(TaskItem* task)
{
    TaskEditor sheet(m_context, *task, this);
    runSheet(sheet);
    reload();
}

void TasksView::setShowDone(bool show)
{
    // Also ends the echo from the toggle: setChecked() below emits toggled, which calls this
    // method again, and by then m_showDone already equals `show`. Hence the member is set before
    // the box.
    if (show == m_showDone) return;
    m_showDone = show;
    if (m_showDoneToggle->isChecked() != show) m_showDoneToggle->setChecked(show);
    reload();
}

void TasksView::consumePendingNewTask()
{
    if (!m_navigation || !m_navigation->pendingNewTask()) return;
    // Cleared as it is served, so the next showing or signal does not take the focus again.
    m_navigation->setPendingNewTask(false);
    m_newTitle->setFocus();
}

void TasksView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later showings change nothing: from the first one on, requests come through the navigation's
    // signal.
    if (m_appeared) return;
    m_appeared = true;
    consumePendingNewTask();
}

QList<TaskRow*> TasksView::rows(TaskOrdering::Bucket bucket) const
{
    // An empty list for a section that is not drawn, whether it has no tasks or is the hidden done
    // one.
    return m_rows.value(int(bucket));
}

bool TasksView::showsEmptyState() const
{
    return m_pages->currentWidget() == m_emptyState;
}

void TasksView::reload()
{
    retireItems(m_sections);
    // These would otherwise still point to the rows just retired.
    m_rows.clear();
    m_shownBuckets.clear();
    // One instant for the whole drawing: every section, count and row agrees on what today is.
    const Instant now = Instant::now();
    const Calendar calendar = Calendar::current();
    m_drawnDay = calendar.day(now);
    const QList<TaskItem*> tasks = m_context.fetch<TaskItem>({}, ascending(&TaskItem::createdAt));
    m_header->setSubtitle(TaskOrdering::summary(
        TaskOrdering::openCount(tasks), TaskOrdering::overdueCount(tasks, now, calendar)));
    // Judged on the whole list, done tasks included: the empty page means that there is no task at
    // all, not that the sections are hidden.
    m_pages->setCurrentIndex(tasks.isEmpty() ? 0 : 1);
    for (const TaskOrdering::Bucket bucket : TaskOrdering::allBuckets()) {
        if (bucket == TaskOrdering::Bucket::done && !m_showDone) continue;
        const QList<TaskItem*> listed = TaskOrdering::tasksIn(bucket, tasks, now, calendar);
        if (listed.isEmpty()) continue;
        auto* section = new QWidget;
        auto* sectionColumn = new QVBoxLayout(section);
        sectionColumn->setContentsMargins(0, 0, 0, 0);
        sectionColumn->setSpacing(rowSpacing);
        const SectionLook sectionLook = look(bucket);
        sectionColumn->addWidget(
            new SectionTitle(QStringLiteral("%1 (%2)").arg(TaskOrdering::title(bucket)).arg(listed.size()),
                sectionLook.symbol, sectionLook.color));
        QList<TaskRow*> rows;
        for (TaskItem* task : listed) {
            // The sheet opens once the click is over: saving in it redraws the list and retires the row.
            auto* row = new TaskRow(m_context, *task, now, [this, task] {
                QTimer::singleShot(0, this, [this, task] {
                    // The task may have been deleted since the click, so the captured pointer is
                    // first looked up among the store's tasks and used only if found.
                    if (m_context.fetch<TaskItem>().contains(task)) edit(task);
                });
            });
            // The row announces the click before it saves. The save then redraws the list, and
            // m_checked tells the loop which of the new rows should spring its check.
            connect(row, &TaskRow::checking, this, [this](TaskItem* checked) { m_checked = checked; });
            // Every section's rows are one list, one Tab stop.
            setListRow(row->body(), m_sections->parentWidget(), task->id());
            if (task == m_checked) row->springCheck();
            sectionColumn->addWidget(row);
            rows.append(row);
        }
        m_rows.insert(int(bucket), rows);
        m_shownBuckets.append(bucket);
        m_sections->addWidget(section);
    }
    // Forgotten after one drawing, even if the task went to the hidden done section, so that a
    // later reload does not play the spring again.
    m_checked = nullptr;
    m_sections->addStretch(1);
    showRebuilt(m_sections);
}

} // namespace tavolin
