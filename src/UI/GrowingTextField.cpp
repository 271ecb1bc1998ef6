#include "UI/GrowingTextField.h"

#include "UI/AppearanceFollower.h"
#include "UI/Palette.h"
#include "UI/SoftShadow.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace tavolin {

namespace GrowingText {

int shownLines(int contentLines, int minimumLines, int maximumLines)
{
    const int smallest = std::max(1, minimumLines);
    const int largest = std::max(smallest, maximumLines);
    return std::clamp(contentLines, smallest, largest);
}

int height(int lines, int lineSpacing, int chrome)
{
    return lines * lineSpacing + chrome;
}

} // namespace GrowingText

namespace {

// The framed look matches the line fields of the editor: a faint indigo wash in a rounded border.
constexpr int framedMargin = 6;
constexpr int framedSideInset = 4;
constexpr int framedBorder = 1;
constexpr int framelessMargin = 0;

// Painted by the box itself from a picture kept per look, not by a style sheet: a style sheet of its
// own made each box polish its viewport and scroll bars again, and paint through its rules.
SurfaceLook framedLook()
{
    SurfaceLook look;
    look.radius = 10;
    look.fill = withOpacity(Palette::indigo(), 0.04);
    look.border = withOpacity(Palette::indigo(), 0.16);
    look.borderWidth = 1;
    return look;
}

} // namespace

GrowingTextField::GrowingTextField(const QString& text, const QString& placeholder, int minimumLines,
    int maximumLines, bool framed, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_minimumLines(std::max(1, minimumLines))
    , m_maximumLines(std::max(m_minimumLines, maximumLines))
    , m_framed(framed)
{
    setPlaceholderText(placeholder);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    if (framed) {
        document()->setDocumentMargin(framedMargin);
        // The text starts where a one-line field's does: border, padding and the field's own margin.
        setViewportMargins(
            framedBorder + framedSideInset, framedBorder, framedBorder + framedSideInset, framedBorder);
    } else {
        document()->setDocumentMargin(framelessMargin);
    }
    setText(text);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        fit();
        if (!m_settingText) Q_EMIT edited(toPlainText());
    });
    // Wrapping is known only once the document is laid out at the box's width.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        [this] { fit(); });
    fit();
}

void GrowingTextField::setText(const QString& text)
{
    if (text == toPlainText()) return;
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
    fit();
}

void GrowingTextField::setTextColor(const QColor& color)
{
    const bool first = !m_textColor.isValid();
    m_textColor = color;
    if (first)
        followAppearance(this, [this](bool dark) { applyTextColor(textInAppearance(m_textColor, dark)); });
    else
        applyTextColor(textInAppearance(color, isDarkAppearance(this)));
}

void GrowingTextField::applyTextColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

void GrowingTextField::fit()
{
    ensurePolished();
    // The plain-text layout measures the document in lines, wrapped lines included.
    const int contentLines = std::max(1, int(std::ceil(document()->size().height())));
    m_shownLines = GrowingText::shownLines(contentLines, m_minimumLines, m_maximumLines);
    const QMargins margins = viewportMargins();
    const int chrome = (height() - contentsRect().height()) + margins.top() + margins.bottom()
        + 2 * int(document()->documentMargin()) + 1;
    const int wanted = GrowingText::height(m_shownLines, fontMetrics().lineSpacing(), chrome);
    if (height() != wanted) setFixedHeight(wanted);
}

bool GrowingTextField::event(QEvent* event)
{
    if (m_framed && event->type() == QEvent::Paint) {
        QPainter painter(this);
        paintSurfaceLook(painter, rect(), framedLook());
        return true;
    }
    return QPlainTextEdit::event(event);
}

void GrowingTextField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fit();
}

void GrowingTextField::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fit();
}

} // namespace tavolin
