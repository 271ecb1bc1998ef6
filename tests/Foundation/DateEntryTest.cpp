// A typed date is read whole, in the field's order, with any separator, or as digits alone when their
// count leaves a single reading; anything else is refused, never turned into another date.
#include "Foundation/DateEntry.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const QList<DatePart> dayFirst{DatePart::day, DatePart::month, DatePart::year};
const QList<DatePart> monthFirst{DatePart::month, DatePart::day, DatePart::year};
const QList<DatePart> withTime{
    DatePart::day, DatePart::month, DatePart::year, DatePart::hour, DatePart::minute};
const QDateTime shown(QDate(2026, 12, 17), QTime(9, 45));

struct Reading {
    const char* typed;
    QList<DatePart> parts;
    qsizetype firstPart;
    QDateTime expected;
    bool whole;
};

struct Refused {
    const char* typed;
    QList<DatePart> parts;
    DateEntryError error;
};

QDateTime at(int year, int month, int day, QTime time = QTime(9, 45))
{
    return QDateTime(QDate(year, month, day), time);
}

} // namespace

TEST(DateEntry, ReadsTheDateTypedWithAnySeparatorOrInDigitsAlone)
{
    const Reading cases[] = {
        {"01/12/2026", dayFirst, 0, at(2026, 12, 1), true},
        {"01.03.2026", dayFirst, 0, at(2026, 3, 1), true},
        {"15-12-2026", dayFirst, 0, at(2026, 12, 15), true},
        {"1 3 2025", dayFirst, 0, at(2025, 3, 1), true},
        {"5/3/2025/", dayFirst, 0, at(2025, 3, 5), true},
        {"01122026", dayFirst, 0, at(2026, 12, 1), true},
        // A year in two digits is this century's, and the date could still grow: not whole yet.
        {"01/12/26", dayFirst, 0, at(2026, 12, 1), false},
        {"011226", dayFirst, 0, at(2026, 12, 1), false},
        // The parts not typed stay as shown.
        {"01/03", dayFirst, 0, at(2026, 3, 1), false},
        {"0103", dayFirst, 0, at(2026, 3, 1), false},
        {"3", dayFirst, 0, at(2026, 12, 3), false},
        {"3/", dayFirst, 0, at(2026, 12, 3), false},
        {"", dayFirst, 0, shown, false},
        // The field's own order.
        {"3/1/2027", monthFirst, 0, at(2027, 3, 1), true},
        {"03012027", monthFirst, 0, at(2027, 3, 1), true},
        // From a part the user moved to.
        {"2027", dayFirst, 2, at(2027, 12, 17), true},
        {"2/2027", dayFirst, 1, at(2027, 2, 17), true},
        // Date and time; a typed hour starts its minutes at 0.
        {"01/12/2026 14:30", withTime, 0, at(2026, 12, 1, QTime(14, 30)), true},
        {"01/12/2026 14", withTime, 0, at(2026, 12, 1, QTime(14, 0)), false},
        {"01/12/2026", withTime, 0, at(2026, 12, 1), false},
        {"011220261430", withTime, 0, at(2026, 12, 1, QTime(14, 30)), true},
        {"29/02/2028", dayFirst, 0, at(2028, 2, 29), true},
    };
    for (const Reading& test : cases) {
        SCOPED_TRACE(test.typed);
        const auto read = readDateEntry(QString::fromLatin1(test.typed), test.parts, test.firstPart, shown);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->value, test.expected);
        EXPECT_EQ(read->whole, test.whole);
    }
}

TEST(DateEntry, RefusesWhatReadsAsNoDateOrAsMoreThanOne)
{
    const Refused cases[] = {
        // No such day, month or time: never brought to a near one.
        {"31/02/2026", dayFirst, DateEntryError::notADate},
        {"29/02/2027", dayFirst, DateEntryError::notADate},
        {"01/13/2026", dayFirst, DateEntryError::notADate},
        {"00/12/2026", dayFirst, DateEntryError::notADate},
        {"0", dayFirst, DateEntryError::notADate},
        {"01/12/2026 24:00", withTime, DateEntryError::notADate},
        // A time the clocks skip that day, when summer time begins (the tests run in Paris).
        {"29/03/2026 02:30", withTime, DateEntryError::skippedTime},
        {"290320260230", withTime, DateEntryError::skippedTime},
        {"112026", dayFirst, DateEntryError::notADate}, // 11, month 20
        // More than the field holds.
        {"01/12/2026/4", dayFirst, DateEntryError::notADate},
        {"011220261", dayFirst, DateEntryError::notADate},
        {"123/12/2026", dayFirst, DateEntryError::notADate},
        // Digits that split more than one way, and years still being typed.
        {"112", dayFirst, DateEntryError::ambiguous},
        {"01122", dayFirst, DateEntryError::ambiguous},
        {"0112202", dayFirst, DateEntryError::ambiguous},
        {"01/12/2", dayFirst, DateEntryError::ambiguous},
        {"01/12/202", dayFirst, DateEntryError::ambiguous},
    };
    for (const Refused& test : cases) {
        SCOPED_TRACE(test.typed);
        const auto read = readDateEntry(QString::fromLatin1(test.typed), test.parts, 0, shown);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error(), test.error);
    }
}
