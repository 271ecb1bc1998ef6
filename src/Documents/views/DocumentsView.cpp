#include "Documents/views/DocumentsView.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentRows.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Parties/views/CardList.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/TurnByTurn.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace tavolin {

namespace {

constexpr int listColumnWidth = 380;
constexpr qreal pillFadeWidth = 28;
constexpr int pillSpacing = 6;
// Round the pills and the menus: the room of the focus ring, which the strip would cut off.
constexpr int ringRoom = FocusRing::width + FocusRing::gap;
constexpr int sidePadding = 18;
constexpr int rowSpacing = 8;
constexpr int rowPadding = 12;
constexpr qreal rowCornerRadius = 13;
constexpr int editReloadMs = 300;

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* result = new QLabel(text);
    result->setTextFormat(Qt::PlainText);
    result->setFont(font);
    setTextColor(result, color);
    return result;
}

// The status pills' strip: it has no height to scroll, so the wheel moves it sideways. Where pills go
// on beyond an edge, the strip fades out there: a pill cut by the column's edge would read as a
// clipped label, a fading one as more to scroll.
class PillScroller : public QScrollArea {
public:
    PillScroller()
        : m_fade(new QGraphicsOpacityEffect)
    {
        m_fade->setOpacity(1); // the mask alone fades (the effect's own opacity is 0.7)
        m_fade->setEnabled(false);
        viewport()->setGraphicsEffect(m_fade);
        QScrollBar* bar = horizontalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &PillScroller::updateFade);
        connect(bar, &QScrollBar::rangeChanged, this, &PillScroller::updateFade);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        updateFade();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        QScrollBar* bar = horizontalScrollBar();
        const QPoint pixels = event->pixelDelta();
        const QPoint angle = event->angleDelta();
        const auto dominant
            = [](QPoint delta) { return std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y(); };
        const int step = pixels.isNull() ? dominant(angle) * bar->singleStep() * 3 / 120 : dominant(pixels);
        if (step == 0 || bar->maximum() == 0) {
            event->ignore();
            return;
        }
        bar->setValue(bar->value() - step);
        event->accept();
    }

    bool focusNextPrevChild(bool next) override
    {
        // Not the scroll area's own, which brings the focused pill into sight with a margin that
        // leaves the pill before it cut at the strip's start.
        if (!QWidget::focusNextPrevChild(next)) return false;
        if (QWidget* focused = QApplication::focusWidget();
            focused && widget() && widget()->isAncestorOf(focused))
            bringIntoSight(focused);
        return true;
    }

private:
    // The pills' places in the strip.
    QList<QRect> pillPlaces() const
    {
        QList<QRect> places;
        if (widget())
            for (const FilterPill* pill : widget()->findChildren<FilterPill*>())
                places.append(QRect(pill->mapTo(widget(), QPoint()), pill->size()));
        return places;
    }

    // Scrolled by whole pills: the strip starts on a pill, and the focused one shows clear of the fade.
    void bringIntoSight(QWidget* pill)
    {
        QScrollBar* bar = horizontalScrollBar();
        const QRect place(pill->mapTo(widget(), QPoint()), pill->size());
        int value = bar->value();
        if (place.left() < value)
            value = place.left();
        else if (place.right() + pillFadeWidth > value + viewport()->width())
            value = place.right() + int(pillFadeWidth) - viewport()->width() + 1;
        else
            return;
        int start = place.left();
        for (const QRect& other : pillPlaces())
            if (other.left() >= value && other.left() < start) start = other.left();
        bar->setValue(std::min(start, bar->maximum()));
    }

    void updateFade()
    {
        const QScrollBar* bar = horizontalScrollBar();
        const qreal width = viewport()->width();
        // A pill cut at the strip's start is not shown at all, up to the gap before the next one: a
        // piece of it would read as another word ("ous 4" for "Tous 4").
        qreal cut = 0;
        if (bar->value() > bar->minimum())
            for (const QRect& place : pillPlaces())
                if (place.left() < bar->value() && place.right() >= bar->value())
                    cut = std::min<qreal>(place.right() + 1 - bar->value(), width / 2);
        const bool after = bar->value() < bar->maximum();
        if ((cut <= 0 && !after) || width <= 0) {
            m_fade->setEnabled(false);
            return;
        }
        const qreal edge = std::min(pillFadeWidth / width, 0.5);
        QLinearGradient mask(0, 0, width, 0);
        mask.setColorAt(0, cut > 0 ? Qt::transparent : Qt::black);
        if (cut > 0) {
            mask.setColorAt(std::min(cut / width, 0.5), Qt::transparent);
            mask.setColorAt(std::min((cut + pillSpacing) / width, 0.5), Qt::black);
        }
        mask.setColorAt(1 - edge, Qt::black);
        mask.setColorAt(1, after ? Qt::transparent : Qt::black);
        m_fade->setOpacityMask(mask);
        m_fade->setEnabled(true);
    }

    QGraphicsOpacityEffect* m_fade;
};

