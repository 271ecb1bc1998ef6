/*
 * Draws the rows of a list as cards and follows the pointer over them. The two classes lean on
 * each other: the delegate asks the list for its look, the card's rectangle and the current lift,
 * while the list asks the delegate which rows are cards and how tall they are, so without a
 * `CardDelegate` no row counts as a card. Pointer events end in `hover`, which keeps `m_hovered`
 * and runs `m_lift`; painting only reads them through `lift`. Clicks and the keyboard both come
 * out as `cardActivated`.
 */
#include "Parties/views/CardList.h"

#include "UI/Drawing.h"
#include "UI/Palette.h"
#include "UI/SoftShadow.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QVariantAnimation>
#include <algorithm>

namespace tavolin {

namespace {

// The resting shadow and the lift of the kit's cards (see PremiumCard and premiumHover).
constexpr qreal restingBlur = 10;
constexpr qreal restingOffset = 3;
constexpr qreal liftedBlur = 12;
constexpr qreal liftedOffset = 4;
constexpr int liftMs = 180;

} // namespace

CardDelegate::CardDelegate(CardListView& list)
    : QStyledItemDelegate(&list)
    , m_list(list)
{ }

QSize CardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CardListView::Look& look = m_list.look();
    // The last row keeps the list's bottom margin below its card (cards alike: the list adds it).
    const bool last = !m_list.cardsAlike() && index.row() == index.model()->rowCount(index.parent()) - 1;
    // The space below the card belongs to the row: with the default look a card of 60 makes a row
    // of 70, or of 82 when it is the last.
    return QSize(m_list.viewport()->width(), cardHeight(index) + (last ? look.bottom : look.gap));
}

void CardDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    editor->setGeometry(m_list.cardRect(option.rect, cardHeight(index)).toRect());
}

bool CardDelegate::darkAppearance() const
{
    // The list itself is transparent: the window says whether the appearance is dark.
    return isDarkAppearance(m_list.window());
}

void CardDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const CardListView::Look& look = m_list.look();
    const QRectF card = m_list.cardRect(option.rect, cardHeight(index));
    // A row that is not a card gets no surface and no padding. This early way out must restore the
    // painter too, since the next row is painted with the same one.
    if (!isCard(index)) {
        paintContent(*painter, card, index);
        painter->restore();
        return;
    }
    const bool dark = darkAppearance();
    const qreal lift = m_list.lift(index);
    const std::optional<QColor> highlighted = highlight(index);
    SurfaceLook surface;
    surface.radius = look.cornerRadius;
    surface.fill = dark ? QColor(255, 255, 255, 26) : QColor(Qt::white);
    // A highlight changes the border alone, its colour and its width; fill and shadow stay those
    // of the other cards.
    surface.border = highlighted ? withOpacity(*highlighted, 0.7)
        : dark                   ? QColor::fromRgbF(1, 1, 1, 0.22f)
                                 : QColor::fromRgbF(0, 0, 0, 0.10f);
    surface.borderWidth = highlighted ? 1.6 : 1.0;
    // The tinted shadow replaces the resting one and grows from nothing: at a lift of 0.5 it has a
    // blur of 6, an offset of 2 and an opacity of 0.2.
    if (lift > 0.001) {
        // Under the pointer the shadow takes the card's tint, as the kit's hover lift does.
        surface.blur = liftedBlur * lift;
        surface.offset = liftedOffset * lift;
        surface.shadow = withOpacity(tint(index), 0.4 * std::min<qreal>(1, lift));
    } else {
        surface.blur = restingBlur;
        surface.offset = restingOffset;
        surface.shadow = QColor::fromRgbF(0, 0, 0, dark ? 0.42f : 0.10f);
    }
    paintSurfaceLook(*painter, card, surface);
    painter->setRenderHint(QPainter::Antialiasing);
    paintContent(*painter, card.adjusted(look.padding, look.padding, -look.padding, -look.padding), index);
    painter->restore();
}

