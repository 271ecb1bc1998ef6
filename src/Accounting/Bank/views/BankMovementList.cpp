/*
 * Lists bank movements as painted cards, showing what each is linked to or a suggested match, with
 * controls to settle, unlink or restore it. The model holds the rows it was handed. For painting,
 * hovering, clicks and tool tips alike, the delegate derives a row's content and then its geometry
 * from that content, so what is drawn and what is hit agree. Operations that change a movement go
 * through later(), which waits for the event loop, fetches the transaction again by its id and
 * reports a failure.
 */
#include "Accounting/Bank/views/BankMovementList.h"

#include "Accounting/Bank/BankSettlement.h"
#include "Accounting/Bank/views/BankBadgeView.h"
#include "Foundation/Localization.h"
#include "Model/BankTransaction.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/Schema.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/SymbolIcon.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>

namespace tavolin {

namespace {

constexpr int sidePadding = 22;
// Counted in the row's height and left blank under the card, as the view's own spacing is 0.
constexpr int rowGap = 8;
constexpr qreal cardRadius = 13;
constexpr qreal cardPadding = 12;
constexpr qreal stackSpacing = 10;
constexpr qreal summarySpacing = 12;
constexpr qreal controlSpacing = 8;
constexpr qreal chipSize = 34;
constexpr qreal menuSize = 20;
constexpr qreal circleSize = 26;
constexpr qreal badgeSize = 15;
constexpr qreal lineGap = 3;
constexpr qreal minimumTextWidth = 180;
// Below this width of the list the controls go under the summary.
constexpr int stackedBelow = 600;

QFont labelFont()
{
    return styleFont(13, QFont::DemiBold);
}
QFont metaFont()
{
    return styleFont(11.5);
}
QFont statusFont(bool bold)
{
    return styleFont(11, bold ? QFont::DemiBold : QFont::Normal);
}
QFont amountFont()
{
    return styleFont(14, QFont::Bold);
}

qreal lineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

qreal textsHeight()
{
    // Measures three lines with their gaps, taking the bold status font whatever the row uses. The
    // middle line is at least as high as the badge drawn in it, so a small font cannot let the
    // badge overlap its neighbours.
    return lineHeight(labelFont()) + lineGap + std::max(lineHeight(metaFont()), badgeSize) + lineGap
        + lineHeight(statusFont(true));
}

QSizeF buttonSize(const PremiumButtonStyle& style, const QString& title)
{
    // There is no button widget to ask for its size, so the style measures an option that carries
    // nothing but the title.
    QStyleOptionButton option;
    option.text = title;
    return QSizeF(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(), nullptr));
}

QString amountText(qint64 cents)
{
    return BankListing::euros(cents);
}

} // namespace

// MARK: Model

void BankMovementModel::setMovements(
    const ListedMovements& movements, const QHash<QString, BankBadge>& badges, const QSet<QUuid>& locked)
{
    // Rows, badges and locks change within one reset, so the view never paints new rows with the
    // badges or locks of the old ones.
    beginResetModel();
    m_movements = movements;
    m_badges = badges;
    m_locked = locked;
    endResetModel();
}

BankBadge BankMovementModel::badge(const ListedMovement& movement) const
{
    // An account without a badge gives the unknown one, which the delegate leaves out instead of
    // drawing a placeholder.
    return m_badges.value(movement.accountKey, BankBadge::unknown());
}

int BankMovementModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_movements.size());
}

QVariant BankMovementModel::data(const QModelIndex& index, int role) const
{
    const ListedMovement* movement = this->movement(index.row());
    if (!movement) return {};
    // The delegate paints from the movement itself and does not read this text; it serves readers
    // of the model such as assistive tools.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString(movement->label + u' ' + amountText(movement->amountCents));
    if (role == RowListView::identityRole) return movement->id;
    return {};
}

// MARK: Content and geometry