// The year and brand menus: side by side when both fit at their natural width, else one under the
// other, each at its natural width from the leading edge.
class MenuRow : public QWidget {
public:
    MenuRow()
        : m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        m_layout->setContentsMargins(ringRoom, 0, ringRoom, 0);
        m_layout->setSpacing(8);
        m_layout->addStretch(1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void addMenu(QWidget* menu)
    {
        m_layout->insertWidget(int(m_menus.size()), menu, 0, Qt::AlignLeft | Qt::AlignVCenter);
        m_menus << menu;
        arrange(width());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        arrange(event->size().width());
    }

private:
    void arrange(int width)
    {
        int needed = 2 * ringRoom + m_layout->spacing() * int(std::max<qsizetype>(m_menus.size() - 1, 0));
        for (const QWidget* menu : m_menus)
            needed += menu->sizeHint().width();
        const auto direction = needed <= width ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_layout->direction() != direction) m_layout->setDirection(direction);
    }

    QBoxLayout* m_layout;
    QList<QWidget*> m_menus;
};

// Removes a rebuilt part of the filter bar after the event being handled, which may come from it.
void retire(QWidget* widget)
{
    if (!widget) return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

// The lists' orders, kept with the store while no list of their kind shows: a list made again (its
// section opened again, a deposit invoice made from a quote and shown among the invoices) takes in
// where its order stood instead of sorting thousands of documents again.
class KeptOrders : public QObject {
public:
    static KeptOrders& of(StoreContext& context)
    {
        const QString name = QStringLiteral("keptListOrders");
        if (auto* kept = context.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return *static_cast<KeptOrders*>(kept);
        auto* made = new KeptOrders(&context);
        made->setObjectName(name);
        return *made;
    }
    DocumentList::ListOrder& of(DocumentKind kind)
    {
        return kind == DocumentKind::quote ? m_quotes : m_invoices;
    }

private:
    explicit KeptOrders(QObject* parent)
        : QObject(parent)
    { }
    DocumentList::ListOrder m_quotes;
    DocumentList::ListOrder m_invoices;
};

} // namespace

FilterPill::FilterPill(const QString& title, int count, const QColor& color, bool isOn, QWidget* parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_count(count)
    , m_color(color)
    , m_isOn(isOn)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    premiumHover(this, color, 1.04, PremiumHoverModifier::capsuleRadius);
}

void FilterPill::setCount(int count)
{
    if (count == m_count) return;
    m_count = count;
    updateGeometry();
    update();
}

QSize FilterPill::sizeHint() const
{
    const QFontMetrics title(styleFont(12, QFont::DemiBold));
    const QFontMetrics badge(styleFont(10.5, QFont::Bold));
    const int badgeWidth = badge.horizontalAdvance(countText(m_count)) + 10;
    return {10 + title.horizontalAdvance(m_title) + 5 + badgeWidth + 10, title.height() + 12};
}

void FilterPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    if (m_isOn) {
        // White reads on the whole gradient, its lighter end included.
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0, fillUnderWhiteText(m_color.lighter(112)));
        gradient.setColorAt(1, fillUnderWhiteText(m_color));
        painter.fillPath(capsule, gradient);
    } else {
        painter.fillPath(capsule, withOpacity(m_color, 0.08));
    }
    const QColor textColor = m_isOn ? QColor(Qt::white) : textInAppearance(m_color, isDarkAppearance(this));
    const QFont titleFont = styleFont(12, QFont::DemiBold);
    const QFont badgeFont = styleFont(10.5, QFont::Bold);
    const QFontMetrics titleMetrics(titleFont);
    const QString count = countText(m_count);
    const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(count) + 10;

    painter.setFont(titleFont);
    painter.setPen(textColor);
    const QRectF titleRect(10, 0, titleMetrics.horizontalAdvance(m_title), height());
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft, m_title);
    const QRectF badge(titleRect.right() + 5, (height() - (QFontMetrics(badgeFont).height() + 2)) / 2.0,
        badgeWidth, QFontMetrics(badgeFont).height() + 2);
    QPainterPath badgePath;
    badgePath.addRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    painter.fillPath(badgePath, m_isOn ? QColor(255, 255, 255, 64) : withOpacity(m_color, 0.14));
    painter.setFont(badgeFont);
    painter.drawText(badge, Qt::AlignCenter, count);
}

