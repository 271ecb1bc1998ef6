// The round coloured button with a white symbol and a tooltip: header actions, editor toolbars, rows.
#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace tavolin {

class SpringValue;

class CircleIconButton : public QAbstractButton {
    Q_OBJECT
public:
    CircleIconButton(const QString& systemName, const QColor& color, qreal size, const QString& help,
        QWidget* parent = nullptr);

    QString systemName() const { return m_systemName; }
    qreal diameter() const { return m_size; }
    bool isHovered() const { return m_hovered; }
    // Pointer over an enabled button.
    bool isHot() const { return m_hovered && isEnabled(); }
    // Colour of the circle: the button's colour while enabled, gray otherwise.
    QColor baseColor() const;
    qreal symbolScale() const;
    // Border and shadow of the current state.
    QColor borderColor() const;
    qreal borderWidth() const;
    QColor shadowColor() const;
    qreal shadowRadius() const;

    QSize sizeHint() const override;
    // Paints a button into `circle` without a widget (rows drawn in one piece); `hot` from 0 at rest
    // to 1 under the pointer.
    static void paint(QPainter& painter, const QRectF& circle, const QString& systemName, const QColor& color,
        qreal hot = 0);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    QString m_systemName;
    QColor m_color;
    qreal m_size;
    bool m_hovered = false;
    SpringValue* m_hot;
};

} // namespace tavolin
