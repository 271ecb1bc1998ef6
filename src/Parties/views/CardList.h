// Long lists of cards (clients, contacts, catalogue lines) drawn by a painter instead of being made of
// widgets: only the rows in view are painted, so that thousands of rows open, filter and refresh at
// the cost of a model reset. The cards look and lift under the pointer as the kit's clickable cards,
// and keep the keyboard's rules of every list (`RowListView`).
#pragma once

#include "UI/RowListView.h"

#include <QStyledItemDelegate>
#include <optional>

class QVariantAnimation;

namespace tavolin {

class CardListView;

// Paints one row: a card (surface, resting shadow, the tinted lift under the pointer, the highlight
// of a selected row) and its content, or a row of another kind (a heading) drawn whole by the screen.
class CardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CardDelegate(CardListView& list);

    // The card's height (or the row's, for a row that is not a card), without the gap below it.
    virtual int cardHeight(const QModelIndex& index) const = 0;
    // Whether the row is a card (clickable, with its surface); other rows draw themselves.
    virtual bool isCard(const QModelIndex&) const { return true; }
    // The colour of the lift under the pointer, and the highlight of a selected card.
    virtual QColor tint(const QModelIndex& index) const = 0;
    virtual std::optional<QColor> highlight(const QModelIndex&) const { return std::nullopt; }
    // Inside the card, its padding left out; for other rows, the whole row without the gap.
    virtual void paintContent(QPainter& painter, const QRectF& rect, const QModelIndex& index) const = 0;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A widget placed on a row (setIndexWidget) takes the card's place.
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    CardListView& list() const { return m_list; }
    // Whether the cards are drawn in the dark appearance, their texts then light.
    bool darkAppearance() const;

private:
    CardListView& m_list;
};

class CardListView : public RowListView {
    Q_OBJECT

public:
    struct Look {
        int inset = 22; // from the list's sides to the cards
        int top = 0; // above the first row
        int bottom = 22; // below the last row
        int gap = 10; // between two rows
        int padding = 14; // inside a card
        qreal cornerRadius = 14;
    };

    explicit CardListView(Look look, QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    // The card's rectangle in a row's rectangle.
    QRectF cardRect(const QRect& row, int cardHeight) const;
    // How far the row under the pointer is lifted, from 0 to 1.
    qreal lift(const QModelIndex& index) const;
    // The rows' heights are asked again (a row's content changed its size).
    void relayout() { scheduleDelayedItemsLayout(); }
    // Every row a card of the same height: the list is laid out without asking each row its height,
    // which for tens of thousands of rows would hold the window up at each new list.
    void setCardsAlike(bool alike);
    bool cardsAlike() const { return m_cardsAlike; }

    bool takesCurrent(const QModelIndex& index) const override;
    QRectF rowShape(const QModelIndex& index) const override;
    qreal rowRadius(const QModelIndex&) const override { return m_look.cornerRadius; }

Q_SIGNALS:
    // A card was clicked, or Return pressed on the current one.
    void cardActivated(const QModelIndex& index);

protected:
    void keysMovedCurrent() override { hover({}); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    void hover(const QModelIndex& index);
    bool isCard(const QModelIndex& index) const;

    Look m_look;
    bool m_cardsAlike = false;
    QPersistentModelIndex m_hovered;
    QVariantAnimation* m_lift;
};

} // namespace tavolin
