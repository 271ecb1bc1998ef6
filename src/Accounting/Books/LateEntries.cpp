// As the passes make them: pieces recorded after the closure of their period are booked at the first
// open day and every entry learns whether a closure validates it; then, on the accrual basis, each group
// of lines that belong together is lettered when it balances at the fiscal year's end.
#include "Accounting/Books/Builder.h"
#include "Foundation/DayFormats.h"

namespace tavolin::Accounting {

void Builder::keep(Entry entry)
{
    dateLate(entry);
    const Instant day = m_days.startOfDay(entry.date);
    // Booking moves an entry later, never earlier, and the lettering stops at the year's end.
    if (day > m_year.end) return;
    if (day >= m_year.start) {
        m_entries.append(std::move(entry));
        return;
    }
    if (m_basis != AccountingBasis::accrual) return;
    for (const Line& line : std::as_const(entry.lines)) {
        if (!line.letterGroup.isEmpty())
            m_priorLines.append(PriorLine{line.letterGroup, line.debitCents, line.creditCents, day});
    }
}

void Builder::dateLate(Entry& entry)
{
    const QList<PeriodClosure>& closures = m_ledger.closures();
    if (closures.isEmpty()) return;
    // A provisional entry is never validated before the day of the latest closure.
    const Instant latestClosureDay = m_days.startOfDay(closures.last().closedAt);
    const Instant day = m_days.startOfDay(entry.date);
    const std::optional<Instant> firstOpen = m_ledger.firstOpenDay(entry.recordedAt);
    const Instant booked = firstOpen ? std::max(day, *firstOpen) : day;
    if (booked != day) {
        entry.date = booked;
        // A payment shows its real day in its labels; a piece's own date stays its piece date.
        if (day != m_days.startOfDay(entry.pieceDate)) {
            const QString suffix = QStringLiteral(" (date réelle ") + csvDayText(m_days.day(day)) + u')';
            entry.label += suffix;
            for (Line& line : entry.lines) {
                if (!line.label.isEmpty()) line.label += suffix;
            }
        }
    }
    if (const auto covering = m_ledger.closure(booked, entry.recordedAt)) {
        entry.validatedAt = m_days.startOfDay(covering->closedAt);
        entry.isValidated = true;
    } else {
        entry.validatedAt = std::max({entry.validatedAt, booked, latestClosureDay});
    }
}

void Builder::letter(const Instant& through)
{
    struct Group {
        __int128 balance = 0;
        qsizetype lines = 0;
        Instant lastDay = Instant::distantPast();
        QString code;
    };
    struct Grouped {
        Line* line;
        qsizetype group;
    };
    const Instant end = m_days.startOfDay(through);
    QHash<QString, qsizetype> indexOfGroup;
    QList<Group> groups;
    QList<Grouped> grouped; // the grouped lines up to the end, in entry and line order
    grouped.reserve(m_entries.size());
    indexOfGroup.reserve(m_entries.size() + m_priorLines.size());
    groups.reserve(m_entries.size() + m_priorLines.size());
    const auto add
        = [&](const QString& letterGroup, qint64 debitCents, qint64 creditCents, const Instant& day) {
              const auto found = indexOfGroup.constFind(letterGroup);
              const qsizetype index = found != indexOfGroup.cend() ? *found : groups.size();
              if (index == groups.size()) {
                  indexOfGroup.insert(letterGroup, index);
                  groups.append(Group{});
              }
              Group& group = groups[index];
              group.balance += __int128(debitCents) - creditCents;
              ++group.lines;
              group.lastDay = std::max(group.lastDay, day);
              return index;
          };
    // The earlier years' lines balance the groups; their own letters are not the year's to give.
    for (const PriorLine& line : std::as_const(m_priorLines))
        add(line.letterGroup, line.debitCents, line.creditCents, line.day);
    for (Entry& entry : m_entries) {
        const Instant day = m_days.startOfDay(entry.date);
        if (day > end) continue;
        for (Line& line : entry.lines) {
            if (line.letterGroup.isEmpty()) continue;
            grouped.append(Grouped{&line, add(line.letterGroup, line.debitCents, line.creditCents, day)});
        }
    }
    // Whole groups only: an invoice partly paid stays open.
    for (const Grouped& item : std::as_const(grouped)) {
        Group& group = groups[item.group];
        if (group.balance != 0 || group.lines < 2) continue;
        if (group.code.isEmpty()) group.code = letterCode(item.line->letterGroup);
        item.line->letter = group.code;
        item.line->letterDate = group.lastDay;
    }
}

} // namespace tavolin::Accounting
