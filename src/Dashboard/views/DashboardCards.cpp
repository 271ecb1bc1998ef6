/*
 * Builds the home screen's shortcut tiles and its cards of documents, tasks and links as widget
 * trees, in their constructors. The document, task and link cards read their data once, while they
 * are built. A click runs a small callback that ends in AppNavigation, which changes section or
 * opens a record, except on a link tile, which opens an address. The callbacks hold the navigation
 * by reference, so it must outlive the cards. After construction only the two tile grids are laid
 * out again, when their number of columns changes.
 */
#include "Dashboard/views/DashboardCards.h"

#include "Dashboard/HomeCards.h"
#include "Dashboard/views/DashboardHome.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Lists/DocumentList.h"
#include "Foundation/Localization.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Office/DefaultLinks.h"
#include "Office/views/TaskRow.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/ClampedText.h"
#include "UI/ColorChoice.h"
#include "UI/DesktopOpening.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// A widget made of others that runs an action when clicked anywhere on it, or by Return or Space as a
// row of its list (`setListRow`).
class ClickArea : public QWidget {
public:
    explicit ClickArea(std::function<void()> action)
        : m_action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the widget when the pointer enters or leaves, which a subclass that
        // paints by underMouse() depends on.
        setAttribute(Qt::WA_Hover);
        setFocusRingRadius(this, 10);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The action runs on release and only inside the widget, so dragging out before letting go
        // cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_action();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (event->modifiers() == Qt::NoModifier
            && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            m_action();
            return;
        }
        // QWidget ignores the keys it does not use, which lets them travel on to the parent; a key
        // handled above returns before this so that it is not handled twice.
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_action;
};

// A favourite link: its symbol and name on a wash of its colour.
class LinkTileWash : public ClickArea {
public:
    LinkTileWash(const QColor& color, std::function<void()> action)
        : ClickArea(std::move(action))
        , m_color(color)
    { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The repaint that switches between the two washes comes from the hover attribute set in
        // ClickArea.
        painter.setBrush(withOpacity(m_color, underMouse() ? 0.14 : 0.08));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }

private:
    QColor m_color;
};

// Puts the title at the leading edge and the button, if there is one, at the trailing edge, with
// the stretch taking the width between them. The column takes ownership of the row.
QHBoxLayout* headerRow(QVBoxLayout* column, SectionTitle* title, QPushButton* button)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (button) row->addWidget(button, 0, Qt::AlignVCenter);
    column->addLayout(row);
    return row;
}

QLabel* hint(const QString& text, qreal size)
{
    QLabel* label
        = makeWrappedLabel(text, size, QFont::Normal, Palette::secondary(isDarkAppearance(nullptr)));
    return label;
}

// One shortcut: its look, the section it opens and, when set, the kind of document to start there.
struct Tile {
    const char* icon;
    NamedColor color;
    AppSection section;
    std::optional<DocumentKind> newDocument;
};

// The position in this table is the tile's identity: tileLabel, the object names and navigate all
// go by it. Moving or adding an entry means changing tileLabel, the loop in the constructor and
// the clamp in navigate as well.
const Tile quickTiles[] = {
    {"doc.badge.plus", NamedColor::violet, AppSection::quotes, DocumentKind::quote},
    {"doc.richtext.fill", NamedColor::blue, AppSection::invoices, DocumentKind::invoice},
    {"eurosign.arrow.circlepath", NamedColor::green, AppSection::receipts, std::nullopt},
    {"cart.fill.badge.plus", NamedColor::orange, AppSection::expenses, std::nullopt},
};

// The labels are looked up when a tile is built; as fields of the table they would be looked up
// while the program loads, before main.
QString tileLabel(int index)
{
    switch (index) {
    case 0:
        return L("Nouveau devis");
    case 1:
        return L("Nouvelle facture");
    case 2:
        return L("Encaissement");
    default:
        return L("Dépense");
    }
}

} // namespace

