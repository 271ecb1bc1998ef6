// The long lists of the two registers: a list view that paints only the rows in sight, each drawn as a
// card by its delegate, so a year of twenty thousand pieces scrolls and redraws without one widget
// per row.
#pragma once

#include "Accounting/Pieces/StoredPieces.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/PaymentMethod.h"
#include "UI/Placeholders.h"
#include "UI/RowListView.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>
#include <QUuid>
#include <memory>

namespace tavolin {

class Expense;
class Payment;
class StoreContext;
class StoreReader;

// A row's parts that react to the pointer; `card` is the card itself.
enum class RowPart { card, open, edit, remove, reverse };

// The rows as every list takes keys (`RowListView`): Return opens the current row as a click on its card
// does, Delete and the row's menu reach what its round buttons do.
class RegisterListView : public RowListView {
    Q_OBJECT
public:
    explicit RegisterListView(QWidget* parent = nullptr);
    int hoveredRow() const { return m_hovered; }
    // Clicks as the user makes them, for tests.
    void clickRow(int row, RowPart part);
    QRectF rowShape(const QModelIndex& index) const override;
    qreal rowRadius(const QModelIndex&) const override;
    // What the row's round buttons do, as its menu offers them: none for a row without buttons.
    QList<MenuItem> menuItems(int row);

Q_SIGNALS:
    void rowActivated(int row, tavolin::RowPart part);

protected:
    void keysMovedCurrent() override;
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
    ReceiptListModel(StoreContext& context, QObject* parent);
    ~ReceiptListModel() override;
    // The rows `first` to `first + count` of `receipts` (earliest first), shown newest first.
    void setRows(
        const QList<StoredReceipt>& receipts, qsizetype first, qsizetype count, const ClosureLedger& ledger);
    const StoredReceipt* receipt(int row) const;
    bool isLocked(int row) const;
    // The picture of the row's client (null without one) and whether the client is a company.
    std::pair<QImage, bool> clientPicture(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_count);
    }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    StoreContext& m_context;
    QList<StoredReceipt> m_receipts;
    qsizetype m_first = 0;
    qsizetype m_count = 0;
    std::optional<ClosureLedger> m_ledger;
    // Pictures are read for the rows painted only, from the file while it holds the clients as they are.
    mutable QHash<qint64, std::pair<QImage, bool>> m_pictures;
    mutable std::unique_ptr<StoreReader> m_file;
};

class ExpenseListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(const QList<ListedExpense>& expenses, const ClosureLedger& ledger,
        const QHash<QUuid, PaymentFrequency>& frequencies, const QSet<QUuid>& capitalised,
        const Instant& now);
    // The row's expense as listed; none past the end.
    const ListedExpense* listed(int row) const
    {
        return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
    }
    const ClosureLedger* ledger() const { return m_ledger ? &*m_ledger : nullptr; }
    std::optional<PaymentFrequency> frequency(const ListedExpense& expense) const;
    bool isCapitalised(const ListedExpense& expense) const;
    const Instant& now() const { return m_now; }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ListedExpense> m_rows;
    std::optional<ClosureLedger> m_ledger;
    QHash<QUuid, PaymentFrequency> m_frequencies;
    QSet<QUuid> m_capitalised;
    Instant m_now;
};

// Geometry shared by the delegates and the hit test.
struct RowGeometry {
    static constexpr int spacing = 8;
    // From the list's sides to the cards: room for the current row's focus ring.
    static constexpr int inset = 5;
    static QRectF card(const QRect& itemRect);
    static QRectF button(const QRect& itemRect, int indexFromRight); // 26-point circles at the right
};

class ReceiptRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ReceiptRowDelegate(RegisterListView* view);
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    RegisterListView* m_view;
};

class ExpenseRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ExpenseRowDelegate(RegisterListView* view);
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    RegisterListView* m_view;
};

} // namespace tavolin
