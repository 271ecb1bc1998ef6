// Labels of the style kit: texts in the style font, the symbol label, the section heading (coloured
// symbol and bold title) and the status pill (text on a pale wash).
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

class QPainter;

namespace tavolin {

// A coloured symbol as a label of `size` points.
QLabel* symbolLabel(const QString& symbol, const QColor& color, int size);

// A label in the style font.
QLabel* makeLabel(
    const QString& text, qreal size, int weight, const QColor& color, QWidget* parent = nullptr);
// The same, word-wrapped: a `WrappingLabel`, which keeps the heights its text takes.
QLabel* makeWrappedLabel(
    const QString& text, qreal size, int weight, const QColor& color, QWidget* parent = nullptr);

// A one-line text cut with "…" when its place is too narrow for it, the whole text then being its
// tooltip. Stored texts are shown as they are, never read as markup.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    ElidingLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QString fullText() const { return m_full; }
    // Sets the whole text; what shows is cut to fit. (It stands in for QLabel's, which would show the
    // text uncut: call it through this class.)
    void setText(const QString& text);
    bool isElided() const { return text() != m_full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    int lineHeight() const;
    int fullWidth() const;
    QString m_full;
    // A list's layout asks a card's labels their size and resizes them many times over: the whole
    // text's width is measured once per text and font, and a text is cut again only for a new width.
    mutable int m_fullWidth = -1;
    int m_cutFor = -1;
};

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