// ------------------------------------------------------------------------------------- quick actions

QuickActions::QuickActions(AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("quickActions"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);
    for (int index = 0; index < 4; ++index) {
        const Tile& tile = quickTiles[index];
        const QColor color = namedColor(tile.color);
        // The index is captured by value, as the loop variable is gone by the time of a click, and
        // navigate then reads the table.
        auto* card = new ClickableCard(
            14, [&navigation, index] { QuickActions::navigate(navigation, index); }, color);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(10);
        row->addWidget(new IconChip(QString::fromLatin1(tile.icon), color, 34));
        const QString text = tileLabel(index);
        QLabel* label = makeLabel(text, 13.5, QFont::DemiBold, Palette::primary(isDarkAppearance(nullptr)));
        // Wrapping is allowed only where there is a space to break at. A label that does not wrap
        // asks for its full text width as its minimum, so a single word is not squeezed.
        label->setWordWrap(text.contains(QLatin1Char(' ')));
        row->addWidget(label, 1);
        row->addWidget(symbolLabel(QStringLiteral("plus"), color, 12));
        card->setAccessibleName(text);
        card->setObjectName(QStringLiteral("quickAction%1").arg(index));
        m_tiles.append(card);
    }
    // The tiles have no cell until this call, which puts them in the grid and so makes them
    // children of this widget.
    setColumns(4);
}

// The count must be at least 1, since the index is divided by it. With two columns, tile 3 goes to
// row 1, column 1.
void QuickActions::setColumns(int columns)
{
    // Takes the tiles out of the grid without deleting them, so that each one has a single cell
    // when it is put back.
    for (QWidget* tile : std::as_const(m_tiles))
        m_grid->removeWidget(tile);
    for (int index = 0; index < m_tiles.size(); ++index)
        m_grid->addWidget(m_tiles[index], index / columns, index % columns);
    // All four columns are set, not only those in use: going from four to two, the last two would
    // otherwise keep their stretch and hold width while empty.
    for (int column = 0; column < 4; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
}

void QuickActions::navigate(AppNavigation& navigation, int tile)
{
    // An index outside the table lands on the nearest tile instead of reading past the array.
    const Tile& chosen = quickTiles[std::clamp(tile, 0, 3)];
    navigation.setSection(chosen.section);
    // Receipts and expenses have no document kind, so their tiles only change the section.
    if (chosen.newDocument) navigation.setPendingNewDocument(chosen.newDocument);
}

// ---------------------------------------------------------------------------------- recent documents

RecentDocuments::RecentDocuments(const ListedDocuments& documents, ListedDocumentReader& reader,
    AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recentDocuments"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(
        new SectionTitle(L("Derniers documents"), QStringLiteral("clock.arrow.circlepath"), Palette::blue()));
    if (documents.isEmpty()) column->addWidget(hint(L("Vos devis et factures apparaîtront ici."), 12.5));
    // One instant serves all the rows, so statuses that depend on the time are judged at the same
    // moment.
    const Instant now = Instant::now();
    for (int index = 0; index < documents.size(); ++index) {
        const ListedDocument* document = documents[index];
        // The action keeps its own copy, because a click can come after the list given to the
        // constructor is gone.
        const ListedDocument copy = *document;
        auto* row = new ClickArea([&navigation, copy] { RecentDocuments::open(navigation, copy); });
        premiumHover(row, Palette::blue(), 1.01);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 6, 0, 6);
        line->setSpacing(12);
        // An invoice leaves the switch for the last return, which also covers a value outside the
        // listed kinds, so each path yields an icon and a colour.
        const auto [icon, color] = [&]() -> std::pair<QString, QColor> {
            switch (document->kind) {
            case DocumentKind::quote:
                return {QStringLiteral("doc.text.fill"), Palette::violet()};
            case DocumentKind::creditNote:
                return {QStringLiteral("arrow.uturn.backward.circle.fill"), Palette::orange()};
            case DocumentKind::invoice:
                break;
            }
            return {QStringLiteral("doc.richtext.fill"), Palette::blue()};
        }();
        const ListedDocumentReader::ClientPicture picture = reader.clientPictureOf(*document);
        line->addWidget(new ClientLineChip(picture.photo, picture.isCompany, icon, color, 32));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new ElidingLabel(document->clientName, styleFont(13, QFont::DemiBold),
            Palette::primary(isDarkAppearance(nullptr))));
        const QString second = DocumentFields::displayNumber(document->number) + QStringLiteral(" · ")
            + formattedDate(document->issueDate.toDateTime(), DateStyle::medium);
        texts->addWidget(
            new ElidingLabel(second, styleFont(11.5), Palette::secondary(isDarkAppearance(nullptr))));
        line->addLayout(texts, 1);
        line->addSpacing(6);
        auto* amounts = new QVBoxLayout;
        amounts->setSpacing(3);
        QLabel* amount = makeLabel(recentAmountText(*document, reader.totalOf(*document).value_or(0)), 13,
            QFont::Bold, Palette::primary(isDarkAppearance(nullptr)));
        amount->setAlignment(Qt::AlignRight);
        amounts->addWidget(amount, 0, Qt::AlignRight);
        const DocumentStatus status = DocumentList::displayStatus(*document, now);
        amounts->addWidget(
            new StatusPill(label(status, document->kind), Palette::statusColor(rawValue(status))), 0,
            Qt::AlignRight);
        line->addLayout(amounts);
        row->setAccessibleName(document->clientName);
        // The row stands for all its labels to a screen reader: the client is its name, and the
        // number, date, amount and status are read as its description.
        row->setAccessibleDescription(
            QStringList{second, amount->text(), label(status, document->kind)}.join(QStringLiteral(", ")));
        setListRow(row, this, document->id);
        column->addWidget(row);
        m_rows.append(row);
        // Dividers go between rows and not after the last one: five documents give four, which is
        // the count dividers() reports.
        if (index + 1 < documents.size()) {
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: %1; border: none;")
                                       .arg(withOpacity(Palette::gray(), 0.25).name(QColor::HexArgb)));
            column->addWidget(divider);
            ++m_dividers;
        }
    }
}

