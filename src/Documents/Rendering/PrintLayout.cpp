/*
 * Builds, measures and paints page content as a tree of nodes, in points. The factory functions
 * near the end build the tree from the leaves up, and drawAt starts the work on it. Widths go down
 * and heights come up: a parent reads the ideal and minimum widths of its children and whether
 * they fill the width, settles a width for each, asks for the height at that width and draws into
 * a rectangle of that size. Measuring and drawing must therefore use the same widths, or the parts
 * no longer meet. Text nodes keep their last layout between these calls, and fonts and the
 * measuring device are kept per thread.
 */
#include "Documents/Rendering/PrintLayout.h"

#include "Foundation/Trimming.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

namespace tavolin::PrintLayout {

namespace {

// Lines are spaced like the compact system font the page layout was drawn for, whatever the
// family's own (taller) line gap, so that the row unit of pagination holds.
constexpr qreal lineHeightFactor = 1.2;
// Both factors are shares of the font size: at 10 points a line takes 12 points and its baseline
// lies 9.5 points below the line's top.
constexpr qreal baselineFactor = 0.95;

// Text is measured on a 72-dpi device so that one font point is one page point, as on the PDF.
QPaintDevice* measuringDevice()
{
    // One image per thread, so threads that lay out text at the same time share no paint device.
    // Only its resolution matters, hence the single pixel.
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // The setter takes whole dots per metre, and 72 / 0.0254 is 2834.6, so exactly 72 dpi
        // cannot be set.
        image.setDotsPerMeterX(2835); // 72.009 dpi
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

// The outcome of TextNode::laidOut for one width. The layout is null and the width -1 until the
// first call.
struct LaidOutText {
    std::unique_ptr<QTextLayout> layout;
    qreal width = -1;
    qreal height = 0;
    qreal baseline = 0;
};

// A text that wraps, or is shrunk, elided or cut to a number of lines, as its style says. The
// const methods fill mutable caches without a lock, so one node must not be measured or drawn by
// two threads at the same time.
class TextNode final : public Node {
public:
    TextNode(const QString& content, TextStyle style)
        : m_content(printable(content))
        , m_style(std::move(style))
    {
        // QTextLayout ends a line at U+2028, not at a newline. One character replaces one
        // character, so positions in the text stay the same.
        m_content.replace(u'\n', QChar::LineSeparator);
    }

    // The widest line when only the text's own line breaks end a line: the width offered, a
    // million points, leaves no cause to wrap.
    qreal idealWidth() const override
    {
        // A negative value means not measured yet; the content and style are not changed after
        // construction, so the result stays valid.
        if (m_ideal < 0) {
            // Measured the way it is drawn (design metrics), so that a text given its ideal width never
            // wraps.
            auto layout = layoutOf(m_content, m_style.font, 1e6, false);
            m_ideal = 0;
            for (int i = 0; i < layout->lineCount(); ++i)
                m_ideal = std::max(m_ideal, layout->lineAt(i).naturalTextWidth());
            // Rounded up to the next hundredth, plus one more, so that rounding errors in the sums
            // of a stack do not make the text wrap: 50.123 becomes 50.14.
            m_ideal = std::ceil(m_ideal * 100) / 100 + 0.01;
            // A single line is most texts: it is drawn from this layout, given the width it gets.
            if (layout->lineCount() == 1) m_singleLine = std::move(layout);
        }
        return m_ideal;
    }

    // How far a row may squeeze the text. The style is tried in order: shrinking first, then
    // eliding, then wrapping at words.
    qreal minimumWidth() const override
    {
        // With an ideal width of 100 and a minimum scale of 0.8 the row may go down to 80, where
        // laidOut reaches its smallest font.
        if (m_style.minimumScale < 1) return idealWidth() * m_style.minimumScale;
        if (m_style.elided) return std::min(idealWidth(), 12.0);
        // At width 0 each line takes as little as word wrapping allows, so the widest line is the
        // longest unbreakable piece.
        if (m_minimum < 0) {
            // The longest word: wrapping never breaks inside a word unless the room is narrower still.
            const auto layout = layoutOf(m_content, m_style.font, 0, false, QTextOption::WordWrap);
            m_minimum = 0;
            for (int i = 0; i < layout->lineCount(); ++i)
                m_minimum = std::max(m_minimum, layout->lineAt(i).naturalTextWidth());
            // Capped at the ideal width because HStack takes the difference of the two as what the
            // text can spare, which must not be negative.
            m_minimum = std::min(idealWidth(), std::ceil(m_minimum * 100) / 100 + 0.01);
        }
        return m_minimum;
    }

    // Both go through laidOut, so asking for height, baseline and drawing at one width costs a
    // single layout.
    qreal height(qreal width) const override { return laidOut(width).height; }
    qreal firstBaseline(qreal width) const override { return laidOut(width).baseline; }

    // Splits a wrapped text into one node per line. The result is empty for a single line and for
    // styles that limit, elide or shrink the text.
    Nodes wrappedLines(qreal width) const override
    {
        // Under these styles the layout may hold a cut text or another font size, and its line
        // positions need not match m_content, which is read below.
        if (m_style.maxLines > 0 || m_style.elided || m_style.minimumScale < 1) return {};
        const QTextLayout& layout = *laidOut(width).layout;
        if (layout.lineCount() < 2) return {};
        Nodes lines;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            QString piece = m_content.mid(line.textStart(), line.textLength());
            // The break that ended the line is the next line's start, not a line of its own.
            while (piece.endsWith(QChar::LineSeparator))
                piece.chop(1);
            lines.push_back(std::make_shared<TextNode>(piece, m_style));
        }
        return lines;
    }

    void draw(QPainter& painter, const QRectF& rect) const override
    {
        // Normally the layout made when the height was asked for; a rectangle of another width
        // makes a new one here.
        const LaidOutText& text = laidOut(rect.width());
        painter.save();
        // A text without a colour of its own is drawn with the painter's present pen, which is how
        // TintedNode colours it.
        if (m_style.color) painter.setPen(*m_style.color);
        text.layout->draw(&painter, rect.topLeft());
        painter.restore();
    }

private:
    // Lays the text out for a width and keeps the result. The order counts: the font is shrunk
    // before the text is elided with it, and the lines are placed last because cutting to maxLines
    // replaces the layout. The reference returned shows the new layout after a call with another
    // width.
    const LaidOutText& laidOut(qreal width) const
    {
        // The tolerance absorbs rounding when a parent reaches the same width by a different sum.
        if (std::abs(m_laidOut.width - width) < 0.001 && m_laidOut.layout) return m_laidOut;
        QFont font = m_style.font;
        QString content = m_content;
        const bool oneLine = m_style.elided || m_style.minimumScale < 1;
        // idealWidth also leaves the measuring layout in m_singleLine, which the reuse below
        // depends on.
        const bool shrunk = m_style.minimumScale < 1 && idealWidth() > width && idealWidth() > 0;
        if (shrunk) {
            // An ideal width of 200 in a room of 150 gives 0.75. With a minimum scale of 0.8 it
            // stays at 0.8, and the text, about 160 wide, runs past its room unless it is elided
            // too.
            const qreal scale = std::max(m_style.minimumScale, width / idealWidth());
            font.setPointSizeF(font.pointSizeF() * scale);
            // Absolute spacing does not follow the font size, so it is scaled along; otherwise the
            // shrunk text would come out wider than reckoned.
            font.setLetterSpacing(QFont::AbsoluteSpacing, m_style.font.letterSpacing() * scale);
        }
        if (m_style.elided) {
            const QFontMetricsF metrics(font, measuringDevice());
            // Only the text before the first line break is kept, since an elided text has one
            // line.
            content = metrics.elidedText(content.section(QChar::LineSeparator, 0, 0), Qt::ElideRight, width);
        }
        // Comparing the contents keeps an elided text from being drawn with the measuring layout,
        // which holds the whole text.
        if (m_singleLine && !shrunk && content == m_content
            && width >= m_singleLine->lineAt(0).naturalTextWidth()) {
            // The text fits on its one line: a layout made for this width would break it the same way.
            // The measuring layout takes the width (which places the line for its alignment) and keeps
            // its shaped glyphs.
            m_laidOut.layout = std::move(m_singleLine);
            // m_singleLine is empty from here on, so a later call with another width goes through
            // layoutOf.
            m_laidOut.layout->lineAt(0).setLineWidth(width);
        } else {
            m_laidOut.layout = layoutOf(content, font, width, oneLine);
        }
        // layoutOf makes one line more than allowed, and that extra line is the sign that the text
        // is too long.
        if (m_style.maxLines > 0 && m_laidOut.layout->lineCount() > m_style.maxLines) {
            // Keep the first lines as they wrap and cut the rest of the text to one last line.
            const QTextLine last = m_laidOut.layout->lineAt(m_style.maxLines - 1);
            const QFontMetricsF metrics(font, measuringDevice());
            QString rest = simplifiedWhitespace(content.mid(last.textStart()));
            rest = metrics.elidedText(rest, Qt::ElideRight, width);
            // `last` belongs to the layout replaced here. Its start is read while the arguments
            // are built, before the assignment frees that layout.
            m_laidOut.layout = layoutOf(content.left(last.textStart()) + rest, font, width, false);
        }
        const qreal size = font.pointSizeF();
        const qreal lineHeight = size * lineHeightFactor;
        // The extra line of layoutOf does not count towards the height, and a text without lines
        // still takes the height of one.
        const int lines = std::max(
            1, std::min(m_laidOut.layout->lineCount(), m_style.maxLines > 0 ? m_style.maxLines : INT_MAX));
        for (int i = 0; i < m_laidOut.layout->lineCount(); ++i) {
            QTextLine line = m_laidOut.layout->lineAt(i);
            // setPosition takes the top of the line, so the ascent is taken off to put the
            // baseline where the spacing wants it. At size 10 with an ascent of 11 the second line
            // goes to 12 + 9.5 - 11 = 10.5, its baseline at 21.5.
            line.setPosition(QPointF(0, i * lineHeight + size * baselineFactor - line.ascent()));
        }
        m_laidOut.width = width;
        m_laidOut.height = lines * lineHeight;
        m_laidOut.baseline = size * baselineFactor;
        return m_laidOut;
    }

    // Breaks the text into lines of the given width, from the top of the text down. The lines are
    // not yet placed vertically; laidOut does that.
    std::unique_ptr<QTextLayout> layoutOf(const QString& content, const QFont& font, qreal width,
        bool oneLine, QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere) const
    {
        auto layout = std::make_unique<QTextLayout>(content, font, measuringDevice());
        // The shaped glyphs stay with the layout rather than being shaped again when it is drawn.
        layout->setCacheEnabled(true);
        QTextOption option;
        // Design metrics are not rounded to the pixels of the device, so widths measured here also
        // hold at another resolution.
        option.setUseDesignMetrics(true);
        option.setWrapMode(oneLine ? QTextOption::NoWrap : wrap);
        option.setAlignment(m_style.alignment == HAlign::center ? Qt::AlignHCenter
                : m_style.alignment == HAlign::trailing         ? Qt::AlignRight
                                                                : Qt::AlignLeft);
        layout->setTextOption(option);
        layout->beginLayout();
        // With maxLines 2 up to three lines are made: enough to see that the text is too long
        // without breaking all of it.
        const int maxLines = m_style.maxLines > 0 ? m_style.maxLines + 1 : INT_MAX;
        for (int count = 0; count < maxLines; ++count) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            // Setting the width is what breaks the line; the next createLine starts where this one
            // ended.
            line.setLineWidth(width);
            if (oneLine) break;
        }
        layout->endLayout();
        return layout;
    }

