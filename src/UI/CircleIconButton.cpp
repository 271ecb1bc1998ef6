#include "UI/CircleIconButton.h"

#include "UI/Drawing.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowProbe.h"

#include <QEvent>
#include <QPainter>

namespace tavolin {

CircleIconButton::CircleIconButton(
    const QString& systemName, const QColor& color, qreal size, const QString& help, QWidget* parent)
    : QAbstractButton(parent)
    , m_systemName(systemName)
    , m_color(color)
    , m_size(size)
    , m_hot(new SpringValue(0, 0.2, 0.65, this))
{
    setFixedSize(sizeHint());
    setToolTip(help);
    setAccessibleName(help);
    setAttribute(Qt::WA_Hover);
    // Reached with Tab and pressed with Space or Return; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    connect(m_hot, &SpringValue::changed, this, [this] { update(); });
    refresh();
}

QSize CircleIconButton::sizeHint() const
{
    return QSize(qCeil(m_size), qCeil(m_size));
}

QColor CircleIconButton::baseColor() const
{
    return isEnabled() ? m_color : Palette::gray();
}
qreal CircleIconButton::symbolScale() const
{
    return isHot() ? 1.18 : 1.0;
}
QColor CircleIconButton::borderColor() const
{
    return isHot() ? QColor(255, 255, 255, 179) : QColor(255, 255, 255, 64);
}
qreal CircleIconButton::borderWidth() const
{
    return isHot() ? 2.0 : 1.0;
}
QColor CircleIconButton::shadowColor() const
{
    return withOpacity(baseColor(), isHot() ? 0.75 : 0.4);
}
qreal CircleIconButton::shadowRadius() const
{
    return isHot() ? 10 : 4;
}

bool CircleIconButton::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        m_hovered = event->type() == QEvent::HoverEnter;
        refresh();
    }
    return QAbstractButton::event(event);
}

void CircleIconButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) refresh();
    QAbstractButton::changeEvent(event);
}

void CircleIconButton::refresh()
{
    m_hot->setTarget(isHot() ? 1 : 0);
    setDropShadow(this, shadowColor(), shadowRadius(), 2, m_size / 2);
    pointingHandCursor(this, isEnabled());
    update();
}

void CircleIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_systemName, baseColor(), m_hot->value());
}

void CircleIconButton::paint(
    QPainter& painter, const QRectF& circle, const QString& systemName, const QColor& base, qreal hot)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The standard fill gradient of a colour: a touch lighter at the top.
    QLinearGradient gradient(circle.topLeft(), circle.bottomLeft());
    gradient.setColorAt(0, base.lighter(112));
    gradient.setColorAt(1, base);
    QPainterPath path;
    path.addEllipse(circle);
    painter.fillPath(path, gradient);
    const bool isHot = hot > 0.5;
    const qreal border = isHot ? 2.0 : 1.0;
    painter.setPen(QPen(isHot ? QColor(255, 255, 255, 179) : QColor(255, 255, 255, 64), border));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle.adjusted(border / 2, border / 2, -border / 2, -border / 2));
    const qreal scale = 1.0 + 0.18 * hot;
    const qreal symbol = 0.44 * circle.width() * scale;
    paintSymbol(painter, QRectF(circle.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
        systemName, Qt::white, true);
    painter.restore();
}

} // namespace tavolin