// Static, so that a row's action needs only the navigation and its copy of the document, not the
// card itself.
void RecentDocuments::open(AppNavigation& navigation, const ListedDocument& document)
{
    navigation.openDocument(document.kind, document.id);
}

// ----------------------------------------------------------------------------------------------- tasks

UpcomingTasks::UpcomingTasks(StoreContext& context, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("upcomingTasks"));
    // Fetches all the open tasks and not just the few shown, because the button states the full
    // count: with twelve open it says 12 while the card lists five.
    const QList<TaskItem*> open
        = context.fetch<TaskItem>([](const TaskItem& task) { return !task.isDone(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    m_all = new QPushButton(L("Tout voir (%1)").arg(open.size()));
    PremiumButtonStyle::apply(m_all, Palette::green());
    connect(m_all, &QPushButton::clicked, this, [&navigation] { navigation.setSection(AppSection::tasks); });
    headerRow(column, new SectionTitle(L("Tâches"), QStringLiteral("checklist"), Palette::green()), m_all);
    // The same instant chooses the tasks and goes to their rows, so midnight passing in between
    // cannot make the two disagree.
    const Instant now = Instant::now();
    const QList<TaskItem*> shown = DashboardTasks::shownTasks(open, now, Calendar::current());
    // The label is made only for an empty list; otherwise emptyText() returns null and its callers
    // must allow for that.
    if (shown.isEmpty()) {
        m_empty = hint(L("Rien à faire pour l'instant."), 12);
        column->addWidget(m_empty);
    }
    for (TaskItem* task : shown) {
        // The action carries the task's id and not its pointer, so opening the record does not go
        // through the task object.
        auto* row = new TaskRow(context, *task, now,
            [&navigation, id = task->id()] { navigation.openRecord(AppSection::tasks, id); });
        column->addWidget(row);
        m_rows.append(row);
    }
}

// ----------------------------------------------------------------------------------------------- links

namespace {
// Used only to work out how many columns fit; it is not set on the tiles as a minimum.
constexpr int tileMinimumWidth = 150;
// Shared by the grid and by the column count in arrange(), which must agree for the tiles to fit.
constexpr int tileSpacing = 10;
} // namespace

FavoriteLinks::FavoriteLinks(StoreContext& context, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("favoriteLinks"));
    const QList<ServiceLink*> links
        = context.fetch<ServiceLink>([](const ServiceLink& link) { return link.isFavorite(); },
            [](const ServiceLink& a, const ServiceLink& b) { return a.order() < b.order(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    auto* all = new QPushButton(L("Liens et infos"));
    PremiumButtonStyle::apply(all, Palette::teal());
    connect(all, &QPushButton::clicked, this, [&navigation] { navigation.setSection(AppSection::links); });
    headerRow(
        column, new SectionTitle(L("Accès rapides"), QStringLiteral("star.fill"), Palette::orange()), all);
    if (links.isEmpty()) {
        m_empty = hint(L("Marquez des liens comme favoris pour les retrouver ici."), 12);
        column->addWidget(m_empty);
    }
    // Made even without links, because arrange() uses it at each change of the column count.
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(tileSpacing);
    m_grid->setVerticalSpacing(tileSpacing);
    column->addLayout(m_grid);
    for (ServiceLink* link : links) {
        const QColor color = displayColor(link->colorRaw());
        auto* tile = new LinkTileWash(color, [this, link] { FavoriteLinks::open(this, *link); });
        tile->setToolTip(link->url());
        tile->setAccessibleName(link->name());
        premiumHover(tile, color, 1.03);
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(8);
        row->addWidget(
            new IconChip(link->symbol().isEmpty() ? QStringLiteral("link") : link->symbol(), color, 28));
        row->addWidget(new ClampedText(link->name(), styleFont(12, QFont::DemiBold),
                           Palette::primary(isDarkAppearance(nullptr)), 2),
            1, Qt::AlignVCenter);
        tile->setMinimumHeight(44);
        setListRow(tile, this, link->id());
        m_tiles.append(tile);
    }
    // First placement of the tiles. The column count starts at 0 and arrange() works out at least
    // 1, so it cannot return early here.
    arrange();
}

void FavoriteLinks::open(QWidget* view, const ServiceLink& link)
{
    if (const std::optional<QUrl> url = DefaultLinks::normalizedURL(link.url())) openAddress(view, *url);
}

// Each resize asks for the column count again; arrange() returns at once while it stays the same,
// so dragging the window edge does not rebuild the grid at each step.
void FavoriteLinks::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Fits as many columns as the width allows. A row of n tiles takes n * 150 + (n - 1) * 10, hence
// the spacing added to the room before dividing by 160. At a width of 502 the room is 470, and 480
// / 160 gives three columns; at 501 it gives two.
void FavoriteLinks::arrange()
{
    // The 32 is the column's left and right margins of 16, and must follow them. The room is at
    // least one tile wide, even on a card that has hardly any width yet.
    const int room = std::max(tileMinimumWidth, width() - 32);
    const int columns = std::max(1, (room + tileSpacing) / (tileMinimumWidth + tileSpacing));
    if (columns == m_columns) return;
    m_columns = columns;
    for (QWidget* tile : std::as_const(m_tiles))
        m_grid->removeWidget(tile);
    for (int index = 0; index < m_tiles.size(); ++index)
        m_grid->addWidget(m_tiles[index], index / columns, index % columns);
    // Columns that a narrower card no longer uses go back to a stretch of 0, or they would keep a
    // share of the width while empty.
    for (int column = 0; column < 8; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
}

} // namespace tavolin
