/*
 * Turns the text typed in a date field into a date and time. The text is cut into runs of ASCII
 * digits: a lone run is divided by the widths of the parts, several runs go one to each part. The
 * values found then replace those of the shown date, and only the finished combination is checked
 * against the calendar and the clock. The runs and parts are views into the typed text, so nothing
 * is copied and that text must stay alive during the reading.
 */
#include "Foundation/DateEntry.h"

namespace tavolin {

namespace {

// Serves as the exact length to take when digits stand alone, and as the longest run allowed when
// parts are separated.
qsizetype width(DatePart part)
{
    return part == DatePart::year ? 4 : 2;
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts; here those act as
// separators.
bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// The runs of digits, whatever stands between them.
QList<QStringView> digitRuns(QStringView typed)
{
    QList<QStringView> runs;
    qsizetype start = -1;
    // The index goes one past the end so that a run touching the end is closed by the same branch:
    // "01/12" closes its second run at index 5.
    for (qsizetype index = 0; index <= typed.size(); ++index) {
        const bool digit = index < typed.size() && isAsciiDigit(typed[index]);
        if (digit && start < 0) start = index;
        if (!digit && start >= 0) {
            runs.append(typed.mid(start, index - start));
            start = -1;
        }
    }
    return runs;
}

struct TypedPart {
    DatePart part;
    QStringView digits;
};

// Digits alone: each part takes its full width in turn. Only the first part may be shorter (a day
// typed alone), and a year of two digits only when the digits end there: anything else could be read
// more than one way.
std::expected<QList<TypedPart>, DateEntryError> splitDigits(QStringView digits, const QList<DatePart>& open)
{
    QList<TypedPart> typed;
    qsizetype at = 0;
    for (qsizetype index = 0; index < open.size() && at < digits.size(); ++index) {
        const DatePart part = open[index];
        const qsizetype left = digits.size() - at;
        qsizetype taken = width(part);
        // With day, month and year open, "011226" takes 01 and 12, then finds two digits left and
        // accepts them as the year. "011" finds one digit left for the month and is ambiguous.
        if (left < taken) {
            if (part == DatePart::year && left == 2)
                taken = 2;
            else if (index == 0 && part != DatePart::year)
                taken = left;
            else
                return std::unexpected(DateEntryError::ambiguous);
        }
        typed.append({part, digits.mid(at, taken)});
        at += taken;
    }
    if (at < digits.size()) return std::unexpected(DateEntryError::notADate);
    return typed;
}

// Separated parts: one run each, in the field's order.
std::expected<QList<TypedPart>, DateEntryError> splitRuns(
    const QList<QStringView>& runs, const QList<DatePart>& open)
{
    if (runs.size() > open.size()) return std::unexpected(DateEntryError::notADate);
    QList<TypedPart> typed;
    for (qsizetype index = 0; index < runs.size(); ++index) {
        const DatePart part = open[index];
        // Shorter runs pass, so "1/2" is day 1 of month 2. A year of five digits stops here,
        // before the odd-length test.
        if (runs[index].size() > width(part)) return std::unexpected(DateEntryError::notADate);
        // A year of one or three digits is one still being typed.
        if (part == DatePart::year && runs[index].size() % 2 == 1)
            return std::unexpected(DateEntryError::ambiguous);
        typed.append({part, runs[index]});
    }
    return typed;
}

} // namespace

std::expected<DateEntryReading, DateEntryError> readDateEntry(
    QStringView typed, const QList<DatePart>& parts, qsizetype firstPart, const QDateTime& shown)
{
    const QList<QStringView> runs = digitRuns(typed);
    if (runs.isEmpty()) return DateEntryReading{shown, false};
    // An index outside the list is brought to its nearest end. At the far end no part is open, and
    // both splitters refuse any digit as notADate.
    const QList<DatePart> open = parts.mid(std::clamp<qsizetype>(firstPart, 0, parts.size()));
    const auto split = runs.size() == 1 ? splitDigits(runs.front(), open) : splitRuns(runs, open);
    if (!split) return std::unexpected(split.error());
    if (split->isEmpty()) return std::unexpected(DateEntryError::notADate);

    int day = shown.date().day();
    int month = shown.date().month();
    int year = shown.date().year();
    int hour = shown.time().hour();
    int minute = shown.time().minute();
    // Set by the hour and by the minute alike, so in a field where the minute comes first, the
    // hour does not reset it.
    bool timeTyped = false;
    bool shortYear = false;
    for (const TypedPart& part : *split) {
        const int value = part.digits.toInt();
        switch (part.part) {
        case DatePart::day:
            day = value;
            break;
        case DatePart::month:
            month = value;
            break;
        case DatePart::year:
            shortYear = part.digits.size() == 2;
            year = shortYear ? 2000 + value : value;
            break;
        case DatePart::hour:
            hour = value;
            // An hour typed alone is on the hour.
            if (!timeTyped) minute = 0;
            timeTyped = true;
            break;
        case DatePart::minute:
            minute = value;
            timeTyped = true;
            break;
        }
    }
    // Tested only once all values are in, since a day is valid or not with its month and year: 31
    // typed alone while February is shown is notADate.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, 0))
        return std::unexpected(DateEntryError::notADate);
    QDateTime read = shown;
    read.setDate(QDate(year, month, day));
    // An untyped time keeps its seconds; a typed one sets them to zero.
    if (timeTyped) read.setTime(QTime(hour, minute));
    if (!read.isValid()) return std::unexpected(DateEntryError::skippedTime);
    return DateEntryReading{read, split->size() == open.size() && !shortYear};
}

} // namespace tavolin