    // Holds what printable let through, with line separators for newlines. The line positions used
    // in wrappedLines count in this string.
    QString m_content;
    TextStyle m_style;
    mutable qreal m_ideal = -1;
    mutable qreal m_minimum = -1;
    mutable std::unique_ptr<QTextLayout> m_singleLine; // the measuring layout of a one-line text
    // Only the last width is kept, so asking for two widths in turn lays the text out anew each
    // time.
    mutable LaidOutText m_laidOut;
};

// The distance of the content from the left edge. It is negative when the content is wider than
// its room: 120 in 100 gives -10 centred and -20 trailing, so it sticks out on both sides or on
// the left.
qreal alignedX(HAlign alignment, qreal room, qreal used)
{
    switch (alignment) {
    case HAlign::leading:
        return 0;
    case HAlign::center:
        return (room - used) / 2;
    case HAlign::trailing:
        return room - used;
    }
    return 0;
}

// The width a single child gets from its parent. With an ideal width of 80 it gets 80 out of 200
// and 50 out of 50; a child that fills the width gets all of it.
qreal widthIn(const Node& child, qreal width)
{
    return child.fillsWidth() ? width : std::min(child.idealWidth(), width);
}

// Children one below the other, with the spacing between neighbours. Each child's width comes from
// widthIn in measuring and drawing alike, so the drawn heights add up to what height() reported.
class VStack final : public Node {
public:
    VStack(Nodes children, qreal spacing, HAlign alignment)
        : m_children(std::move(children))
        , m_spacing(spacing)
        , m_alignment(alignment)
    { }

