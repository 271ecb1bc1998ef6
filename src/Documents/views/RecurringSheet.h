// The sheets of recurring invoices: the choice of interval and next date for an issued invoice, and the
// list of every template, where each can be paused, resumed or deleted.
#pragma once

#include "Foundation/Instant.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QVBoxLayout;

namespace tavolin {

class CircleIconButton;
class Document;
class PremiumHeader;
class PremiumSegmented;
class RecurringInvoice;
class StoreContext;
class TypingGuard;

// Collects the interval in months and the date of the next invoice and hands them to `create`, which
// stores the template; the sheet stores nothing itself.
class RecurringSheet : public QDialog {
    Q_OBJECT
public:
    RecurringSheet(
        Document& invoice, std::function<void(int months, Instant first)> create, QWidget* parent = nullptr);

    int months() const { return m_months; }
    Instant first() const { return m_first; }
    PremiumSegmented* intervals() const { return m_intervals; }
    QDateEdit* dateField() const { return m_date; }
    CircleIconButton* confirmButton() const { return m_confirm; }
    // Closes, asking first when a schedule chosen or typed would be lost.
    void reject() override;

private:
    void setMonths(int months);

    Document& m_invoice;
    std::function<void(int months, Instant first)> m_create;
    TypingGuard* m_typing;
    int m_months = 1;
    Instant m_first;
    PremiumSegmented* m_intervals;
    QDateEdit* m_date;
    CircleIconButton* m_confirm;
};

// Every template by next date. A switch pauses or resumes one, the bin deletes it; each change is saved
// at once, and a change the store refuses is undone and its reason shown.
class RecurringListSheet : public QDialog {
    Q_OBJECT
public:
    RecurringListSheet(StoreContext& context, QWidget* parent = nullptr);

    struct Row {
        RecurringInvoice* recurring;
        QWidget* card;
        QLabel* title;
        QLabel* detail;
        QCheckBox* active;
        CircleIconButton* remove;
    };
    const QList<Row>& rows() const { return m_rows; }
    PremiumHeader* header() const { return m_header; }
    QLabel* emptyLabel() const { return m_empty; }
    QString errorText() const;

    void setActive(RecurringInvoice* recurring, bool active);
    void remove(RecurringInvoice* recurring);

private:
    void rebuild();
    void saveChange(const std::function<void()>& change);
    void showOutcome(const QString& error);

    StoreContext& m_context;
    QVBoxLayout* m_column;
    QVBoxLayout* m_items;
    PremiumHeader* m_header = nullptr;
    QLabel* m_empty;
    QLabel* m_error;
    QList<Row> m_rows;
};

} // namespace tavolin
