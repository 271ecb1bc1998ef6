/*
 * Builds one scrolling page from the store's company, links and infos, and rebuilds it whole
 * rather than patching single widgets. A rebuild follows a save that names one of these classes, a
 * rollback or a new search text. Clicks and menu choices mostly go through a zero timer before
 * they open a sheet or remove a record, because the rebuild they cause retires the widgets they
 * came from. After a sheet closes, a revision number noted at the last rebuild tells whether the
 * page is still up to date.
 */
#include "Office/views/LinksInfoView.h"

#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/InfoField.h"
#include "Model/ServiceLink.h"
#include "Office/DefaultLinks.h"
#include "Office/LinkDirectory.h"
#include "Office/views/CompanyCard.h"
#include "Office/views/LinkEditor.h"
#include "Office/views/LinkTile.h"
#include "Office/views/OfficeViewSupport.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CopyRow.h"
#include "UI/DesktopOpening.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/MenuButton.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowSearchField.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int sideInset = 22;
constexpr int blockSpacing = 18;
constexpr int tileMinimumWidth = 250;
constexpr int tileSpacing = 12;

// A titled block of the page as a layout, not a widget: its cards belong to the page, whose margins
// leave their shadows room.
QVBoxLayout* block(const QString& title, const QString& icon, const QColor& color, int spacing)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(new SectionTitle(title, icon, color));
    return column;
}
} // namespace

LinksInfoView::LinksInfoView(StoreContext& context, UserDefaults* defaults, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_defaults(defaults)
{
    // exec() blocks until the sheet closes, and runSheetAndCatchUp relies on that: it compares
    // revisions as soon as this returns, and the sheets are locals of the calling methods. A
    // replacement must also be finished with the sheet when it returns.
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    QVBoxLayout* column = screenColumn(this);
    QWidget* background = column->parentWidget();

    auto* addInfoButton
        = new QPushButton(paletteSymbolImage(QStringLiteral("plus"), Palette::indigo()), L("Info"));
    PremiumButtonStyle::apply(addInfoButton, Palette::indigo());
    connect(addInfoButton, &QPushButton::clicked, this, [this] { later([this] { addInfo(); }); });
    m_header = new PremiumHeader(L("Liens et infos"), L("Vos services en un clic, vos informations à copier"),
        QStringLiteral("link.circle.fill"), Palette::teal(), {addInfoButton},
        HeaderAdd::plusButton(L("Nouveau lien"), [this] { later([this] { addLink(); }); }));
    column->addWidget(m_header);
    m_searchField = new WindowSearchField(
        L("Rechercher un service ou une info"), QMargins(sideInset, 0, sideInset, 10));
    connect(m_searchField, &WindowSearchField::textChanged, this, &LinksInfoView::setSearch);
    column->addWidget(m_searchField);
    QBoxLayout* page = nullptr;
    column->addWidget(
        makeScrollColumn(background, page, sideInset, 0, sideInset, sideInset, blockSpacing), 1);
    m_page = page;

    // The names are those of the classes shown on this page, so a save that touches none of them
    // leaves the page and its scroll position alone. A class added to the page must be added here
    // and in shownKindsRevision().
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("ServiceLink")) || names.contains(QStringLiteral("InfoField"))
            || names.contains(QStringLiteral("Company")))
            reload();
    });
    // This handler gets no class names to test, so a rollback rebuilds the page in any case.
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    reload();
}

namespace {

// The keys of an info's row: the Menu key pops up the row's menu, Delete removes the info.
class InfoRowKeys : public QObject {
public:
    // The row is the parent, so the filter is destroyed with it. The menu is a bare pointer:
    // infoRow() makes it under a button of the same row widget, so both go when that widget does.
    InfoRowKeys(QWidget* row, QMenu* menu, std::function<void()> remove)
        : QObject(row)
        , m_menu(menu)
        , m_remove(std::move(remove))
    {
        row->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the constructor installs the filter on a QWidget and nowhere
        // else.
        auto* row = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ContextMenu) {
            const auto* asked = static_cast<QContextMenuEvent*>(event);
            const bool byKeys = asked->reason() == QContextMenuEvent::Keyboard;
            // A menu asked for by key has no useful mouse position, so it opens at the row's lower
            // edge, 24 pixels in from its left. Returning true keeps the row from handling the
            // event as well.
            popUp(m_menu, byKeys ? row->mapToGlobal(QPoint(24, row->height())) : asked->globalPos(), byKeys);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
                m_remove();
                return true;
            }
        }
        // Whatever is not handled above goes on to the row, which still needs its other keys, such
        // as Return for copying.
        return false;
    }

private:
    QMenu* m_menu;
    std::function<void()> m_remove;
};

} // namespace

void LinksInfoView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first attempt of an installation can insert anything; later ones change nothing.
    reportSave(this, DefaultLinks::seedIfNeeded(m_context, m_defaults));
}

void LinksInfoView::later(std::function<void()> action)
{
    // Having this view as context drops the action if the view is destroyed before the timer
    // fires. The action may hold a pointer to a record, and another action may run first, which is
    // why the edit and remove methods test isDeleted() on entry.
    QTimer::singleShot(0, this, std::move(action));
}