DocumentsView::DocumentsView(DocumentKind kind, StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind == DocumentKind::quote ? DocumentKind::quote : DocumentKind::invoice)
    , m_context(context)
{
    const bool quotes = m_kind == DocumentKind::quote;
    auto* split = new QHBoxLayout(this);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);

    auto* background = new PremiumBackground;
    background->setFixedWidth(listColumnWidth);
    m_columnLayout = new QVBoxLayout(background);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);

    QList<QWidget*> actions;
    if (!quotes) {
        auto* recurring = new CircleIconButton(
            QStringLiteral("arrow.triangle.2.circlepath"), Palette::teal(), 32, L("Factures récurrentes"));
        connect(recurring, &QAbstractButton::clicked, this, &DocumentsView::recurringRequested);
        actions << recurring;
    }
    m_header = new PremiumHeader(quotes ? L("Devis") : L("Factures"), QString(),
        quotes ? QStringLiteral("doc.text.magnifyingglass") : QStringLiteral("doc.richtext.fill"),
        quotes ? Palette::violet() : Palette::blue(), actions,
        HeaderAdd::plusButton(quotes ? L("Nouveau devis") : L("Nouvelle facture"),
            [this] { Q_EMIT createRequested(m_kind, m_filter.brand); }));
    m_columnLayout->addWidget(m_header);

    m_searchField = new QLineEdit;
    m_searchField->setPlaceholderText(L("Client, numéro, objet"));
    m_searchField->setAccessibleName(L("Rechercher un devis ou une facture"));
    m_searchField->setClearButtonEnabled(true);
    addSearchKeys(m_searchField);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(sidePadding, 0, sidePadding, 8);
    searchRow->addWidget(m_searchField);
    m_columnLayout->addLayout(searchRow);
    connect(m_searchField, &QLineEdit::textChanged, this, &DocumentsView::setSearch);

    m_filterBar = new QWidget;
    m_filterLayout = new QVBoxLayout(m_filterBar);
    // The pills and the menus keep the column's margin; their rows hold the room of a focus ring.
    m_filterLayout->setContentsMargins(sidePadding - ringRoom, 0, sidePadding - ringRoom, 10);
    m_filterLayout->setSpacing(8);
    // The strip outlives the reloads, so that it keeps its sideways scroll position.
    m_pillsScroller = new PillScroller;
    m_pillsScroller->setFrameShape(QFrame::NoFrame);
    m_pillsScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pillsScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pillsScroller->setWidgetResizable(true);
    showBackgroundThrough(m_pillsScroller);
    m_filterLayout->addWidget(m_pillsScroller);
    m_columnLayout->addWidget(m_filterBar);

    // The rows, or what stands in their place: the documents coming, or none to list. In its column
    // before its pages come, which it would otherwise show as windows of their own.
    m_rowsStack = new QStackedLayout;
    m_columnLayout->addLayout(m_rowsStack, 1);
    auto* loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading);
    loadingColumn->setContentsMargins(sidePadding, 40, sidePadding, sidePadding);
    m_loadingNote = textLabel(QString(), styleFont(13), Palette::secondary(isDarkAppearance(this)));
    m_loadingNote->setAlignment(Qt::AlignCenter);
    loadingColumn->addWidget(m_loadingNote);
    loadingColumn->addStretch(1);
    m_rowsStack->addWidget(loading);
    auto* empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(sidePadding, 0, sidePadding, sidePadding);
    emptyColumn->addWidget(new EmptyStateView(quotes ? L("Aucun devis") : L("Aucune facture"),
        L("Créez votre premier document avec le bouton +."),
        quotes ? QStringLiteral("doc.text.magnifyingglass") : QStringLiteral("doc.richtext.fill"),
        quotes ? Palette::violet() : Palette::blue()));
    m_rowsStack->addWidget(empty);
    m_list = new CardListView(
        CardListView::Look{sidePadding, 0, sidePadding, rowSpacing, rowPadding, rowCornerRadius});
    m_list->setAccessibleName(quotes ? L("Devis") : L("Factures"));
    followScrollBarAppearance(m_list);
    m_model = new DocumentRowsModel(ListedDocumentReader::of(m_context), this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new DocumentRowDelegate(*m_list, *m_model));
    m_list->setCardsAlike(true);
    connect(m_list, &CardListView::cardActivated, this, [this](const QModelIndex& index) {
        if (index.row() < m_model->rowCount()) setSelectedDocumentID(m_model->rows().at(index.row())->id);
    });
    // The arrows move the selection, and the document shown beside follows once they rest.
    connect(m_list, &RowListView::rowReached, this, [this](const QModelIndex& index) {
        if (index.row() >= m_model->rowCount()) return;
        m_keyedSelection.drop();
        m_keyedSelection.later(
            [this, id = m_model->rows().at(index.row())->id] { setSelectedDocumentID(id); });
    });
    // Return opens the document: the focus goes into its screen. Delete asks to delete a draft, as
    // its screen's button does.
    connect(m_list, &RowListView::rowOpened, this, [this] {
        m_keyedSelection.drop();
        if (m_detailView) focusFirstStopIn(m_detailView);
    });
    connect(m_list, &RowListView::rowDeletionRequested, this, [this](const QModelIndex& index) {
        m_keyedSelection.drop();
        if (index.row() < m_model->rowCount()) setSelectedDocumentID(m_model->rows().at(index.row())->id);
        if (m_detailView) m_detailView->requestDeletion();
    });
    m_rowsStack->addWidget(m_list);
    m_noResult = new NoResultView(
        quotes ? QStringLiteral("doc.text.magnifyingglass") : QStringLiteral("doc.richtext.fill"),
        quotes ? Palette::violet() : Palette::blue());
    m_rowsStack->addWidget(m_noResult);
    split->addWidget(background);

    m_detailPane = new PremiumBackground;
    // Only the list's header goes to the window's bar; the document's own header stays above it.
    Environment::setHeaderInNavigationBar(m_detailPane, false);
    m_detailLayout = new QVBoxLayout(m_detailPane);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    split->addWidget(m_detailPane, 1);

    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("Document")) || names.contains(QStringLiteral("Brand"))
            || names.contains(QStringLiteral("Client")) || names.contains(QStringLiteral("Payment")))
            reload();
    });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    connect(&ListedDocumentReader::of(m_context), &ListedDocumentReader::ready, this, [this] { reload(); });
    // Typing goes on: the list follows once it pauses, not at every key.
    m_editReload = new QTimer(this);
    m_editReload->setSingleShot(true);
    m_editReload->setInterval(editReloadMs);
    connect(m_editReload, &QTimer::timeout, this, &DocumentsView::reload);
    m_order = std::exchange(KeptOrders::of(m_context).of(m_kind), {});
    reload();
}

