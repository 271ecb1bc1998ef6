// The section heading (coloured symbol and bold title) and the status pill (text on a pale wash).
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

class QPainter;

namespace tavolin {

// A label in the style font.
QLabel* makeLabel(
    const QString& text, qreal size, int weight, const QColor& color, QWidget* parent = nullptr);

class SectionTitle : public QWidget {
    Q_OBJECT
public:
    SectionTitle(const QString& title, const QString& icon, const QColor& color, QWidget* parent = nullptr);
    QLabel* titleLabel() const { return m_title; }

private:
    QLabel* m_title;
};

class StatusPill : public QWidget {
    Q_OBJECT
public:
    StatusPill(const QString& text, const QColor& color, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    void setText(const QString& text);
    void setColor(const QColor& color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The pill drawn without a widget (rows painted by a list): its size for a text, and the drawing.
    static QSize sizeFor(const QString& text);
    static void paint(QPainter& painter, const QRectF& capsule, const QString& text, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_color;
};

} // namespace tavolin