BankRowContent BankRowContent::of(
    const ListedMovement& movement, const BankBadge& badge, BankSuggestions& suggestions, bool locked)
{
    // The cases are tried in order: linked receipt, linked expense, ignored, then open. The first
    // that applies returns, so a linked movement that is also marked ignored shows its link and
    // offers to unlink it.
    BankRowContent content;
    content.label = movement.label;
    content.meta = formattedDate(movement.date.toDateTime(), DateStyle::medium) + QStringLiteral(" ·");
    content.account = movement.account;
    content.badge = badge;
    content.credit = movement.isCredit();
    content.amount = amountText(movement.amountCents);
    if (movement.hasPayment) {
        // Its name may still be on its way from the file: the kind alone meanwhile.
        content.status
            = movement.paymentLabel.isEmpty() ? L("Recette") : L("Recette : %1").arg(movement.paymentLabel);
        content.statusIcon = QStringLiteral("link");
        // The finished status is wrapped, so "Recette" becomes "Recette · période close". The
        // control stays the same, and the padlock takes the place of the link icon.
        if (locked) {
            // Its receipt no longer changes: unlinking it is refused with the reason.
            content.status = L("%1 · période close").arg(content.status);
            content.statusIcon = QStringLiteral("lock.fill");
        }
        content.statusColor = Palette::green();
        content.control = Control::unlink;
        return content;
    }
    if (movement.hasExpense) {
        content.status = movement.expenseSupplier.isEmpty() ? L("Dépense")
                                                            : L("Dépense : %1").arg(movement.expenseSupplier);
        content.statusIcon = QStringLiteral("link");
        if (locked) {
            content.status = L("%1 · période close").arg(content.status);
            content.statusIcon = QStringLiteral("lock.fill");
        }
        content.statusColor = Palette::orange();
        content.control = Control::unlink;
        return content;
    }
    if (movement.ignored) {
        content.status = L("Ignoré (virement interne, apport personnel…)");
        content.statusColor = Palette::secondary();
        content.control = Control::restore;
        return content;
    }
    // Reached by open movements alone; linked and ignored ones never ask for a suggestion. The
    // control is left as the content starts out.
    content.suggestion = suggestions.suggestion(movement);
    content.status = BankListing::suggestionText(content.suggestion, suggestions);
    content.statusIcon = QStringLiteral("sparkles");
    content.statusColor = Palette::violet();
    content.statusBold = true;
    switch (content.suggestion.kind) {
    case MatchSuggestion::Kind::invoice:
        // The button gets a title only if the suggested piece can still be found. Without a title
        // no button is laid out, though the status text and the menu remain.
        if (suggestions.openInvoice(content.suggestion.id)) {
            content.suggestionTitle = L("Encaisser");
            content.suggestionColor = Palette::green();
        }
        break;
    case MatchSuggestion::Kind::receipt:
        if (suggestions.receipt(content.suggestion.id)) {
            content.suggestionTitle = L("Lier");
            content.suggestionColor = Palette::green();
        }
        break;
    case MatchSuggestion::Kind::expense:
        if (const auto expense = suggestions.expense(content.suggestion.id)) {
            // The title tells the two effects apart: an unpaid expense is settled by the link, a
            // paid one is merely joined to the movement.
            content.suggestionTitle = expense->isUnpaid ? L("Payer") : L("Lier");
            content.suggestionColor = Palette::orange();
            content.suggestionHelp = expense->isUnpaid
                ? L("Relier à la dépense à payer : elle est marquée payée à la date du mouvement")
                : L("Relier à la dépense");
        }
        break;
    default:
        break;
    }
    return content;
}

BankRowGeometry::Part BankRowGeometry::partAt(const QPointF& point) const
{
    // Parts that a row lacks have empty rectangles and are skipped. The menu's 20-pixel square is
    // widened by 3 on each side to 26, the size of the round button; the gap of 8 before it still
    // leaves 5 clear of the suggestion button.
    if (!suggestion.isEmpty() && suggestion.contains(point)) return Part::suggestion;
    if (!menu.isEmpty() && menu.adjusted(-3, -3, 3, 3).contains(point)) return Part::menu;
    if (!circle.isEmpty() && circle.contains(point)) return Part::circle;
    return Part::none;
}

