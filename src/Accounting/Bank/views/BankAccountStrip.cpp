/*
 * Builds a scrolling row of account chips, led by one that stands for all accounts, and paints
 * each chip by hand. The strip is laid out once, from the accounts, badges and selection its
 * constructor receives. A click changes nothing here: it emits a signal, and since a chip's
 * selected look is fixed at construction, showing another selection takes a new strip. The chip's
 * size hint and its painting work out the same offsets separately, so a change to one must be made
 * in the other.
 */
#include "Accounting/Bank/views/BankAccountStrip.h"

#include "Accounting/Bank/views/BankBadgeView.h"
#include "Foundation/Localization.h"
#include "UI/ButtonStyles.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowProbe.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace tavolin {

namespace {
constexpr qreal chipRadius = 13;
constexpr qreal badgeSize = 20;
constexpr qreal symbolSize = 16;
constexpr int spacing = 7;
constexpr int vertical = 6;
constexpr int trailing = 12;

QFont chipFont()
{
    return styleFont(12.5, QFont::DemiBold);
}
} // namespace

BankAccountChip::BankAccountChip(
    const std::optional<QString>& account, const BankBadge& badge, bool selected, QWidget* parent)
    : QAbstractButton(parent)
    , m_account(account)
    , m_badge(badge)
    , m_selected(selected)
{
    setAttribute(Qt::WA_Hover);
    setAccessibleName(text());
    // Selection comes from the constructor alone, so a click must not toggle any state in the
    // button itself.
    setCheckable(false);
    pointingHandCursor(this, true);
    premiumHover(this, Palette::indigo(), 1.02, chipRadius);
}

QString BankAccountChip::text() const
{
    return m_account ? *m_account : L("Tous les comptes");
}

QSize BankAccountChip::sizeHint() const
{
    // The width adds up what paintEvent lays side by side. An account chip takes 6 + 20 + 7 + 12 =
    // 45 pixels besides its text, and the chip for all accounts 11 + 16 + 7 + 12 = 46.
    const QFontMetricsF metrics(chipFont());
    const qreal leading = m_account ? 6 : 11;
    const qreal icon = m_account ? badgeSize : symbolSize;
    const qreal width = leading + icon + spacing + metrics.horizontalAdvance(text()) + trailing;
    const qreal height = std::max(icon, metrics.height()) + 2 * vertical;
    // toSize rounds to the nearest pixel, so 120.4 would become 120 and leave the text short of
    // room; the extra pixel makes it 121.
    return QSizeF(width, height).toSize() + QSize(1, 1);
}

void BankAccountChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so that the one-pixel border falls on whole pixels and stays inside
    // the widget.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool dark = isDarkAppearance(this);
    const QColor fill = m_selected ? withOpacity(Palette::indigo(), 0.14)
                                   : (dark ? QColor(255, 255, 255, 20) : QColor(Qt::white));
    const QColor border
        = m_selected ? withOpacity(Palette::indigo(), 0.6) : withOpacity(Palette::primary(dark), 0.1);
    paintSurface(painter, shape, chipRadius, fill, border, 1.0);
    qreal x = m_account ? 6 : 11;
    const qreal middle = height() / 2.0;
    if (m_account) {
        BankBadgeView::paint(painter, QRectF(x, middle - badgeSize / 2, badgeSize, badgeSize), m_badge);
        x += badgeSize;
    } else {
        paintSymbol(painter, QRectF(x, middle - symbolSize / 2, symbolSize, symbolSize),
            QStringLiteral("square.stack.3d.up.fill"), Palette::indigo());
        x += symbolSize;
    }
    x += spacing;
    painter.setFont(chipFont());
    painter.setPen(m_selected ? Palette::indigo() : Palette::primary(dark));
    // The + 1 gives the text the spare pixel that sizeHint added.
    painter.drawText(
        QRectF(x, 0, width() - x - trailing + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

BankAccountStrip::BankAccountStrip(const QStringList& accounts, const QHash<QString, BankBadge>& badges,
    const std::optional<QString>& selection, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    auto* row = new QWidget;
    row->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(8);
    // Names are compared by key, here and in the badge lookup, so spellings that share a key count
    // as one account.
    const std::optional<QString> selectedKey
        = selection ? std::optional(accountNameKey(*selection)) : std::nullopt;
    // This chip is selected only when there is no selection. A selection that matches no listed
    // account leaves all the chips unselected, yet still brings the edit button below.
    auto* all = new BankAccountChip(std::nullopt, BankBadge::unknown(), !selection);
    connect(all, &QAbstractButton::clicked, this, [this] { Q_EMIT selectionRequested(std::nullopt); });
    layout->addWidget(all);
    for (const QString& account : accounts) {
        const bool selected = selectedKey && accountNameKey(account) == *selectedKey;
        auto* chip = new BankAccountChip(
            account, badges.value(accountNameKey(account), BankBadge::unknown()), selected);
        // The account is captured by value, because the loop's reference is gone by the time of a
        // click.
        connect(
            chip, &QAbstractButton::clicked, this, [this, account] { Q_EMIT selectionRequested(account); });
        layout->addWidget(chip);
    }
    // Without a selection there is no account to edit: m_edit stays null, and callers of
    // editButton() must expect that.
    if (selection) {
        auto* edit
            = new QPushButton(paletteSymbolImage(QStringLiteral("building.columns"), Palette::indigo()),
                L("Informations banque…"));
        PremiumButtonStyle::apply(edit, Palette::indigo());
        connect(edit, &QPushButton::clicked, this, [this, name = *selection] { Q_EMIT editRequested(name); });
        layout->addWidget(edit);
        m_edit = edit;
    }
    layout->addStretch(1);
    setWidget(row);
    // The chips lie on the screen background.
    showBackgroundThrough(this);
    // Measured once the row is filled. With both scroll bars off, a lower strip would cut the
    // chips without showing it.
    setFixedHeight(row->sizeHint().height());
}

QList<BankAccountChip*> BankAccountStrip::chips() const
{
    return widget()->findChildren<BankAccountChip*>();
}

} // namespace tavolin
