// Bills to pay: the unpaid expenses, their order, their summary and due labels, and the paid state of
// an expense.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/Money.h"

#include <QList>
#include <QUuid>
#include <expected>
#include <optional>

namespace tavolin {

class Expense;

namespace Payables {

struct Item {
    QUuid id;
    QString supplier;
    QString label;
    Instant date;
    std::optional<Instant> dueDate;
    qint64 amountCents = 0;

    static Item of(const Expense& expense);
    bool operator==(const Item&) const = default;

    // Earlier due date (or date when none) first; equal instants by supplier, case ignored.
    static bool sortsBefore(const Item& a, const Item& b);
    // Due before today's day: an item due today is not overdue yet.
    bool isOverdue(const Instant& now, const Calendar& calendar) const;
    struct DueLabel {
        QString text; // "En retard", "À payer" or "Échéance le 15/03/2025"
        bool overdue = false;
        bool operator==(const DueLabel&) const = default;
    };
    DueLabel dueLabel(const Instant& now, const Calendar& calendar) const;
};

// Stable: ties keep the order given.
void sort(QList<Item>& items);

struct Summary {
    qint64 totalCents = 0;
    qint64 count = 0;
    qint64 overdueCount = 0;
    qint64 overdueCents = 0;
    bool operator==(const Summary&) const = default;
};
std::expected<Summary, MoneyError> summary(
    const QList<Item>& items, const Instant& now, const Calendar& calendar);

} // namespace Payables

// Paid on that day: no paid date when it is the expense's own day. The due date stays.
void markPaid(Expense& expense, const Instant& paidOn, const Calendar& calendar);

} // namespace tavolin
