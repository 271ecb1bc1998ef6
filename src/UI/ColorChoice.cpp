/*
 * Draws a row of round swatches, one for each NamedColor, and lets the mouse or the arrow keys
 * pick one. swatchRect fixes the geometry; painting, hit testing and tooltips go through it and so
 * stay aligned. Clicks and keys end in choose, which stores the raw value, repaints and emits
 * selectionChanged, while setSelection stores and repaints without the signal. The selection stays
 * a text, so one that names no colour is kept until the user picks another.
 */
#include "UI/ColorChoice.h"

#include "Foundation/Localization.h"
#include "Foundation/NamedColor.h"
#include "UI/Drawing.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tavolin {

namespace {
// Room around each swatch for the selection ring.
constexpr int ringGap = 5;
constexpr int cell = ColorChoice::swatchSize + 2 * ringGap;
} // namespace

QColor displayColor(const QString& colorRaw)
{
    return color(fromRawOr(colorRaw, NamedColor::indigo));
}

ColorChoice::ColorChoice(const QString& selection, QWidget* parent)
    : QWidget(parent)
    , m_selection(selection)
{
    // Without tracking, move events come only while a button is held, and hovering would go
    // unseen.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(L("Couleur"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorChoice::setSelection(const QString& colorRaw)
{
    if (colorRaw == m_selection) return;
    m_selection = colorRaw;
    update();
}

QRect ColorChoice::swatchRect(NamedColor color) const
{
    const int index = int(allCases<NamedColor>().indexOf(color));
    // Cells repeat every 40 pixels (34 plus the spacing of 6), so the third swatch starts at x = 2
    // * 40 + 5 = 85.
    return QRect(index * (cell + spacing) + ringGap, ringGap, swatchSize, swatchSize);
}

QSize ColorChoice::sizeHint() const
{
    const int count = int(allCases<NamedColor>().size());
    // Spacing falls only between cells: nine colours need 9 * 34 + 8 * 6 = 354 pixels.
    return QSize(count * cell + (count - 1) * spacing, cell);
}

std::optional<NamedColor> ColorChoice::colorAt(const QPoint& point) const
{
    for (NamedColor color : allCases<NamedColor>()) {
        // The whole cell answers, ring room included; the 6 pixels between cells belong to no
        // swatch, such as x = 34 to 39 after the first.
        if (swatchRect(color).adjusted(-ringGap, -ringGap, ringGap, ringGap).contains(point)) return color;
    }
    return std::nullopt;
}

void ColorChoice::choose(NamedColor color)
{
    const QString raw = rawValue(color);
    // Picking the chosen colour again emits nothing, so listeners hear only real changes.
    if (raw == m_selection) return;
    m_selection = raw;
    update();
    Q_EMIT selectionChanged(raw);
}

QString ColorChoice::toolTipAt(const QPoint& point) const
{
    const std::optional<NamedColor> color = colorAt(point);
    return color ? label(*color) : QString();
}

bool ColorChoice::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        // A text means that a swatch lies under the pointer, which is why colorAt can be
        // dereferenced below.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, swatchRect(*colorAt(help->pos())));
        return true;
    }
    return QWidget::event(event);
}

void ColorChoice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::optional<NamedColor> selected = fromRaw<NamedColor>(m_selection);
    for (NamedColor color : allCases<NamedColor>()) {
        const QRectF swatch = swatchRect(color);
        const QColor fill = tavolin::color(color);
        const bool isSelected = selected == color;
        if (isSelected || m_hovered == color) {
            QColor ring = fill;
            ring.setAlphaF(isSelected ? 1.0 : 0.35);
            painter.setPen(QPen(ring, 2));
            painter.setBrush(Qt::NoBrush);
            // The 2-pixel pen is centred 2.5 outside the swatch, so the ring spans 1.5 to 3.5 and
            // stays within the gap of 5.
            painter.drawEllipse(swatch.adjusted(-2.5, -2.5, 2.5, 2.5));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(diagonalGradient(swatch, fill));
        painter.drawEllipse(swatch);
        if (isSelected) {
            const qreal mark = swatch.width() * 0.5;
            paintSymbol(painter, QRectF(swatch.center() - QPointF(mark / 2, mark / 2), QSizeF(mark, mark)),
                QStringLiteral("checkmark"), Qt::white, true);
        }
    }
    if (hasFocus() && selected) {
        // Keyboard focus: a dotted circle around the ring of the chosen swatch.
        painter.setPen(QPen(Palette::blue(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(swatchRect(*selected))
                                .adjusted(-ringGap + 0.5, -ringGap + 0.5, ringGap - 0.5, ringGap - 0.5));
    }
}

void ColorChoice::mouseMoveEvent(QMouseEvent* event)
{
    const auto hovered = colorAt(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void ColorChoice::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (const auto color = colorAt(event->position().toPoint())) choose(*color);
}

void ColorChoice::keyPressEvent(QKeyEvent* event)
{
    const QList<NamedColor> colors = allCases<NamedColor>();
    // A text that names no colour counts as indigo here, so the arrows start from indigo although
    // no swatch is ticked.
    const int current = int(colors.indexOf(fromRawOr(m_selection, NamedColor::indigo)));
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        // The row does not wrap: the clamp stops at the first and the last colour.
        choose(colors[qBound(0, current + step, int(colors.size()) - 1)]);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColorChoice::leaveEvent(QEvent* event)
{
    m_hovered.reset();
    update();
    QWidget::leaveEvent(event);
}

} // namespace tavolin
