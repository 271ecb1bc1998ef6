#include "Documents/views/DocumentsView.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/views/DocumentDetailView.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/TurnByTurn.h"
#include "UI/WindowSearchField.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace tavolin {

namespace {

constexpr int listColumnWidth = 380;
constexpr qreal pillFadeWidth = 28;
constexpr int sidePadding = 18;
constexpr int rowSpacing = 8;
constexpr int rowPadding = 12;
constexpr qreal rowCornerRadius = 13;
constexpr qreal chipSize = 34;
// Rows are built as they scroll into view: a batch fills a window of the usual height.
constexpr int rowsPerBatch = 15;
constexpr int editReloadMs = 300;
struct KindLook {
    QColor color;
    QString symbol;
};

KindLook look(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::quote:
        return {Palette::violet(), QStringLiteral("doc.text")};
    case DocumentKind::creditNote:
        return {Palette::orange(), QStringLiteral("arrow.uturn.backward.circle")};
    case DocumentKind::invoice:
        break;
    }
    return {Palette::blue(), QStringLiteral("doc.richtext")};
}

QString amountText(const ListedDocument& listed, std::optional<qint64> total)
{
    // A total that cannot be added up says so, without a sign.
    if (!total) return L("montant trop grand");
    const QString money
        = NumberFormats::currencyText(*total, listed.currencyCode, AppLanguage::current().locale());
    return listed.kind == DocumentKind::creditNote ? QStringLiteral("\u2212 ") + money : money;
}

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* result = new QLabel(text);
    result->setTextFormat(Qt::PlainText);
    result->setFont(font);
    setTextColor(result, color);
    return result;
}

// A language's flag drawn once: a flag is a colour emoji, whose glyph the text engine would load and
// decode again for every row it measures.
QPixmap flagPicture(AppLanguage language, const QFont& font, qreal ratio)
{
    static QHash<QString, QPixmap> made;
    const QString key = QStringLiteral("%1/%2/%3").arg(language.rawValue(), font.key()).arg(ratio);
    if (const auto found = made.constFind(key); found != made.cend()) return *found;
    const QFontMetricsF metrics(font);
    const QString flag = language.flag();
    const QSizeF size(metrics.horizontalAdvance(flag), metrics.height());
    QPixmap picture((size * ratio).toSize() + QSize(1, 1));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, flag);
    painter.end();
    made.insert(key, picture);
    return picture;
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

