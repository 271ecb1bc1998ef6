#include "UI/PremiumHeader.h"

#include "UI/CircleIconButton.h"
#include "UI/Divider.h"
#include "UI/Drawing.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolBar>

namespace tavolin {

namespace {

constexpr const char* titledByHeaderProperty = "tavolinSheetTitledByHeader";
constexpr int horizontalPadding = 22;
constexpr int rowChip = 46;
constexpr int stackedChip = 40;
constexpr int toolbarChip = 30;
constexpr int addSize = 32;
constexpr int titleRoomInRow = 220;

QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, bool wraps, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    setTextColor(label, color);
    label->setWordWrap(wraps);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QToolBar* sectionToolbar(QMainWindow& window)
{
    const QString name = QStringLiteral("premiumHeaderToolbar");
    if (auto* toolbar = window.findChild<QToolBar*>(name)) return toolbar;
    auto* toolbar = new QToolBar(&window);
    toolbar->setObjectName(name);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setFixedHeight(sectionBarHeight);
    // Its menu would let the user hide it, taking the section headers away with it.
    toolbar->toggleViewAction()->setVisible(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

HeaderAdd HeaderAdd::plusButton(const QString& help, std::function<void()> action)
{
    return {[help, action](qreal size) -> QWidget* {
        auto* button = new CircleIconButton(QStringLiteral("plus"), Palette::blue(), size, help);
        QObject::connect(button, &QAbstractButton::clicked, button, [action] {
            if (action) action();
        });
        return button;
    }};
}

BrandMark::BrandMark(qreal logoSize, bool showsName, std::optional<qreal> nameSize, QWidget* parent)
    : QWidget(parent)
    , m_logoSize(logoSize)
    , m_showsName(showsName)
    , m_nameSize(nameSize)
{
    setAccessibleName(QStringLiteral("Tavolin"));
    setFixedSize(sizeHint());
}

QSize BrandMark::sizeHint() const
{
    int width = qCeil(m_logoSize);
    if (m_showsName)
        width += 7
            + QFontMetrics(styleFont(nameSize(), QFont::Black)).horizontalAdvance(QStringLiteral("Tavolin"))
            + 2;
    return QSize(width, qCeil(qMax(m_logoSize, nameSize() * 1.4)));
}

void BrandMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF logo(0, (height() - m_logoSize) / 2, m_logoSize, m_logoSize);
    // The mark: the product's gradient square with a white document.
    QLinearGradient markGradient(logo.topLeft(), logo.bottomRight());
    markGradient.setColorAt(0, Palette::indigo());
    markGradient.setColorAt(1, Palette::violet());
    painter.fillPath(roundedPath(logo, 0.225 * m_logoSize), markGradient);
    const qreal symbol = 0.56 * m_logoSize;
    paintSymbol(painter, QRectF(logo.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
        QStringLiteral("doc.text"), Qt::white, true);
    if (!m_showsName) return;
    const QFont font = styleFont(nameSize(), QFont::Black);
    const QFontMetricsF metrics(font);
    const qreal x = m_logoSize + 7;
    const qreal baseline = height() / 2.0 + (metrics.ascent() - metrics.descent()) / 2;
    QPainterPath text;
    text.addText(QPointF(x, baseline), font, QStringLiteral("Tavolin"));
    QLinearGradient gradient(QPointF(x, 0), QPointF(width(), 0));
    gradient.setColorAt(0, Palette::indigo());
    gradient.setColorAt(1, Palette::violet());
    painter.fillPath(text, gradient);
}

HeaderActionsSpacer::HeaderActionsSpacer(QWidget* parent)
    : QWidget(parent)
{
    arrange();
}

bool HeaderActionsSpacer::inRow() const
{
    return Environment::inHeaderActionsRow(this);
}

bool HeaderActionsSpacer::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange) arrange();
    return QWidget::event(event);
}

void HeaderActionsSpacer::arrange()
{
    if (inRow()) {
        setMinimumWidth(12);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    } else {
        setFixedWidth(0);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    }
    // Hidden outside the stacked row so that it does not add a second stack spacing either.
    setVisible(inRow());
}

WindowToolbarHeader::WindowToolbarHeader(const QString& title, const QString& subtitle, const QString& icon,
    const QColor& color, const QList<QWidget*>& actions, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_hasActions(!actions.isEmpty())
{
    // It takes the bar's free width: its actions end at the trailing edge, or beside a search field.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_leading = new QWidget(this);
    m_leading->setObjectName(QStringLiteral("toolbarLeading"));
    auto* leading = new QHBoxLayout(m_leading);
    leading->setContentsMargins(6, 0, 6, 0);
    leading->setSpacing(10);
    leading->addWidget(new BrandMark(26, true, {}, m_leading));
    auto* divider = new Divider(0.18, Qt::Vertical, m_leading);
    divider->setFixedSize(2, 21);
    leading->addWidget(divider);
    m_chip = new IconChip(icon, color, toolbarChip, m_leading);
    leading->addWidget(m_chip);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(makeLabel(
        title, styleFont(15, QFont::Bold), Palette::primary(isDarkAppearance(nullptr)), false, m_leading));
    m_subtitle = makeLabel(subtitle, styleFont(11, QFont::Medium),
        Palette::secondary(isDarkAppearance(nullptr)), false, m_leading);
    texts->addWidget(m_subtitle);
    leading->addLayout(texts);
    setSubtitle(subtitle);
    layout->addWidget(m_leading);
    layout->addStretch(1);
    if (m_hasActions) {
        m_trailing = new QWidget(this);
        m_trailing->setObjectName(QStringLiteral("toolbarTrailing"));
        auto* trailing = new QHBoxLayout(m_trailing);
        trailing->setContentsMargins(6, 0, 6, 0);
        trailing->setSpacing(10);
        for (QWidget* action : actions) {
            trailing->addWidget(action);
            action->show();
        }
        layout->addWidget(m_trailing);
    }
}

void WindowToolbarHeader::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_leading->setAccessibleName(subtitle.isEmpty() ? m_title : m_title + QStringLiteral(", ") + subtitle);
}

void WindowToolbarHeader::setIcon(const QString& icon)
{
    m_chip->setSystemName(icon);
}

PremiumHeader::PremiumHeader(const QString& title, const QString& subtitle, const QString& icon,
    const QColor& color, const QList<QWidget*>& actions, std::optional<HeaderAdd> add, CustomChip customChip,
    QWidget* parent)
    : QWidget(parent)
    , m_titleText(title)
    , m_subtitleText(subtitle)
    , m_icon(icon)
    , m_color(color)
    , m_actionWidgets(actions)
    , m_add(std::move(add))
    , m_customChip(std::move(customChip))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(this);
    outer->addWidget(m_content);
    auto* column = new QVBoxLayout(m_content);
    column->setSpacing(10);
    m_topRow = new QHBoxLayout;
    column->addLayout(m_topRow);

