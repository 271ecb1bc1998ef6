/*
 * Builds the catalogue screen as one flat list whose rows are painted by a delegate, except row 0,
 * which carries a real widget. A reload fetches the items, flattens their sections into rows,
 * hands these to the model and puts a new categories card on top. Saves and rollbacks of the store
 * trigger a reload. The item form and the examples run as sheets, after which a comparison of
 * revisions decides whether the list is still current.
 */
#include "Documents/views/CatalogView.h"

#include "Documents/views/CatalogCategoriesCard.h"
#include "Documents/views/CatalogSheets.h"
#include "Documents/views/DocumentSubjects.h"
#include "Foundation/Localization.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Parties/CatalogMenu.h"
#include "Parties/views/CardList.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavolin {

// The rows of the list: the categories card, the headings and the lines.
class CatalogListModel final : public QAbstractListModel {
public:
    struct Row {
        enum Kind { categories, heading, line } kind = line;
        std::optional<CatalogCategory> category; // a heading's
        bool outOfMenu = false; // a heading whose category the editor's menu leaves out
        // A plain pointer, not owned by the row; each reload replaces it along with all the other
        // rows.
        CatalogItem* item = nullptr; // a line's
        bool operator==(const Row&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Resets the whole model instead of reporting single changes. A view drops its index widgets
    // on a reset, which is why the reload has to supply a new categories card after this call.
    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const Row& at(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The list has no levels: a valid parent is itself a row and must report no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size()) return {};
        const Row& row = m_rows.at(index.row());
        // Only lines have an identity. The card's row and the headings give an invalid value, so
        // they can't be mistaken for an item.
        if (role == RowListView::identityRole) return row.item ? QVariant(row.item->id()) : QVariant();
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        if (row.kind == Row::heading) return row.category ? label(*row.category) : QString();
        if (row.kind == Row::line) return row.item->label();
        // The row holding the categories' card is read as the card's title.
        return L("Catégories du menu des devis et factures");
    }

private:
    QList<Row> m_rows;
};

namespace {
constexpr int screenInset = 22;
constexpr int rowGap = 10;
constexpr int rowPadding = 14;
constexpr int columnSpacing = 14;
constexpr qreal chipSize = 34;
// Space above a heading, added in cardHeight and taken off again in paintHeading; the two must use
// the same value or the text leaves its row.
constexpr int headingTop = 6;
constexpr int headingSymbol = 15;

// A heading (the category's symbol and name, "Hors du menu" when the editor's menu leaves it out) or a
// line on its card (chip, label and first line of details, "Archivée", price).
class CatalogDelegate final : public CardDelegate {
public:
    CatalogDelegate(CardListView& list, const CatalogListModel& model)
        : CardDelegate(list)
        , m_model(model)
        , m_heading(styleFont(13, QFont::Bold))
        , m_label(styleFont(14, QFont::DemiBold))
        , m_details(styleFont(12))
        , m_price(styleFont(13, QFont::DemiBold))
    { }

    // Only lines get a card behind them; headings are drawn bare and the categories row shows its
    // own widget.
    bool isCard(const QModelIndex& index) const override
    {
        return m_model.at(index.row()).kind == CatalogListModel::Row::line;
    }
    QColor tint(const QModelIndex&) const override { return Palette::pink(); }

    // Gives each kind of row its height. For a line with a label 17 high and details 15 high, the
    // texts take 17 + 3 + 15 = 35, more than the chip's 34, so the row is 35 + 2 * 14 = 63.
    // Without details the chip decides: 34 + 28 = 62.
    int cardHeight(const QModelIndex& index) const override
    {
        const CatalogListModel::Row& row = m_model.at(index.row());
        switch (row.kind) {
        case CatalogListModel::Row::categories:
            // The height comes from the widget itself. It is zero until the reload has set the
            // card, so a relayout has to follow that step.
            if (QWidget* card = list().indexWidget(index)) return card->sizeHint().height();
            return 0;
        case CatalogListModel::Row::heading:
            // The pill's height counts for every heading, with or without a pill, so that all
            // headings are equally high.
            return headingTop
                + std::max(
                    QFontMetrics(m_heading).height(), StatusPill::sizeFor(QStringLiteral("X")).height());
        case CatalogListModel::Row::line:
            break;
        }
        int texts = QFontMetrics(m_label).height();
        // The gap of 3 is repeated in paintLine, which centres the same two texts; change both
        // together.
        if (!row.item->details().isEmpty()) texts += 3 + QFontMetrics(m_details).height();
        return std::max(texts, int(chipSize)) + 2 * rowPadding;
    }

