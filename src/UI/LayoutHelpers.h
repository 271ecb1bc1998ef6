// Containers that fit screens to the window: a row that becomes a column when room is short, a fixed
// width dropped in narrow regions, the narrow threshold of a region, and a list beside its detail.
#pragma once

#include <QWidget>

class QBoxLayout;
class QAbstractScrollArea;
class QLayout;
class QScrollArea;

namespace tavolin {

// Empties the layout, inner layouts included. Its widgets are hidden at once, so that they are not drawn
// under what replaces them, and deleted once the event being handled is over, since one of them may be
// handling it.
void retireItems(QLayout* layout);
// Puts `made` in the place of `old` in the layout (either may be none; a new widget without an old
// one goes at `position`), in one go: no frame shows the layout without either. `old` is retired.
void replaceItem(QBoxLayout* layout, QWidget* old, QWidget* made, int position);
// Shows the widgets just added to a rebuilt list and lays them out at once, so that no frame is drawn
// between the former rows going and the new ones arriving.
void showRebuilt(QLayout* layout);

// Each layout under `widget` places its children at the size its widget now has, from the top down.
void layOutDown(QWidget& widget);
// Lays a scrolled column out at once from the top down, after pieces were put into it (a turn's
// card, a row): their heights reach the column from `changed` up, the scroll area gives the column its
// new height, and each layout below places its children in the room it now has. Left to the layout
// requests posted, each level would be laid out bottom up, in the height its parent had before, and a
// frame painted meanwhile would show the column's cards squeezed.
void layOutScrolledColumn(QScrollArea& scroller, QWidget* changed = nullptr);

// The scroll area and its content (call it after setWidget()) show what lies behind them. Fills are
// turned off rather than made transparent by a style sheet: a style sheet fixes the palette of the
// area and of all it holds, which then keep the appearance they had when it was set (and every row's
// widgets would be matched against its rules each time a list is built).
void showBackgroundThrough(QScrollArea* scroller);
// The area's scroll bars drawn in the appearance it shows in, also after a switch while it shows.
void followScrollBarAppearance(QAbstractScrollArea* scroller);
// A text field (line or plain text) drawing no background of its own, its text still in the colour of
// the appearance it shows in (for the same reason, without a style sheet).
void clearFieldBackground(QWidget* field);

// A row with `alignment` (vertical) and `spacing`; a column where the region is narrow or where the
// row does not fit its width. In the column, children that may grow take the whole width and the
// others stand on the leading side.
class AdaptiveStack : public QWidget {
    Q_OBJECT
public:
    AdaptiveStack(qreal spacing, Qt::Alignment alignment, QWidget* parent = nullptr);
    void addWidget(QWidget* child);
    bool isColumn() const;
    // Never wider than its widest child: a row that does not fit becomes a column rather than pushing
    // its region wider than the window.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool childrenChanged = false);
    int rowMinimumWidth() const;
    QBoxLayout* m_layout;
    Qt::Alignment m_alignment;
    bool m_sized = false; // laid out by its parent at least once
};

// The content exactly `width` wide, except where the region is narrow: there it takes the width offered.
class RegularWidth : public QWidget {
    Q_OBJECT
public:
    RegularWidth(qreal width, QWidget* content, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void arrange();
    qreal m_width;
    QWidget* m_content;
};

// Marks its content narrow while the content is strictly less than `width` wide. `narrow` is the state
// it starts in: a content built for the width it is about to get changes nothing at its first resize.
class NarrowBelow : public QWidget {
    Q_OBJECT
public:
    NarrowBelow(qreal width, QWidget* content, bool narrow = false, QWidget* parent = nullptr);
    bool narrow() const { return m_narrow; }

Q_SIGNALS:
    void narrowChanged(bool narrow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal m_width;
    bool m_narrow = false;
};

// The master exactly `masterWidth` wide, a hairline, and the detail filling the rest; screen headers
// in the detail stay in the content.
class MasterDetail : public QWidget {
    Q_OBJECT
public:
    MasterDetail(qreal masterWidth, QWidget* master, QWidget* detail, QWidget* parent = nullptr);
    QWidget* master() const { return m_master; }
    QWidget* detail() const { return m_detail; }

private:
    QWidget* m_master;
    QWidget* m_detail;
};

} // namespace tavolin