    qreal idealWidth() const override
    {
        qreal widest = 0;
        for (const NodePtr& child : m_children)
            widest = std::max(widest, child->idealWidth());
        return widest;
    }
    qreal minimumWidth() const override
    {
        qreal widest = 0;
        for (const NodePtr& child : m_children)
            widest = std::max(widest, child->minimumWidth());
        return widest;
    }
    // One filling child is enough to make the whole stack flexible inside a row.
    bool fillsWidth() const override
    {
        return std::any_of(
            m_children.begin(), m_children.end(), [](const NodePtr& c) { return c->fillsWidth(); });
    }
    qreal height(qreal width) const override
    {
        // Without this return, size() - 1 would wrap round to a huge number for an empty stack.
        if (m_children.empty()) return 0;
        qreal total = m_spacing * qreal(m_children.size() - 1);
        for (const NodePtr& child : m_children)
            total += child->height(widthIn(*child, width));
        return total;
    }
    // In a row the stack lines up by its first child; what follows hangs below that baseline.
    qreal firstBaseline(qreal width) const override
    {
        return m_children.empty() ? 0
                                  : m_children.front()->firstBaseline(widthIn(*m_children.front(), width));
    }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        qreal y = rect.top();
        for (const NodePtr& child : m_children) {
            const qreal width = widthIn(*child, rect.width());
            const qreal height = child->height(width);
            child->draw(
                painter, QRectF(rect.left() + alignedX(m_alignment, rect.width(), width), y, width, height));
            y += height + m_spacing;
        }
    }

private:
    Nodes m_children;
    qreal m_spacing;
    HAlign m_alignment;
};

