// A text wrapped at the width it is given and cut after a number of lines, for tiles and rows.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace tavolin {

// A text wrapped at the width it is given and cut after `maxLines` lines (0: no limit), the last line
// ending in "…" when something was cut.
class ClampedText : public QWidget {
    Q_OBJECT
public:
    ClampedText(
        const QString& text, const QFont& font, const QColor& color, int maxLines, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);
    void setColor(const QColor& color);
    // The lines drawn at that width.
    QStringList shownLines(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    QColor m_color;
    int m_maxLines;
    // The lines at the last width asked: a layout asks the same width again and again while it
    // settles, and each answer shapes the whole text.
    mutable int m_linesWidth = -1;
    mutable QStringList m_lines;
    mutable std::optional<int> m_naturalWidth;
};

} // namespace tavolin
