// A small measure-and-draw box layout for printed pages: stacks, spacers, fixed and flexible
// widths, padded and decorated boxes, wrapped or shrunk text, images. Sizes are PDF points.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextLayout;

namespace tavolin::PrintLayout {

// The one family every printed page and report uses, and its serif design.
inline constexpr const char* sansFamily = "Noto Sans";
inline constexpr const char* serifFamily = "Noto Serif";
// The shipped face with the signs and emoji the two lack; every printed font falls back to it.
inline constexpr const char* fallbackFamily = "Tavolin Fallback";

enum class Weight { regular, medium, semibold, bold, heavy, black };

QFont font(qreal size, Weight weight = Weight::regular, bool serif = false, qreal letterSpacing = 0,
    bool italic = false);

enum class HAlign { leading, center, trailing };
enum class VAlign { top, center, firstBaseline };

class Node {
public:
    virtual ~Node() = default;
    // The width taken with unlimited room.
    virtual qreal idealWidth() const = 0;
    // The narrowest width the node accepts before it overflows.
    virtual qreal minimumWidth() const { return idealWidth(); }
    // Whether the node takes every width it is offered (spacers, stretched frames).
    virtual bool fillsWidth() const { return false; }
    virtual qreal height(qreal width) const = 0;
    // Distance from the top to the first text baseline.
    virtual qreal firstBaseline(qreal width) const { return height(width); }
    virtual void draw(QPainter& painter, const QRectF& rect) const = 0;
    virtual bool isSpacer() const { return false; }
    // The node cut into its wrapped lines at that width, each a node that stacks to the same look, so
    // that a long text can continue on the next page; empty for a node that cannot be cut.
    virtual std::vector<std::shared_ptr<Node>> wrappedLines(qreal /*width*/) const { return {}; }
};

using NodePtr = std::shared_ptr<Node>;
using Nodes = std::vector<NodePtr>;
using Painting = std::function<void(QPainter&, const QRectF&)>;

struct TextStyle {
    // A printed font (a default QFont would take the application font's lock on every text).
    QFont font = PrintLayout::font(10);
    std::optional<QColor> color; // the surrounding colour (the painter's pen) when absent
    HAlign alignment = HAlign::leading;
    int maxLines = 0; // 0: as many as the text needs
    qreal minimumScale = 1.0; // below 1: one line, shrunk down to this fraction when short of room
    bool elided = false; // one line, cut with an ellipsis
};

// The text as the shipped faces can draw it: a character none of them has becomes U+FFFD (an
// invisible format character goes), so that the PDF never embeds a font of the machine.
QString printable(const QString& text);

NodePtr text(const QString& content, const TextStyle& style);
NodePtr text(const QString& content, const QFont& font, std::optional<QColor> color = {});

NodePtr vstack(Nodes children, qreal spacing = 0, HAlign alignment = HAlign::leading);
NodePtr hstack(Nodes children, qreal spacing = 0, VAlign alignment = VAlign::center);
NodePtr spacer(qreal minimumLength = 0);
// Empty room of a fixed height.
NodePtr gap(qreal height);

NodePtr padded(NodePtr child, qreal left, qreal top, qreal right, qreal bottom);
inline NodePtr padded(NodePtr child, qreal all)
{
    return padded(std::move(child), all, all, all, all);
}
// A frame exactly `width` wide holding the child aligned in it.
NodePtr fixedWidth(NodePtr child, qreal width, HAlign alignment = HAlign::leading);
// A frame that takes every offered width and aligns the child in it.
NodePtr stretched(NodePtr child, HAlign alignment = HAlign::leading);
// Paintings drawn behind and in front of the child, over its whole rectangle.
NodePtr decorated(NodePtr child, Painting behind, Painting inFront = {});
// The child drawn in a colour (its texts without colour take it) and at an opacity.
NodePtr tinted(NodePtr child, QColor color, qreal opacity = 1.0);
// A box of fixed size (`width` < 0: every offered width) painted by a function.
NodePtr box(qreal width, qreal height, Painting painting);
// An image fitted inside a frame, proportions kept, nearest-neighbour sampling.
NodePtr image(const QImage& picture, qreal maxWidth, qreal maxHeight, HAlign alignment = HAlign::leading,
    bool exactFrame = false);

// Lays out in the width and draws at the top-left point; returns the height used.
qreal drawAt(const Node& node, QPainter& painter, QPointF topLeft, qreal width);

// Shapes.
void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color);
void strokeRoundedInside(
    QPainter& painter, const QRectF& rect, qreal radius, qreal lineWidth, const QColor& color);
QColor withOpacity(QColor color, qreal opacity);

} // namespace tavolin::PrintLayout