// Children side by side. widthsIn divides the width, and height, firstBaseline and draw each call
// it with the same width so that they agree on the parts.
class HStack final : public Node {
public:
    HStack(Nodes children, qreal spacing, VAlign alignment)
        : m_children(std::move(children))
        , m_spacing(spacing)
        , m_alignment(alignment)
    { }

    qreal idealWidth() const override
    {
        qreal total = spacingTotal();
        for (const NodePtr& child : m_children)
            total += child->idealWidth();
        return total;
    }
    qreal minimumWidth() const override
    {
        qreal total = spacingTotal();
        for (const NodePtr& child : m_children)
            total += child->minimumWidth();
        return total;
    }
    bool fillsWidth() const override
    {
        return std::any_of(
            m_children.begin(), m_children.end(), [](const NodePtr& c) { return c->fillsWidth(); });
    }
    qreal height(qreal width) const override
    {
        const std::vector<qreal> widths = widthsIn(width);
        // Lined-up baselines can make the row taller than its tallest child. A line of size 20
        // (height 24, baseline 19) beside two lines of size 10 (height 24, baseline 9.5) needs 19
        // above and 14.5 below, 33.5 in all.
        if (m_alignment == VAlign::firstBaseline) {
            qreal above = 0, below = 0;
            for (std::size_t i = 0; i < m_children.size(); ++i) {
                const qreal baseline = m_children[i]->firstBaseline(widths[i]);
                above = std::max(above, baseline);
                below = std::max(below, m_children[i]->height(widths[i]) - baseline);
            }
            return above + below;
        }
        qreal tallest = 0;
        for (std::size_t i = 0; i < m_children.size(); ++i)
            tallest = std::max(tallest, m_children[i]->height(widths[i]));
        return tallest;
    }
    qreal firstBaseline(qreal width) const override
    {
        const std::vector<qreal> widths = widthsIn(width);
        qreal baseline = 0;
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (!m_children[i]->isSpacer())
                baseline = std::max(baseline, m_children[i]->firstBaseline(widths[i]));
        }
        return baseline;
    }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        const std::vector<qreal> widths = widthsIn(rect.width());
        const qreal baseline = m_alignment == VAlign::firstBaseline ? firstBaseline(rect.width()) : 0;
        qreal x = rect.left();
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            const qreal height = m_children[i]->height(widths[i]);
            qreal y = rect.top();
            // Any other alignment leaves the child at the top of the row.
            if (m_alignment == VAlign::center)
                y += (rect.height() - height) / 2;
            else if (m_alignment == VAlign::firstBaseline)
                y += baseline - m_children[i]->firstBaseline(widths[i]);
            // The child gets its own height, not the row's, so the background of a short child
            // does not reach down to the row's bottom edge.
            m_children[i]->draw(painter, QRectF(x, y, widths[i], height));
            x += widths[i] + m_spacing;
        }
    }

