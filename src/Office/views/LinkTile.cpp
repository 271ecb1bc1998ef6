/*
 * Shows a stored link as a clickable card and turns clicks, keys and menu choices into actions on
 * it. The constructor copies the link's texts and colour into child widgets once, so a changed
 * link shows through a new tile, not through this one. Copying and the favourite switch are done
 * here, while editing and deleting go to the two callbacks given by the owner. The context and
 * link are held by reference and must outlive the tile.
 */
#include "Office/views/LinkTile.h"

#include "Foundation/Localization.h"
#include "Model/ServiceLink.h"
#include "Office/DefaultLinks.h"
#include "Office/views/OfficeViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ClampedText.h"
#include "UI/ColorChoice.h"
#include "UI/CopyRow.h"
#include "UI/DesktopOpening.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int tileMinimumHeight = 74;
constexpr qreal chipSize = 38;
} // namespace

// The base class receives the click action before m_link and m_edit are initialised, so that
// action may be stored during construction but not run.
LinkTile::LinkTile(StoreContext& context, ServiceLink& link, std::function<void()> edit,
    std::function<void()> remove, QWidget* parent)
    : ClickableCard(
        14, [this] { open(); }, displayColor(link.colorRaw()))
    , m_context(context)
    , m_link(link)
    , m_edit(std::move(edit))
    , m_remove(std::move(remove))
{
    setParent(parent);
    setMinimumHeight(tileMinimumHeight);
    setToolTip(link.url());
    setAccessibleName(link.name());
    const QColor color = tileColor();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(
        new IconChip(link.symbol().isEmpty() ? QStringLiteral("link") : link.symbol(), color, chipSize));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(4);
    // A service's name takes a second line rather than losing its end ("Impôts — espace professionnel").
    m_name = new ClampedText(link.name().isEmpty() ? L("Sans nom") : link.name(),
        styleFont(13, QFont::DemiBold), Palette::primary(), 2);
    nameLine->addWidget(m_name, 1);
    if (link.isFavorite()) {
        m_star = symbolLabel(QStringLiteral("star.fill"), Palette::orange(), 9);
        nameLine->addWidget(m_star, 0, Qt::AlignTop);
    }
    texts->addLayout(nameLine);
    m_address = new ClampedText(DefaultLinks::displayAddress(link.url()), styleFont(11), color, 1);
    texts->addWidget(m_address);
    if (!link.details().isEmpty())
        texts->addWidget(new ClampedText(link.details(), styleFont(11), Palette::secondary(), 2));
    // A tile as high as a taller neighbour keeps its lines together, centred beside the chip.
    texts->insertStretch(0, 1);
    texts->addStretch(1);
    row->addLayout(texts, 1);
}

QColor LinkTile::tileColor() const
{
    return displayColor(m_link.colorRaw());
}

// An address that normalizedURL cannot turn into a QUrl comes back as nullopt, and the click then
// ends in the edit callback instead of the browser.
void LinkTile::open()
{
    const std::optional<QUrl> url = DefaultLinks::normalizedURL(m_link.url());
    if (!url) {
        m_edit();
        return;
    }
    openAddress(this, *url);
}

void LinkTile::copyAddress()
{
    // Copies the address as stored, not the displayAddress form shown on the tile.
    copyPlainText(m_link.url());
}

void LinkTile::toggleFavorite()
{
    // The new value is read from the link inside the callback. The save can make the owning page
    // rebuild its tiles, so nothing here uses the tile afterwards.
    saveChange(this, m_context, [this] { m_link.setIsFavorite(!m_link.isFavorite()); });
}

QList<MenuItem> LinkTile::menuItems() const
{
    // The entries hold this tile as a bare pointer and must not be run once it is gone. The
    // favourite entry's wording is fixed when the list is made, so each popup asks for a new list.
    auto* self = const_cast<LinkTile*>(this);
    return {
        {L("Modifier"), QStringLiteral("pencil"), Palette::blue(), [self] { self->m_edit(); }},
        {L("Copier l'adresse"), QStringLiteral("doc.on.doc"), Palette::indigo(),
            [self] { self->copyAddress(); }},
        {m_link.isFavorite() ? L("Retirer des favoris") : L("Ajouter aux favoris"),
            QStringLiteral("star.fill"), Palette::orange(), [self] { self->toggleFavorite(); }},
        {},
        {L("Supprimer"), QStringLiteral("trash.fill"), Palette::red(), [self] { self->m_remove(); }},
    };
}

void LinkTile::keyPressEvent(QKeyEvent* event)
{
    // With a modifier held, as in Shift+Delete, the key goes on to the base class.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Delete) {
        m_remove();
        return;
    }
    ClickableCard::keyPressEvent(event);
}

void LinkTile::contextMenuEvent(QContextMenuEvent* event)
{
    popUpMenu(this, menuItems(), event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

} // namespace tavolin