BankRowDelegate::BankRowDelegate(BankSuggestions& suggestions, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_suggestions(suggestions)
{
    // The order matters: paint() takes index 0 for green and 1 for the other colour. geometry()
    // measures with index 0 whatever the colour, so both looks must give the same size.
    m_buttonLooks[0] = std::make_unique<PremiumButtonStyle>(Palette::green(), true, false);
    m_buttonLooks[1] = std::make_unique<PremiumButtonStyle>(Palette::orange(), true, false);
}

BankRowDelegate::~BankRowDelegate() = default;

bool BankRowDelegate::isStacked(int width)
{
    // A width of 599 puts the controls under the summary, and 600 keeps them beside it.
    return width < stackedBelow;
}

int BankRowDelegate::rowHeight(bool stacked)
{
    // Every row keeps room for its status line, so that rows are all of one height and the list lays
    // out a year of movements without measuring each.
    const qreal summary = std::max(chipSize, textsHeight());
    const qreal controls
        = buttonSize(PremiumButtonStyle(Palette::green(), true, false), QStringLiteral("X")).height();
    // With a summary of 50 and controls of 30, a stacked row needs 50 + 10 + 30 = 90, and one side
    // by side needs 50. Padding of 24 and the gap of 8 bring them to 122 and 82. The height must
    // agree with what geometry() lays out.
    const qreal inner = stacked ? summary + stackSpacing + controls : std::max(summary, controls);
    return int(std::ceil(inner + 2 * cardPadding)) + rowGap;
}

QSize BankRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int width = option.widget ? option.widget->width() : option.rect.width();
    return QSize(std::max(0, width), rowHeight(isStacked(width)));
}

BankRowContent BankRowDelegate::content(const QModelIndex& index) const
{
    // Another kind of model, or a row without a movement, gives empty content, so callers need no
    // check of their own.
    const auto* model = qobject_cast<const BankMovementModel*>(index.model());
    const ListedMovement* movement = model ? model->movement(index.row()) : nullptr;
    if (!movement) return {};
    return BankRowContent::of(*movement, model->badge(*movement), m_suggestions, model->isLocked(*movement));
}

BankRowGeometry BankRowDelegate::geometry(const BankRowContent& content, const QRect& rect) const
{
    // For a row 800 wide starting at 0, the card runs from 22 to 778 and its inside from 34 to
    // 766. With a suggestion button of 90, the controls take 90 + 8 + 20 = 118 and start at 648,
    // and the summary ends 10 before them, at 638.
    BankRowGeometry geometry;
    geometry.stacked = isStacked(rect.width());
    geometry.card = QRectF(rect).adjusted(sidePadding, 0, -sidePadding, -rowGap);
    const QRectF inner = geometry.card.adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);

    // The controls, laid out from their leading edge.
    QSizeF suggestionSize;
    if (!content.suggestionTitle.isEmpty())
        suggestionSize = buttonSize(*m_buttonLooks[0], content.suggestionTitle);
    qreal controlsWidth = 0;
    // Linked and ignored rows have one round button. Open rows have the menu, preceded by the
    // suggestion button when there is a title for it.
    if (content.control != BankRowContent::Control::settle)
        controlsWidth = circleSize;
    else
        controlsWidth = (suggestionSize.isEmpty() ? 0 : suggestionSize.width() + controlSpacing) + menuSize;
    // The round button's size counts even in rows that have none, so the menu and the round button
    // are centred at the same height when stacked.
    const qreal controlsHeight = std::max({suggestionSize.height(), menuSize, circleSize});

    const qreal summaryHeight = std::max(chipSize, textsHeight());
    QRectF summary(
        inner.left(), inner.top(), inner.width(), geometry.stacked ? summaryHeight : inner.height());
    QPointF controlsOrigin;
    if (geometry.stacked) {
        controlsOrigin = QPointF(inner.left(), summary.bottom() + stackSpacing);
    } else {
        summary.setRight(inner.right() - controlsWidth - stackSpacing);
        controlsOrigin = QPointF(inner.right() - controlsWidth, inner.center().y() - controlsHeight / 2);
    }
    geometry.chip = QRectF(summary.left(), summary.center().y() - chipSize / 2, chipSize, chipSize);
    // Measured from the text, with one pixel to spare for rounding, so an amount is not cut; the
    // label and the other lines give way to it.
    const qreal amountWidth = QFontMetricsF(amountFont()).horizontalAdvance(content.amount) + 1;
    geometry.amount = QRectF(summary.right() - amountWidth, summary.top(), amountWidth, summary.height());
    const qreal textsLeft = geometry.chip.right() + summarySpacing;
    // The texts end 4 pixels before the amount, but keep 180 pixels, or the summary's width if
    // that is less, when the amount would leave them less room.
    const qreal textsRight
        = std::max(geometry.amount.left() - 4, textsLeft + std::min(minimumTextWidth, summary.width()));
    const qreal textsTop = summary.center().y() - textsHeight() / 2;
    geometry.texts = QRectF(textsLeft, textsTop, textsRight - textsLeft, textsHeight());

    qreal x = controlsOrigin.x();
    const qreal middle = controlsOrigin.y() + controlsHeight / 2;
    // Exactly one of the round button and the menu gets a rectangle; the other stays empty, which
    // is how paint() and partAt() know to pass over it.
    if (content.control != BankRowContent::Control::settle) {
        geometry.circle = QRectF(x, middle - circleSize / 2, circleSize, circleSize);
    } else {
        if (!suggestionSize.isEmpty()) {
            geometry.suggestion = QRectF(QPointF(x, middle - suggestionSize.height() / 2), suggestionSize);
            x += suggestionSize.width() + controlSpacing;
        }
        geometry.menu = QRectF(x, middle - menuSize / 2, menuSize, menuSize);
    }
    return geometry;
}

