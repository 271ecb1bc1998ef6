/*
 * Lays items out in lines that wrap like words. One greedy pass, rows, serves both measuring and
 * placing, so the height reported for a width matches the lines setGeometry makes in it. Hidden
 * items are filtered out first, and the indices in a Row refer to that filtered list, not to
 * m_items.
 */
#include "UI/FlowRow.h"

#include <QWidget>
#include <cmath>
#include <limits>

namespace tavolin {

FlowRow::FlowRow(qreal spacing, QWidget* parent)
    : QLayout(parent)
    , m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow()
{
    // A layout owns its items; takeAt(0) returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QList<FlowRow::Row> FlowRow::rows(const QList<QSizeF>& idealSizes, qreal spacing, qreal maxWidth)
{
    QList<Row> lines;
    Row line;
    for (int index = 0; index < idealSizes.size(); ++index) {
        const QSizeF size = idealSizes[index];
        const qreal tentative = line.indices.isEmpty() ? size.width() : line.width + spacing + size.width();
        // With spacing 8 and a width of 100, items of 40, 50 and 30 give 40, then 98, then 136:
        // the third starts a new line. The empty-line test lets an item wider than the width in,
        // so no empty line is ever added.
        if (tentative <= maxWidth || line.indices.isEmpty()) {
            line.indices.append(index);
            line.width = tentative;
            line.height = std::max(line.height, size.height());
        } else {
            lines.append(line);
            line = Row{{index}, size.width(), size.height()};
        }
    }
    if (!line.indices.isEmpty()) lines.append(line);
    return lines;
}

QSizeF FlowRow::sizeThatFits(const QList<QSizeF>& idealSizes, qreal spacing, std::optional<qreal> width)
{
    const QList<Row> lines
        = rows(idealSizes, spacing, width.value_or(std::numeric_limits<qreal>::infinity()));
    if (lines.isEmpty()) return {0, 0};
    qreal widest = 0;
    qreal height = spacing * (lines.size() - 1);
    for (const Row& line : lines) {
        widest = std::max(widest, line.width);
        height += line.height;
    }
    if (width) widest = std::min(widest, *width);
    return {widest, height};
}

void FlowRow::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowRow::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowRow::itemAt(int index) const
{
    // Out of range gives null, which is how Qt's walks over a layout know where to stop.
    return m_items.value(index);
}

QLayoutItem* FlowRow::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QList<QLayoutItem*> FlowRow::visibleItems() const
{
    QList<QLayoutItem*> items;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty()) items.append(item);
    return items;
}

QList<QSizeF> FlowRow::idealSizes(const QList<QLayoutItem*>& items) const
{
    QList<QSizeF> sizes;
    for (QLayoutItem* item : items)
        sizes.append(QSizeF(item->sizeHint()));
    return sizes;
}

int FlowRow::heightForWidth(int width) const
{
    // Rounded up, so a fractional height does not cut the last line.
    return int(std::ceil(sizeThatFits(idealSizes(visibleItems()), m_spacing, qreal(width)).height()));
}

QSize FlowRow::sizeHint() const
{
    return sizeThatFits(idealSizes(visibleItems()), m_spacing, std::nullopt).toSize();
}

QSize FlowRow::minimumSize() const
{
    // Any width down to the widest item will do: the items wrap.
    QSize size;
    for (QLayoutItem* item : visibleItems())
        size = size.expandedTo(item->sizeHint().boundedTo(item->maximumSize()));
    // The height goes with that narrowest width, where the items take the most lines.
    return QSize(size.width(), heightForWidth(size.width()));
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QLayoutItem*> items = visibleItems();
    const QList<QSizeF> sizes = idealSizes(items);
    qreal y = rect.y();
    for (const Row& line : rows(sizes, m_spacing, rect.width())) {
        qreal x = rect.x();
        for (int index : line.indices) {
            const QSizeF size = sizes[index];
            const qreal top = y + (line.height - size.height()) / 2;
            items[index]->setGeometry(QRectF(QPointF(x, top), size).toRect());
            x += size.width() + m_spacing;
        }
        y += line.height + m_spacing;
    }
}

} // namespace tavolin