    m_rowChip = m_customChip ? m_customChip(rowChip) : new IconChip(icon, color, rowChip);
    m_stackedChip = m_customChip ? m_customChip(stackedChip) : new IconChip(icon, color, stackedChip);
    m_titleBlock = new QWidget(m_content);
    auto* titles = new QVBoxLayout(m_titleBlock);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    // Names can be long: one line each, cut with "…" and whole in the tooltip, so that the header keeps
    // its height and nothing below it moves.
    m_title = new ElidingLabel(
        title, styleFont(22, QFont::Bold), Palette::primary(isDarkAppearance(nullptr)), m_titleBlock);
    m_subtitle = new ElidingLabel(
        subtitle, styleFont(13, QFont::Medium), Palette::secondary(isDarkAppearance(nullptr)), m_titleBlock);
    m_subtitle->setVisible(!subtitle.isEmpty());
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);

    m_actions = new QWidget;
    auto* actionsLayout = new QHBoxLayout(m_actions);
    actionsLayout->setContentsMargins(0, 4, 0, 4);
    actionsLayout->setSpacing(10);
    for (QWidget* action : m_actionWidgets)
        actionsLayout->addWidget(action);
    if (m_add) {
        m_addWidget = m_add->content(addSize);
        actionsLayout->addWidget(m_addWidget);
    }
    actionsLayout->addStretch(0);
    m_scroller = new QScrollArea(m_content);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    m_scroller->viewport()->setAutoFillBackground(false);
    m_scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QWidget#qt_scrollarea_viewport { background: transparent; }"));
    column->addWidget(m_scroller);
    m_overflow = new QWidget(m_content);
    auto* overflowLayout = new QHBoxLayout(m_overflow);
    overflowLayout->setContentsMargins(0, 0, 0, 4);
    overflowLayout->setSpacing(10);
    m_overflow->hide();
    column->addWidget(m_overflow);