void BankRowDelegate::setHovered(const QModelIndex& index, BankRowGeometry::Part part)
{
    // Stores the state and repaints nothing: the caller has to update the viewport.
    m_hoveredIndex = index;
    m_hoveredPart = part;
}

void BankRowDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Derived afresh at each paint, so a suggestion that has arrived since, or a changed width,
    // shows without any cache to clear.
    const BankRowContent row = content(index);
    const BankRowGeometry place = geometry(row, option.rect);
    const bool dark = isDarkAppearance(option.widget);
    const bool hovered = m_hoveredIndex == index;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The card and its soft shadow.
    for (int step = 4; step >= 1; --step)
        painter->fillPath(
            roundedPath(place.card.translated(0, 1.5).adjusted(-step, -step, step, step), cardRadius + step),
            QColor(0, 0, 0, dark ? 20 : 4));
    paintSurface(*painter, place.card, cardRadius, dark ? QColor(255, 255, 255, 26) : QColor(Qt::white),
        dark ? QColor::fromRgbF(1, 1, 1, 0.22f) : QColor::fromRgbF(0, 0, 0, 0.10f));

    IconChip::paint(*painter, place.chip,
        row.credit ? QStringLiteral("arrow.down.circle.fill") : QStringLiteral("arrow.up.circle.fill"),
        row.credit ? Palette::green() : Palette::orange());

    // Label, meta line, status line.
    const QRectF& texts = place.texts;
    // Without a status line, the label and the meta line stand in the middle of the card.
    qreal y = texts.top() + (row.status.isEmpty() ? (lineGap + lineHeight(statusFont(true))) / 2 : 0);
    painter->setFont(labelFont());
    painter->setPen(Palette::primary(dark));
    const qreal labelHeight = lineHeight(labelFont());
    painter->drawText(QRectF(texts.left(), y, texts.width(), labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(labelFont()).elidedText(row.label, Qt::ElideRight, texts.width()));
    y += labelHeight + lineGap;
    const qreal metaHeight = std::max(lineHeight(metaFont()), badgeSize);
    painter->setFont(metaFont());
    painter->setPen(Palette::secondary(dark));
    const QFontMetricsF metaMetrics(metaFont());
    qreal x = texts.left();
    // The meta text already ends with a dot, so the badge and the account name follow after fixed
    // gaps of 5. An unknown badge takes no room, and the name moves up to the dot.
    const qreal metaWidth = metaMetrics.horizontalAdvance(row.meta);
    painter->drawText(QRectF(x, y, metaWidth + 1, metaHeight), Qt::AlignLeft | Qt::AlignVCenter, row.meta);
    x += metaWidth + 5;
    if (!row.badge.isUnknown()) {
        BankBadgeView::paint(
            *painter, QRectF(x, y + (metaHeight - badgeSize) / 2, badgeSize, badgeSize), row.badge);
        x += badgeSize + 5;
    }
    // After a long date the remaining width could fall below zero, so it is held at 0 for both the
    // rectangle and the shortened text.
    painter->drawText(QRectF(x, y, std::max<qreal>(0, texts.right() - x), metaHeight),
        Qt::AlignLeft | Qt::AlignVCenter,
        metaMetrics.elidedText(row.account, Qt::ElideRight, std::max<qreal>(0, texts.right() - x)));
    y += metaHeight + lineGap;
    if (!row.status.isEmpty()) {
        const QFont font = statusFont(row.statusBold);
        const qreal height = lineHeight(font);
        // Goes back to the left edge, as the meta line has moved x. An ignored movement has no
        // status icon, and its text starts right there.
        x = texts.left();
        if (!row.statusIcon.isEmpty()) {
            const qreal icon = 11;
            paintSymbol(
                *painter, QRectF(x, y + (height - icon) / 2, icon, icon), row.statusIcon, row.statusColor);
            x += icon + 4;
        }
        painter->setFont(font);
        painter->setPen(row.statusColor);
        painter->drawText(QRectF(x, y, texts.right() - x, height), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(font).elidedText(row.status, Qt::ElideRight, texts.right() - x));
    }

    painter->setFont(amountFont());
    painter->setPen(row.credit ? Palette::green() : Palette::primary(dark));
    painter->drawText(place.amount, Qt::AlignRight | Qt::AlignVCenter, row.amount);

    // Controls.
    using Part = BankRowGeometry::Part;
    if (!place.suggestion.isEmpty()) {
        QStyleOptionButton button;
        // The style draws a button without a widget, so position, title and state all travel in
        // the option; hovering has to be set by hand.
        button.rect = place.suggestion.toRect();
        button.text = row.suggestionTitle;
        button.state = QStyle::State_Enabled;
        if (hovered && m_hoveredPart == Part::suggestion) button.state |= QStyle::State_MouseOver;
        // Invoices and receipts are suggested in green and expenses in orange, which makes the
        // colour enough to choose the look.
        const PremiumButtonStyle& look = *m_buttonLooks[row.suggestionColor == Palette::green() ? 0 : 1];
        look.drawControl(QStyle::CE_PushButton, &button, painter, nullptr);
    }
    if (!place.menu.isEmpty()) {
        const bool hot = hovered && m_hoveredPart == Part::menu;
        paintSymbol(*painter, place.menu, QStringLiteral("ellipsis.circle.fill"),
            hot ? Palette::indigo().darker(115) : Palette::indigo(), true);
    }
    // One round button serves two purposes, told apart by the control: unlinking a settled
    // movement or restoring an ignored one.
    if (!place.circle.isEmpty()) {
        const bool unlink = row.control == BankRowContent::Control::unlink;
        CircleIconButton::paint(*painter, place.circle,
            unlink ? QStringLiteral("link.badge.plus") : QStringLiteral("arrow.uturn.backward"),
            unlink ? Palette::gray() : Palette::blue(), hovered && m_hoveredPart == Part::circle ? 1.0 : 0.0);
    }
    painter->restore();
}

