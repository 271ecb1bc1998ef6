#include "UI/LayoutHelpers.h"

#include "UI/AppearanceFollower.h"
#include "UI/Divider.h"
#include "UI/Environment.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace tavolin {

void showBackgroundThrough(QScrollArea* scroller)
{
    scroller->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
    followScrollBarAppearance(scroller);
    // setWidget() turns the content's own fill on.
    if (QWidget* content = scroller->widget()) content->setAutoFillBackground(false);
}

void followScrollBarAppearance(QAbstractScrollArea* scroller)
{
    constexpr const char* followedKey = "tavolinScrollBarsFollow";
    if (scroller->property(followedKey).toBool()) return;
    scroller->setProperty(followedKey, true);
    followAppearance(scroller, [scroller](bool dark) {
        // In the light appearance the scroll bars keep their look on a transparent track. A style sheet
        // draws them in light bevels whatever the palette: in the dark one the style draws them from
        // the dark palette instead.
        const QString sheet = dark ? QString() : QStringLiteral("QScrollBar { background: transparent; }");
        for (QScrollBar* bar : {scroller->verticalScrollBar(), scroller->horizontalScrollBar()})
            if (bar->styleSheet() != sheet) bar->setStyleSheet(sheet);
    });
}

void clearFieldBackground(QWidget* field)
{
    // Only the base is set: the other colours still come from the desktop.
    QPalette clear = field->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(clear);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field))
        area->viewport()->setAutoFillBackground(false);
}

void layOutDown(QWidget& widget)
{
    if (QLayout* layout = widget.layout()) layout->activate();
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && !inner->isHidden()) layOutDown(*inner);
    }
}

void layOutScrolledColumn(QScrollArea& scroller, QWidget* changed)
{
    QWidget* column = scroller.widget();
    if (!column) return;
    for (QWidget* level = changed; level && level != column; level = level->parentWidget())
        level->updateGeometry();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&scroller, &request);
    layOutDown(*column);
}

void retireItems(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // The widgets of an inner layout belong to the outer one's widget: they go too.
        if (QLayout* inner = item->layout()) retireItems(inner);
        delete item;
    }
}

void replaceItem(QBoxLayout* layout, QWidget* old, QWidget* made, int position)
{
    if (old && made)
        delete layout->replaceWidget(old, made);
    else if (old)
        layout->removeWidget(old);
    else if (made)
        layout->insertWidget(position, made);
    if (made) made->show();
    if (old) {
        old->hide();
        old->deleteLater();
    }
}

AdaptiveStack::AdaptiveStack(qreal spacing, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_alignment(alignment)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(qRound(spacing));
    // The minimum comes from minimumSizeHint(), not from the row's children added up.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    arrange(true);
}

void AdaptiveStack::addWidget(QWidget* child)
{
    m_layout->addWidget(child);
    arrange(true);
}

bool AdaptiveStack::isColumn() const
{
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

QSize AdaptiveStack::minimumSizeHint() const
{
    QSize size = m_layout->minimumSize();
    int widest = 0;
    for (int index = 0; index < m_layout->count(); ++index) {
        QLayoutItem* item = m_layout->itemAt(index);
        if (!item->isEmpty()) widest = std::max(widest, item->minimumSize().width());
    }
    size.setWidth(std::min(size.width(), widest));
    return size;
}

int AdaptiveStack::rowMinimumWidth() const
{
    int width = 0;
    int shown = 0;
    for (int index = 0; index < m_layout->count(); ++index) {
        QLayoutItem* item = m_layout->itemAt(index);
        if (item->isEmpty()) continue;
        width += item->minimumSize().width();
        ++shown;
    }
    return width + std::max(0, shown - 1) * m_layout->spacing();
}

bool AdaptiveStack::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange) arrange();
    return QWidget::event(event);
}

void AdaptiveStack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_sized = true;
    arrange();
}

void AdaptiveStack::arrange(bool childrenChanged)
{
    const bool tooTight = m_sized && width() < rowMinimumWidth();
    const bool column = Environment::isCompact() || Environment::isNarrow(this) || tooTight;
    // Setting the same direction and alignments again would still ask for a new layout, which
    // resizes the stack and brings it back here.
    if (column == isColumn() && !childrenChanged) return;
    m_layout->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // The alignment given applies to the row only. In the column a child that may grow takes the
    // whole width, as fields of a form do; one of a fixed width stays on the leading side.
    for (int index = 0; index < m_layout->count(); ++index) {
        QWidget* child = m_layout->itemAt(index)->widget();
        const bool grows = child->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
        m_layout->setAlignment(child,
            column ? (grows ? Qt::Alignment() : Qt::AlignLeft) : (m_alignment & Qt::AlignVertical_Mask));
    }
    // The enclosing layout must ask again how tall the stack is now.
    updateGeometry();
}

RegularWidth::RegularWidth(qreal width, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_width(width)
    , m_content(content)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    arrange();
}

bool RegularWidth::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange) arrange();
    return QWidget::event(event);
}

void RegularWidth::arrange()
{
    if (Environment::isCompact() || Environment::isNarrow(this)) {
        m_content->setMinimumWidth(0);
        m_content->setMaximumWidth(QWIDGETSIZE_MAX);
        layout()->setAlignment(m_content, {});
    } else {
        m_content->setFixedWidth(qRound(m_width));
        layout()->setAlignment(m_content, Qt::AlignHCenter);
    }
}

NarrowBelow::NarrowBelow(qreal width, QWidget* content, bool narrow, QWidget* parent)
    : QWidget(parent)
    , m_width(width)
    , m_narrow(narrow)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    Environment::setNarrow(this, narrow);
}

void NarrowBelow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only crossing the threshold changes anything, so resizing does not re-lay the content each time.
    const bool narrow = event->size().width() < m_width;
    if (narrow == m_narrow) return;
    m_narrow = narrow;
    Environment::setNarrow(this, narrow);
    Q_EMIT narrowChanged(narrow);
}

MasterDetail::MasterDetail(qreal masterWidth, QWidget* master, QWidget* detail, QWidget* parent)
    : QWidget(parent)
    , m_master(master)
    , m_detail(detail)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    master->setFixedWidth(qRound(masterWidth));
    auto* divider = new Divider(0.12, Qt::Vertical, this);
    divider->setObjectName(QStringLiteral("masterDetailDivider"));
    detail->setSizePolicy(QSizePolicy::Expanding, detail->sizePolicy().verticalPolicy());
    Environment::setHeaderInNavigationBar(detail, false);
    layout->addWidget(master);
    layout->addWidget(divider);
    layout->addWidget(detail, 1);
}

namespace {
void showAdded(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) showAdded(inner);
        QWidget* widget = item->widget();
        // Widgets hidden on purpose stay hidden.
        if (widget && widget->isHidden() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
}
} // namespace

void showRebuilt(QLayout* layout)
{
    showAdded(layout);
    layout->activate();
}

} // namespace tavolin
