// The header that opens every screen and sheet: icon chip, title and subtitle, actions and an add
// control; in the window's toolbar for the sections, in the content elsewhere.
#pragma once

#include "UI/Labels.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QScrollArea;
class QToolBar;

namespace tavolin {

class IconChip;

// The add control of a header, drawn at the size the header asks for.
struct HeaderAdd {
    std::function<QWidget*(qreal size)> content;

    // The usual add control: a blue round "plus" button.
    static HeaderAdd plusButton(const QString& help, std::function<void()> action);
};

// The window's bar that section headers and their search fields share, made the first time it is asked
// for. It keeps one height whatever it holds, even nothing, so that the content below never moves when
// the section changes.
QToolBar* sectionToolbar(QMainWindow& window);
inline constexpr int sectionBarHeight = 54;

// The product's logo and, optionally, its name in the indigo-to-violet gradient.
class BrandMark : public QWidget {
    Q_OBJECT
public:
    BrandMark(qreal logoSize, bool showsName, std::optional<qreal> nameSize = {}, QWidget* parent = nullptr);
    qreal nameSize() const { return m_nameSize.value_or(0.6 * m_logoSize); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_logoSize;
    bool m_showsName;
    std::optional<qreal> m_nameSize;
};

// A gap between groups of header actions: at least 12 flexible points in the actions row of the
// stacked layout, nothing anywhere else.
class HeaderActionsSpacer : public QWidget {
    Q_OBJECT
public:
    explicit HeaderActionsSpacer(QWidget* parent = nullptr);
    bool inRow() const;

protected:
    bool event(QEvent* event) override;

private:
    void arrange();
};

// The header's form in the window toolbar: brand mark, divider, chip, title; then the actions.
class WindowToolbarHeader : public QWidget {
    Q_OBJECT
public:
    WindowToolbarHeader(const QString& title, const QString& subtitle, const QString& icon,
        const QColor& color, const QList<QWidget*>& actions, QWidget* parent = nullptr);
    bool hasActions() const { return m_hasActions; }
    QWidget* leading() const { return m_leading; }
    QWidget* trailing() const { return m_trailing; }
    void setSubtitle(const QString& subtitle);
    void setIcon(const QString& icon);

private:
    QString m_title;
    IconChip* m_chip;
    QLabel* m_subtitle;
    QWidget* m_leading;
    QWidget* m_trailing = nullptr;
    bool m_hasActions;
};

class PremiumHeader : public QWidget {
    Q_OBJECT
public:
    using CustomChip = std::function<QWidget*(qreal size)>;

    PremiumHeader(const QString& title, const QString& subtitle, const QString& icon, const QColor& color,
        const QList<QWidget*>& actions = {}, std::optional<HeaderAdd> add = {}, CustomChip customChip = {},
        QWidget* parent = nullptr);
    ~PremiumHeader() override;

    bool inNavigationBar() const { return m_inNavigationBar; }
    bool isStacked() const { return m_stacked; }
    QWidget* chip() const;
    ElidingLabel* titleLabel() const { return m_title; }
    ElidingLabel* subtitleLabel() const { return m_subtitle; }
    // Changes the title, cut to fit as the one given at first.
    void setTitle(const QString& title);
    // Changes the subtitle wherever the header is drawn, in place or in the window toolbar.
    void setSubtitle(const QString& subtitle);
    // Changes the chip's symbol wherever the header is drawn (a header with a chip of its own keeps it).
    void setIcon(const QString& icon);
    QWidget* actionsRow() const { return m_actions; }
    // The second line of the stacked actions: those that do not fit beside the first ones; empty and
    // hidden while they all fit.
    QWidget* overflowRow() const { return m_overflow; }
    QScrollArea* actionsScroller() const { return m_scroller; }
    // The toolbar form while the header sits in the window toolbar; none otherwise.
    WindowToolbarHeader* toolbarHeader() const { return m_toolbarHeader; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyPlacement();
    void nameSheet();
    void chooseLayout(int width);
    int rowIdealWidth() const;
    int stackedMinimumWidth() const;
    QList<QWidget*> allActions() const;
    int actionsIdealWidth(qsizetype count) const;
    void wrapActions(int width);

    QString m_titleText, m_subtitleText, m_icon;
    QColor m_color;
    QList<QWidget*> m_actionWidgets;
    std::optional<HeaderAdd> m_add;
    CustomChip m_customChip;

    QWidget* m_content;
    QHBoxLayout* m_topRow;
    QWidget* m_rowChip;
    QWidget* m_stackedChip;
    QWidget* m_titleBlock;
    ElidingLabel* m_title;
    ElidingLabel* m_subtitle;
    QWidget* m_actions;
    QWidget* m_addWidget = nullptr;
    QWidget* m_overflow;
    QScrollArea* m_scroller;
    bool m_stacked = false;
    bool m_inNavigationBar = false;
    QPointer<WindowToolbarHeader> m_toolbarHeader;
    QPointer<QToolBar> m_toolbar;
};

} // namespace tavolin