void LinksInfoView::setSearch(const QString& search)
{
    // Setting the field's text sends textChanged, which leads back here. m_search already holds
    // the new text by then, so the inner call stops at this line and the page is rebuilt once.
    if (search == m_search) return;
    m_search = search;
    if (m_searchField->text() != search) m_searchField->setText(search);
    reload();
}

// Empties the page, then fills it from fresh fetches in a fixed order: company, links by category,
// infos by group, closing note. The members describing the page are reset first, because they
// point to retired widgets or would otherwise collect the old titles as well.
void LinksInfoView::reload()
{
    retireItems(m_page);
    m_card = nullptr;
    m_tiles.clear();
    m_categoryTitles.clear();
    m_groupTitles.clear();
    m_emptyLine.clear();

    const QList<Company*> companies = m_context.fetch<Company>();
    // One company is shown, the first fetched. With no company, or one that does not match the
    // search, m_card stays null, and callers of companyCard() must expect that.
    if (!companies.isEmpty() && LinkDirectory::companyMatches(*companies.first(), m_search)) {
        m_card = new CompanyCard(*companies.first());
        m_page->addWidget(m_card);
    }

    const QList<ServiceLink*> links = m_context.fetch<ServiceLink>({}, ascending(&ServiceLink::order));
    const QList<ServiceLink*> shownLinks = LinkDirectory::filteredLinks(links, m_search);
    // The two texts tell an empty store from a search without result. With 3 links stored and none
    // matching, the second is shown; with 0 stored, the first, which points to the + button. The
    // infos below are still listed in both cases.
    if (shownLinks.isEmpty()) {
        m_emptyLine = links.isEmpty() ? L("Aucun lien. Ajoutez vos services avec le bouton +.")
                                      : L("Aucun lien ne correspond.");
        m_page->addWidget(makeLabel(m_emptyLine, 12, QFont::Normal, Palette::secondary()));
    }
    // For each category the whole filtered list is walked again, which keeps the links in their
    // stored order within a block. The raw category is compared, not the title, so links with an
    // empty one are found under "Autres liens".
    for (const QString& category : LinkDirectory::categories(shownLinks)) {
        auto* grid = new AdaptiveGrid(tileMinimumWidth, std::nullopt, tileSpacing);
        const QString title = category.isEmpty() ? L("Autres liens") : category;
        m_categoryTitles.append(title);
        QVBoxLayout* tiles = block(title, QStringLiteral("square.grid.2x2.fill"), Palette::teal(), 10);
        m_page->addLayout(tiles);
        tiles->addLayout(grid);
        for (ServiceLink* link : shownLinks) {
            if (link->category() != category) continue;
            // Both callbacks wait for the next turn of the event loop, since they are called from
            // the tile that the following rebuild retires.
            auto* tile = new LinkTile(
                m_context, *link, [this, link] { later([this, link] { editLink(link); }); },
                [this, link] { later([this, link] { remove(link); }); });
            // The tiles of every category are one list, one Tab stop.
            setListRow(tile, m_page->parentWidget(), link->id());
            grid->addWidget(tile);
            m_tiles.append(tile);
        }
    }

    const QList<InfoField*> shownInfos = LinkDirectory::filteredInfos(
        m_context.fetch<InfoField>({}, ascending(&InfoField::order)), m_search);
    // Same scheme as the links: groups come from the filtered infos, and an empty group takes a
    // general title. There is no message when no info matches; the page then simply goes on to the
    // note.
    for (const QString& group : LinkDirectory::groups(shownInfos)) {
        auto* card = new PremiumCard(14);
        auto* rows = new QVBoxLayout(card);
        rows->setContentsMargins(8, 8, 8, 8);
        rows->setSpacing(2);
        for (InfoField* info : shownInfos) {
            if (info->group() == group) rows->addWidget(infoRow(info));
        }
        const QString title = group.isEmpty() ? L("Infos utiles") : group;
        m_groupTitles.append(title);
        QVBoxLayout* infos = block(title, QStringLiteral("info.circle.fill"), Palette::indigo(), 6);
        infos->addWidget(card);
        m_page->addLayout(infos);
    }

    auto* note = makeWrappedLabel(
        L("Les mots de passe n'ont rien à faire ici : gardez-les dans votre gestionnaire de mots de passe."),
        11, QFont::Normal, Palette::secondary());
    m_page->addWidget(note);
    m_page->addStretch(1);
    showRebuilt(m_page);
    // Noted last, once the page reflects the store, so that a later difference means a change not
    // yet shown.
    m_shownRevision = shownKindsRevision();
}

quint64 LinksInfoView::shownKindsRevision() const
{
    return m_context.newestRevision({EntityKind::serviceLink, EntityKind::infoField, EntityKind::company});
}

void LinksInfoView::runSheetAndCatchUp(QDialog& sheet)
{
    // If the sheet saved, the saved handler has already rebuilt the page and noted the new
    // revision, so the numbers agree and nothing more is done. If it took out a blank record
    // without saving, they differ and the page is rebuilt here.
    runSheet(sheet);
    if (shownKindsRevision() != m_shownRevision) reload();
}

