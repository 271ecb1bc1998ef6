// A hairline between rows or groups, drawn in the text colour of its appearance.
#pragma once

#include <QWidget>

namespace tavolin {

// One logical pixel high (or wide, standing), in the primary text colour of the appearance it shows
// in at `opacity`: it stays visible on a dark card and follows a switch of the desktop's appearance.
class Divider : public QWidget {
    Q_OBJECT
public:
    explicit Divider(qreal opacity, Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    // The colour drawn in the given appearance.
    QColor color(bool dark) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_opacity;
};

} // namespace tavolin