    m_topRow->addWidget(m_rowChip);
    m_topRow->addWidget(m_stackedChip);
    m_topRow->addWidget(m_titleBlock, 1);
    m_topRow->addSpacing(8);
    m_stacked = true; // forces the first arrangement
    chooseLayout(-1);
    applyPlacement();
}

void PremiumHeader::setTitle(const QString& title)
{
    m_titleText = title;
    m_title->setText(title);
    nameSheet();
}

void PremiumHeader::nameSheet()
{
    // A sheet's name, for the window manager and a screen reader, is the title at its top, unless the
    // sheet was given one of its own.
    auto* sheet = qobject_cast<QDialog*>(window());
    if (!sheet || m_inNavigationBar || m_titleText.isEmpty() || !isVisibleTo(sheet)) return;
    if (!sheet->windowTitle().isEmpty() && !sheet->property(titledByHeaderProperty).toBool()) return;
    sheet->setProperty(titledByHeaderProperty, true);
    sheet->setWindowTitle(m_titleText);
}

void PremiumHeader::setSubtitle(const QString& subtitle)
{
    m_subtitleText = subtitle;
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    if (m_toolbarHeader) m_toolbarHeader->setSubtitle(subtitle);
}

void PremiumHeader::setIcon(const QString& icon)
{
    m_icon = icon;
    if (m_customChip) return;
    for (QWidget* chip : {m_rowChip, m_stackedChip})
        static_cast<IconChip*>(chip)->setSystemName(icon);
    if (m_toolbarHeader) m_toolbarHeader->setIcon(icon);
}

PremiumHeader::~PremiumHeader()
{
    if (m_toolbarHeader) delete m_toolbarHeader.data();
}

QWidget* PremiumHeader::chip() const
{
    return m_stacked ? m_stackedChip : m_rowChip;
}

int PremiumHeader::rowIdealWidth() const
{
    // The titles are cut when the row is short of room: up to a width that keeps them readable, they
    // give way to the actions rather than pushing them to a row of their own.
    const int titleWidth = qMin(titleRoomInRow,
        qMax(m_title->fontMetrics().horizontalAdvance(m_titleText),
            m_subtitleText.isEmpty() ? 0 : m_subtitle->fontMetrics().horizontalAdvance(m_subtitleText)));
    const int actionsWidth = actionsIdealWidth(allActions().size());
    return horizontalPadding * 2 + rowChip + 14 + titleWidth + 14 + 8
        + (actionsWidth > 0 ? 14 + actionsWidth : 0);
}

QList<QWidget*> PremiumHeader::allActions() const
{
    QList<QWidget*> all = m_actionWidgets;
    if (m_addWidget) all.append(m_addWidget);
    return all;
}

// The width of the first `count` actions side by side, as the actions row lays them out.
int PremiumHeader::actionsIdealWidth(qsizetype count) const
{
    int width = 0, shown = 0;
    const QList<QWidget*> all = allActions();
    for (qsizetype index = 0; index < qMin(count, all.size()); ++index) {
        QWidget* action = all[index];
        if (action->isHidden()) continue;
        width += qMax(action->sizeHint().width(), action->minimumWidth());
        ++shown;
    }
    return shown > 0 ? width + 10 * (shown - 1) : 0;
}

// Actions too wide for the stacked row go to a second line rather than past the header's edge: a
// row that only scrolls would cut the last button with no way for the mouse to reach it.
void PremiumHeader::wrapActions(int width)
{
    const QList<QWidget*> all = allActions();
    qsizetype kept = all.size();
    if (m_stacked && !m_inNavigationBar && width >= 0) {
        const int room = width - 2 * horizontalPadding;
        while (kept > 1 && actionsIdealWidth(kept) > room)
            --kept;
    }
    auto* row = static_cast<QHBoxLayout*>(m_actions->layout());
    auto* overflow = static_cast<QHBoxLayout*>(m_overflow->layout());
    if (overflow->count() == all.size() - kept) return;
    bool pushed = false; // a gap in the first line sends the later actions to the trailing edge
    for (qsizetype index = 0; index < all.size(); ++index) {
        if (index < kept) {
            row->insertWidget(int(index), all[index]);
            pushed = pushed || qobject_cast<HeaderActionsSpacer*>(all[index]);
        } else {
            overflow->insertWidget(int(index - kept), all[index]);
        }
    }
    overflow->setAlignment(pushed ? Qt::AlignRight : Qt::AlignLeft);
    m_overflow->setVisible(kept < all.size());
    if (m_stacked) m_scroller->setFixedHeight(m_actions->sizeHint().height());
}