private:
    qreal spacingTotal() const { return m_children.empty() ? 0 : m_spacing * qreal(m_children.size() - 1); }

    // Fixed children get their ideal width when it fits; flexible ones share what is left. Short of
    // room, the flexible ones keep their minimum and the others give up width in proportion to
    // what they can spare.
    std::vector<qreal> widthsIn(qreal width) const
    {
        const std::size_t count = m_children.size();
        std::vector<qreal> widths(count, 0);
        // Spacing comes off first and is not squeezed; in a very narrow row this can be negative.
        const qreal room = width - spacingTotal();
        qreal fixedIdeal = 0, flexibleMinimum = 0;
        std::size_t flexibleCount = 0;
        for (const NodePtr& child : m_children) {
            if (child->fillsWidth()) {
                flexibleMinimum += child->minimumWidth();
                ++flexibleCount;
            } else {
                fixedIdeal += child->idealWidth();
            }
        }
        // There is room for the fixed children at their ideal width and the flexible ones at their
        // minimum.
        if (fixedIdeal + flexibleMinimum <= room) {
            const qreal left = room - fixedIdeal;
            // Flexible children share equally, each at least its minimum.
            std::vector<qreal> shares(count, 0);
            // With 200 left and two flexible children of minimum 20 and 130, the first share is
            // 100. The second child needs more and is pinned at 130, so the first gets the
            // remaining 70.
            qreal share = flexibleCount ? left / qreal(flexibleCount) : 0;
            qreal pinned = 0;
            std::size_t free = flexibleCount;
            for (std::size_t i = 0; i < count; ++i) {
                if (m_children[i]->fillsWidth() && m_children[i]->minimumWidth() > share) {
                    pinned += m_children[i]->minimumWidth();
                    --free;
                }
            }
            // Without flexible children `free` is 0, which would divide by zero; the width left
            // over then stays empty at the end of the row.
            if (free > 0) share = (left - pinned) / qreal(free);
            for (std::size_t i = 0; i < count; ++i) {
                const Node& child = *m_children[i];
                widths[i] = child.fillsWidth() ? std::max(child.minimumWidth(), share) : child.idealWidth();
            }
            return widths;
        }
        // With a room of 235 and a flexible minimum of 50, 185 remain for the fixed children. If
        // their ideals are 100 and 120 and their minimums 50 and 100, the cut is 35 out of 70 to
        // spare, and they get 75 and 110.
        const qreal fixedRoom = std::max<qreal>(0, room - flexibleMinimum);
        qreal spare = 0, fixedMinimum = 0;
        for (const NodePtr& child : m_children) {
            if (!child->fillsWidth()) {
                spare += child->idealWidth() - child->minimumWidth();
                fixedMinimum += child->minimumWidth();
            }
        }
        const qreal cut = fixedIdeal - fixedRoom;
        for (std::size_t i = 0; i < count; ++i) {
            const Node& child = *m_children[i];
            if (child.fillsWidth()) {
                // Kept even if these minimums alone exceed the room; the row then runs past its
                // width.
                widths[i] = child.minimumWidth();
            } else if (cut <= spare && spare > 0) {
                widths[i] = child.idealWidth() - cut * (child.idealWidth() - child.minimumWidth()) / spare;
            } else {
                // Not even the minimums fit, so they are scaled down alike: 50 and 100 in a room
                // of 120 become 40 and 80. A wrapping text then breaks inside its words. The check
                // avoids dividing by zero when the minimums add up to nothing.
                widths[i] = fixedMinimum > 0
                    ? child.minimumWidth() * std::min<qreal>(1, fixedRoom / fixedMinimum)
                    : 0;
            }
        }
        return widths;
    }

    Nodes m_children;
    qreal m_spacing;
    VAlign m_alignment;
};

// Empty room that takes its share of a row like any flexible child. It has no height, so in a
// VStack it pushes nothing down, but it does make that stack fill the width.
class SpacerNode final : public Node {
public:
    explicit SpacerNode(qreal minimum)
        : m_minimum(minimum)
    { }
    qreal idealWidth() const override { return m_minimum; }
    qreal minimumWidth() const override { return m_minimum; }
    bool fillsWidth() const override { return true; }
    bool isSpacer() const override { return true; }
    qreal height(qreal) const override { return 0; }
    qreal firstBaseline(qreal) const override { return 0; }
    void draw(QPainter&, const QRectF&) const override { }

private:
    qreal m_minimum;
};

// A box of fixed height painted by a callback. A negative width means that it takes the width
// offered.
class BoxNode final : public Node {
public:
    BoxNode(qreal width, qreal height, Painting painting)
        : m_width(width)
        , m_height(height)
        , m_painting(std::move(painting))
    { }
    // The negative marker must not reach the sums of a stack, where it would make the row
    // narrower.
    qreal idealWidth() const override { return std::max<qreal>(m_width, 0); }
    bool fillsWidth() const override { return m_width < 0; }
    qreal height(qreal) const override { return m_height; }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        // The painter is handed over as it is, so a painting has to restore what it changes;
        // fillRounded and strokeRoundedInside do so themselves.
        if (m_painting) m_painting(painter, rect);
    }

private:
    qreal m_width;
    qreal m_height;
    Painting m_painting;
};

class PaddedNode final : public Node {
public:
    PaddedNode(NodePtr child, qreal left, qreal top, qreal right, qreal bottom)
        : m_child(std::move(child))
        , m_left(left)
        , m_top(top)
        , m_right(right)
        , m_bottom(bottom)
    { }
    qreal idealWidth() const override { return m_child->idealWidth() + m_left + m_right; }
    qreal minimumWidth() const override { return m_child->minimumWidth() + m_left + m_right; }
    bool fillsWidth() const override { return m_child->fillsWidth(); }
    qreal height(qreal width) const override { return m_child->height(inner(width)) + m_top + m_bottom; }
    // The baseline moves down with the top padding, so a padded text still lines up with plain
    // text beside it.
    qreal firstBaseline(qreal width) const override { return m_top + m_child->firstBaseline(inner(width)); }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        const qreal width = inner(rect.width());
        m_child->draw(
            painter, QRectF(rect.left() + m_left, rect.top() + m_top, width, m_child->height(width)));
    }

private:
    // Stops at 0 when the padding is wider than the room, so the child is not measured with a
    // negative width.
    qreal inner(qreal width) const { return std::max<qreal>(0, width - m_left - m_right); }

    NodePtr m_child;
    qreal m_left, m_top, m_right, m_bottom;
};

