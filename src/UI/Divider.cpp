#include "UI/Divider.h"

#include "UI/Palette.h"

#include <QPainter>

namespace tavolin {

Divider::Divider(qreal opacity, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_opacity(opacity)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

QColor Divider::color(bool dark) const
{
    return withOpacity(Palette::primary(dark), m_opacity);
}

void Divider::paintEvent(QPaintEvent*)
{
    // Asked at each paint: a palette change repaints the widget.
    QPainter(this).fillRect(rect(), color(isDarkAppearance(this)));
}

} // namespace tavolin
