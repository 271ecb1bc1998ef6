// A screen's entrance: it fades in while it settles from a few pixels below its place.
#pragma once

#include <QGraphicsEffect>

namespace tavolin {

class EntranceEffect : public QGraphicsEffect {
public:
    // `drop` is how far below its place the screen starts, in pixels.
    EntranceEffect(qreal drop, QObject* parent = nullptr);

    // 0 at the start of the entrance, 1 once the screen is in place and opaque.
    void setProgress(qreal progress);
    qreal progress() const { return m_progress; }
    // How far below its place the screen is drawn now.
    qreal offset() const { return m_drop * (1 - m_progress); }

protected:
    QRectF boundingRectFor(const QRectF& sourceRect) const override;
    void draw(QPainter* painter) override;

private:
    qreal m_drop;
    qreal m_progress = 0;
};

// Plays the entrance on `widget` over `milliseconds` (eased out), then takes the effect off.
void playEntrance(QWidget* widget, qreal drop, int milliseconds);

} // namespace tavolin
