// The long lists of the two registers: a list view that paints only the rows in sight, each drawn as a
// card by its delegate, so a year of twenty thousand pieces scrolls and redraws without one widget
// per row.
#pragma once

#include "Foundation/ClosureLedger.h"
#include "Foundation/PaymentMethod.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QSet>
#include <QStyledItemDelegate>
#include <QUuid>

namespace tavolin {

class Expense;
class Payment;

// A row's parts that react to the pointer; `card` is the card itself.
enum class RowPart { card, open, edit, remove, reverse };

class RegisterListView : public QListView {
    Q_OBJECT
public:
    explicit RegisterListView(QWidget* parent = nullptr);
    int hoveredRow() const { return m_hovered; }
    // Clicks as the user makes them, for tests.
    void clickRow(int row, RowPart part);

Q_SIGNALS:
    void rowActivated(int row, tavolin::RowPart part);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    std::optional<RowPart> partAt(const QPoint& position, int* row) const;
    int m_hovered = -1;
};

class ReceiptListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Rows newest first; the model keeps the pointers until the next call.
    void setRows(const QList<Payment*>& payments, const ClosureLedger& ledger);
    Payment* payment(int row) const { return m_rows.value(row); }
    bool isLocked(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Payment*> m_rows;
    std::optional<ClosureLedger> m_ledger;
};

class ExpenseListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(const QList<Expense*>& expenses, const ClosureLedger& ledger,
        const QHash<QUuid, PaymentFrequency>& frequencies, const QSet<QUuid>& capitalised, const Instant& now);
    Expense* expense(int row) const { return m_rows.value(row); }
    const ClosureLedger* ledger() const { return m_ledger ? &*m_ledger : nullptr; }
    std::optional<PaymentFrequency> frequency(const Expense& expense) const;
    bool isCapitalised(const Expense& expense) const;
    const Instant& now() const { return m_now; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Expense*> m_rows;
    std::optional<ClosureLedger> m_ledger;
    QHash<QUuid, PaymentFrequency> m_frequencies;
    QSet<QUuid> m_capitalised;
    Instant m_now;
};

// Geometry shared by the delegates and the hit test.
struct RowGeometry {
    static constexpr int spacing = 8;
    static QRectF card(const QRect& itemRect);
    static QRectF button(const QRect& itemRect, int indexFromRight); // 26-point circles at the right
};

class ReceiptRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ReceiptRowDelegate(RegisterListView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
    void forgetPhotos() { m_photos.clear(); }

private:
    RegisterListView* m_view;
    mutable QHash<const void*, QImage> m_photos;
};

class ExpenseRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ExpenseRowDelegate(RegisterListView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    RegisterListView* m_view;
};

} // namespace tavolin
