/*
 * Draws a white symbol centred on a rounded gradient square; both widgets paint through the static
 * `paint`, which hands the drawing to `paintKept`, so chips alike in symbol, colour, size and
 * pixel ratio can share one picture.
 */
#include "UI/IconChip.h"

#include "UI/Drawing.h"
#include "UI/KeptPictures.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QPainter>

namespace tavolin {

IconChip::IconChip(const QString& systemName, const QColor& color, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_systemName(systemName)
    , m_color(color)
    , m_size(size)
{
    // Rounded up so that a fractional size is not cut: 22.5 gives a widget of 23.
    setFixedSize(qCeil(size), qCeil(size));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setDropShadow(this, withOpacity(color, 0.4), 8, 3, cornerRadius());
}

void IconChip::setSystemName(const QString& systemName)
{
    if (systemName == m_systemName) return;
    m_systemName = systemName;
    update();
}

namespace {

void paintChip(QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color)
{
    // The fractions below repeat those of `cornerRadius()`, which shapes the shadow, and
    // `symbolSize()`: change them together. A side of 40 gives a radius of 12 and a symbol of
    // 17.2.
    const qreal size = qMin(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect, 0.3 * size), diagonalGradient(rect, color));
    const qreal symbol = 0.43 * size;
    paintSymbol(painter, QRectF(rect.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
        systemName, Qt::white, true);
    painter.restore();
}

} // namespace

void IconChip::paint(QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color)
{
    // Capturing by reference holds because `paintKept` calls the lambda before returning.
    paintKept(painter, rect, QStringLiteral("chip/%1/%2").arg(systemName).arg(color.rgba()),
        [&systemName, &color](
            QPainter& into, const QRectF& place) { paintChip(into, place, systemName, color); });
}

void IconChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_systemName, m_color);
}

LiveChip::LiveChip(std::function<QString()> symbol, std::function<QColor()> color, qreal size)
    : m_symbol(std::move(symbol))
    , m_color(std::move(color))
    , m_size(size)
{
    setFixedSize(int(size), int(size));
}

void LiveChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Neither function may be empty, as both are called unchecked; a changed answer shows only at
    // the next repaint.
    IconChip::paint(painter, QRectF(0, 0, m_size, m_size), m_symbol(), m_color());
}

} // namespace tavolin
