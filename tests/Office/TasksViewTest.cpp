/*
 * Drives the tasks screen and its editor the way a user would, with key presses and clicks, then
 * compares the widgets with the records in an in-memory store. Input goes from the quick-add
 * field, a row or the sheet into a TaskItem, is saved in the StoreContext, and comes back as rows
 * grouped by bucket and a count in the header. The fixture gives every test a new store and
 * navigation state, with animations off. Editor tests replace `runSheet` with a function that acts
 * on the dialog, so `edit` returns once that function is done.
 */
#include "Office/views/TasksView.h"

#include "Foundation/UserDefaults.h"
#include "Model/TaskItem.h"
#include "Office/views/TaskEditor.h"
#include "Office/views/TaskRow.h"
#include "OfficeTestSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/ClampedText.h"
#include "UI/EditorToolbar.h"
#include "UI/GrowingTextField.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FailingSave;
using tavolin::testing::galleryPath;
using Bucket = TaskOrdering::Bucket;

namespace {
// The view is not handed a current instant, so due dates must be relative to the real clock. Days
// are added on the calendar and the hour is set afterwards, so a clock change in between does not
// move the task to another hour or day.
Instant daysFromNow(int days, int hour = 10)
{
    const Calendar calendar = Calendar::current();
    const QDate day = calendar.day(Instant::now()).addDays(days);
    return Instant::fromDateTime(QDateTime(day, QTime(hour, 0), calendar.timeZone));
}

// Pending events are handled before the grab; without that the picture could show the layout from
// before the last change.
void shoot(QWidget& widget, const char* name)
{
    QCoreApplication::processEvents(); // lists redrawn after a save are laid out

    widget.grab().save(galleryPath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// `findChildren` searches the whole tree below the view, so an alert attached to a nested widget
// is found too.
bool presentsAlert(QWidget& view)
{
    for (PremiumAlertModifier* alert : view.findChildren<PremiumAlertModifier*>())
        if (alert->isPresented()) return true;
    return false;
}

// Members are built in declaration order, so `defaults` has to stay above `navigation`, which
// takes it in its initialiser.
class TasksScreen : public ::testing::Test {
protected:
    // The switch is shared by all springs. Setting it before each test also repairs it after a
    // test that turned animations on and left early through a failed ASSERT.
    void SetUp() override { SpringValue::setAnimationsEnabled(false); }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    MemoryDefaults defaults;
    AppNavigation navigation{{}, defaults};
};
} // namespace

// Four tasks go in through the quick-add row and two directly through the store, so that every
// bucket ends up with one task. Rows are looked up again after each action, since a tick or a
// deletion changes which rows a bucket has.
TEST_F(TasksScreen, TasksAddedWithTheirDueDatesFallIntoTheirSections)
{
    tavolin::testing::ShellLikeWindow shell(QSize(1100, 820));
    auto* view = new TasksView(*context, &navigation);
    shell.place(view);
    EXPECT_TRUE(view->showsEmptyState());
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("0 à faire"));
    shoot(shell.window, "tasks-empty");

    // As a user: a title, Return; the "Échéance" button then a date, "Ajouter".
    view->quickAddField()->insert(QStringLiteral("  Déclarer le chiffre d'affaires  "));
    // The first click on the button proposes today, and Return takes the date along with the
    // title. Both are cleared after adding, so the next task does not inherit the date.
    view->dueButton()->click();
    EXPECT_EQ(view->newDue(), Calendar::current().day(Instant::now()));
    QTest::keyClick(view->quickAddField(), Qt::Key_Return);
    EXPECT_TRUE(view->quickAddField()->text().isEmpty());
    EXPECT_FALSE(view->newDue());
    ASSERT_EQ(context->count<TaskItem>(), 1);
    // The spaces typed around the title are trimmed before the task is stored.
    EXPECT_EQ(context->fetch<TaskItem>().first()->title(), QStringLiteral("Déclarer le chiffre d'affaires"));

    QTest::keyClicks(view->quickAddField(), QStringLiteral("Payer la CFE"));
    view->setNewDue(Calendar::current().day(Instant::now()).addDays(3));
    view->addButton()->click();
    QTest::keyClicks(view->quickAddField(), QStringLiteral("Renouveler l'assurance"));
    view->setNewDue(Calendar::current().day(Instant::now()).addDays(20));
    view->addButton()->click();
    QTest::keyClicks(view->quickAddField(), QStringLiteral("Classer les justificatifs"));
    view->setNewDue(Calendar::current().day(Instant::now()));
    view->setNewDue(std::nullopt); // chosen, then cleared
    view->addButton()->click();
    // Spaces only: the button stays off and Return adds nothing.
    QTest::keyClicks(view->quickAddField(), QStringLiteral("   "));
    EXPECT_FALSE(view->addButton()->isEnabled());
    // Return does not go through the button, so disabling the button is not enough: adding has to
    // check for a blank title itself.
    QTest::keyClick(view->quickAddField(), Qt::Key_Return);
    EXPECT_EQ(context->count<TaskItem>(), 4);
    view->quickAddField()->clear();

    // These two records never pass through the view; the checks below also show that it picks up
    // changes made elsewhere in the same store.
    auto* overdue = context->create<TaskItem>(QStringLiteral("Relancer Atelier Nord"), daysFromNow(-2), true);
    overdue->setDetails(
        QStringLiteral("Facture F-2025-0012\nDeuxième relance\nPuis mise en demeure\nQuatrième ligne"));
    overdue->setLink(QStringLiteral("www.impots.gouv.fr"));
    auto* done = context->create<TaskItem>(QStringLiteral("Envoyer le devis"), daysFromNow(-5));
    done->setIsDone(true);
    done->setDoneAt(Instant::now());
    ASSERT_TRUE(context->save());

    // A completed task exists by now, yet its bucket is not listed until `setShowDone(true)`. The
    // header counts five open tasks, four added above and the overdue one.
    EXPECT_EQ(view->shownBuckets(),
        (QList<Bucket>{Bucket::overdue, Bucket::today, Bucket::week, Bucket::later, Bucket::someday}));
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("5 à faire · 1 en retard"));
    TaskRow* overdueRow = view->rows(Bucket::overdue).first();
    EXPECT_EQ(overdueRow->duePill()->color(), Palette::red());
    EXPECT_EQ(overdueRow->highlighted(), Palette::red());
    ASSERT_NE(overdueRow->linkButton(), nullptr);
    EXPECT_EQ(overdueRow->linkButton()->toolTip(), QStringLiteral("Ouvrir impots.gouv.fr"));
    // The details hold four short lines and the row shows three at most; 400 is wide enough that
    // wrapping adds none.
    EXPECT_EQ(overdueRow->detailsText()->shownLines(400).size(), 3);
    EXPECT_EQ(view->rows(Bucket::week).first()->duePill()->color(), Palette::blue());
    // A task without a due date has no pill at all, so callers must expect null.
    EXPECT_EQ(view->rows(Bucket::someday).first()->duePill(), nullptr);
    shoot(shell.window, "tasks");

