#include "UI/RowListView.h"

#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

namespace tavolin {

namespace {

// The room the ring of a row takes round its shape.
constexpr qreal ringMargin = FocusRing::width + FocusRing::gap + 1;

// The identity of the current row is looked for among this many rows around its place before the
// whole list: a reload keeps most rows where they were.
constexpr int nearbyRows = 64;

} // namespace

RowListView::RowListView(QWidget* parent)
    : QListView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    // The current row shows the focus: no ring round the whole list besides.
    setDrawsOwnFocus(this);
}

bool RowListView::takesCurrent(const QModelIndex& index) const
{
    return index.isValid() && (index.flags() & Qt::ItemIsEnabled) && !isRowHidden(index.row())
        && !indexWidget(index);
}

void RowListView::setModel(QAbstractItemModel* model)
{
    disconnect(m_aboutToReset);
    disconnect(m_reset);
    QListView::setModel(model);
    if (!model) return;
    m_aboutToReset
        = connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { rememberCurrent(); });
    m_reset = connect(model, &QAbstractItemModel::modelReset, this, [this] { restoreCurrent(); });
}

void RowListView::rememberCurrent()
{
    const QModelIndex current = currentIndex();
    m_keptRow = current.isValid() ? current.row() : -1;
    m_keptIdentity = current.isValid() ? current.data(identityRole) : QVariant();
}

void RowListView::restoreCurrent()
{
    const int kept = std::exchange(m_keptRow, -1);
    const QVariant identity = std::exchange(m_keptIdentity, QVariant());
    if (kept < 0 || !model()) return;
    const int count = model()->rowCount(rootIndex());
    if (count == 0) return;
    QModelIndex found;
    if (identity.isValid()) {
        const auto matches = [&](int row) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            return index.data(identityRole) == identity ? index : QModelIndex();
        };
        // Near its place first, then anywhere.
        for (int distance = 0; distance <= nearbyRows && !found.isValid(); ++distance) {
            if (kept + distance < count) found = matches(kept + distance);
            if (!found.isValid() && distance > 0 && kept - distance >= 0) found = matches(kept - distance);
        }
        for (int row = 0; row < count && !found.isValid(); ++row)
            if (std::abs(row - kept) > nearbyRows) found = matches(row);
    }
    // Its record is gone: the row that took its place, as after a deletion.
    if (!found.isValid()) found = stepFrom(std::min(kept, count - 1), 1);
    if (!found.isValid()) found = stepFrom(std::min(kept, count - 1), -1);
    if (found.isValid()) setCurrentQuietly(found);
}

void RowListView::setCurrentQuietly(const QModelIndex& index)
{
    if (!selectionModel() || index == currentIndex()) return;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

QModelIndex RowListView::stepFrom(int row, int step) const
{
    if (!model()) return {};
    const int count = model()->rowCount(rootIndex());
    for (; row >= 0 && row < count; row += step) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        if (takesCurrent(index)) return index;
    }
    return {};
}

QModelIndex RowListView::firstInSight() const
{
    const QModelIndex top = indexAt(QPoint(viewport()->width() / 2, 1));
    QModelIndex first = stepFrom(top.isValid() ? top.row() : 0, 1);
    // A row only partly in sight at the top: the next one, when that one shows.
    if (first.isValid() && visualRect(first).top() < 0) {
        const QModelIndex next = stepFrom(first.row() + 1, 1);
        if (next.isValid() && visualRect(next).bottom() <= viewport()->height()) first = next;
    }
    return first.isValid() ? first : stepFrom(0, 1);
}

