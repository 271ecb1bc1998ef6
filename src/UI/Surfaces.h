// The two surface treatments: the background behind whole screens (and the column a section screen
// lays out on it), the rounded card behind grouped content, and the lift of clickable cards under the
// pointer.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace tavolin {

class SpringValue;

// Fills itself with the screen background; screens put their content inside it.
class PremiumBackground : public QWidget {
    Q_OBJECT
public:
    explicit PremiumBackground(QWidget* parent = nullptr);
    static QColor color(bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A card: white rounded surface with a hairline border (or the highlight colour) and a soft shadow.
// It neither pads nor clips its content: callers give the layout its margins.
class PremiumCard : public QWidget {
    Q_OBJECT
public:
    explicit PremiumCard(
        qreal cornerRadius = 14, std::optional<QColor> highlighted = {}, QWidget* parent = nullptr);
    qreal cornerRadius() const { return m_cornerRadius; }
    std::optional<QColor> highlighted() const { return m_highlighted; }
    void setHighlighted(std::optional<QColor> color);

    QColor fillColor() const;
    QColor borderColor() const;
    // The shadow at rest, as light through the surface lets it show (hardly at all in the dark
    // appearance, whose surfaces are nearly clear), and under a lift tinted `tint` (`lift` 0 to 1).
    QColor restingShadowColor() const;
    QColor liftedShadowColor(const QColor& tint, qreal lift) const;
    qreal borderWidth() const { return m_highlighted ? 1.6 : 1.0; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShadow();
    qreal m_cornerRadius;
    std::optional<QColor> m_highlighted;
};

// Lifts `target` while the pointer is over it and it is enabled: a tinted shadow and, where the target
// is a PremiumCard or paints through this object, a slight brightening. Widgets cannot be scaled
// in place, so the lift is the shadow and the brightness alone. The shadow takes a card's own corners,
// else `cornerRadius` (more than half the target's height for a capsule).
class PremiumHoverModifier : public QObject {
    Q_OBJECT
public:
    static PremiumHoverModifier* apply(
        QWidget* target, const QColor& tint, qreal scale, qreal cornerRadius = defaultCornerRadius);
    static constexpr qreal defaultCornerRadius = 10;
    static constexpr qreal capsuleRadius = 1000;
    bool hovering() const { return m_hovering; }
    bool lifted() const;
    qreal scale() const { return m_scale; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PremiumHoverModifier(QWidget* target, const QColor& tint, qreal scale, qreal cornerRadius);
    void refresh();
    // The shadow for the lift now (a card's changes of appearance come through here too).
    void refreshShadow();
    friend class PremiumCard;
    QWidget* m_target;
    QColor m_tint;
    qreal m_scale;
    qreal m_cornerRadius;
    bool m_hovering = false;
    SpringValue* m_lift;
};

// premiumCard(content, ...): `content` laid on a card (the content's own layout gives the padding).
PremiumCard* premiumCard(QWidget* content, qreal cornerRadius, std::optional<QColor> highlighted = {});
// premiumHover(target, ...): the hover lift of a clickable card or tile.
PremiumHoverModifier* premiumHover(QWidget* target, const QColor& tint, qreal scale,
    qreal cornerRadius = PremiumHoverModifier::defaultCornerRadius);

// Gives a section screen the screen background and returns the column its header and content go in.
QVBoxLayout* screenColumn(QWidget* screen);

} // namespace tavolin
