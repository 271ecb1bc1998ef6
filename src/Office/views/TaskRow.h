// One task as a card: the check circle that marks it done or open, its title with the importance flag
// and its details, the button of its web link and its due date; outlined in red while overdue. A click
// on the body runs `edit`; the context menu edits, flags, checks, opens the link and deletes. By keys the
// row is its body, a row of the tasks' list: Return edits, Delete deletes, the Menu key its menu.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/RawValue.h"
#include "UI/Placeholders.h"
#include "UI/Surfaces.h"

#include <QList>
#include <functional>

class QAbstractButton;
class QMenu;
class QToolButton;

namespace tavolin {

class ClampedText;
class SpringValue;
class StatusPill;
class StoreContext;
class TaskItem;

class TaskRow : public PremiumCard {
    Q_OBJECT
public:
    // `today` is the instant against which the task is overdue or not (the list's drawing instant).
    TaskRow(StoreContext& context, TaskItem& task, const Instant& today, std::function<void()> edit,
        QWidget* parent = nullptr);

    TaskItem& task() const { return m_task; }
    bool isOverdue() const;
    // Flips done and stamps or clears the completion date, then saves (undone and shown on failure).
    void toggleDone();
    // Springs the check's symbol in, as on the row that shows a task just checked or reopened.
    void springCheck();
    SpringValue* checkSpring() const { return m_checkSpring; }
    void toggleImportant();
    void deleteTask();
    void edit() { m_edit(); }
    QList<MenuItem> menuItems() const;

    QAbstractButton* checkButton() const { return m_check; }
    QAbstractButton* body() const { return m_body; }
    // The web link's button; nullptr when the link gives no address.
    QToolButton* linkButton() const { return m_link; }
    StatusPill* duePill() const { return m_due; }
    ClampedText* titleText() const { return m_title; }
    ClampedText* detailsText() const { return m_details; }

Q_SIGNALS:
    // The check was clicked: the task is about to change and be saved.
    void checking(TaskItem* task);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    StoreContext& m_context;
    TaskItem& m_task;
    Instant m_today;
    std::function<void()> m_edit;
    SpringValue* m_checkSpring;
    QAbstractButton* m_check;
    QAbstractButton* m_body;
    QToolButton* m_link = nullptr;
    StatusPill* m_due = nullptr;
    ClampedText* m_title;
    ClampedText* m_details = nullptr;
};

// "5 mars 2025": the day of a due date as the rows show it.
QString dueDateText(const Instant& dueDate);

} // namespace tavolin