    // Paints nothing for the categories row, which its widget covers.
    void paintContent(QPainter& painter, const QRectF& rect, const QModelIndex& index) const override
    {
        const CatalogListModel::Row& row = m_model.at(index.row());
        if (row.kind == CatalogListModel::Row::heading) paintHeading(painter, rect, row);
        if (row.kind == CatalogListModel::Row::line) paintLine(painter, rect, *row.item);
    }

private:
    void paintHeading(QPainter& painter, const QRectF& rect, const CatalogListModel::Row& row) const
    {
        // A heading without a category has neither symbol nor name to draw.
        if (!row.category) return;
        const QRectF band = rect.adjusted(0, headingTop, 0, 0);
        const QPixmap symbol = symbolPixmap(
            icon(*row.category), Palette::pink(), headingSymbol, painter.device()->devicePixelRatioF(), true);
        painter.drawPixmap(QPointF(band.left(), band.center().y() - headingSymbol / 2.0), symbol);
        const QString title = label(*row.category);
        // The title starts 22 after the left edge, 16 for the symbol and 6 of gap; the same 22 is
        // taken off the width of its rectangle below.
        const qreal left = band.left() + 16 + 6;
        painter.setFont(m_heading);
        painter.setPen(Palette::primary(darkAppearance()));
        painter.drawText(QRectF(left, band.top(), band.width() - 22, band.height()),
            Qt::AlignLeft | Qt::AlignVCenter, title);
        if (row.outOfMenu) {
            const QString text = L("Hors du menu");
            const QSize size = StatusPill::sizeFor(text);
            // The pill follows the title at its measured width plus 8, so its place depends on
            // m_heading being the font the title was painted with.
            StatusPill::paint(painter,
                QRectF(QPointF(left + QFontMetricsF(m_heading).horizontalAdvance(title) + 8,
                           band.center().y() - size.height() / 2.0),
                    size),
                text, Palette::gray());
        }
    }

    // Lays the line out from the right: price, then the archived pill, and the label gets what
    // remains. In a rectangle 400 wide with a price of 60 and a pill of 50, right goes from 400 to
    // 340 and then to 340 - 14 - 50 = 276; the texts start at 34 + 14 = 48 and have 276 - 14 - 48
    // = 214.
    void paintLine(QPainter& painter, const QRectF& rect, const CatalogItem& item) const
    {
        IconChip::paint(painter, QRectF(rect.left(), rect.center().y() - chipSize / 2, chipSize, chipSize),
            QStringLiteral("tag.fill"), Palette::pink());
        qreal right = rect.right();
        const QString price = catalogPriceText(item.unitPriceCents(), item.unit());
        const QFontMetricsF priceMetrics(m_price);
        right -= priceMetrics.horizontalAdvance(price);
        painter.setFont(m_price);
        painter.setPen(Palette::primary(darkAppearance()));
        painter.drawText(QRectF(right, rect.top(), rect.right() - right + 1, rect.height()),
            Qt::AlignRight | Qt::AlignVCenter, price);
        if (item.isArchived()) {
            const QString text = L("Archivée");
            const QSize size = StatusPill::sizeFor(text);
            right -= columnSpacing + size.width();
            StatusPill::paint(painter, QRectF(QPointF(right, rect.center().y() - size.height() / 2.0), size),
                text, Palette::gray());
        }
        const qreal left = rect.left() + chipSize + columnSpacing;
        // In a very narrow list the price and pill can use up the whole row; the width then stops
        // at zero instead of turning negative.
        const qreal width = std::max<qreal>(0, right - columnSpacing - left);
        const QFontMetricsF label(m_label);
        const QFontMetricsF details(m_details);
        // Only the first line of the details is painted, matching the single line of details that
        // cardHeight allows for.
        const QString detailLine = item.details().section(u'\n', 0, 0);
        const qreal height = label.height() + (item.details().isEmpty() ? 0 : 3 + details.height());
        const qreal top = rect.center().y() - height / 2;
        painter.setFont(m_label);
        painter.setPen(Palette::primary(darkAppearance()));
        painter.drawText(QRectF(left, top, width, label.height()), Qt::AlignLeft | Qt::AlignVCenter,
            label.elidedText(
                item.label().isEmpty() ? L("Sans libellé") : item.label(), Qt::ElideRight, width));
        if (item.details().isEmpty()) return;
        painter.setFont(m_details);
        painter.setPen(Palette::secondary(darkAppearance()));
        painter.drawText(QRectF(left, top + label.height() + 3, width, details.height()),
            Qt::AlignLeft | Qt::AlignVCenter, details.elidedText(detailLine, Qt::ElideRight, width));
    }