private:
    void updateFade()
    {
        const QScrollBar* bar = horizontalScrollBar();
        const bool before = bar->value() > bar->minimum();
        const bool after = bar->value() < bar->maximum();
        const qreal width = viewport()->width();
        if ((!before && !after) || width <= 0) {
            m_fade->setEnabled(false);
            return;
        }
        const qreal edge = std::min(pillFadeWidth / width, 0.5);
        QLinearGradient mask(0, 0, width, 0);
        mask.setColorAt(0, before ? Qt::transparent : Qt::black);
        mask.setColorAt(edge, Qt::black);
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
        m_layout->setContentsMargins(0, 0, 0, 0);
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
        int needed = m_layout->spacing() * int(std::max<qsizetype>(m_menus.size() - 1, 0));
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

// What a row shows of its document: a reload makes again only the rows whose look changed.
struct RowLook {
    QUuid id;
    DocumentKind kind = DocumentKind::invoice;
    std::optional<QByteArray> photo;
    bool isCompany = true;
    QString clientName;
    QString amount;
    QString details; // the number, the date and the brand
    AppLanguage::Case language = AppLanguage::french;
    QString title;
    DocumentStatus status = DocumentStatus::draft;
    bool dark = false;

    bool operator==(const RowLook& other) const
    {
        // The same picture is most often the same bytes, shared: no need to compare them.
        const bool samePhoto = photo.has_value() == other.photo.has_value()
            && (!photo || photo->constData() == other.photo->constData() || *photo == *other.photo);
        return samePhoto && id == other.id && kind == other.kind && isCompany == other.isCompany
            && clientName == other.clientName && amount == other.amount && details == other.details
            && language == other.language && title == other.title && status == other.status
            && dark == other.dark;
    }
};

// One document in the list, on a card highlighted while selected. It is drawn from what the list
// read, without the document's entity.
class DocumentRow : public PremiumCard {
public:
    DocumentRow(RowLook shown, bool isSelected, std::function<void()> select)
        : PremiumCard(rowCornerRadius, isSelected ? std::optional<QColor>(Palette::indigo()) : std::nullopt)
        , m_look(std::move(shown))
        , m_select(std::move(select))
    {
        const KindLook kindLook = look(m_look.kind);
        premiumHover(this, kindLook.color, 1.01);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
        row->setSpacing(12);
        // The client's picture when it has one, else the kind's symbol.
        row->addWidget(
            new ClientLineChip(m_look.photo, m_look.isCompany, kindLook.symbol, kindLook.color, chipSize));

        // Texts in the appearance the row is made in: black on a dark card cannot be read.
        // Three lines: the client and the amount; the number, date and brand across the whole row; the
        // subject and the status. A status pill as wide as "Payée en partie" then takes room from the
        // subject only, never from the client, the number or the amount.
        const bool dark = m_look.dark;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* topLine = new QHBoxLayout;
        topLine->setSpacing(8);
        topLine->addWidget(
            new ElidingLabel(m_look.clientName, styleFont(13.5, QFont::DemiBold), Palette::primary(dark)), 1);
        QLabel* amount = textLabel(m_look.amount, styleFont(13, QFont::DemiBold), Palette::primary(dark));
        amount->setAlignment(Qt::AlignRight);
        topLine->addWidget(amount, 0, Qt::AlignRight);
        texts->addLayout(topLine);
        auto* detailLine = new QHBoxLayout;
        detailLine->setSpacing(4);
        auto* flag = new QLabel;
        const AppLanguage language(m_look.language);
        flag->setPixmap(flagPicture(language, styleFont(11.5), devicePixelRatioF()));
        flag->setAccessibleName(language.displayName());
        detailLine->addWidget(flag);
        detailLine->addWidget(new ElidingLabel(m_look.details, styleFont(11.5), Palette::secondary(dark)), 1);
        texts->addLayout(detailLine);
        auto* lastLine = new QHBoxLayout;
        lastLine->setSpacing(8);
        if (!m_look.title.isEmpty())
            lastLine->addWidget(new ElidingLabel(m_look.title, styleFont(11), Palette::secondary(dark)), 1);
        else
            lastLine->addStretch(1);
        lastLine->addWidget(
            new StatusPill(label(m_look.status, m_look.kind), Palette::statusColor(rawValue(m_look.status))),
            0, Qt::AlignRight);
        texts->addLayout(lastLine);
        row->addLayout(texts, 1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_select();
    }

public:
    QUuid id() const { return m_look.id; }
    const RowLook& shown() const { return m_look; }
    void setSelected(bool selected)
    {
        setHighlighted(selected ? std::optional<QColor>(Palette::indigo()) : std::nullopt);
    }

private:
    RowLook m_look;
    std::function<void()> m_select;
};

RowLook lookOf(
    const ListedDocument& document, ListedDocumentReader& reader, const QList<Brand*>& brands, bool dark)
{
    RowLook shown;
    shown.id = document.id;
    shown.kind = document.kind;
    const ListedDocumentReader::ClientPicture client = reader.clientPictureOf(document);
    shown.photo = client.photo;
    shown.isCompany = client.isCompany;
    shown.clientName = document.clientName;
    shown.amount = amountText(document, reader.totalOf(document));
    QStringList parts{DocumentFields::displayNumber(document.number),
        formattedDate(document.issueDate.toDateTime(), DateStyle::medium)};
    if (brands.size() >= 2)
        if (const Brand* brand = tavolin::brand(document.brandID, brands)) parts << brand->name();
    shown.details = parts.join(QStringLiteral(" · "));
    shown.language = document.printLanguage;
    shown.title = document.title;
    shown.status = DocumentList::displayStatus(document, Instant::now());
    shown.dark = dark;
    return shown;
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

DocumentRow* newRow(DocumentsView& view, RowLook shown, const std::optional<QUuid>& selected)
{
    const QUuid id = shown.id;
    return new DocumentRow(std::move(shown), selected == id, [&view, id] { view.setSelectedDocumentID(id); });
}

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
    m_filterLayout->setContentsMargins(sidePadding, 0, sidePadding, 10);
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

    m_scroller = new QScrollArea;
    m_scroller->setWidgetResizable(true);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showBackgroundThrough(m_scroller);
    // A list made before it is laid out learns its sight only then: the cards in it are made before
    // it paints.
    m_scroller->viewport()->installEventFilter(this);
    m_columnLayout->addWidget(m_scroller, 1);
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
    // A timer rather than a queued call, as below.
    m_detailLater = new QTimer(this);
    m_detailLater->setSingleShot(true);
    m_detailLater->setInterval(0);
    connect(m_detailLater, &QTimer::timeout, this, &DocumentsView::rebuildDetail);
    m_order = std::exchange(KeptOrders::of(m_context).of(m_kind), {});
    // A timer rather than a queued call: it waits for the events queued meanwhile, the paint among
    // them.
    m_rowsBelow = new QTimer(this);
    m_rowsBelow->setSingleShot(true);
    m_rowsBelow->setInterval(0);
    connect(m_rowsBelow, &QTimer::timeout, this, [this] {
        const int height = m_scroller->viewport()->height();
        buildRowsUpTo(m_scroller->verticalScrollBar()->value() + 2 * height, 1);
    });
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
    // Only the highlight moves: rebuilding the rows would drop the list's scroll position.
    if (QWidget* content = m_scroller->widget())
        for (PremiumCard* card : content->findChildren<PremiumCard*>(Qt::FindDirectChildrenOnly))
            if (auto* row = dynamic_cast<DocumentRow*>(card)) row->setSelected(row->id() == id);
    // A screen made in this turn in a window on screen (the section changes with the document it is
    // to show, one made from a document of another section): the list is laid out in a turn, the
    // document's screen made in another, and the window keeps its frame of before until both show.
    if (id && !isVisible() && window()->isVisible()) {
        m_detailHold = holdPainting(*this);
        m_detailLater->start();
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
        pills->setContentsMargins(0, 2, 0, 2);
        pills->setSpacing(6);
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
    if (keepsScroll && refreshRows()) return;
    QScrollBar* bar = m_scroller->verticalScrollBar();
    const int scrolled = keepsScroll ? bar->value() : 0;
    // The row being clicked may be the one asking for this rebuild: it goes after its event.
    if (QWidget* old = m_scroller->takeWidget()) {
        bar->disconnect(old);
        retire(old);
    }
    m_rowsLayout = nullptr;
    m_rowCards.clear();
    m_rowsBuilt.clear();
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(sidePadding, 0, sidePadding, sidePadding);
    list->setSpacing(rowSpacing);
    if (m_loading) {
        const bool quotes = m_kind == DocumentKind::quote;
        auto* note = textLabel(quotes ? L("Chargement des devis…") : L("Chargement des factures…"),
            styleFont(13), Palette::secondary(isDarkAppearance(this)));
        note->setAlignment(Qt::AlignCenter);
        list->addSpacing(40);
        list->addWidget(note);
        list->addStretch(1);
        m_scroller->setWidget(content);
        showBackgroundThrough(m_scroller);
        return;
    }
    if (m_rows.isEmpty()) {
        const bool quotes = m_kind == DocumentKind::quote;
        list->addWidget(new EmptyStateView(quotes ? L("Aucun devis") : L("Aucune facture"),
            L("Créez votre premier document avec le bouton +."),
            quotes ? QStringLiteral("doc.text.magnifyingglass") : QStringLiteral("doc.richtext.fill"),
            quotes ? Palette::violet() : Palette::blue()));
        m_scroller->setWidget(content);
        showBackgroundThrough(m_scroller);
        return;
    }
    list->addStretch(1);
    m_rowsLayout = list;
    // Only the cards in sight before the list paints (a reload keeps the reader where they were:
    // enough rows are built to reach that point), and a screenful more below on a later turn, so that
    // scrolling finds them ready: a letter typed in the search makes no card it does not show.
    buildRowsUpTo(scrolled + m_scroller->viewport()->height(), 1);
    m_rowsBelow->start();
    m_scroller->setWidget(content);
    showBackgroundThrough(m_scroller);
    bar->setValue(scrolled);
    connect(bar, &QScrollBar::valueChanged, content, [bar, this](int value) {
        if (value >= bar->maximum() - 200) buildMoreRows(rowsPerBatch);
    });
}

bool DocumentsView::refreshRows()
{
    const qsizetype built = m_rowCards.size();
    if (m_loading || !m_rowsLayout || built == 0 || m_rows.size() < built) return false;
    for (qsizetype index = 0; index < built; ++index)
        if (m_rows[index] != m_rowsBuilt[index]) return false;
    ListedDocumentReader& reader = ListedDocumentReader::of(m_context);
    const bool dark = isDarkAppearance(this);
    for (qsizetype index = 0; index < built; ++index) {
        auto* card = static_cast<DocumentRow*>(m_rowCards[index]);
        RowLook shown = lookOf(*m_rows[index], reader, m_brands, dark);
        if (shown == card->shown()) continue;
        QWidget* fresh = newRow(*this, std::move(shown), m_selectedID);
        delete m_rowsLayout->replaceWidget(card, fresh);
        // Shown now, as the list it joins: a card shown later would leave its place empty for a frame.
        fresh->show();
        retire(card);
        m_rowCards[index] = fresh;
    }
    // Documents added past those built fill the view as a rebuild would.
    buildRowsUpTo(m_scroller->verticalScrollBar()->value() + m_scroller->viewport()->height(), rowsPerBatch);
    return true;
}

void DocumentsView::buildMoreRows(qsizetype count)
{
    if (!m_rowsLayout) return;
    ListedDocumentReader& reader = ListedDocumentReader::of(m_context);
    const bool dark = isDarkAppearance(this);
    const qsizetype end = std::min(m_rowCards.size() + count, m_rows.size());
    for (qsizetype index = m_rowCards.size(); index < end; ++index) {
        QWidget* card = newRow(*this, lookOf(*m_rows[index], reader, m_brands, dark), m_selectedID);
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, card);
        if (QWidget* content = m_rowsLayout->parentWidget(); content->isVisible()) {
            // Shown at the width the list gives it: a card shown at its first size lays its texts out
            // twice, at that size and then at the list's.
            const int width = m_rowsLayout->contentsRect().width();
            if (width > 0) card->resize(width, card->sizeHint().height());
            card->show();
        }
        m_rowCards.append(card);
        m_rowsBuilt.append(m_rows[index]);
    }
}

void DocumentsView::buildRowsUpTo(int height, qsizetype perStep)
{
    QWidget* content = m_rowsLayout ? m_rowsLayout->parentWidget() : nullptr;
    while (content && m_rowCards.size() < m_rows.size() && content->sizeHint().height() < height)
        buildMoreRows(perStep);
}

bool DocumentsView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroller->viewport() && event->type() == QEvent::Resize && m_rowsLayout && m_rowsBelow) {
        const int height = m_scroller->viewport()->height();
        if (m_rowsLayout->parentWidget()->sizeHint().height()
            < m_scroller->verticalScrollBar()->value() + height) {
            buildRowsUpTo(m_scroller->verticalScrollBar()->value() + height, 1);
            m_rowsBelow->start();
        }
    }
    return QWidget::eventFilter(watched, event);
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
    if (m_detailLater) m_detailLater->stop();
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