DocumentsView::~DocumentsView()
{
    KeptOrders::of(m_context).of(m_kind) = std::move(m_order);
    // An editor on screen saves what was typed as it goes, during the destruction of the widgets: the
    // list is no longer there to be rebuilt after that save.
    disconnect(&m_context, nullptr, this, nullptr);
}

QList<FilterPill*> DocumentsView::pills() const
{
    QWidget* strip = m_pillsScroller->widget();
    return strip ? strip->findChildren<FilterPill*>() : QList<FilterPill*>();
}

void DocumentsView::setSelectedDocumentID(const std::optional<QUuid>& id)
{
    if (m_navigation) m_navigation->setSelectedDocumentID(id);
    if (m_selectedID == id) return;
    m_selectedID = id;
    // Only the highlight moves: the list keeps its place.
    m_model->setSelected(id);
    showSelectionAsCurrent();
    // A screen made in this turn in a window on screen (the section changes with the document it is
    // to show, one made from a document of another section): the list is laid out in a turn, the
    // document's screen made in another, and the window keeps its frame of before until both show.
    if (id && !isVisible() && window()->isVisible()) {
        m_detailHold = holdPainting(*this);
        m_detailTurn.drop();
        m_detailTurn.later([this] { rebuildDetail(); });
    } else {
        rebuildDetail();
    }
    Q_EMIT selectionChanged(id);
}