    view->setShowDone(true);
    EXPECT_EQ(view->shownBuckets().last(), Bucket::done);
    EXPECT_EQ(view->rows(Bucket::done).first()->duePill()->color(), Palette::gray());
    shoot(shell.window, "tasks-with-done");

    // Ticking the overdue task moves it to the completed ones and stamps it.
    view->rows(Bucket::overdue).first()->checkButton()->click();
    EXPECT_TRUE(overdue->isDone());
    EXPECT_TRUE(overdue->doneAt());
    // Completed tasks are listed latest first. This one was ticked after "Envoyer le devis" got
    // its stamp, so it takes the first place.
    EXPECT_EQ(view->rows(Bucket::done).first()->task().title(), QStringLiteral("Relancer Atelier Nord"));
    // With no overdue task left, the header drops that part instead of showing a zero.
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("4 à faire"));
    view->rows(Bucket::done).first()->checkButton()->click();
    // Reopening clears the completion date, otherwise an open task would keep a stale one.
    EXPECT_FALSE(overdue->doneAt());

    // The menu flags and deletes at once.
    TaskRow* later = view->rows(Bucket::later).first();
    // Entry 1 of the menu toggles the importance and the last entry deletes; a new entry placed
    // before them would shift this index.
    EXPECT_EQ(later->menuItems()[1].title, QStringLiteral("Marquer importante"));
    later->menuItems()[1].action();
    EXPECT_EQ(
        view->rows(Bucket::later).first()->menuItems()[1].title, QStringLiteral("Retirer l'importance"));
    view->rows(Bucket::later).first()->menuItems().last().action();
    EXPECT_TRUE(view->rows(Bucket::later).isEmpty());
    // Each menu action saves by itself, so nothing is left pending.
    EXPECT_FALSE(context->hasChanges());
}

