// One dated reminder (date badge, title, details, days left), and the "Prochaines échéances" block that
// stacks a company's next reminders under its heading. Shared by the dashboard and the declarations.
#pragma once

#include "Accounting/Declarations/NextDeadlines.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace tavolin {

class Company;

class DeadlineRow : public QWidget {
    Q_OBJECT
public:
    // The days-left line is worded against `now` (the current instant when none is given).
    DeadlineRow(const Instant& date, const QString& title, const QString& details, const QColor& color,
        QWidget* parent = nullptr, std::optional<Instant> now = std::nullopt);
    DeadlineRow(
        const DeadlineEntry& entry, QWidget* parent = nullptr, std::optional<Instant> now = std::nullopt);

    QString titleText() const;
    QString detailsText() const;
    QString relativeText() const;

private:
    QLabel* m_title = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_relative = nullptr;
};

QColor tintColor(DeadlineEntry::Tint tint);

// The heading and, in their fixed order, the rows of `NextDeadlines::rows`; only the heading when none.
class NextDeadlinesView : public QWidget {
    Q_OBJECT
public:
    NextDeadlinesView(const Company& company, const QList<ReceiptEntry>& entries, QWidget* parent = nullptr,
        std::optional<Instant> now = std::nullopt);
    // The rows already worked out (a screen that compares them with those it shows).
    explicit NextDeadlinesView(const QList<DeadlineEntry>& entries, QWidget* parent = nullptr,
        std::optional<Instant> now = std::nullopt);

    QList<DeadlineRow*> rows() const { return m_rows; }

private:
    QList<DeadlineRow*> m_rows;
};

} // namespace tavolin
