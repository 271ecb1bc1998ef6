// The tasks section: the quick-add card, the counts of open and overdue tasks, the tasks in their six
// due-date sections, completed ones on demand, and the task editor in a sheet.
#pragma once

#include "Foundation/Instant.h"
#include "Office/TaskOrdering.h"

#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QBoxLayout;
class QTimer;

namespace tavolin {

class AppNavigation;
class PremiumHeader;
class StoreContext;
class TaskItem;
class TaskRow;

class TasksView : public QWidget {
    Q_OBJECT
public:
    TasksView(StoreContext& context, AppNavigation* navigation, QWidget* parent = nullptr);

    // How a sheet is shown; tests replace it.
    std::function<void(QDialog&)> runSheet;

    // Creates a task from the quick-add field (trimmed), due on the chosen day; nothing for a blank title.
    void addTask();
    void edit(TaskItem* task);
    void setShowDone(bool show);
    bool showsDone() const { return m_showDone; }
    // The quick-add due day: none, or a day.
    void setNewDue(std::optional<QDate> day);
    std::optional<QDate> newDue() const { return m_newDue; }
    void consumePendingNewTask();
    // Reads the tasks again and redraws the sections.
    void reload();

    QLineEdit* quickAddField() const { return m_newTitle; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* dueButton() const { return m_dueButton; }
    PremiumHeader* header() const { return m_header; }
    // The sections drawn, in order, and their rows.
    QList<TaskOrdering::Bucket> shownBuckets() const { return m_shownBuckets; }
    QList<TaskRow*> rows(TaskOrdering::Bucket bucket) const;
    bool showsEmptyState() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeQuickAdd();
    void refreshQuickAdd();

    StoreContext& m_context;
    AppNavigation* m_navigation;
    PremiumHeader* m_header;
    QCheckBox* m_showDoneToggle;
    QLineEdit* m_newTitle;
    QPushButton* m_dueButton;
    QWidget* m_duePicker;
    QDateEdit* m_dueEdit;
    QPushButton* m_add;
    QStackedLayout* m_pages;
    QWidget* m_emptyState;
    QBoxLayout* m_sections;
    QTimer* m_dayWatch;
    QDate m_drawnDay;
    // The task whose check was just clicked: its row in the redrawn list springs its check in.
    TaskItem* m_checked = nullptr;
    std::optional<QDate> m_newDue;
    bool m_showDone = false;
    bool m_appeared = false;
    QList<TaskOrdering::Bucket> m_shownBuckets;
    QHash<int, QList<TaskRow*>> m_rows;
};

} // namespace tavolin
