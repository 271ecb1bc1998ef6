// The coloured rounded square with a white symbol that marks screens, sections, rows and alerts, and
// the chip of a header that follows a form.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace tavolin {

class IconChip : public QWidget {
    Q_OBJECT
public:
    IconChip(const QString& systemName, const QColor& color, qreal size, QWidget* parent = nullptr);

    QString systemName() const { return m_systemName; }
    void setSystemName(const QString& systemName);
    QColor color() const { return m_color; }
    qreal chipSize() const { return m_size; }
    qreal cornerRadius() const { return 0.3 * m_size; }
    qreal symbolSize() const { return 0.43 * m_size; }

    // Paints a chip into `rect` without a widget (toolbars, cards drawn in one piece).
    static void paint(QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_systemName;
    QColor m_color;
    qreal m_size;
};

// An icon chip whose symbol and colour are read again at each repaint: headers that follow a form.
class LiveChip : public QWidget {
    Q_OBJECT
public:
    LiveChip(std::function<QString()> symbol, std::function<QColor()> color, qreal size);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QString()> m_symbol;
    std::function<QColor()> m_color;
    qreal m_size;
};

} // namespace tavolin