DocumentDetailView* DocumentsView::detailView() const
{
    return m_detailView;
}

void DocumentsView::setNavigation(AppNavigation* navigation)
{
    if (m_navigation) disconnect(m_navigation, nullptr, this, nullptr);
    m_navigation = navigation;
    if (!navigation) return;
    connect(navigation, &AppNavigation::selectedDocumentIDChanged, this,
        [this] { setSelectedDocumentID(m_navigation->selectedDocumentID()); });
    // A screen made before knew no navigation: a new one takes its place, made once.
    m_detailView = nullptr;
    if (m_selectedID == navigation->selectedDocumentID())
        rebuildDetail();
    else
        setSelectedDocumentID(navigation->selectedDocumentID());
}

void DocumentsView::setStatusFilter(std::optional<DocumentStatus> status)
{
    m_filter.status = status;
    rebuildFilterBar();
    rebuildRows();
}

void DocumentsView::setYearFilter(std::optional<int> year)
{
    m_filter.year = year;
    rebuildFilterBar();
    rebuildRows();
}

void DocumentsView::setBrandFilter(std::optional<QUuid> brand)
{
    m_filter.brand = brand;
    rebuildFilterBar();
    rebuildRows();
}

void DocumentsView::setSearch(const QString& text)
{
    if (m_filter.search == text) return;
    m_filter.search = text;
    if (m_searchField->text() != text) m_searchField->setText(text);
    rebuildRows();
}

void DocumentsView::reload()
{
    // The first read of a store file runs on a worker: the window stays free meanwhile.
    ListedDocumentReader& reader = ListedDocumentReader::of(m_context);
    m_loading = reader.readInBackground();
    if (m_loading) return showLoading();
    DocumentList::documentsOfList(reader.read(), m_kind, m_ofKind, m_visible);
    m_order.follow(m_visible);
    m_tally = DocumentList::tally(m_visible, m_kind);
    m_brands = m_context.fetch<Brand>({}, ascending(&Brand::createdAt));
    m_header->setSubtitle(DocumentList::summaryOf(m_tally, m_kind));
    rebuildFilterBar();
    rebuildRows(true);
    rebuildDetail();
}

void DocumentsView::showLoading()
{
    const bool quotes = m_kind == DocumentKind::quote;
    m_header->setSubtitle(quotes ? L("Chargement des devis…") : L("Chargement des factures…"));
    m_ofKind.clear();
    m_visible.clear();
    m_order.follow(m_visible);
    m_tally = {};
    m_brands.clear();
    rebuildFilterBar();
    rebuildRows();
    rebuildDetail();
}