// MARK: View

BankMovementList::BankMovementList(StoreContext& context, QWidget* parent)
    : RowListView(parent)
    , m_context(context)
    , m_model(new BankMovementModel(this))
    , m_delegate(new BankRowDelegate(BankSuggestions::of(context), this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The view then measures one row and applies its size to the rest, which holds because
    // rowHeight() depends on the arrangement and not on the content.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, moves arrive only while a button is held, and the hover look and hand
    // cursor would not follow the pointer.
    setMouseTracking(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setViewportMargins(0, 0, 0, 0);
    setSpacing(0);
    verticalScrollBar()->setSingleStep(24);
    // The suggestions come from a worker after the rows: the rows shown are painted again with them.
    connect(
        &BankSuggestions::of(context), &BankSuggestions::changed, viewport(), qOverload<>(&QWidget::update));
    // A menu without entries is deleted here: it never opens, so it would never be closed and
    // would not delete itself.
    const auto popUpRowMenu = [this](const QModelIndex& index, const QPoint& at, bool byKeys) {
        if (QMenu* menu = makeRowMenu(index.row()); !menu->isEmpty())
            popUp(menu, at, byKeys);
        else
            delete menu;
    };
    connect(this, &RowListView::rowMenuRequested, this, popUpRowMenu);
    connect(this, &RowListView::rowOpened, this,
        [this, popUpRowMenu](const QModelIndex& index) { popUpRowMenu(index, menuPosition(index), true); });
}

QRectF BankMovementList::rowShape(const QModelIndex& index) const
{
    // Gives the card as painted, without the side padding and the gap below that belong to the
    // row's rectangle.
    return m_delegate->geometry(m_delegate->content(index), visualRect(index)).card;
}

qreal BankMovementList::rowRadius(const QModelIndex&) const
{
    return cardRadius;
}

void BankMovementList::keysMovedCurrent()
{
    // Drops the hovered control and the hand cursor, which would otherwise stay in place until the
    // mouse moves again.
    m_delegate->setHovered({}, BankRowGeometry::Part::none);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->update();
}

QRect BankMovementList::rowRect(int row) const
{
    return visualRect(m_model->index(row));
}

void BankMovementList::resizeEvent(QResizeEvent* event)
{
    RowListView::resizeEvent(event);
    // Uniform rows are measured once: a change of arrangement measures them again.
    const bool stacked = BankRowDelegate::isStacked(viewport()->width());
    // Narrowing from 700 to 650 keeps the arrangement and needs no new measuring; going from 700
    // to 550 changes the height of the rows.
    if (stacked != m_stacked) {
        m_stacked = stacked;
        scheduleDelayedItemsLayout();
    }
}

void BankMovementList::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    BankRowGeometry::Part part = BankRowGeometry::Part::none;
    if (index.isValid())
        part = m_delegate->geometry(m_delegate->content(index), visualRect(index)).partAt(event->position());
    // An invalid index, when the pointer is beside the rows, clears the hover. The whole viewport
    // is repainted, as both the row left and the row entered may change.
    m_delegate->setHovered(index, part);
    viewport()->setCursor(part == BankRowGeometry::Part::none ? Qt::ArrowCursor : Qt::PointingHandCursor);
    viewport()->update();
    RowListView::mouseMoveEvent(event);
}

void BankMovementList::leaveEvent(QEvent* event)
{
    m_delegate->setHovered({}, BankRowGeometry::Part::none);
    viewport()->update();
    RowListView::leaveEvent(event);
}

void BankMovementList::mouseReleaseEvent(QMouseEvent* event)
{
    RowListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    // Worked out from the point of release instead of the last hover, so a click does not depend
    // on an earlier mouse move.
    const auto part
        = m_delegate->geometry(m_delegate->content(index), visualRect(index)).partAt(event->position());
    if (part != BankRowGeometry::Part::none) activate(index.row(), part);
}

bool BankMovementList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            const BankRowContent row = m_delegate->content(index);
            const auto part = m_delegate->geometry(row, visualRect(index)).partAt(help->pos());
            QString text;
            // Expense suggestions are the ones that carry a help text; for the others the text
            // stays empty and no tip appears.
            if (part == BankRowGeometry::Part::suggestion) text = row.suggestionHelp;
            if (part == BankRowGeometry::Part::circle)
                text = row.control == BankRowContent::Control::unlink ? L("Délier") : L("Rétablir");
            if (!text.isEmpty()) {
                QToolTip::showText(help->globalPos(), text, viewport());
                return true;
            }
        }
        // Hides a tip left over from another control. Returning true ends the handling here, so
        // the base view does not look for a tip of its own.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return RowListView::viewportEvent(event);
}