// Puts its child into a frame of fixed width, or of the width offered if the width is negative,
// and aligns it there.
class FrameNode final : public Node {
public:
    FrameNode(NodePtr child, qreal width, HAlign alignment)
        : m_child(std::move(child))
        , m_width(width)
        , m_alignment(alignment)
    { }
    qreal idealWidth() const override { return m_width < 0 ? m_child->idealWidth() : m_width; }
    // For a fixed frame the ideal and the minimum are equal, so a row has nothing to cut from it
    // until it squeezes children below their minimums.
    qreal minimumWidth() const override { return m_width < 0 ? m_child->minimumWidth() : m_width; }
    bool fillsWidth() const override { return m_width < 0; }
    qreal height(qreal width) const override { return m_child->height(childWidth(width)); }
    qreal firstBaseline(qreal width) const override { return m_child->firstBaseline(childWidth(width)); }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        // A fixed frame keeps its own width here even if the rectangle is narrower, just as
        // childWidth does when the height is measured.
        const qreal room = m_width < 0 ? rect.width() : m_width;
        const qreal width = childWidth(rect.width());
        m_child->draw(painter,
            QRectF(
                rect.left() + alignedX(m_alignment, room, width), rect.top(), width, m_child->height(width)));
    }

private:
    qreal childWidth(qreal offered) const
    {
        const qreal room = m_width < 0 ? offered : m_width;
        // A child that does not fill the width keeps its ideal one, which is what leaves something
        // to align: 60 in a frame of 100, trailing, starts at 40.
        return widthIn(*m_child, room);
    }

    NodePtr m_child;
    qreal m_width;
    HAlign m_alignment;
};

// A node that takes its child's size and only changes how it is drawn.
class DrawingWrapper : public Node {
public:
    explicit DrawingWrapper(NodePtr child)
        : m_child(std::move(child))
    { }
    qreal idealWidth() const override { return m_child->idealWidth(); }
    qreal minimumWidth() const override { return m_child->minimumWidth(); }
    bool fillsWidth() const override { return m_child->fillsWidth(); }
    qreal height(qreal width) const override { return m_child->height(width); }
    qreal firstBaseline(qreal width) const override { return m_child->firstBaseline(width); }

protected:
    NodePtr m_child;
};

// Paints behind and in front of the child, in the rectangle the child occupies; either painting
// may be empty.
class DecoratedNode final : public DrawingWrapper {
public:
    DecoratedNode(NodePtr child, Painting behind, Painting inFront)
        : DrawingWrapper(std::move(child))
        , m_behind(std::move(behind))
        , m_inFront(std::move(inFront))
    { }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        if (m_behind) {
            // Saved around each painting so that its pen or brush does not carry over to the child
            // or to the nodes drawn later.
            painter.save();
            m_behind(painter, rect);
            painter.restore();
        }
        m_child->draw(painter, rect);
        if (m_inFront) {
            painter.save();
            m_inFront(painter, rect);
            painter.restore();
        }
    }

private:
    Painting m_behind;
    Painting m_inFront;
};

class TintedNode final : public DrawingWrapper {
public:
    TintedNode(NodePtr child, QColor color, qreal opacity)
        : DrawingWrapper(std::move(child))
        , m_color(color)
        , m_opacity(opacity)
    { }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        painter.save();
        painter.setPen(m_color);
        // Multiplied, so nested tints add up: 0.5 inside 0.5 draws at 0.25. A text with its own
        // colour ignores the pen set above but still takes the opacity.
        painter.setOpacity(painter.opacity() * m_opacity);
        m_child->draw(painter, rect);
        painter.restore();
    }

private:
    QColor m_color;
    qreal m_opacity;
};

class ImageNode final : public Node {
public:
    ImageNode(QImage picture, qreal maxWidth, qreal maxHeight, HAlign alignment, bool exactFrame)
        : m_picture(std::move(picture))
        , m_maxWidth(maxWidth)
        , m_maxHeight(maxHeight)
        , m_alignment(alignment)
        , m_exactFrame(exactFrame)
    {
        // The smaller of the two ratios keeps the proportions inside the limits: 400 x 200 pixels
        // in 100 x 100 points gives 0.25, so 100 x 50. Small pictures are enlarged in the same
        // way. max() avoids dividing by zero for a null image, whose fitted size is then zero.
        const qreal scale = std::min(
            maxWidth / std::max(1, m_picture.width()), maxHeight / std::max(1, m_picture.height()));
        m_fitted = QSizeF(m_picture.width() * scale, m_picture.height() * scale);
    }
    // With an exact frame the node takes up the whole limits whatever the picture's shape; the
    // picture sits at the top, aligned across.
    qreal idealWidth() const override { return m_exactFrame ? m_maxWidth : m_fitted.width(); }
    qreal height(qreal) const override { return m_exactFrame ? m_maxHeight : m_fitted.height(); }
    void draw(QPainter& painter, const QRectF& rect) const override
    {
        painter.save();
        // Without smoothing, enlarged pixels keep their hard edges.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const qreal x = rect.left() + alignedX(m_alignment, rect.width(), m_fitted.width());
        painter.drawImage(QRectF(QPointF(x, rect.top()), m_fitted), m_picture);
        painter.restore();
    }

private:
    QImage m_picture;
    qreal m_maxWidth;
    qreal m_maxHeight;
    HAlign m_alignment;
    bool m_exactFrame;
    QSizeF m_fitted;
};

} // namespace