void DocumentsView::rebuildFilterBar()
{
    // No count is known before the documents are in.
    PillsShown pillsShown{m_loading, m_filter.status,
        m_loading ? QList<DocumentStatus>() : DocumentList::shownPills(m_tally, m_kind, m_filter.status)};
    const auto countOf = [this](std::optional<DocumentStatus> status) {
        return status ? m_tally.count(*status) : int(m_visible.size());
    };
    if (pillsShown == m_pillsShown && m_pillsScroller->widget()) {
        // The same pills: only their counts may have moved.
        const QList<FilterPill*> shown = pills();
        for (qsizetype index = 0; index < shown.size(); ++index)
            shown[index]->setCount(
                countOf(index == 0 ? std::nullopt : std::optional(pillsShown.statuses[index - 1])));
    } else {
        QScrollBar* sideways = m_pillsScroller->horizontalScrollBar();
        const int scrolled = sideways->value();
        auto* pillsRow = new QWidget;
        pillsRow->setAutoFillBackground(false);
        auto* pills = new QHBoxLayout(pillsRow);
        pills->setContentsMargins(ringRoom, ringRoom, ringRoom, ringRoom);
        pills->setSpacing(pillSpacing);
        if (!m_loading) {
            auto* all = new FilterPill(L("Tous"), countOf(std::nullopt), Palette::indigo(), !m_filter.status);
            connect(all, &QAbstractButton::clicked, this, [this] { setStatusFilter(std::nullopt); });
            pills->addWidget(all);
        }
        for (DocumentStatus status : std::as_const(pillsShown.statuses)) {
            auto* pill = new FilterPill(label(status, m_kind), countOf(status),
                Palette::statusColor(rawValue(status)), m_filter.status == status);
            connect(pill, &QAbstractButton::clicked, this, [this, status] {
                setStatusFilter(m_filter.status == status ? std::nullopt : std::optional(status));
            });
            pills->addWidget(pill);
        }
        pills->addStretch(1);
        // The pressed pill is still handling its click: the old strip goes once that is over.
        retire(m_pillsScroller->takeWidget());
        m_pillsScroller->setWidget(pillsRow);
        showBackgroundThrough(m_pillsScroller);
        m_pillsScroller->setFixedHeight(pillsRow->sizeHint().height());
        sideways->setValue(scrolled);
        m_pillsShown = std::move(pillsShown);
    }

    MenusShown menusShown{m_tally.years, m_filter.year, {}, m_filter.brand};
    if (m_brands.size() >= 2)
        for (const Brand* brand : std::as_const(m_brands))
            menusShown.brands.append({brand->id(), brand->name()});
    if (m_menuRow && menusShown == m_menusShown) return;
    auto* menus = new MenuRow;
    // A line under the "all" choice of each filter menu sets it apart from the years or brands.
    QList<PremiumPicker::Option> years{{QVariant(), L("Toutes les années")}};
    if (!menusShown.years.isEmpty()) years.append(PremiumPicker::divider());
    for (int year : std::as_const(menusShown.years))
        years.append({year, QString::number(year)});
    auto* yearMenu = new PremiumPicker(m_filter.year ? QVariant(*m_filter.year) : QVariant(),
        m_filter.year ? QString::number(*m_filter.year) : L("Toutes les années"), true,
        QStringLiteral("calendar"), years);
    yearMenu->setAccessibleName(L("Année"));
    connect(yearMenu, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        setYearFilter(value.isValid() ? std::optional(value.toInt()) : std::nullopt);
    });
    menus->addMenu(yearMenu);
    if (!menusShown.brands.isEmpty()) {
        QList<PremiumPicker::Option> brands{{QVariant(), L("Toutes les marques")}, PremiumPicker::divider()};
        QString chosen = L("Toutes les marques");
        for (const auto& [id, name] : std::as_const(menusShown.brands)) {
            brands.append({id, name});
            if (m_filter.brand == id) chosen = name;
        }
        auto* brandMenu = new PremiumPicker(m_filter.brand ? QVariant(*m_filter.brand) : QVariant(), chosen,
            true, QStringLiteral("rectangle.stack.badge.person.crop"), brands);
        brandMenu->setToolTip(chosen);
        brandMenu->setAccessibleName(L("Marque"));
        connect(brandMenu, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
            setBrandFilter(value.isValid() ? std::optional(value.toUuid()) : std::nullopt);
        });
        menus->addMenu(brandMenu);
    }
    // The menu that was just used may still be closing: the old row goes once that is over.
    retire(m_menuRow);
    m_menuRow = menus;
    m_filterLayout->addWidget(menus);
    m_menusShown = std::move(menusShown);
}