// Ticking moves a task to another bucket, where its row has to play the check animation from the
// start. The test sets the animation's time by hand rather than waiting, so it does not depend on
// the speed of the machine.
TEST_F(TasksScreen, ACheckedTaskSpringsItsNewCheckIn)
{
    tavolin::testing::ShellLikeWindow shell(QSize(900, 600));
    auto* task = context->create<TaskItem>(QStringLiteral("Payer la CFE"), daysFromNow(3));
    context->create<TaskItem>(QStringLiteral("Classer les justificatifs"));
    ASSERT_TRUE(context->save());
    auto* view = new TasksView(*context, &navigation);
    // Completed rows have to be shown, or `rowOf` would find no row for the task once it is
    // ticked.
    view->setShowDone(true);
    shell.place(view);
    // Compares addresses, not titles: a row refers to the record itself, which stays the same
    // object while the task changes bucket.
    const auto rowOf = [view, task](Bucket bucket) -> TaskRow* {
        for (TaskRow* row : view->rows(bucket))
            if (&row->task() == task) return row;
        return nullptr;
    };

    SpringValue::setAnimationsEnabled(true);
    for (const Bucket shown : {Bucket::done, Bucket::week}) { // checked, then reopened
        const Bucket from = shown == Bucket::done ? Bucket::week : Bucket::done;
        rowOf(from)->checkButton()->click();
        TaskRow* row = rowOf(shown);
        ASSERT_NE(row, nullptr);
        SpringValue* spring = row->checkSpring();
        EXPECT_EQ(spring->response(), 0.3);
        EXPECT_EQ(spring->damping(), 0.825);
        // The new row starts unchecked in its drawing (0) and heads for 1, although the record has
        // already changed.
        EXPECT_EQ(spring->value(), 0);
        EXPECT_EQ(spring->target(), 1);
        // A third of the way in, the spring is past the middle, which is also a point where both
        // symbols are drawn.
        spring->motion().setCurrentTime(spring->motion().duration() / 3);
        EXPECT_GT(spring->value(), 0.5);
        row->checkButton()->grab(); // paints both symbols mid-way
        spring->motion().setCurrentTime(spring->motion().duration());
        EXPECT_EQ(spring->value(), 1);
        // Only the row of the task checked moves.
        EXPECT_EQ(view->rows(Bucket::someday).first()->checkSpring()->value(), 1);
        EXPECT_EQ(view->rows(Bucket::someday).first()->checkSpring()->motion().state(),
            QAbstractAnimation::Stopped);
    }
    SpringValue::setAnimationsEnabled(false);
    rowOf(Bucket::week)->checkButton()->click();
    EXPECT_EQ(rowOf(Bucket::done)->checkSpring()->value(), 1); // at rest at once
    EXPECT_TRUE(task->isDone());
    EXPECT_FALSE(context->hasChanges());
}