BankTransaction* BankMovementList::transaction(const QUuid& id)
{
    // Returns null when no stored transaction has this id any more, for instance if it was deleted
    // after the row was listed.
    const QList<BankTransaction*> found = m_context.fetch<BankTransaction>(
        [&id](const BankTransaction& candidate) { return candidate.id() == id; });
    return found.isEmpty() ? nullptr : found.first();
}

void BankMovementList::later(
    const QUuid& id, std::function<std::optional<QString>(BankTransaction&)> operation)
{
    // The operation waits until the current mouse or menu handler has returned, so rows replaced
    // as its result do not change under that handler. With the list as context object, the call is
    // dropped if the list is destroyed first.
    QTimer::singleShot(0, this, [this, id, operation = std::move(operation)] {
        BankTransaction* movement = transaction(id);
        if (!movement) return;
        // An operation returns nothing on success and a message on failure. The message is lost if
        // the owner has set no report function.
        if (const std::optional<QString> failure = operation(*movement); failure && report) report(*failure);
    });
}

namespace {

template <typename T> T* withID(StoreContext& context, const QUuid& id, qint64 row = 0)
{
    // The stored row the suggestion was read with: that row alone is read, not every one of its class.
    if (row > 0)
        if (auto* found = static_cast<T*>(context.entity({Schema::entityName(T::staticKind), row}));
            found && found->id() == id)
            return found;
    const QList<T*> found = context.fetch<T>([&id](const T& candidate) { return candidate.id() == id; });
    return found.isEmpty() ? nullptr : found.first();
}

template <typename Result> std::optional<QString> failure(const Result& result)
{
    // Turns a result into what later() expects: nothing when it holds true, otherwise the text of
    // its error.
    return result ? std::nullopt : std::optional(result.error().message());
}

} // namespace