// Builds the row of one info: a copy row taking the spare width, a button to open the value if it
// reads as an address, and a menu. Label and value are taken at this moment, so an edited info
// shows after the next reload().
QWidget* LinksInfoView::infoRow(InfoField* info)
{
    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* copy = new CopyRow(info->label(), info->value(), QStringLiteral("doc.on.doc"), Palette::indigo());
    row->addWidget(copy, 1);
    // The infos of every group are one list, one Tab stop: the row copies on Return, its menu (the
    // Menu key) holds what its buttons do, Delete does what its "Supprimer" does.
    setListRow(copy, this, info->id());
    // Kept outside the test below because the menu further down needs it too: the button and the
    // "Ouvrir" entry appear together or not at all.
    std::optional<QUrl> address;
    if (const std::optional<QUrl> url = DefaultLinks::normalizedURL(info->value())) {
        address = url;
        QToolButton* open
            = symbolButton(QStringLiteral("arrow.up.right.square.fill"), Palette::teal(), 16, L("Ouvrir"));
        open->setObjectName(QStringLiteral("openInfo"));
        // Click focus keeps the button out of the Tab chain, where the copy row stands for the
        // whole line.
        open->setFocusPolicy(Qt::ClickFocus);
        // The address is captured by value, so opening it does not depend on the info record still
        // being there.
        connect(open, &QToolButton::clicked, this, [this, address = *url] { openAddress(this, address); });
        row->addWidget(open);
    }
    auto* more = menuButton(QStringLiteral("infoMenu"), QStringLiteral("ellipsis.circle"),
        Palette::secondary(), 16, L("Actions de l'info"));
    more->setFocusPolicy(Qt::ClickFocus);
    auto* menu = new QMenu(more);
    if (address)
        menu->addAction(MenuItem{L("Ouvrir"), QStringLiteral("arrow.up.right.square.fill"), Palette::teal(),
            [this, url = *address] {
                openAddress(this, url);
            }}.makeAction(menu));
    menu->addAction(MenuItem{
        L("Modifier"), QStringLiteral("pencil"), Palette::blue(), [this, info] {
            later([this, info] { editInfo(info); });
        }}.makeAction(menu));
    menu->addAction(MenuItem{
        L("Supprimer"), QStringLiteral("trash.fill"), Palette::red(), [this, info] {
            later([this, info] { remove(info); });
        }}.makeAction(menu));
    more->setMenu(menu);
    row->addWidget(more);
    // Not a leak: the object makes itself a child of the copy row.
    new InfoRowKeys(copy, menu, [this, info] { later([this, info] { remove(info); }); });
    return widget;
}

void LinksInfoView::addLink()
{
    // The orders come from all stored links, not from those the search lets through, so the next
    // order takes hidden links into account as well.
    QList<qint64> orders;
    for (const ServiceLink* link : m_context.fetch<ServiceLink>())
        orders.append(link->order());
    auto* link = m_context.create<ServiceLink>(QString(), QString(), QString(), QStringLiteral("link"),
        rawValue(NamedColor::indigo), QString(), LinkDirectory::nextOrder(orders), false);
    // The new link is not saved yet, so no saved signal has rebuilt the page; this puts it in the
    // page before the sheet opens over it.
    reload();
    LinkEditor sheet(m_context, *link, true, this);
    runSheetAndCatchUp(sheet);
}

void LinksInfoView::addInfo()
{
    QList<qint64> orders;
    for (const InfoField* info : m_context.fetch<InfoField>())
        orders.append(info->order());
    auto* info
        = m_context.create<InfoField>(QString(), QString(), QString(), LinkDirectory::nextOrder(orders));
    // As for a new link, the unsaved record needs an explicit rebuild. The true passed to the
    // editor marks the info as new, where editInfo() passes false.
    reload();
    InfoEditor sheet(m_context, *info, true, this);
    runSheetAndCatchUp(sheet);
}

void LinksInfoView::editLink(ServiceLink* link)
{
    // The request was queued, and the link may have been removed before its turn came.
    if (link->isDeleted()) return;
    LinkEditor sheet(m_context, *link, false, this);
    runSheetAndCatchUp(sheet);
}

void LinksInfoView::editInfo(InfoField* info)
{
    if (info->isDeleted()) return;
    InfoEditor sheet(m_context, *info, false, this);
    runSheetAndCatchUp(sheet);
}

void LinksInfoView::remove(ServiceLink* link)
{
    // Two quick Delete presses can queue two removals of one link; the second stops here.
    if (link->isDeleted()) return;
    // The page is not touched here: a successful save reaches it through the saved handler, and a
    // rollback through the rolledBack handler.
    saveChange(this, m_context, [this, link] { m_context.remove(link); });
}

void LinksInfoView::remove(InfoField* info)
{
    if (info->isDeleted()) return;
    saveChange(this, m_context, [this, info] { m_context.remove(info); });
}

} // namespace tavolin