// Adding has to undo the new record when the save is refused and clear the field only on success,
// otherwise the user would lose the text or find the task twice on a second try.
TEST_F(TasksScreen, AFailedSaveKeepsTheTypedTaskAndSaysSo)
{
    TasksView view(*context, &navigation);
    view.resize(900, 600);
    view.show();
    FailingSave failing(*context);
    QTest::keyClicks(view.quickAddField(), QStringLiteral("Appeler le SIE"));
    view.addTask();
    EXPECT_EQ(context->count<TaskItem>(), 0);
    EXPECT_EQ(view.quickAddField()->text(), QStringLiteral("Appeler le SIE"));
    EXPECT_TRUE(presentsAlert(view));
}

// The request is a flag in the navigation that the view takes and resets. Two paths are covered:
// the flag was set before the view existed, and it is set while the view is on screen.
TEST_F(TasksScreen, ANewTaskRequestPutsTheCursorInTheQuickAddField)
{
    tavolin::testing::ShellLikeWindow shell(QSize(900, 600));
    navigation.setPendingNewTask(true);
    auto* view = new TasksView(*context, &navigation);
    shell.place(view);
    // `QApplication::focusWidget()` reports a widget only while its window is active, hence the
    // activation and the pass through the event loop.
    shell.window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(navigation.pendingNewTask());
    EXPECT_EQ(QApplication::focusWidget(), view->quickAddField());
    view->quickAddField()->clearFocus();
    navigation.setPendingNewTask(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(navigation.pendingNewTask());
    EXPECT_EQ(context->count<TaskItem>(), 0);
}

// The sheet edits the task in place, so the record already holds the new values while the sheet is
// open. Three rounds on the same task follow: save with the button, close with Escape, delete.
TEST_F(TasksScreen, TheEditorWritesIntoTheTaskAndSavesOnlyWhatChanged)
{
    auto* task = context->create<TaskItem>(QStringLiteral("Préparer le bilan"), daysFromNow(30));
    ASSERT_TRUE(context->save());
    TasksView view(*context, &navigation);
    view.resize(900, 600);
    view.show();

    view.runSheet = [&](QDialog& dialog) {
        // The cast is not checked at run time; it holds because `edit` hands a TaskEditor to
        // `runSheet`.
        auto& sheet = static_cast<TaskEditor&>(dialog);
        sheet.show();
        EXPECT_FALSE(sheet.canSave());
        QTest::keyClicks(sheet.titleField(), QStringLiteral("x"));
        EXPECT_TRUE(sheet.canSave());
        QTest::keyClick(sheet.titleField(), Qt::Key_Backspace);
        // `canSave` compares values with those at opening rather than remembering that a key was
        // pressed.
        EXPECT_FALSE(sheet.canSave()) << "back to where it was";
        sheet.titleField()->selectAll();
        QTest::keyClick(sheet.titleField(), Qt::Key_Delete);
        EXPECT_EQ(sheet.header()->titleLabel()->text(), QStringLiteral("Tâche"));
        EXPECT_FALSE(sheet.canSave()) << "a task needs a title";
        sheet.titleField()->insert(QStringLiteral("Préparer le bilan 2025"));
        // Due date off and on again: due today, the former date is not remembered.
        sheet.dueToggle()->setChecked(false);
        EXPECT_FALSE(sheet.duePicker()->isVisible());
        sheet.dueToggle()->setChecked(true);
        // The task was due in 30 days; the date is read from the record, before any save.
        EXPECT_EQ(Calendar::current().day(*task->dueDate()), Calendar::current().day(Instant::now()));
        sheet.doneToggle()->setChecked(true);
        EXPECT_TRUE(task->doneAt());
        sheet.doneToggle()->setChecked(false);
        EXPECT_FALSE(task->doneAt());
        sheet.importantToggle()->setChecked(true);
        QTest::keyClicks(sheet.linkField(), QStringLiteral("impots.gouv.fr"));
        shoot(sheet, "task-editor");
        EXPECT_TRUE(sheet.toolbar()->saveButton()->isEnabled());
        sheet.toolbar()->saveButton()->click();
    };
    view.edit(task);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(task->title(), QStringLiteral("Préparer le bilan 2025"));
    EXPECT_TRUE(task->isImportant());
    EXPECT_EQ(task->link(), QStringLiteral("impots.gouv.fr"));

    // Escape closes like "Fermer": the task stays, with what was typed, even an empty title.
    view.runSheet = [&](QDialog& dialog) {
        auto& sheet = static_cast<TaskEditor&>(dialog);
        sheet.show();
        sheet.titleField()->selectAll();
        QTest::keyClick(sheet.titleField(), Qt::Key_Delete);
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    view.edit(task);
    EXPECT_EQ(context->count<TaskItem>(), 1);
    EXPECT_TRUE(task->title().isEmpty());
    // Closing saves even though `canSave` refuses an empty title: that check governs the button,
    // not the way out.
    EXPECT_FALSE(context->hasChanges());

    // Deleting asks first; cancelling keeps the task, confirming removes it.
    view.runSheet = [&](QDialog& dialog) {
        auto& sheet = static_cast<TaskEditor&>(dialog);
        sheet.show();
        sheet.toolbar()->deleteButton()->click();
        PremiumAlertCard* card = sheet.findChild<PremiumAlertCard*>();
        // Inside the lambda a failed ASSERT leaves only the lambda; the test goes on after `edit`,
        // where the count then fails as well.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->request().title, QStringLiteral("Supprimer cette tâche ?"));
        card->cancelButton()->click();
        EXPECT_EQ(context->count<TaskItem>(), 1);
        sheet.toolbar()->deleteButton()->click();
        QCoreApplication::processEvents();
        // The cancelled card may still be among the children, so the second question is found by
        // its visibility rather than by taking the first match.
        card = nullptr;
        for (PremiumAlertCard* candidate : sheet.findChildren<PremiumAlertCard*>())
            if (candidate->isVisible()) card = candidate;
        ASSERT_NE(card, nullptr);
        card->confirmButton()->click();
    };
    view.edit(task);
    EXPECT_EQ(context->count<TaskItem>(), 0);
    EXPECT_FALSE(context->hasChanges());
}

// Two refused saves with different outcomes: a failed deletion is undone and keeps the sheet open,
// while closing goes through and leaves the edit pending in the store.
TEST_F(TasksScreen, AnEditorWhoseSaveFailsSaysSoAndLosesNothing)
{
    auto* task = context->create<TaskItem>(QStringLiteral("Payer la CFE"));
    ASSERT_TRUE(context->save());
    TasksView view(*context, &navigation);
    view.resize(900, 600);
    view.show();
    FailingSave failing(*context);
    bool stayedOpen = false;
    view.runSheet = [&](QDialog& dialog) {
        auto& sheet = static_cast<TaskEditor&>(dialog);
        sheet.show();
        // The deletion the store refuses: the task comes back and the sheet stays.
        sheet.deleteRecord();
        EXPECT_FALSE(task->isDeleted());
        // Noted here because the sheet is closed before the lambda ends, and checked after `edit`
        // returns.
        stayedOpen = sheet.isVisible();
        QTest::keyClicks(sheet.titleField(), QStringLiteral(" avant le 15"));
        sheet.closeEditor();
        EXPECT_FALSE(sheet.isVisible());
    };
    view.edit(task);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(presentsAlert(view)) << "the failed save is shown behind the closed sheet";
    EXPECT_EQ(task->title(), QStringLiteral("Payer la CFE avant le 15")) << "kept for the next save";
    // Removes the record that blocks the store; the next save then succeeds with the pending title
    // in it.
    failing.release();
    EXPECT_TRUE(context->save());
}
