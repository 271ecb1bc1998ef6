#include "Settings/views/SettingsCard.h"

#include "UI/Divider.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// The scrolled column takes the height its cards need at the width it is given. Its minimum height
// counts each card at its narrowest, where a row of template thumbnails stands one per line: the
// scroll area would keep that height at any width and scroll on into an empty page.
class ScrolledColumn final : public NarrowBelow {
public:
    using NarrowBelow::NarrowBelow;
    QSize minimumSizeHint() const override { return QSize(NarrowBelow::minimumSizeHint().width(), 0); }
};
constexpr qreal cardRadius = 16;
}

SettingsCard::SettingsCard(QWidget* parent)
    : PremiumCard(cardRadius, std::nullopt, parent)
{
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(padding, padding, padding, padding);
    m_rows->setSpacing(rowSpacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

SettingsCard::SettingsCard(const QString& title, const QString& icon, const QColor& color, QWidget* parent)
    : SettingsCard(parent)
{
    setSectionTitle(title, icon, color);
}

void SettingsCard::setSectionTitle(const QString& title, const QString& icon, const QColor& color)
{
    auto* replacement = new SectionTitle(title, icon, color);
    if (m_title) {
        m_rows->replaceWidget(m_title, replacement);
        m_title->hide();
        m_title->deleteLater();
    } else {
        m_rows->insertWidget(0, replacement);
    }
    m_title = replacement;
}

SettingsScreen::SettingsScreen(PremiumHeader* header, QWidget* parent)
    : QWidget(parent)
    , m_header(header)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(header);

    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The screen background shows through the scroll area and its content. No style sheet: one would
    // be applied again to every control of the cards.
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(sidePadding, 0, sidePadding, sidePadding);
    m_column->setSpacing(cardSpacing);
    m_column->addStretch(1);
    auto* region = new ScrolledColumn(narrowWidth, content);
    m_scroll->setWidget(region);
    region->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    outer->addWidget(m_scroll, 1);
}

void SettingsScreen::addCard(QWidget* card)
{
    // Before the closing stretch.
    m_column->insertWidget(m_column->count() - 1, card);
}

void SettingsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The scroll area sized the column while its cards were still hidden, as if it were empty, and
    // would size it again only at the layout request the cards post: after the first frame is painted,
    // which then shows every card squeezed into the height of the window. The cards are visible now.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scroll, &request);
}

void SettingsScreen::reveal(QWidget* widget)
{
    if (widget) m_scroll->ensureWidgetVisible(widget, 0, 60);
}

QLabel* settingsCaption(const QString& text, qreal size, QWidget* parent)
{
    QLabel* label = makeWrappedLabel(text, size, QFont::Normal, Palette::secondary(), parent);
    return label;
}

QWidget* settingsDivider()
{
    return new Divider(0.08);
}

} // namespace tavolin