void BankMovementList::activate(int row, BankRowGeometry::Part part)
{
    const ListedMovement* movement = m_model->movement(row);
    if (!movement) return;
    // The id is copied because the movement belongs to the model, whose rows may have been
    // replaced by the time a delayed operation runs.
    const QUuid id = movement->id;
    StoreContext& context = m_context;
    // Read again at the moment of the click, so the action follows the control and suggestion the
    // row has now.
    const BankRowContent content = m_delegate->content(m_model->index(row));
    switch (part) {
    case BankRowGeometry::Part::circle:
        // Mirrors the choice made when painting: the round button unlinks when the content says
        // so, and in the other case clears the ignored mark.
        if (content.control == BankRowContent::Control::unlink)
            later(id, [&context](BankTransaction& t) { return failure(BankSettlement::unlink(t, context)); });
        else
            later(id, [&context](BankTransaction& t) {
                return failure(BankSettlement::setIgnored(t, false, context));
            });
        return;
    case BankRowGeometry::Part::suggestion: {
        const QUuid target = content.suggestion.id;
        BankSuggestions& suggestions = BankSuggestions::of(context);
        switch (content.suggestion.kind) {
        case MatchSuggestion::Kind::invoice: {
            // The suggestion is read at once and only its row number goes into the delayed call.
            // If it is gone the number is 0, and withID() searches by id.
            const OpenInvoice* open = suggestions.openInvoice(target);
            later(id,
                [&context, target, row = open ? open->row : 0](BankTransaction& t) -> std::optional<QString> {
                    Document* invoice = withID<Document>(context, target, row);
                    // An invoice that has disappeared in the meantime ends the operation quietly:
                    // an empty result counts as no failure, so nothing is reported.
                    if (!invoice) return std::nullopt;
                    return failure(BankSettlement::encash(*invoice, t, context));
                });
            return;
        }
        case MatchSuggestion::Kind::receipt: {
            const auto piece = suggestions.receipt(target);
            later(id,
                [&context, target, row = piece ? piece->row : 0](
                    BankTransaction& t) -> std::optional<QString> {
                    Payment* receipt = withID<Payment>(context, target, row);
                    if (!receipt) return std::nullopt;
                    return failure(BankSettlement::linkReceipt(*receipt, t, context));
                });
            return;
        }
        case MatchSuggestion::Kind::expense: {
            const auto piece = suggestions.expense(target);
            // Both "Payer" and "Lier" end in this one call; the difference in title does not
            // select another operation.
            later(id,
                [&context, target, row = piece ? piece->row : 0](
                    BankTransaction& t) -> std::optional<QString> {
                    Expense* expense = withID<Expense>(context, target, row);
                    if (!expense) return std::nullopt;
                    return failure(BankSettlement::linkExpense(*expense, t, context));
                });
            return;
        }
        // The remaining kinds get no title, hence no button, so a click cannot lead here.
        default:
            return;
        }
    }
    case BankRowGeometry::Part::menu: {
        QMenu* menu = makeMenu(row);
        const QRect rect = rowRect(row);
        const QRectF place = m_delegate->geometry(content, rect).menu;
        // Opens under the lower left corner of the menu symbol. popup() returns at once, and the
        // menu deletes itself when it closes.
        menu->popup(viewport()->mapToGlobal(place.bottomLeft().toPoint()));
        return;
    }
    case BankRowGeometry::Part::none:
        return;
    }
}

QMenu* BankMovementList::makeMenu(int row)
{
    auto* menu = new QMenu(this);
    // The list is the menu's parent, so without this attribute each menu opened would stay in
    // memory as long as the list.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillMenu(menu, row);
    return menu;
}

QMenu* BankMovementList::makeRowMenu(int row)
{
    // Offers the row's painted controls as entries, for use by right click or keyboard. A linked
    // or ignored row gets one entry; an open one gets its suggestion first, then the entries of
    // the ordinary menu. The menu comes back empty when the row has no movement, and the caller
    // has to delete it then.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const ListedMovement* movement = m_model->movement(row);
    if (!movement) return menu;
    const BankRowContent content = m_delegate->content(m_model->index(row));
    const auto entry = [this, menu, row](const MenuItem& item, BankRowGeometry::Part part) {
        MenuItem made = item;
        // Goes through activate(), so a menu entry and a click on the painted control do exactly
        // the same thing.
        made.action = [this, row, part] { activate(row, part); };
        menu->addAction(made.makeAction(menu));
    };
    if (content.control == BankRowContent::Control::unlink) {
        entry({L("Délier"), QStringLiteral("link.badge.plus"), Palette::gray(), {}},
            BankRowGeometry::Part::circle);
        return menu;
    }
    if (content.control == BankRowContent::Control::restore) {
        entry({L("Rétablir"), QStringLiteral("arrow.uturn.backward"), Palette::blue(), {}},
            BankRowGeometry::Part::circle);
        return menu;
    }
    if (!content.suggestionTitle.isEmpty()) {
        // Joins the button's title and the status line, since an entry saying just "Lier" would
        // not tell what is being linked.
        entry({QStringLiteral("%1 · %2").arg(content.suggestionTitle, content.status),
                  QStringLiteral("sparkles"), content.suggestionColor, {}},
            BankRowGeometry::Part::suggestion);
        menu->addSeparator();
    }
    fillMenu(menu, row);
    return menu;
}

