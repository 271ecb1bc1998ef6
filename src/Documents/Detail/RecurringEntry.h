// The choices and texts of the recurring-invoice sheets: the intervals offered, the date of the next
// invoice, and how a template reads in the list.
#pragma once

#include "Foundation/Instant.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

class RecurringInvoice;

namespace RecurringEntry {

struct Interval {
    int months;
    QString label;
};
// Monthly, quarterly, half-yearly and yearly, in that order.
QList<Interval> intervals();
// "Mensuelle"... for 1, 3, 6 and 12 months; "tous les N mois" for any other number.
QString intervalText(qint64 months);
// The issue date moved on by whole months at the same time of day, on the month's last day when the
// day does not exist (31 January + 1 month = 28 or 29 February); none when no such date exists.
std::optional<Instant> nextDate(
    const Instant& issueDate, int months, const Calendar& calendar = Calendar::current());

// `instant` moved to another day at the same time of day: what a day-only picker changes.
Instant onDay(const Instant& instant, const QDate& day, const Calendar& calendar = Calendar::current());

// A row of the list: the title ("Sans objet" when empty) and the client, interval and next date.
QString rowTitle(const RecurringInvoice& recurring);
QString rowDetail(const RecurringInvoice& recurring, const Calendar& calendar = Calendar::current());
// The list header's count: "3 modèle(s)".
QString countText(qsizetype count);

} // namespace RecurringEntry

// The share of a quote billed by a deposit invoice, chosen in whole percent from 1 to 99.
class DepositShare {
public:
    static constexpr int minimum = 1;
    static constexpr int maximum = 99;
    static QList<int> presets() { return {10, 20, 30, 40, 50}; }

    int percent() const { return m_percent; }
    void setPercent(int percent);
    void stepUp() { setPercent(m_percent + 1); }
    void stepDown() { setPercent(m_percent - 1); }
    // The share handed to the deposit: basis points from 100 to 9900.
    qint64 shareBP() const { return qint64(m_percent) * 100; }
    // The percentage in the interface language ("30 %").
    static QString percentLabel(int percent);
    // "Autre montant : 30 %".
    QString stepperText() const;

private:
    int m_percent = 30;
};

} // namespace tavolin