CardListView::CardListView(Look look, QWidget* parent)
    : RowListView(parent)
    , m_look(look)
    , m_lift(new QVariantAnimation(this))
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no selection in the view, a selected look can only come from the delegate's
    // `highlight`.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, moves would arrive only while a button is held, and the lift would not
    // follow the pointer.
    setMouseTracking(true);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setViewportMargins(0, look.top, 0, 0);
    // The screen's background shows between the cards.
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    m_lift->setStartValue(0.0);
    m_lift->setEndValue(1.0);
    m_lift->setDuration(liftMs);
    m_lift->setEasingCurve(QEasingCurve::OutCubic);
    // Each step of the animation repaints the hovered row, with 24 more above and below because
    // the shadow spills over the neighbouring rows.
    connect(m_lift, &QVariantAnimation::valueChanged, this, [this] {
        if (m_hovered.isValid()) viewport()->update(visualRect(m_hovered).adjusted(0, -24, 0, 24));
    });
    // The view reports clicks on headings as well; they stop here.
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (isCard(index)) Q_EMIT cardActivated(index);
    });
    connect(this, &RowListView::rowOpened, this, &CardListView::cardActivated);
}

bool CardListView::takesCurrent(const QModelIndex& index) const
{
    return isCard(index) && RowListView::takesCurrent(index);
}

QRectF CardListView::rowShape(const QModelIndex& index) const
{
    auto* delegate = qobject_cast<CardDelegate*>(itemDelegate());
    // Without a card delegate there is no card height to ask for, so the whole question goes back
    // to the base list.
    if (!delegate) return RowListView::rowShape(index);
    return cardRect(visualRect(index), delegate->cardHeight(index));
}

// Needs a model whose rows really share one height: uniform sizes let the view reuse a single size
// for them. The last row can then carry no margin of its own, so `updateGeometries` adds it to the
// scroll range.
void CardListView::setCardsAlike(bool alike)
{
    m_cardsAlike = alike;
    setUniformItemSizes(alike);
}

void CardListView::updateGeometries()
{
    if (!m_cardsAlike) return RowListView::updateGeometries();
    // The list sets a range without the margin first, which would pull a list scrolled to its end
    // back by it: the place is kept across.
    QScrollBar* bar = verticalScrollBar();
    const int scrolled = bar->value();
    // The base call may clamp the bar to its shorter range. Blocked signals keep the view from
    // scrolling to that passing value before the place is put back.
    const QSignalBlocker quiet(bar);
    RowListView::updateGeometries();
    if (!model() || model()->rowCount(rootIndex()) == 0) return;
    // The last card has the list's bottom margin below it rather than the gap to a next one.
    const int contents = contentsSize().height() + m_look.bottom - m_look.gap;
    bar->setRange(0, std::max(0, contents - viewport()->height()));
    bar->setValue(scrolled);
    // The old place no longer exists, for instance after the list got shorter. The bar's signals
    // are still blocked, so the view has to be repainted from here.
    if (bar->value() != scrolled) viewport()->update();
}

QRectF CardListView::cardRect(const QRect& row, int cardHeight) const
{
    return QRectF(row.left() + m_look.inset, row.top(), row.width() - 2 * m_look.inset, cardHeight);
}

qreal CardListView::lift(const QModelIndex& index) const
{
    if (!m_hovered.isValid() || index != m_hovered) return 0;
    // With animations off the card goes straight to its full lift.
    return SpringValue::animationsEnabled() ? m_lift->currentValue().toReal() : 1;
}

bool CardListView::isCard(const QModelIndex& index) const
{
    auto* delegate = qobject_cast<CardDelegate*>(itemDelegate());
    return index.isValid() && delegate && delegate->isCard(index);
}

void CardListView::hover(const QModelIndex& index)
{
    const QModelIndex card = isCard(index) ? index : QModelIndex();
    // Moves inside the same card stop here; otherwise each one would restart the lift from 0.
    if (card == m_hovered) return;
    if (m_hovered.isValid()) viewport()->update(visualRect(m_hovered).adjusted(0, -24, 0, 24));
    // Set before the animation starts, since its steps repaint whatever row `m_hovered` names. The
    // card left behind drops to rest at once, with no animation back.
    m_hovered = card;
    viewport()->setCursor(card.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_lift->stop();
    if (card.isValid()) {
        if (SpringValue::animationsEnabled()) m_lift->start();
        viewport()->update(visualRect(card).adjusted(0, -24, 0, 24));
    }
}

void CardListView::mouseMoveEvent(QMouseEvent* event)
{
    RowListView::mouseMoveEvent(event);
    hover(indexAt(event->position().toPoint()));
}

void CardListView::leaveEvent(QEvent* event)
{
    RowListView::leaveEvent(event);
    hover({});
}

bool CardListView::viewportEvent(QEvent* event)
{
    // Scrolling or a new model moves the rows under a pointer that stays still.
    if (event->type() == QEvent::Leave) hover({});
    return RowListView::viewportEvent(event);
}

} // namespace tavolin
