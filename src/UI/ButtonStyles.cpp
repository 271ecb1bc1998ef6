#include "UI/ButtonStyles.h"

#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/WindowProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace tavolin {

namespace {

constexpr qreal radius = 10;
constexpr int paddingX = 14;
constexpr int paddingY = 8;
// Room around the body for the shadow and the hover growth, which a widget cannot draw outside itself.
constexpr int marginX = 4;
constexpr int iconSide = 14; // a symbol set on the button, before its title
constexpr int iconGap = 6;
constexpr int marginTop = 2;
constexpr int marginBottom = 6;
constexpr const char* styledKey = "tavolinPremiumButton";
// A prominent button's gradient fades to this opacity of its colour.
constexpr qreal gradientEndOpacity = 0.72;

QFont buttonFont(qreal scale = 1.0)
{
    return styleFont(13 * scale, QFont::DemiBold);
}

} // namespace

PremiumButtonStyle::PremiumButtonStyle(const QColor& color, bool prominent, bool fillsWidth)
    : m_color(color)
    , m_prominent(prominent)
    , m_fillsWidth(fillsWidth)
{ }

PremiumButtonStyle* PremiumButtonStyle::apply(
    QAbstractButton* button, const QColor& color, bool prominent, bool fillsWidth)
{
    auto* style = new PremiumButtonStyle(color, prominent, fillsWidth);
    style->setParent(button);
    button->setStyle(style);
    button->setProperty(styledKey, true);
    button->setAttribute(Qt::WA_Hover);
    button->setFont(buttonFont());
    button->setSizePolicy(fillsWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->installEventFilter(style);
    pointingHandCursor(button, button->isEnabled());
    button->updateGeometry();
    return style;
}

PremiumButtonStyle::Look PremiumButtonStyle::look(bool enabled, bool hovering, bool pressed, bool dark) const
{
    Look result;
    result.tint = enabled ? m_color : Palette::gray();
    // The title reads on the fill: white on a gradient dark enough for it, or the tint as a text of the
    // appearance on its faint wash.
    result.text = m_prominent ? QColor(Qt::white) : textInAppearance(result.tint, dark);
    result.fill = m_prominent ? fillUnderWhiteText(result.tint, gradientEndOpacity)
                              : withOpacity(result.tint, hovering ? 0.18 : 0.10);
    if (hovering && enabled)
        result.shadow = withOpacity(result.tint, 0.45);
    else
        result.shadow = withOpacity(result.tint, m_prominent ? 0.20 : 0.0);
    result.shadowRadius = hovering ? 10 : 4;
    result.scale = pressed ? 0.97 : (hovering && enabled ? 1.03 : 1.0);
    return result;
}

void PremiumButtonStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
}

bool PremiumButtonStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        if (auto* widget = qobject_cast<QWidget*>(watched)) pointingHandCursor(widget, widget->isEnabled());
    return QProxyStyle::eventFilter(watched, event);
}

QSize PremiumButtonStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    if (type != CT_PushButton) return QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const QFontMetrics metrics(buttonFont());
    int textWidth = button ? metrics.horizontalAdvance(button->text) : size.width();
    if (button && !button->icon.isNull()) textWidth += iconSide + iconGap;
    return QSize(
        textWidth + 2 * paddingX + 2 * marginX, metrics.height() + 2 * paddingY + marginTop + marginBottom);
}

void PremiumButtonStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_PushButton) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool enabled = option->state & State_Enabled;
    const bool hovering = option->state & State_MouseOver;
    const bool pressed = option->state & (State_Sunken | State_On);
    const Look state = look(enabled, hovering, pressed, isDarkAppearance(widget));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QRectF body = QRectF(option->rect).adjusted(marginX, marginTop, -marginX, -marginBottom);
    const QPointF center = body.center();
    painter->translate(center);
    painter->scale(state.scale, state.scale);
    painter->translate(-center);

    if (state.shadow.alpha() > 0) {
        // A soft shadow two points down: widening bands of the shadow colour.
        const int steps = hovering ? 4 : 2;
        for (int step = steps; step >= 1; --step)
            painter->fillPath(
                roundedPath(body.translated(0, 2).adjusted(-step, -step + 1, step, step), radius + step),
                withOpacity(state.shadow, 1.0 / (steps + 1)));
    }
    if (m_prominent)
        painter->fillPath(roundedPath(body, radius), diagonalGradient(body, state.fill, gradientEndOpacity));
    else {
        painter->fillPath(
            roundedPath(body, radius), isDarkAppearance(widget) ? QColor(0, 0, 0, 0) : QColor(Qt::white));
        painter->fillPath(roundedPath(body, radius), state.fill);
    }

    const QString text = button ? button->text : QString();
    const bool hasIcon = button && !button->icon.isNull();
    QRectF textRect = body.adjusted(paddingX, 0, -paddingX, 0);
    if (hasIcon) textRect.setWidth(qMax(0.0, textRect.width() - iconSide - iconGap));
    QFont font = buttonFont();
    if (m_fillsWidth) {
        // A full-width button shrinks its title down to 80 % before cutting it.
        const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
        if (natural > textRect.width()) font = buttonFont(qMax(0.8, textRect.width() / natural));
    }
    if (hasIcon) {
        // The symbol and the title centred together, the symbol leading.
        const qreal textWidth = qMin(QFontMetricsF(font).horizontalAdvance(text), textRect.width());
        const qreal left = body.center().x() - (iconSide + iconGap + textWidth) / 2;
        const QRectF iconRect(left, body.center().y() - iconSide / 2.0, iconSide, iconSide);
        painter->drawPixmap(iconRect.toRect(),
            button->icon.pixmap(QSize(iconSide, iconSide), painter->device()->devicePixelRatioF()));
        textRect = QRectF(left + iconSide + iconGap, textRect.top(), textWidth + 0.5, textRect.height());
    }
    painter->setFont(font);
    painter->setPen(state.text);
    painter->drawText(textRect, Qt::AlignCenter,
        QFontMetricsF(font).elidedText(text, Qt::ElideRight, textRect.width() + 0.5));
    painter->restore();
}

namespace PremiumGlassButtonStyle {
PremiumButtonStyle* apply(QAbstractButton* button, const QColor& color)
{
    return PremiumButtonStyle::apply(button, color, false, false);
}
} // namespace PremiumGlassButtonStyle

ModernButtons* ModernButtons::apply(QWidget* root)
{
    return new ModernButtons(root);
}

ModernButtons::ModernButtons(QWidget* root)
    : QObject(root)
    , m_root(root)
{
    for (QPushButton* button : root->findChildren<QPushButton*>())
        style(button);
    // Buttons added later get the look when they are first polished.
    qApp->installEventFilter(this);
}

void ModernButtons::style(QAbstractButton* button)
{
    if (button->property(styledKey).toBool() || button->property("tavolinOwnLook").toBool()) return;
    PremiumGlassButtonStyle::apply(button, Palette::indigo());
}

bool ModernButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish && m_root)
        if (auto* button = qobject_cast<QPushButton*>(watched); button && m_root->isAncestorOf(button))
            style(button);
    return false;
}

} // namespace tavolin
