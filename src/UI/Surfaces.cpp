/*
 * Paints the screen background and the cards, and gives widgets a shadow that grows under the
 * pointer. A card paints its own surface, while setDropShadow has its shadow painted on a layer of
 * the parent. Once a card has a hover modifier as its child, the modifier decides the shadow:
 * hover and enabled changes set the target of a spring, and the spring's steps choose between the
 * resting shadow and the tinted, lifted one.
 */
#include "UI/Surfaces.h"

#include "UI/Drawing.h"
#include "UI/Palette.h"
#include "UI/SoftShadow.h"
#include "UI/SpringValue.h"
#include "UI/WindowProbe.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tavolin {

PremiumBackground::PremiumBackground(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor PremiumBackground::color(bool dark)
{
    return dark ? QColor::fromRgbF(0, 0, 0, 0.2f) : QColor::fromRgbF(0.96f, 0.97f, 1.0f);
}

void PremiumBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool dark = isDarkAppearance(this);
    // The dark colour has an opacity of only 0.2, so the window's colour goes under it: a channel
    // of 50 comes out at 40. The widget promises Qt to cover all its pixels, which the dark colour
    // alone would not do.
    if (dark) painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(rect(), color(dark));
}

PremiumCard::PremiumCard(qreal cornerRadius, std::optional<QColor> highlighted, QWidget* parent)
    : QWidget(parent)
    , m_cornerRadius(cornerRadius)
    , m_highlighted(highlighted)
{
    updateShadow();
}

void PremiumCard::setHighlighted(std::optional<QColor> color)
{
    m_highlighted = color;
    update();
}

QColor PremiumCard::fillColor() const
{
    return isDarkAppearance(this) ? QColor(255, 255, 255, 26) : Qt::white;
}

QColor PremiumCard::borderColor() const
{
    if (m_highlighted) return withOpacity(*m_highlighted, 0.7);
    return isDarkAppearance(this) ? QColor::fromRgbF(1, 1, 1, 0.22f) : QColor::fromRgbF(0, 0, 0, 0.10f);
}

void PremiumCard::paintEvent(QPaintEvent*)
{
    // From a picture kept per look: a screen of cards strokes no rounded border at each paint.
    QPainter painter(this);
    SurfaceLook look;
    look.radius = m_cornerRadius;
    look.fill = fillColor();
    look.border = borderColor();
    look.borderWidth = borderWidth();
    paintSurfaceLook(painter, rect(), look);
}

void PremiumCard::changeEvent(QEvent* event)
{
    // The shadow's colour is stored with the shadow, so repainting the card would not renew it.
    if (event->type() == QEvent::PaletteChange) updateShadow();
    QWidget::changeEvent(event);
}

QColor PremiumCard::restingShadowColor() const
{
    // A see-through fill weakens the shadow in proportion: 0.42 * 26 / 255, about 0.043, in the
    // dark, against the full 0.10 under the white card.
    return QColor::fromRgbF(0, 0, 0, (isDarkAppearance(this) ? 0.42f : 0.10f) * fillColor().alphaF());
}

QColor PremiumCard::liftedShadowColor(const QColor& tint, qreal lift) const
{
    return withOpacity(tint, 0.4 * qMin<qreal>(1, lift) * fillColor().alphaF());
}

void PremiumCard::updateShadow()
{
    // A card under a hover lift keeps the lift's shadow.
    if (auto* lift = findChild<PremiumHoverModifier*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only direct children are searched, so a lift on a widget inside the card is not taken
        // for the card's own.
        lift->refreshShadow();
        return;
    }
    // The last argument leaves out the shadow's middle under the opaque white fill; the dark fill
    // lets it show through, so there it is painted.
    setDropShadow(this, restingShadowColor(), 10, 3, m_cornerRadius, fillColor().alpha() == 255);
}

PremiumHoverModifier* PremiumHoverModifier::apply(
    QWidget* target, const QColor& tint, qreal scale, qreal cornerRadius)
{
    // The target owns the modifier and deletes it with itself.
    return new PremiumHoverModifier(target, tint, scale, cornerRadius);
}

PremiumHoverModifier::PremiumHoverModifier(
    QWidget* target, const QColor& tint, qreal scale, qreal cornerRadius)
    : QObject(target)
    , m_target(target)
    , m_tint(tint)
    , m_scale(scale)
    , m_cornerRadius(cornerRadius)
    , m_lift(new SpringValue(0, 0.25, 0.7, this))
{
    target->setAttribute(Qt::WA_Hover);
    target->installEventFilter(this);
    connect(m_lift, &SpringValue::changed, this, &PremiumHoverModifier::refresh);
    refresh();
}

bool PremiumHoverModifier::lifted() const
{
    return m_hovering && m_target->isEnabled();
}

bool PremiumHoverModifier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target) return false;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::Enter:
        m_hovering = true;
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hovering = false;
        break;
    // The pointer's state is kept while the target is disabled: the lift drops, then rises again
    // if the target is enabled with the pointer still over it.
    case QEvent::EnabledChange:
        break;
    default:
        return false;
    }
    m_lift->setTarget(lifted() ? 1 : 0);
    pointingHandCursor(m_target, m_target->isEnabled());
    return false;
}

void PremiumHoverModifier::refresh()
{
    pointingHandCursor(m_target, m_target->isEnabled());
    refreshShadow();
}

void PremiumHoverModifier::refreshShadow()
{
    const qreal lift = m_lift->value();
    auto* card = qobject_cast<PremiumCard*>(m_target);
    // On its way down the spring swings slightly below 0; those values count as rest, so the blur
    // below never turns negative.
    if (lift <= 0.001) {
        // At rest a card keeps its own resting shadow.
        if (card) {
            setDropShadow(card, card->restingShadowColor(), 10, 3, card->cornerRadius(),
                card->fillColor().alpha() == 255);
        } else {
            setDropShadow(m_target, Qt::transparent, 0, 0, 0);
        }
        return;
    }
    const QColor color
        = card ? card->liftedShadowColor(m_tint, lift) : withOpacity(m_tint, 0.4 * qMin<qreal>(1, lift));
    // Past the target, at a lift of 1.046, the blur reaches about 12.6 while the colour's opacity
    // stays capped at its value for 1.
    setDropShadow(m_target, color, 12 * lift, 4 * lift, card ? card->cornerRadius() : m_cornerRadius);
}

PremiumCard* premiumCard(QWidget* content, qreal cornerRadius, std::optional<QColor> highlighted)
{
    auto* card = new PremiumCard(cornerRadius, highlighted);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return card;
}

PremiumHoverModifier* premiumHover(QWidget* target, const QColor& tint, qreal scale, qreal cornerRadius)
{
    return PremiumHoverModifier::apply(target, tint, scale, cornerRadius);
}

QVBoxLayout* screenColumn(QWidget* screen)
{
    // `screen` must not have a layout yet. What is added to the returned column becomes a child of
    // the background, not of `screen` directly.
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new PremiumBackground;
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace tavolin