namespace {

// Whether one of the shipped faces has a glyph for the character. Noto Sans covers Latin, Greek and
// Cyrillic whole; anything else is looked up in the faces themselves.
bool isShipped(char32_t character)
{
    // Latin, Greek and Cyrillic, punctuation and currency signs: every face has them.
    if ((character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0x377)
        || (character >= 0x2000 && character <= 0x2064) || (character >= 0x20A0 && character <= 0x20BF))
        return true;
    thread_local QHash<char32_t, bool> known;
    if (const auto found = known.constFind(character); found != known.constEnd()) return *found;
    // Looked up until the faces are registered (the program registers them before any text is made).
    thread_local std::vector<QRawFont> faces;
    // While a face is still missing, the list is rebuilt from nothing on each call, so no face
    // gets into it twice.
    if (faces.size() < 3) {
        faces.clear();
        for (const char* family : {sansFamily, serifFamily, fallbackFamily}) {
            const QRawFont face = QRawFont::fromFont(QFont(QString::fromLatin1(family)));
            // A family that is not registered resolves to some other face, which proves nothing.
            if (face.isValid() && face.familyName() == QLatin1String(family)) faces.push_back(face);
        }
    }
    const bool shipped = std::ranges::any_of(
        faces, [character](const QRawFont& face) { return face.supportsCharacter(character); });
    // An answer found with fewer than three faces may change once the others are registered, so it
    // is not kept.
    if (faces.size() == 3) known.insert(character, shipped);
    return shipped;
}

} // namespace

// Replaces characters that no shipped face can draw, so that a text looks the same whatever fonts
// the machine has. TextNode passes its content through here before measuring it.
QString printable(const QString& text)
{
    const auto needsCheck = [](QChar c) {
        const char16_t unit = c.unicode();
        const bool common = (unit >= 0x2000 && unit <= 0x2064) || (unit >= 0x20A0 && unit <= 0x20BF);
        return (unit > 0x377 && !common) || (unit < 0x20 && unit != u'\n' && unit != u'\t');
    };
    // Most Latin, Greek and Cyrillic text ends here without a copy being built. Halves of
    // surrogate pairs lie above 0x377, so characters beyond 16 bits take the longer way.
    if (std::ranges::none_of(text, needsCheck)) return text;
    QString result;
    result.reserve(text.size());
    // UCS-4 joins surrogate pairs, so each character is judged whole.
    for (const char32_t character : text.toUcs4()) {
        if (character == u'\n' || character == u'\t' || character == QChar::LineSeparator
            || isShipped(character)) {
            result += QString::fromUcs4(&character, 1);
        } else if (QChar::category(character) != QChar::Other_Format
            && QChar::category(character) != QChar::Mark_NonSpacing) {
            // Format characters and non-spacing marks are dropped instead, as they take no room of
            // their own: an emoji followed by the variation selector U+FE0F does not gain a
            // replacement sign.
            result += QChar(QChar::ReplacementCharacter);
        }
    }
    return result;
}

namespace {

QFont madeFont(qreal size, Weight weight, bool serif, qreal letterSpacing, bool italic)
{
    // Signs Noto lacks come from the shipped fallback face, never from a font of the machine.
    QFont font;
    font.setFamilies(serif
            ? QStringList{QString::fromLatin1(serifFamily), QString::fromLatin1(sansFamily),
                QString::fromLatin1(fallbackFamily)}
            : QStringList{QString::fromLatin1(sansFamily), QString::fromLatin1(fallbackFamily)});
    font.setPointSizeF(size);
    switch (weight) {
    case Weight::regular:
        font.setWeight(QFont::Normal);
        break;
    case Weight::medium:
        font.setWeight(QFont::Medium);
        break;
    case Weight::semibold:
        font.setWeight(QFont::DemiBold);
        break;
    case Weight::bold:
        font.setWeight(QFont::Bold);
        break;
    case Weight::heavy:
        font.setWeight(QFont::ExtraBold);
        break;
    case Weight::black:
        font.setWeight(QFont::Black);
        break;
    }
    font.setItalic(italic);
    // Hinting would fit glyphs to the pixels of a device; without it their shapes and widths scale
    // evenly with the size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Latin text drawn without shaping has no ligatures, so the text read back from the PDF has
    // "fi" and "fl" as letters, not ligature characters, for search, copy and screen readers.
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Holds each argument of madeFont. A new argument has to be added here and in qHash, or fonts that
// differ only in it would share one entry.
struct FontKey {
    qreal size;
    Weight weight;
    bool serif;
    qreal letterSpacing;
    bool italic;
    bool operator==(const FontKey&) const = default;
};

// Found by QHash through the namespace of FontKey. Sizes are compared as they are, so two computed
// sizes that differ in the last digit make two entries.
size_t qHash(const FontKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.size, int(key.weight), key.serif, key.letterSpacing, key.italic);
}

} // namespace

