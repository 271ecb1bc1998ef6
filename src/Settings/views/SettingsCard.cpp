#include "Settings/views/SettingsCard.h"

#include "UI/Divider.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/TurnByTurn.h"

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

} // namespace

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
        // The layout hands back the item that held the old title: it is ours to delete.
        delete m_rows->replaceWidget(m_title, replacement);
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
    , m_language(AppLanguage::current())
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
    // The column grows downwards as cards come: what it showed stays as it was painted.
    region->setAttribute(Qt::WA_StaticContents);
    content->setAttribute(Qt::WA_StaticContents);
    outer->addWidget(m_scroll, 1);
}

void SettingsScreen::addCard(QWidget* card)
{
    // Before the closing stretch.
    const int index = m_column->count() - 1;
    if (!isVisible()) {
        m_column->insertWidget(index, card);
        return;
    }
    insertShown(*m_column, index, *card);
    layOutColumn(m_column->parentWidget());
}

void SettingsScreen::addLater(std::function<void()> make)
{
    m_waiting.append(std::move(make));
    if (isVisible()) makeNextLater();
}

void SettingsScreen::makeWaitingCards()
{
    if (m_waiting.isEmpty()) return;
    const AppLanguage::Override language(m_language);
    while (!m_waiting.isEmpty())
        m_waiting.takeFirst()();
}

void SettingsScreen::makeNext()
{
    // A screen left (or one the window replaced) makes nothing more until it shows again.
    if (m_waiting.isEmpty() || !isVisible()) return;
    {
        const AppLanguage::Override language(m_language);
        m_waiting.takeFirst()();
    }
    makeNextLater();
}

void SettingsScreen::makeNextLater()
{
    if (m_turns.waiting() || m_waiting.isEmpty()) return;
    // In line with the other pieces planned (a card's miniatures): never two in one turn.
    m_turns.later([this] { makeNext(); });
}

bool SettingsScreen::fillsItsHeight() const
{
    const QWidget* viewport = m_scroll->viewport();
    const QWidget* column = m_scroll->widget();
    const int height = column->heightForWidth(viewport->width());
    // The last card reaches past the bottom: the next one and its shadow come out of sight.
    return (height >= 0 ? height : column->sizeHint().height()) - sidePadding > viewport->height();
}

void SettingsScreen::layOutColumn(QWidget* changed)
{
    if (isVisible()) layOutScrolledColumn(*m_scroll, changed);
}

void SettingsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The scroll area sized the column while its cards were still hidden, as if it were empty, and
    // would size it again only at the layout requests the cards post: after the first frame is
    // painted, which then shows every card squeezed into the height of the window. The cards are
    // visible now. The first screenful is made whole before that frame.
    layOutColumn(nullptr);
    const AppLanguage::Override language(m_language);
    while (!m_waiting.isEmpty() && !fillsItsHeight())
        m_waiting.takeFirst()();
}

void SettingsScreen::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The cards below come once the first screenful is on screen.
    makeNextLater();
}

void SettingsScreen::reveal(QWidget* widget)
{
    if (widget) m_scroll->ensureWidgetVisible(widget, 0, 60);
}

void insertShown(QBoxLayout& layout, int index, QWidget& widget)
{
    QWidget* holder = layout.parentWidget();
    if (widget.parentWidget() != holder) widget.setParent(holder);
    // At the layout's width, below what the holder shows: nothing of it is seen before it is in place.
    // The layout forgets its own rectangle while it waits for a new request.
    const QRect room = holder->rect().marginsRemoved(layout.contentsMargins());
    widget.setGeometry(room.left(), holder->height(), room.width(), 0);
    widget.show();
    layout.insertWidget(index, &widget);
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
