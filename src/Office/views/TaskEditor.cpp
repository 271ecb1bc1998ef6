/*
 * Builds the form for one task and writes each edit straight into it. Every handler follows the
 * same path: set the value on the task, then call refresh, which takes a new snapshot and updates
 * the header and the save button. The due date needs more care, because its checkbox and its day
 * picker both write the same optional value and must not trigger each other.
 */
#include "Office/views/TaskEditor.h"

#include "Foundation/Localization.h"
#include "Model/TaskItem.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/Palette.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavolin {

namespace {
const QSize sheetSize(600, 470);

// A missing date becomes an invalid variant, which differs from every real instant, even one whose
// number is 0.
QVariant optionalInstant(const std::optional<Instant>& instant)
{
    return instant ? QVariant(instant->secondsSinceReference) : QVariant();
}
} // namespace

// The false given to the base says that this opening did not create the task, so closing never
// removes it, even with an empty title.
TaskEditor::TaskEditor(StoreContext& context, TaskItem& task, QWidget* parent)
    : OfficeEditor(context, task, false,
        Frame{sheetSize, QStringLiteral("checklist"), Palette::green(), L("Supprimer la tâche"),
            L("Supprimer cette tâche ?"), {}, {}},
        parent)
    , m_task(task)
{
    m_title = plainField(task.title(), QString());
    // textEdited fires only for the user's typing, not when code sets the text.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_task.setTitle(text);
        refresh();
    });
    form()->addWidget(
        new PremiumFieldBox(L("Tâche"), QStringLiteral("checklist"), Palette::green(), m_title));

    m_details = new GrowingTextField(task.details(), L("Facultatif"), 3, 8, false);
    connect(m_details, &GrowingTextField::edited, this, [this](const QString& text) {
        m_task.setDetails(text);
        refresh();
    });
    form()->addWidget(
        new PremiumFieldBox(L("Détails"), QStringLiteral("text.alignleft"), Palette::violet(), m_details));

    // Stored as typed: the row decides whether it opens.
    m_link = plainField(task.link(), QStringLiteral("https://…"));
    connect(m_link, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_task.setLink(text);
        refresh();
    });
    form()->addWidget(
        new PremiumFieldBox(L("Lien (facultatif)"), QStringLiteral("link"), Palette::teal(), m_link));

    auto* optionsRow = new QWidget;
    auto* options = new QHBoxLayout(optionsRow);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(16);
    m_hasDue = new QCheckBox(L("Échéance"));
    m_hasDue->setChecked(task.dueDate().has_value());
    connect(m_hasDue, &QCheckBox::toggled, this, &TaskEditor::setHasDueDate);
    options->addWidget(m_hasDue);
    // Without a due date the hidden picker holds today, as a picker can't be empty.
    m_due = dayPicker(Calendar::current().day(task.dueDate().value_or(Instant::now())));
    m_due->setVisible(task.dueDate().has_value());
    connect(m_due, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        // While the task has no due date, a change in the picker must not give it one; only the
        // checkbox does that.
        if (!m_task.dueDate()) return;
        // Due dates are kept as the start of their day, here and in setHasDueDate, so choosing the
        // same day again yields the same instant.
        m_task.setDueDate(Calendar::current().startOfDay(day));
        refresh();
    });
    options->addWidget(m_due);
    m_important = new QCheckBox(L("Importante"));
    m_important->setChecked(task.isImportant());
    connect(m_important, &QCheckBox::toggled, this, [this](bool on) {
        m_task.setIsImportant(on);
        refresh();
    });
    options->addWidget(m_important);
    m_done = new QCheckBox(L("Faite"));
    m_done->setChecked(task.isDone());
    connect(m_done, &QCheckBox::toggled, this, [this](bool on) {
        m_task.setIsDone(on);
        // The completion date moves with the flag: set to now when ticked, cleared when unticked.
        m_task.setDoneAt(on ? std::optional<Instant>(Instant::now()) : std::nullopt);
        refresh();
    });
    options->addWidget(m_done);
    options->addStretch(1);
    form()->addWidget(optionsRow);
    form()->addStretch(1);
    // The overrides can be called here because the base is already built and the fields above
    // exist. The baseline is still to come, when the sheet is shown.
    refresh();
}

void TaskEditor::setHasDueDate(bool on)
{
    // Switched on, the due date starts from today; the date it had before is not remembered.
    const Calendar calendar = Calendar::current();
    m_task.setDueDate(on ? std::optional<Instant>(calendar.startOfDay(Instant::now())) : std::nullopt);
    if (on) {
        // Without the blocker, setting the day would fire dateChanged, which would write the due
        // date a second time and refresh before the picker is shown.
        const QSignalBlocker blocker(m_due);
        m_due->setDate(calendar.day(*m_task.dueDate()));
    }
    m_due->setVisible(on);
    refresh();
}

QVariantList TaskEditor::snapshot() const
{
    // Lists every value the form edits. A field added to the form must be added here too, or
    // changing it alone would not enable the save button.
    return {m_task.title(), m_task.details(), optionalInstant(m_task.dueDate()), m_task.isDone(),
        m_task.isImportant(), m_task.link()};
}

bool TaskEditor::isValid() const
{
    // Only a title without any character is refused, and a single space is enough to pass. This
    // governs the save button, not closing.
    return !m_task.title().isEmpty();
}

QString TaskEditor::headerTitle() const
{
    return m_task.title().isEmpty() ? L("Tâche") : m_task.title();
}

} // namespace tavolin
