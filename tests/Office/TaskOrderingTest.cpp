/*
 * Checks how TaskOrdering files tasks into buckets, sorts them and counts them. The first two
 * tests work on plain `Item` values and pin down the calendar-day limits and the comparison `sort`
 * relies on. The last one passes TaskItem pointers to the list functions, which combine both
 * steps: pick a bucket, then order what is in it. Current instant and calendar are passed in, with
 * Paris as the zone, so results depend neither on the machine's clock nor on its time zone.
 */
#include "Office/TaskOrdering.h"

#include "Model/TaskItem.h"
#include "OfficeTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::paris;
using Bucket = TaskOrdering::Bucket;

namespace {
// Parameter order differs from the field order of `Item`: here `done` comes last because few cases
// set it, while the aggregate takes it before `important`. Swapping two of these booleans would
// still compile.
TaskOrdering::Item item(
    std::optional<Instant> due, bool important = false, Instant created = Instant{0}, bool done = false)
{
    // Each call draws a new random id, so two items with equal dates and flags can still be told
    // apart after a sort.
    return TaskOrdering::Item{QUuid::createUuid(), due, done, important, created};
}
} // namespace

// The week bucket runs from tomorrow to the sixth day after today. With now on Monday 17 March,
// Sunday 23 at 22:00 is still in it and Monday 24 at 00:00 is later. The hour of `now` plays no
// part: at 00:01, a task of 23:59 the evening before is overdue although only two minutes have
// passed.
TEST(TaskOrdering, TasksFallIntoTheirDueDateBucketByCalendarDays)
{
    // Monday 17 March 2025, one minute past midnight.
    const Instant now = at(2025, 3, 17, 0, 1);
    const struct {
        const char* name;
        TaskOrdering::Item task;
        Bucket expected;
    } cases[]{
        {"done and long overdue", item(at(2025, 1, 1), false, {}, true), Bucket::done},
        {"no due date", item(std::nullopt), Bucket::someday},
        {"yesterday 23:59", item(at(2025, 3, 16, 23, 59)), Bucket::overdue},
        {"today 23:59", item(at(2025, 3, 17, 23, 59)), Bucket::today},
        {"tomorrow 00:00", item(at(2025, 3, 18)), Bucket::week},
        {"next Sunday", item(at(2025, 3, 23, 22)), Bucket::week},
        {"next Monday", item(at(2025, 3, 24)), Bucket::later},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskOrdering::bucket(c.task, now, paris()), c.expected);
    }

    // The clocks go forward on 30 March: the seventh day is still a whole calendar day away.
    const Instant beforeChange = at(2025, 3, 27, 12);
    // 27 March to 3 April at midnight is 167 hours, not 168, because of the lost hour. Adding
    // seven times 24 hours would put the limit at 01:00 on 3 April and leave the next case in the
    // week.
    EXPECT_EQ(TaskOrdering::bucket(item(at(2025, 4, 2, 23, 30)), beforeChange, paris()), Bucket::week);
    EXPECT_EQ(TaskOrdering::bucket(item(at(2025, 4, 3, 0, 0)), beforeChange, paris()), Bucket::later);

    // 5 is the last valid raw value; numbers outside the range give an empty optional instead of a
    // bucket that does not exist.
    EXPECT_EQ(TaskOrdering::bucketFromRaw(5), Bucket::done);
    EXPECT_FALSE(TaskOrdering::bucketFromRaw(6));
    EXPECT_FALSE(TaskOrdering::bucketFromRaw(-1));
    EXPECT_EQ(TaskOrdering::title(Bucket::today), QStringLiteral("Aujourd'hui"));
}