QModelIndex RowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    if (!model()) return {};
    const QModelIndex current = currentIndex();
    const int count = model()->rowCount(rootIndex());
    if (!current.isValid()) return firstInSight();
    const int row = current.row();
    QModelIndex target;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = stepFrom(row - 1, -1);
        break;
    case MoveDown:
    case MoveNext:
        target = stepFrom(row + 1, 1);
        break;
    case MoveHome:
        target = stepFrom(0, 1);
        break;
    case MoveEnd:
        target = stepFrom(count - 1, -1);
        break;
    case MovePageUp:
    case MovePageDown: {
        // A screenful away, or the list's end.
        const bool down = action == MovePageDown;
        const QRect place = visualRect(current);
        const QModelIndex away = indexAt(
            QPoint(place.center().x(), place.center().y() + (down ? 1 : -1) * viewport()->height()));
        if (away.isValid()) target = down ? stepFrom(away.row(), 1) : stepFrom(away.row(), -1);
        if (!target.isValid()) target = down ? stepFrom(count - 1, -1) : stepFrom(0, 1);
        break;
    }
    case MoveLeft:
    case MoveRight:
        break;
    }
    return target.isValid() ? target : current;
}

void RowListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!takesCurrent(current)) break;
            Q_EMIT rowOpened(current);
            return;
        case Qt::Key_Delete:
            if (!takesCurrent(current)) break;
            Q_EMIT rowDeletionRequested(current);
            return;
        default:
            break;
        }
    }
    QListView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    if (now != current && takesCurrent(now)) {
        keysMovedCurrent();
        Q_EMIT rowReached(now);
    }
}

void RowListView::keyboardSearch(const QString& search)
{
    const QModelIndex before = currentIndex();
    QListView::keyboardSearch(search);
    // A heading found by its text gives way to its first row.
    const QModelIndex found = currentIndex();
    if (found != before && found.isValid() && !takesCurrent(found)) {
        const QModelIndex next = stepFrom(found.row(), 1);
        setCurrentIndex(next.isValid() ? next : before);
    }
}

QPoint RowListView::menuPosition(const QModelIndex& index) const
{
    const QRectF shape = rowShape(index);
    return viewport()->mapToGlobal(QPoint(int(shape.left()) + 24, int(shape.bottom()) - 4));
}

void RowListView::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index;
    QPoint at;
    const bool byKeys = event->reason() == QContextMenuEvent::Keyboard;
    if (byKeys) {
        index = currentIndex();
        if (!takesCurrent(index)) index = firstInSight();
        if (index.isValid()) scrollTo(index);
        at = menuPosition(index);
    } else {
        index = indexAt(event->pos());
        at = event->globalPos();
    }
    if (!takesCurrent(index)) {
        event->ignore();
        return;
    }
    setCurrentQuietly(index);
    event->accept();
    Q_EMIT rowMenuRequested(index, at, byKeys);
}

void RowListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Reached by Tab, the list starts on its current row while it shows, else on the first in sight.
    if (event->reason() != Qt::MouseFocusReason) {
        const QModelIndex current = currentIndex();
        const bool inSight = takesCurrent(current) && viewport()->rect().intersects(visualRect(current));
        if (!inSight) setCurrentQuietly(firstInSight());
    }
    updateRing(currentIndex());
}

void RowListView::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    updateRing(currentIndex());
}

void RowListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    updateRing(previous);
    updateRing(current);
}

void RowListView::updateRing(const QModelIndex& index)
{
    if (!index.isValid()) return;
    viewport()->update(
        rowShape(index).adjusted(-ringMargin, -ringMargin, ringMargin, ringMargin).toAlignedRect());
}

void RowListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !takesCurrent(current)) return;
    // Kept inside the list, which would cut it off at its edges: at the top of the list, over the top of
    // the first row's card.
    const qreal inset = FocusRing::width + FocusRing::gap;
    const QRectF shape
        = rowShape(current).intersected(QRectF(viewport()->rect()).adjusted(inset, inset, -inset, -inset));
    if (shape.isEmpty()) return;
    QPainter painter(viewport());
    FocusRing::paintAround(painter, shape, rowRadius(current), isDarkAppearance(window()),
        window()->palette().color(QPalette::Window));
}

void RowListView::scrollContentsBy(int dx, int dy)
{
    // The rows are moved as drawn; the ring, held inside the list, is drawn again where it was and is.
    const QModelIndex current = currentIndex();
    const bool ringShown = hasFocus() && takesCurrent(current);
    if (ringShown) updateRing(current);
    QListView::scrollContentsBy(dx, dy);
    if (ringShown) updateRing(current);
}

} // namespace tavolin