QFont font(qreal size, Weight weight, bool serif, qreal letterSpacing, bool italic)
{
    // Every text layout looks its font's engines up under Qt's one font database lock, and a font made
    // afresh (or for another resolution than the measuring device's) is resolved again each time. Pages
    // drawn on several threads at once then queue on that lock. A font kept per thread, already at the
    // measuring resolution, keeps its resolved engines, so the lookups are short.
    thread_local QHash<FontKey, QFont> made;
    const FontKey key{size, weight, serif, letterSpacing, italic};
    if (const auto found = made.constFind(key); found != made.constEnd()) return *found;
    const QFont resolved(madeFont(size, weight, serif, letterSpacing, italic), measuringDevice());
    // Entries stay as long as the thread does, so the number of different sizes and spacings asked
    // for decides how large this grows.
    made.insert(key, resolved);
    return resolved;
}

NodePtr text(const QString& content, const TextStyle& style)
{
    return std::make_shared<TextNode>(content, style);
}

NodePtr text(const QString& content, const QFont& font, std::optional<QColor> color)
{
    // Everything but font and colour keeps the defaults of TextStyle.
    TextStyle style;
    style.font = font;
    style.color = color;
    return text(content, style);
}

NodePtr vstack(Nodes children, qreal spacing, HAlign alignment)
{
    // A caller can pass null for a part that is absent; it leaves no empty spacing behind.
    std::erase(children, nullptr);
    return std::make_shared<VStack>(std::move(children), spacing, alignment);
}

NodePtr hstack(Nodes children, qreal spacing, VAlign alignment)
{
    // The stack's methods use each child without a check, so nulls must be gone before it is
    // built.
    std::erase(children, nullptr);
    return std::make_shared<HStack>(std::move(children), spacing, alignment);
}

NodePtr spacer(qreal minimumLength)
{
    return std::make_shared<SpacerNode>(minimumLength);
}

NodePtr gap(qreal height)
{
    // Width 0 keeps the gap from widening its stack. The stack's spacing still applies on both
    // sides: a gap of 10 with a spacing of 4 parts its neighbours by 18.
    return std::make_shared<BoxNode>(0, height, Painting{});
}

// Unlike the stacks, the nodes that wrap a single child do not filter out null: the child must
// exist.
NodePtr padded(NodePtr child, qreal left, qreal top, qreal right, qreal bottom)
{
    return std::make_shared<PaddedNode>(std::move(child), left, top, right, bottom);
}

NodePtr fixedWidth(NodePtr child, qreal width, HAlign alignment)
{
    return std::make_shared<FrameNode>(std::move(child), width, alignment);
}

NodePtr stretched(NodePtr child, HAlign alignment)
{
    // The negative width tells FrameNode to take what is offered, so the result fills its row and
    // the child is aligned inside it.
    return std::make_shared<FrameNode>(std::move(child), -1, alignment);
}

NodePtr decorated(NodePtr child, Painting behind, Painting inFront)
{
    return std::make_shared<DecoratedNode>(std::move(child), std::move(behind), std::move(inFront));
}

NodePtr tinted(NodePtr child, QColor color, qreal opacity)
{
    return std::make_shared<TintedNode>(std::move(child), color, opacity);
}

NodePtr box(qreal width, qreal height, Painting painting)
{
    return std::make_shared<BoxNode>(width, height, std::move(painting));
}

NodePtr image(const QImage& picture, qreal maxWidth, qreal maxHeight, HAlign alignment, bool exactFrame)
{
    return std::make_shared<ImageNode>(picture, maxWidth, maxHeight, alignment, exactFrame);
}

// Draws a whole tree at a point and returns the height used, so that the caller can go on below
// it.
qreal drawAt(const Node& node, QPainter& painter, QPointF topLeft, qreal width)
{
    const qreal height = node.height(width);
    node.draw(painter, QRectF(topLeft, QSizeF(width, height)));
    return height;
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline would add half its width on each side of the rectangle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void strokeRoundedInside(
    QPainter& painter, const QRectF& rect, qreal radius, qreal lineWidth, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, lineWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = lineWidth / 2;
    // A pen draws half its width to each side of the path, so the path moves in by that half. For
    // a 100 x 50 rectangle with radius 8 and a line of 2 the path is 98 x 48 with radius 7, and
    // the outer edge falls on the rectangle with radius 8.
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius - half, radius - half);
    painter.restore();
}

QColor withOpacity(QColor color, qreal opacity)
{
    // Multiplies the alpha the colour already has: a half-transparent colour at 0.5 ends at a
    // quarter.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace tavolin::PrintLayout