void BankMovementList::fillMenu(QMenu* menu, int row)
{
    const ListedMovement* movement = m_model->movement(row);
    if (!movement) return;
    const QUuid id = movement->id;
    StoreContext& context = m_context;
    // Wraps an operation so that choosing the entry passes it to later() with the movement's id.
    // The entry thus holds no pointer to the movement, which may be replaced while the menu is
    // open.
    const auto add = [this, menu, id](QMenu* into, const MenuItem& item,
                         std::function<std::optional<QString>(BankTransaction&)> operation) {
        MenuItem entry = item;
        entry.action = [this, id, operation = std::move(operation)] { later(id, operation); };
        into->addAction(entry.makeAction(menu));
    };
    // The sign of the movement decides the choices: money received can settle an invoice or become
    // a receipt, money spent can settle a bill or become an expense.
    if (movement->isCredit()) {
        // Fetched each time a menu is filled, so it shows the invoices open at that moment. With
        // none, the submenu is left out.
        const QList<Document*> invoices = BankListing::openInvoices(context.fetch<Document>());
        if (!invoices.isEmpty()) {
            QMenu* submenu = menu->addMenu(L("Encaisser une facture"));
            for (Document* invoice : invoices) {
                // Only the id goes into the handler; the invoice is looked up again when the
                // operation runs, and if it is gone nothing happens.
                const QUuid target = invoice->id();
                QAction* entry = submenu->addAction(BankListing::invoiceEntry(*invoice));
                connect(entry, &QAction::triggered, this, [this, id, target, &context] {
                    later(id, [&context, target](BankTransaction& t) -> std::optional<QString> {
                        Document* found = withID<Document>(context, target);
                        return found ? failure(BankSettlement::encash(*found, t, context)) : std::nullopt;
                    });
                });
            }
        }
        add(menu, {L("Recette « Ventes App Store »"), QStringLiteral("apple.logo"), Palette::pink(), {}},
            [&context](
                BankTransaction& t) { return failure(BankSettlement::recordAppStoreSales(t, context)); });
        add(menu, {L("Recette sans facture"), QStringLiteral("bag.fill"), Palette::green(), {}},
            [&context](BankTransaction& t) {
                return failure(BankSettlement::recordReceiptWithoutInvoice(t, context));
            });
    } else {
        // The counterpart for spending, built in the same way: bills still to settle, held by id
        // and looked up again on use.
        const QList<Expense*> bills = BankListing::billsToSettle(context.fetch<Expense>());
        if (!bills.isEmpty()) {
            QMenu* submenu = menu->addMenu(L("Régler une dépense à payer"));
            for (Expense* bill : bills) {
                const QUuid target = bill->id();
                QAction* entry = submenu->addAction(BankListing::expenseEntry(*bill));
                connect(entry, &QAction::triggered, this, [this, id, target, &context] {
                    later(id, [&context, target](BankTransaction& t) -> std::optional<QString> {
                        Expense* found = withID<Expense>(context, target);
                        return found ? failure(BankSettlement::linkExpense(*found, t, context))
                                     : std::nullopt;
                    });
                });
            }
        }
        add(menu, {L("Créer une dépense"), QStringLiteral("cart.fill"), Palette::orange(), {}},
            [&context](BankTransaction& t) { return failure(BankSettlement::createExpense(t, context)); });
    }
    menu->addSeparator();
    // Offered for money in and money out alike. It sets the mark that the round button of an
    // ignored row later clears.
    add(menu, {L("Ignorer ce mouvement"), QStringLiteral("eye.slash.fill"), Palette::gray(), {}},
        [&context](BankTransaction& t) { return failure(BankSettlement::setIgnored(t, true, context)); });
}

} // namespace tavolin