QList<PremiumPicker*> DocumentsView::menus() const
{
    return m_menuRow ? m_menuRow->findChildren<PremiumPicker*>() : QList<PremiumPicker*>();
}

void DocumentsView::rebuildRows(bool keepsScroll)
{
    m_rows = m_order.rows(m_filter, m_brands);
    const bool quotes = m_kind == DocumentKind::quote;
    if (m_loading) {
        m_loadingNote->setText(quotes ? L("Chargement des devis…") : L("Chargement des factures…"));
        setTextColor(m_loadingNote, Palette::secondary(isDarkAppearance(this)));
    }
    // A search or filters that hide every document say so; the invitation to make a first one is for a
    // list that has none.
    m_noResult->setSearch(m_filter.search);
    m_rowsStack->setCurrentIndex(m_loading ? 0 : !m_rows.isEmpty() ? 2 : m_visible.isEmpty() ? 1 : 3);
    // Only the rows in sight are drawn: a letter typed in the search draws a screenful of cards,
    // whatever the number of documents it finds. A save keeps the reader where they were; a new
    // filter starts from the top.
    m_model->setRows(m_rows, m_brands);
    m_model->setSelected(m_selectedID);
    showSelectionAsCurrent();
    if (!keepsScroll) m_list->scrollToTop();
}

void DocumentsView::showSelectionAsCurrent()
{
    if (!m_selectedID) return;
    if (const std::optional<int> row = m_model->rowOf(*m_selectedID))
        m_list->setCurrentQuietly(m_model->index(*row));
}

QList<Document*> DocumentsView::rows() const
{
    QList<Document*> documents;
    for (const ListedDocument* listed : m_rows)
        documents << ListedDocumentReader::of(m_context).documentOf(*listed);
    return documents;
}

void DocumentsView::rebuildDetail()
{
    // Given back once the screen is made (it holds the window itself from then on).
    m_detailTurn.drop();
    const std::shared_ptr<void> held = std::exchange(m_detailHold, nullptr);
    // The detail works on the document's entity: only then does the context read the documents.
    const ListedDocument* listed = DocumentList::selectedRow(m_ofKind, m_selectedID);
    Document* selected = listed ? ListedDocumentReader::of(m_context).documentOf(*listed) : nullptr;
    // A document keeps its screen while it stays selected, so that what the screen holds (its last
    // message, an open sheet) survives the saves it makes.
    if (selected && m_detailView && &m_detailView->document() == selected) return;
    retireItems(m_detailLayout);
    m_detailView = nullptr;
    // A selection waits for the documents: the pane stays empty until then.
    if (m_loading && m_selectedID) return;
    if (!selected) {
        m_detailLayout->addWidget(new EmptyStateView(L("Aucun document sélectionné"),
            L("Choisissez un document dans la liste."), QStringLiteral("doc.on.doc"), Palette::gray()));
        return;
    }
    // A document's screen is a few hundred widgets: laid out in a turn of their own, then painted.
    paintAfterTheLayoutTurn(*this);
    // Made in its pane, so that it is built for the pane's width.
    m_detailView = new DocumentDetailView(*selected, m_context, m_navigation, m_detailPane);
    connect(
        m_detailView, &DocumentDetailView::selectionRequested, this, &DocumentsView::setSelectedDocumentID);
    // The rows and the search read the draft as it is typed, before anything is saved.
    connect(m_detailView, &DocumentDetailView::documentEdited, m_editReload, qOverload<>(&QTimer::start));
    m_detailLayout->addWidget(m_detailView);
}

} // namespace tavolin