    // The delegate reads rows by number straight from this model, so it has to be the one set on
    // the list.
    const CatalogListModel& m_model;
    QFont m_heading;
    QFont m_label;
    QFont m_details;
    QFont m_price;
};

// Asks the list for the heights again when the categories card changes its own.
class HeightWatcher final : public QObject {
public:
    // The card is the watcher's parent, so each watcher goes away with the card it was made for.
    HeightWatcher(QWidget* card, CardListView* list)
        : QObject(card)
        , m_list(list)
    {
        card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends this event to a widget when its layout needs doing again. Returning false lets
        // the card handle it as usual.
        if (event->type() == QEvent::LayoutRequest) m_list->relayout();
        return false;
    }

private:
    CardListView* m_list;
};

} // namespace

CatalogView::CatalogView(StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    // Runs sheets modally by default and can be replaced from outside. A replacement must return
    // only once it is done with the sheet, because callers pass a local object and look at the
    // store right afterwards.
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* subjects
        = new QPushButton(paletteSymbolImage(QStringLiteral("list.bullet"), Palette::indigo()), L("Objets"));
    subjects->setToolTip(L("Objets des devis et factures"));
    PremiumButtonStyle::apply(subjects, Palette::indigo());
    connect(subjects, &QPushButton::clicked, this, &CatalogView::showSubjects);
    auto* examples = new QPushButton(
        paletteSymbolImage(QStringLiteral("lightbulb.fill"), Palette::pink()), L("Exemples"));
    PremiumButtonStyle::apply(examples, Palette::pink());
    connect(examples, &QPushButton::clicked, this, &CatalogView::showExamples);
    column->addWidget(
        new PremiumHeader(L("Prestations"), L("Lignes réutilisables dans vos devis et factures"),
            QStringLiteral("square.stack.3d.up.fill"), Palette::pink(), {subjects, examples},
            HeaderAdd::plusButton(L("Nouvelle prestation"), [this] { createItem(); })));

    m_stack = new QStackedLayout;
    // In its column before its pages come, which it would otherwise show as windows of their own.
    column->addLayout(m_stack, 1);
    // Page 0 of the stack is the empty state and page 1 the list; the reload selects them by
    // number, so this order counts.
    m_stack->addWidget(new EmptyStateView(L("Aucune prestation"),
        // clang-format off
        L("Enregistrez vos prestations courantes avec leur prix, ou partez d'un exemple (bouton « Exemples »)."),
        // clang-format on
        QStringLiteral("square.stack.3d.up.fill"), Palette::pink()));
    m_list = new CardListView(CardListView::Look{screenInset, 0, screenInset, rowGap, rowPadding, 14});
    m_list->setAccessibleName(L("Prestations"));
    m_model = new CatalogListModel(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CatalogDelegate(*m_list, *m_model));
    // The card's row and the headings hold no item, so activating them does nothing.
    connect(m_list, &CardListView::cardActivated, this, [this](const QModelIndex& index) {
        if (CatalogItem* item = m_model->at(index.row()).item) edit(item);
    });
    m_stack->addWidget(m_list);
    // Both signals fetch the items afresh, so the rows also follow a rollback that takes items
    // away or restores old values.
    connect(&m_context, &StoreContext::saved, this, [this] { reload(); });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    reload();
}

// Makes the list again from the store. The scroll position is read before the reset and restored
// last, because a scroll bar limits its value to the range it has at that moment and the heights
// must be known first.
void CatalogView::reload()
{
    QList<CatalogItem*> items = m_context.fetch<CatalogItem>({}, ascending(&CatalogItem::label));
    m_sectionTitles.clear();
    m_stack->setCurrentIndex(items.isEmpty() ? 0 : 1);
    using Row = CatalogListModel::Row;
    QList<Row> rows;
    // The categories row must stay first, since the card is placed at index 0 further down. An
    // empty catalogue has no such row.
    if (!items.isEmpty()) rows.append(Row{Row::categories});
    const QList<Company*> companies = m_context.fetch<Company>();
    // Only the first company's setting is used; without a company no category counts as left out
    // of the menu.
    const QStringList hidden
        = companies.isEmpty() ? QStringList() : companies.first()->hiddenCatalogCategories();
    for (const auto& section : CatalogMenu::sections(items)) {
        if (section.category) {
            rows.append(Row{Row::heading, section.category, hidden.contains(rawValue(*section.category))});
            m_sectionTitles.append(label(*section.category));
        } else {
            // A section without a category gets no heading row but still an empty title, so
            // m_sectionTitles keeps one entry per section.
            m_sectionTitles.append(QString());
        }
        for (CatalogItem* item : section.items)
            rows.append(Row{Row::line, std::nullopt, false, item});
    }
    const int scrolled = m_list->verticalScrollBar()->value();
    m_model->setRows(rows);
    if (!items.isEmpty()) {
        // The card of the categories is a widget of its own, at the top of the list.
        auto* card = new CatalogCategoriesCard(&m_context, items);
        new HeightWatcher(card, m_list);
        // Needs the new rows in place, as index 0 belongs to the model just reset. The list takes
        // ownership of the card.
        m_list->setIndexWidget(m_model->index(0), card);
        m_list->relayout();
    }
    m_list->verticalScrollBar()->setValue(scrolled);
    // Remembers which state of the store is now on screen; runSheetAndCatchUp compares against it.
    m_shownRevision = shownKindsRevision();
}

// Covers the two kinds the rows are made from: the items, and the company for its hidden
// categories.
quint64 CatalogView::shownKindsRevision() const
{
    return m_context.newestRevision({EntityKind::catalogItem, EntityKind::company});
}

void CatalogView::runSheetAndCatchUp(QDialog& sheet)
{
    // A save made while the sheet is open has already reloaded the list and moved m_shownRevision
    // on, so the comparison after it prevents a second reload.
    runSheet(sheet);
    if (shownKindsRevision() != m_shownRevision) reload();
}

void CatalogView::createItem()
{
    CatalogItem* item = m_context.create<CatalogItem>(QString(), 0, QStringLiteral("unité"));
    // The flag tells the form that this item was made just for it and isn't saved yet.
    edit(item, true);
}

void CatalogView::edit(CatalogItem* item, bool createdHere)
{
    CatalogEditor sheet(m_context, *item, createdHere, this);
    runSheetAndCatchUp(sheet);
}

void CatalogView::showSubjects()
{
    DocumentSubjectsSheet sheet(&m_context, this);
    // Skips the revision check of the other sheets; a save or rollback while it is open still
    // reloads the list through the store's signals.
    runSheet(sheet);
}

void CatalogView::showExamples()
{
    CatalogExamplesSheet sheet(m_context, this);
    runSheetAndCatchUp(sheet);
}

} // namespace tavolin
