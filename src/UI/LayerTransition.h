// A layer of the window coming or going: drawn over its host, scaled about the centre and faded, over
// a picture of what it covers, for the length of its motion; then it removes itself.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace tavolin {

class LayerTransition final : public QWidget {
    Q_OBJECT
public:
    struct Motion {
        qreal fromScale = 1;
        qreal toScale = 1;
        qreal fromOpacity = 1;
        qreal toOpacity = 1;
        int durationMs = 0;
        bool operator==(const Motion&) const = default;
    };

    // A layer that goes: its last picture moves over the host's new content, which shows through.
    static LayerTransition* leaving(QWidget* host, const QPixmap& layer, const Motion& motion);
    // A layer that comes: `live` (already in place under this) is drawn as it stands at each frame,
    // over the picture of what it replaces.
    static LayerTransition* coming(
        QWidget* host, QWidget* live, const QPixmap& covered, const Motion& motion);

    const Motion& motion() const { return m_motion; }
    // Where the motion stands: 0 at its start, 1 at its end, eased in and out.
    qreal progress() const;
    qreal scale() const;
    qreal opacity() const;
    // The running motion, whose time tests drive.
    QVariantAnimation& animation() { return m_animation; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LayerTransition(QWidget* host, const Motion& motion);

    Motion m_motion;
    QVariantAnimation m_animation;
    QPixmap m_layer;
    QPixmap m_covered;
    QPointer<QWidget> m_live;
};

} // namespace tavolin
