#include "UI/ClampedText.h"

#include "Foundation/Trimming.h"
#include "UI/Palette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace tavolin {

ClampedText::ClampedText(
    const QString& text, const QFont& font, const QColor& color, int maxLines, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
    , m_maxLines(maxLines)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(text);
}

void ClampedText::setText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    m_linesWidth = -1;
    m_naturalWidth.reset();
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ClampedText::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ClampedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_linesWidth = -1;
        m_naturalWidth.reset();
    }
    QWidget::changeEvent(event);
}

QStringList ClampedText::shownLines(int width) const
{
    if (m_text.isEmpty() || width <= 0) return {};
    if (width == m_linesWidth) return m_lines;
    QString text = m_text;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    if (m_maxLines > 0 && lines.size() > m_maxLines) {
        // The last line shown says that the text goes on.
        lines.resize(m_maxLines);
        lines.last() = QFontMetrics(font()).elidedText(
            trimmedWhitespace(lines.last()) + QChar(0x2026), Qt::ElideRight, width);
    }
    layout.endLayout();
    m_linesWidth = width;
    m_lines = lines;
    return lines;
}

int ClampedText::heightForWidth(int width) const
{
    const int count = std::max<int>(1, int(shownLines(width).size()));
    return count * QFontMetrics(font()).lineSpacing();
}

QSize ClampedText::sizeHint() const
{
    if (!m_naturalWidth) {
        const QFontMetrics metrics(font());
        int natural = 0;
        for (const QString& paragraph : m_text.split(u'\n'))
            natural = std::max(natural, metrics.horizontalAdvance(paragraph));
        m_naturalWidth = natural;
    }
    const int width = std::min(*m_naturalWidth + 1, 480);
    return QSize(width, heightForWidth(width));
}

QSize ClampedText::minimumSizeHint() const
{
    return QSize(40, QFontMetrics(font()).lineSpacing());
}

void ClampedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(textInAppearance(m_color, isDarkAppearance(this)));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString& line : shownLines(width())) {
        painter.drawText(QRect(0, y, width(), metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
}

} // namespace tavolin