QSize PremiumHeader::minimumSizeHint() const
{
    if (m_inNavigationBar) return QSize(0, 8);
    QSize size = QWidget::minimumSizeHint();
    // Short of room the row stacks, so its own minimum binds nobody. Asking for it would have a header
    // made before its first layout, at a widget's default width, push its screen and the window's
    // sidebar aside for a frame, only for them to take the room back once it has stacked.
    if (!m_stacked) size.setWidth(std::min(size.width(), stackedMinimumWidth()));
    return size;
}

// The stacked form's minimum width: its top row of the chip and the titles, as chooseLayout sets it.
int PremiumHeader::stackedMinimumWidth() const
{
    return 2 * horizontalPadding + stackedChip + 12 + m_titleBlock->minimumSizeHint().width() + 8;
}

void PremiumHeader::chooseLayout(int width)
{
    const bool stacked = width >= 0 && width < rowIdealWidth();
    if (stacked == m_stacked) {
        wrapActions(width);
        return;
    }
    m_stacked = stacked;
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    m_rowChip->setVisible(!stacked);
    m_stackedChip->setVisible(stacked);
    m_topRow->setSpacing(stacked ? 12 : 14);
    if (stacked) {
        column->setContentsMargins(horizontalPadding, 14, horizontalPadding, 14);
        m_topRow->removeWidget(m_actions);
        m_scroller->takeWidget();
        m_scroller->setWidget(m_actions);
        m_actions->setAutoFillBackground(false); // the scroll area turns it on; the row lies on the header
        m_scroller->setFixedHeight(m_actions->sizeHint().height());
        m_scroller->setVisible(!m_actionWidgets.isEmpty() || m_add);
    } else {
        column->setContentsMargins(horizontalPadding, 16, horizontalPadding, 16);
        m_scroller->takeWidget();
        m_scroller->hide();
        // At the trailing edge even when some actions are hidden and the row has room to spare.
        m_topRow->addWidget(m_actions, 0, Qt::AlignRight);
    }
    m_actions->show();
    Environment::setInHeaderActionsRow(m_actions, stacked);
    Environment::setInHeaderActionsRow(m_overflow, stacked);
    wrapActions(width);
}

void PremiumHeader::applyPlacement()
{
    const bool inBar = Environment::headerInNavigationBar(this);
    auto* mainWindow = qobject_cast<QMainWindow*>(window());
    // A header made before its screen was in a window keeps its bar form aside until there is one.
    const bool parked = m_toolbarHeader && m_toolbarHeader->parentWidget() == this;
    if (inBar && parked && mainWindow) {
        m_toolbar = sectionToolbar(*mainWindow);
        const QList<QAction*> present = m_toolbar->actions();
        // The bar would keep the widget hidden as it was set aside.
        m_toolbar->insertWidget(present.isEmpty() ? nullptr : present.first(), m_toolbarHeader)
            ->setVisible(true);
        return;
    }
    if (inBar == m_inNavigationBar && (!inBar || m_toolbarHeader)) return;
    m_inNavigationBar = inBar;
    if (inBar) {
        wrapActions(-1);
        m_toolbarHeader = new WindowToolbarHeader(m_titleText, m_subtitleText, m_icon, m_color, allActions());
        m_content->hide();
        setFixedHeight(8);
        if (mainWindow) {
            m_toolbar = sectionToolbar(*mainWindow);
            // First in the bar, whatever the screen put there before (its search field goes last).
            const QList<QAction*> present = m_toolbar->actions();
            m_toolbar->insertWidget(present.isEmpty() ? nullptr : present.first(), m_toolbarHeader);
        } else {
            m_toolbarHeader->setParent(this);
            m_toolbarHeader->hide();
        }
    } else {
        if (m_toolbarHeader) {
            auto* actionsLayout = static_cast<QHBoxLayout*>(m_actions->layout());
            const QList<QWidget*> moved = m_toolbarHeader->trailing()
                ? m_toolbarHeader->trailing()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                : QList<QWidget*>();
            int place = 0;
            for (QWidget* widget : moved)
                if (!FocusRing::isRing(widget)) actionsLayout->insertWidget(place++, widget);
            delete m_toolbarHeader.data();
        }
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        m_content->show();
    }
}

bool PremiumHeader::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange)
        applyPlacement();
    if (event->type() == QEvent::Show) nameSheet();
    return QWidget::event(event);
}

void PremiumHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_inNavigationBar) chooseLayout(event->size().width());
}

} // namespace tavolin
