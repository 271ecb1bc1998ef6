// Reading a date typed into a date field: the parts in the field's order, split by any separator or
// given as digits alone when their count says which digit goes where; what is not typed is kept.
#pragma once

#include <QDateTime>
#include <QList>
#include <QStringView>
#include <expected>

namespace tavolin {

enum class DatePart { day, month, year, hour, minute };

enum class DateEntryError {
    // More than one reading, or a part still being typed ("011", "01/12/2").
    ambiguous,
    // One reading, but no such day or time ("31/02/2026", "25:00"), or more than the field holds.
    notADate,
    // A day and a time that both exist, but not together here: the clocks skip that time that day
    // (29/03/2026 02:30 in Paris, when summer time begins).
    skippedTime,
};

struct DateEntryReading {
    QDateTime value;
    // Every part up to the last was typed, years in full: no further digit gives another date.
    bool whole = false;
};

// Reads `typed` into the parts `parts` of a field, the first typed part being `parts[firstPart]`; the
// parts not typed keep their values in `shown`. Any character other than a digit separates two parts.
// A year of two digits is in this century. Digits alone fill each part in turn (two digits, four for
// the year): "01122026", "011226" (two digits ending on the year), "0112", or one or two digits for
// the first part alone. Empty text reads as `shown`.
std::expected<DateEntryReading, DateEntryError> readDateEntry(
    QStringView typed, const QList<DatePart>& parts, qsizetype firstPart, const QDateTime& shown);

} // namespace tavolin
