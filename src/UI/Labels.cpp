/*
 * Makes the style kit's text widgets: plain and wrapped labels, a one-line label that cuts itself,
 * a heading and a pill. The cutting label holds two texts, the whole one in m_full and the shown
 * one in QLabel; elide() derives the second from the first after a change of text, font or width,
 * and on showing. Its two cached widths use -1 for unknown. The pill widget paints through the
 * static function that painted list rows can call too.
 */
#include "UI/Labels.h"

#include "UI/AppearanceFollower.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/WrappingLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tavolin {

QLabel* makeLabel(const QString& text, qreal size, int weight, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(styleFont(size, QFont::Weight(weight)));
    setTextColor(label, color);
    return label;
}

QLabel* makeWrappedLabel(const QString& text, qreal size, int weight, const QColor& color, QWidget* parent)
{
    auto* label = new WrappingLabel(text, parent);
    label->setFont(styleFont(size, QFont::Weight(weight)));
    setTextColor(label, color);
    return label;
}

ElidingLabel::ElidingLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QLabel(parent)
    , m_full(text)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setTextColor(this, color);
    // The base's setter, because this class's own would find the text equal to m_full and return
    // without showing it.
    QLabel::setText(text);
}

void ElidingLabel::setText(const QString& text)
{
    if (text == m_full) return;
    m_full = text;
    // Both caches go stale with the text: with m_cutFor kept, elide() would return early at an
    // unchanged width and leave the old text showing.
    m_fullWidth = -1;
    m_cutFor = -1;
    updateGeometry();
    elide();
}

QSize ElidingLabel::sizeHint() const
{
    // The spare pixel meets the strict comparison in elide(): a text 80 wide asks for 81, and 80 <
    // 81 shows it whole.
    return {fullWidth() + 1, lineHeight()};
}

int ElidingLabel::fullWidth() const
{
    if (m_fullWidth < 0) m_fullWidth = fontMetrics().horizontalAdvance(m_full);
    return m_fullWidth;
}

QSize ElidingLabel::minimumSizeHint() const
{
    return {0, lineHeight()};
}

int ElidingLabel::lineHeight() const
{
    // One line whatever is shown, even nothing while the label has no width yet.
    const QMargins margins = contentsMargins();
    return fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin();
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_fullWidth = -1;
        m_cutFor = -1;
        elide();
    }
}

void ElidingLabel::elide()
{
    // Cut only what shows: a label never shown (a header drawn in the window's bar instead) keeps its
    // whole text.
    if (!isVisible()) {
        if (text() != m_full) QLabel::setText(m_full);
        m_cutFor = -1;
        return;
    }
    if (width() == m_cutFor) return;
    // Noted before the text is set, since QLabel::setText may ask for a new layout: a resize back
    // here at the same width stops at the check above.
    m_cutFor = width();
    // A text that fits, with the pixel its size asks to spare, is shown whole without being cut.
    const QString shown
        = fullWidth() < width() ? m_full : fontMetrics().elidedText(m_full, Qt::ElideRight, width());
    if (text() != shown) QLabel::setText(shown);
    setToolTip(shown == m_full ? QString() : m_full);
}

SectionTitle::SectionTitle(const QString& title, const QString& icon, const QColor& color, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(symbolPixmap(icon, color, 15, devicePixelRatioF(), true));
    symbol->setFixedSize(16, 16);
    m_title = new QLabel(title, this);
    m_title->setFont(styleFont(13, QFont::Bold));
    row->addWidget(symbol);
    row->addWidget(m_title);
    row->addStretch(1);
}

StatusPill::StatusPill(const QString& text, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(styleFont(11, QFont::DemiBold));
    setAccessibleName(text);
}

void StatusPill::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    // The width depends on the text, so the layout has to ask sizeHint() again; a new colour needs
    // only a repaint.
    updateGeometry();
    update();
}

void StatusPill::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize StatusPill::sizeHint() const
{
    return sizeFor(m_text);
}

QSize StatusPill::sizeFor(const QString& text)
{
    // Measured in the same font that paint() sets. A text 40 wide and 14 high gives 40 + 18 + 1 =
    // 59 by 14 + 6 = 20.
    const QFontMetrics metrics(styleFont(11, QFont::DemiBold));
    return QSize(metrics.horizontalAdvance(text) + 18 + 1, metrics.height() + 6);
}

void StatusPill::paint(QPainter& painter, const QRectF& capsule, const QString& text, const QColor& color)
{
    // The painter may be a list's own, so its font, pen and hints are given back as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(capsule, capsule.height() / 2), withOpacity(color, 0.13));
    painter.setFont(styleFont(11, QFont::DemiBold));
    // A list's rows are painted on its viewport: the appearance is the one of the widget painted on.
    painter.setPen(textInAppearance(color, isDarkAppearance(dynamic_cast<const QWidget*>(painter.device()))));
    painter.drawText(capsule, Qt::AlignCenter, text);
    painter.restore();
}

void StatusPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), m_text, m_color);
}

QLabel* symbolLabel(const QString& symbol, const QColor& color, int size)
{
    auto* label = new QLabel;
    // Captured by value, because the callback may run after this function has returned, on a
    // switch of appearance.
    followAppearance(label, [label, symbol, color, size](bool dark) {
        label->setPixmap(symbolPixmap(symbol, inAppearance(color, dark), size, label->devicePixelRatioF()));
    });
    label->setFixedSize(size, size);
    return label;
}

} // namespace tavolin
