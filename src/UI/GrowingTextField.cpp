#include "UI/GrowingTextField.h"

#include "UI/AppearanceFollower.h"
#include "UI/Palette.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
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
constexpr int framelessMargin = 0;

QString framedStyle(const QColor& text)
{
    QString style = QStringLiteral("background: %1; border: 1px solid %2; border-radius: 10px;")
                        .arg(withOpacity(Palette::indigo(), 0.04).name(QColor::HexArgb),
                            withOpacity(Palette::indigo(), 0.16).name(QColor::HexArgb));
    if (text.isValid()) style += QStringLiteral(" color: %1;").arg(text.name(QColor::HexArgb));
    return QStringLiteral("QPlainTextEdit { %1 }").arg(style);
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
    if (framed) {
        setStyleSheet(framedStyle({}));
        document()->setDocumentMargin(framedMargin);
        // The text starts where a one-line field's does: border, padding and the field's own margin.
        setViewportMargins(framedSideInset, 0, framedSideInset, 0);
    } else {
        setFrameShape(QFrame::NoFrame);
        document()->setDocumentMargin(framelessMargin);
        viewport()->setAutoFillBackground(false);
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
    // A style sheet's colours win over the palette, so the framed box says it in its sheet.
    if (m_framed) setStyleSheet(framedStyle(color));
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