TEST(TaskOrdering, ImportanceThenDueInstantThenDatedThenCreationDecideTheOrder)
{
    const TaskOrdering::Item importantUndated = item(std::nullopt, true);
    const TaskOrdering::Item importantDated = item(at(2025, 6, 1), true);
    const TaskOrdering::Item dueYesterday = item(at(2025, 3, 16));
    // Importance outranks any date: an important task without a date goes before one already
    // overdue. Among important tasks, a dated one goes before an undated one.
    EXPECT_TRUE(TaskOrdering::areInIncreasingOrder(importantUndated, dueYesterday));
    EXPECT_TRUE(TaskOrdering::areInIncreasingOrder(importantDated, importantUndated));

    // Same day: the earlier time first, whatever the creation dates.
    const TaskOrdering::Item nine = item(at(2025, 3, 20, 9), false, Instant{1});
    const TaskOrdering::Item eight = item(at(2025, 3, 20, 8), false, Instant{2});
    EXPECT_TRUE(TaskOrdering::areInIncreasingOrder(eight, nine));

    // Same instant, or both undated: the older creation first; never before itself.
    const TaskOrdering::Item older = item(at(2025, 3, 20, 9), false, Instant{1});
    const TaskOrdering::Item newer = item(at(2025, 3, 20, 9), false, Instant{5});
    EXPECT_TRUE(TaskOrdering::areInIncreasingOrder(older, newer));
    EXPECT_FALSE(TaskOrdering::areInIncreasingOrder(newer, older));
    // A sort needs a strict comparison: answering true for an item against itself would break the
    // contract of the standard algorithms.
    EXPECT_FALSE(TaskOrdering::areInIncreasingOrder(older, older));
    EXPECT_TRUE(TaskOrdering::areInIncreasingOrder(
        item(std::nullopt, false, Instant{1}), item(std::nullopt, false, Instant{2})));

    // Ties keep the order they came in; empty and single lists stay as they are.
    QList<TaskOrdering::Item> twins{
        item(std::nullopt, false, Instant{3}), item(std::nullopt, false, Instant{3})};
    // The ids are noted before sorting. As the twins compare equal in both directions, their order
    // in the result can come only from a stable sort.
    const QList<QUuid> before{twins[0].id, twins[1].id};
    QList<TaskOrdering::Item> list{newer, dueYesterday, twins[0], importantUndated, older, twins[1], eight};
    TaskOrdering::sort(list);
    QList<QUuid> ids;
    for (const auto& i : list)
        ids.append(i.id);
    // Read from the front: importance, then 16 March, then 20 March at 8:00, then the two at 9:00
    // by creation (1 before 5), and the undated twins last.
    EXPECT_EQ(ids,
        (QList<QUuid>{
            importantUndated.id, dueYesterday.id, eight.id, older.id, newer.id, before[0], before[1]}));
    QList<TaskOrdering::Item> empty;
    TaskOrdering::sort(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(TaskOrdering, TheListCountsOpenAndOverdueTasksAndOrdersCompletedOnesByCompletion)
{
    const Instant now = at(2025, 3, 17, 10);
    const Calendar calendar = paris();
    TaskItem overdue1(QStringLiteral("A"), at(2025, 3, 10));
    TaskItem overdue2(QStringLiteral("B"), at(2025, 3, 12));
    TaskItem doneLate(QStringLiteral("C"), at(2025, 3, 1));
    doneLate.setIsDone(true);
    doneLate.setDoneAt(at(2025, 3, 15));
    TaskItem doneRecently(QStringLiteral("D"));
    doneRecently.setIsDone(true);
    doneRecently.setDoneAt(at(2025, 3, 16));
    TaskItem doneUndated(QStringLiteral("E"));
    doneUndated.setIsDone(true);
    TaskItem someday(QStringLiteral("F"));
    TaskItem today(QStringLiteral("G"), at(2025, 3, 17, 18));
    const QList<TaskItem*> tasks{
        &overdue2, &doneUndated, &overdue1, &doneLate, &someday, &doneRecently, &today};

    // A, B, F and G are open. C was due on 1 March but is done, so it counts neither as open nor
    // as overdue.
    EXPECT_EQ(TaskOrdering::openCount(tasks), 4);
    EXPECT_EQ(TaskOrdering::overdueCount(tasks, now, calendar), 2);
    EXPECT_EQ(TaskOrdering::summary(4, 2), QStringLiteral("4 à faire · 2 en retard"));
    EXPECT_EQ(TaskOrdering::summary(0, 0), QStringLiteral("0 à faire"));
    EXPECT_EQ(TaskOrdering::tasksIn(Bucket::overdue, tasks, now, calendar),
        (QList<TaskItem*>{&overdue1, &overdue2}));
    // Completed tasks go by completion, latest first: 16 March, 15 March, then the one that is
    // done without a completion date.
    EXPECT_EQ(TaskOrdering::tasksIn(Bucket::done, tasks, now, calendar),
        (QList<TaskItem*>{&doneRecently, &doneLate, &doneUndated}));
    EXPECT_EQ(TaskOrdering::tasksIn(Bucket::today, tasks, now, calendar), (QList<TaskItem*>{&today}));
    EXPECT_TRUE(TaskOrdering::tasksIn(Bucket::later, tasks, now, calendar).isEmpty());

    // Two records sharing an identifier (as a sync may leave them) are both listed.
    TaskItem copy(QStringLiteral("F bis"));
    // Any lookup keyed by id while sorting or filtering would drop one of the two, so records have
    // to be followed by pointer or position.
    copy.setId(someday.id());
    EXPECT_EQ(TaskOrdering::tasksIn(Bucket::someday, {&someday, &copy}, now, calendar).size(), 2);
}
