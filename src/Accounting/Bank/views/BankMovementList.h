// The bank movements as rows drawn in one piece, each a card with its direction, label, date,
// account, amount, what it is tied to or what it likely is, and the controls that settle it. Rows are
// painted from the compact entries of the movements, so a year of them scrolls without a widget each.
#pragma once

#include "Accounting/Bank/BankMovementListing.h"
#include "UI/RowListView.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

class QMenu;

namespace tavolin {

class PremiumButtonStyle;
class StoreContext;

class BankMovementModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // `locked`: the movements whose linked receipt or expense a closed period locks.
    void setMovements(const ListedMovements& movements, const QHash<QString, BankBadge>& badges,
        const QSet<QUuid>& locked = {});
    const ListedMovements& movements() const { return m_movements; }
    bool isLocked(const ListedMovement& movement) const { return m_locked.contains(movement.id); }
    const ListedMovement* movement(int row) const { return m_movements.value(row); }
    BankBadge badge(const ListedMovement& movement) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ListedMovements m_movements;
    QHash<QString, BankBadge> m_badges;
    QSet<QUuid> m_locked;
};

// What a row shows and offers, read from its movement and the suggestion.
struct BankRowContent {
    enum class Control { unlink, restore, settle };
    QString label;
    QString meta; // the date followed by " ·"
    QString account;
    BankBadge badge;
    bool credit = false;
    QString amount;
    QString status;
    QString statusIcon; // none for the ignored line
    QColor statusColor;
    bool statusBold = false;
    Control control = Control::settle;
    MatchSuggestion suggestion;
    QString suggestionTitle; // empty: no suggestion button
    QColor suggestionColor;
    QString suggestionHelp;

    static BankRowContent of(const ListedMovement& movement, const BankBadge& badge,
        BankSuggestions& suggestions, bool locked = false);
};

// The places of a row's parts in its rectangle.
struct BankRowGeometry {
    QRectF card;
    QRectF chip;
    QRectF texts;
    QRectF amount;
    QRectF suggestion; // empty when there is none
    QRectF menu; // empty when the row has no menu
    QRectF circle; // empty when the row has no unlink or restore button
    bool stacked = false;

    enum class Part { none, suggestion, menu, circle };
    Part partAt(const QPointF& point) const;
};

class BankRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    BankRowDelegate(BankSuggestions& suggestions, QObject* parent = nullptr);
    ~BankRowDelegate() override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    BankRowContent content(const QModelIndex& index) const;
    BankRowGeometry geometry(const BankRowContent& content, const QRect& rect) const;
    static bool isStacked(int width);
    static int rowHeight(bool stacked);
    void setHovered(const QModelIndex& index, BankRowGeometry::Part part);

private:
    BankSuggestions& m_suggestions;
    std::unique_ptr<PremiumButtonStyle> m_buttonLooks[2];
    QPersistentModelIndex m_hoveredIndex;
    BankRowGeometry::Part m_hoveredPart = BankRowGeometry::Part::none;
};

// The movements as every list takes keys (`RowListView`): Return, the Menu key or Shift+F10 open the
// current row's menu, which holds all that its buttons and its "…" menu do.
class BankMovementList : public RowListView {
    Q_OBJECT
public:
    BankMovementList(StoreContext& context, QWidget* parent = nullptr);
    BankMovementModel& rows() { return *m_model; }
    BankRowDelegate& delegate() { return *m_delegate; }
    // Where the failures of the row actions go (the screen's message line).
    std::function<void(const QString&)> report;

    // What a click on a row's part does; the actions wait until the click is over.
    void activate(int row, BankRowGeometry::Part part);
    // The actions menu of a row, as it pops up from its "…".
    QMenu* makeMenu(int row);
    // Every action of the row: its button's, then its "…" menu's.
    QMenu* makeRowMenu(int row);
    QRect rowRect(int row) const;
    QRectF rowShape(const QModelIndex& index) const override;
    qreal rowRadius(const QModelIndex&) const override;

protected:
    void keysMovedCurrent() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BankTransaction* transaction(const QUuid& id);
    // Runs the operation on the movement once the event is over; a failure goes to `report`.
    void later(const QUuid& id, std::function<std::optional<QString>(BankTransaction&)> operation);
    // The "…" menu's entries.
    void fillMenu(QMenu* menu, int row);

    StoreContext& m_context;
    BankMovementModel* m_model;
    BankRowDelegate* m_delegate;
    bool m_stacked = false;
};

} // namespace tavolin
