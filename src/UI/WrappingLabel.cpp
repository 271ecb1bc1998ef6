/*
 * Answers repeated questions about a label's height from a short memory of widths, which a change
 * of text, font, style or margins empties, and leaves widths it does not know to QLabel.
 */
#include "UI/WrappingLabel.h"

#include <QEvent>

namespace tavolin {

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

int WrappingLabel::heightForWidth(int width) const
{
    // The text is compared rather than followed: QLabel's setText is not virtual.
    if (m_measuredText != text() || m_measuredText.isNull()) {
        m_measuredText = text();
        m_heights.clear();
    }
    for (const Measured& measured : m_heights)
        if (measured.width == width) return measured.height;
    const int height = QLabel::heightForWidth(width);
    // The oldest width makes room: after 100, 200, 300 and 400, asking for 500 forgets 100.
    if (m_heights.size() == kept) m_heights.remove(0);
    m_heights.append({width, height});
    return height;
}

void WrappingLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        m_heights.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace tavolin
