/*
 * Shows the catalogue as clickable rows grouped by category, or an empty state when there is
 * nothing to list. `reload` is the single path to the screen: it fetches the items, clears the
 * column and builds it again, and it runs at construction, after a save or a rollback of the
 * context, and after the item editor and the examples sheet. Sheets are opened through `runSheet`,
 * which by default blocks until they close.
 */
#include "Parties/views/CatalogView.h"

#include "Documents/views/CatalogCategoriesCard.h"
#include "Documents/views/DocumentSubjects.h"
#include "Foundation/Localization.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Parties/CatalogMenu.h"
#include "Parties/views/CatalogSheets.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int screenInset = 22;

// The card is returned without a parent; the layout it is added to gives it one. `edit` runs when
// the card is clicked.
QWidget* catalogRow(const CatalogItem& item, std::function<void()> edit)
{
    auto* card = new ClickableCard(14, std::move(edit), Palette::pink());
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(14);
    row->addWidget(new IconChip(QStringLiteral("tag.fill"), Palette::pink(), 34));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(makeLabel(item.label().isEmpty() ? L("Sans libellé") : item.label(), 14, QFont::DemiBold,
                               Palette::primary()));
    // Only the first line of the details is shown, so that "Pose\nFinitions" reads "Pose" and a
    // long description does not stretch the row.
    if (!item.details().isEmpty())
        texts->addWidget(makeLabel(item.details().section(u'\n', 0, 0), 12, QFont::Normal, Palette::secondary()));
    // The texts take the spare width, which pushes the pill and the price to the right edge.
    row->addLayout(texts, 1);
    if (item.isArchived())
        row->addWidget(new StatusPill(L("Archivée"), Palette::gray()));
    row->addWidget(makeLabel(catalogPriceText(item.unitPriceCents(), item.unit()), 13, QFont::DemiBold, Palette::primary()));
    return card;
}

} // namespace

CatalogView::CatalogView(StoreContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    // Kept in a member so that another way of running a sheet can be put in its place. A
    // replacement must be done with the sheet when it returns, since the callers build theirs on
    // the stack.
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* subjects = new QPushButton(paletteSymbolImage(QStringLiteral("list.bullet"), Palette::indigo()), L("Objets"));
    subjects->setToolTip(L("Objets des devis et factures"));
    PremiumButtonStyle::apply(subjects, Palette::indigo());
    connect(subjects, &QPushButton::clicked, this, &CatalogView::showSubjects);
    auto* examples = new QPushButton(paletteSymbolImage(QStringLiteral("lightbulb.fill"), Palette::pink()), L("Exemples"));
    PremiumButtonStyle::apply(examples, Palette::pink());
    connect(examples, &QPushButton::clicked, this, &CatalogView::showExamples);
    column->addWidget(new PremiumHeader(L("Prestations"), L("Lignes réutilisables dans vos devis et factures"),
                                        QStringLiteral("square.stack.3d.up.fill"), Palette::pink(), {subjects, examples},
                                        HeaderAdd::plusButton(L("Nouvelle prestation"), [this] { createItem(); })));

    // The order of the two pages matters: `reload` picks them by number, 0 for the empty state and
    // 1 for the rows.
    m_stack = new QStackedLayout;
    m_stack->addWidget(new EmptyStateView(L("Aucune prestation"),
                                          L("Enregistrez vos prestations courantes avec leur prix, ou partez d'un exemple (bouton « Exemples »)."),
                                          QStringLiteral("square.stack.3d.up.fill"), Palette::pink()));
    QBoxLayout* rows = nullptr;
    // `makeScrollColumn` hands the inner layout back through `rows`, so `m_rows` can only be set
    // after this call.
    m_stack->addWidget(makeScrollColumn(background, rows, screenInset, 0, screenInset, screenInset, 10));
    m_rows = rows;
    column->addLayout(m_stack, 1);
    connect(&m_context, &StoreContext::saved, this, [this] { reload(); });
    // A rollback can undo what the rows show, and they hold plain pointers to their items, so they
    // are rebuilt then as well.
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    // Comes last because it needs both the stack and `m_rows`.
    reload();
}

void CatalogView::reload()
{
    QList<CatalogItem*> items = m_context.fetch<CatalogItem>({}, ascending(&CatalogItem::label));
    // Cleared before the empty case is decided, so that no row of a deleted item stays behind the
    // empty state.
    clearLayout(m_rows);
    m_sectionTitles.clear();
    m_stack->setCurrentIndex(items.isEmpty() ? 0 : 1);
    if (items.isEmpty())
        return;
    m_rows->addWidget(new CatalogCategoriesCard(&m_context, items));
    m_rows->addSpacing(6);
    const QList<Company*> companies = m_context.fetch<Company>();
    // The hidden categories are those of the first company fetched; with no company, none is
    // hidden. A hidden category keeps its heading and rows here and only gains a pill.
    const QStringList hidden = companies.isEmpty() ? QStringList() : companies.first()->hiddenCatalogCategories();
    for (const auto& section : CatalogMenu::sections(items)) {
        if (section.category) {
            auto* heading = new QHBoxLayout;
            heading->setContentsMargins(0, 6, 0, 0);
            heading->setSpacing(8);
            heading->addWidget(new SectionTitle(label(*section.category), icon(*section.category), Palette::pink()));
            if (hidden.contains(rawValue(*section.category)))
                heading->addWidget(new StatusPill(L("Hors du menu"), Palette::gray()));
            heading->addStretch();
            m_rows->addLayout(heading);
            m_sectionTitles.append(label(*section.category));
        } else {
            // A section without a category has no heading but still adds an empty title, so
            // `m_sectionTitles` keeps one entry per section, in the order shown.
            m_sectionTitles.append(QString());
        }
        // The item's pointer is copied into the function, so each row opens its own item after the
        // loop has moved on.
        for (CatalogItem* item : section.items)
            m_rows->addWidget(catalogRow(*item, [this, item] { edit(item); }));
    }
    m_rows->addStretch();
}

void CatalogView::createItem()
{
    // The item is created in the context before the editor opens, and the flag passed on tells the
    // editor that it is new rather than an existing one.
    CatalogItem* item = m_context.create<CatalogItem>(QString(), 0, QStringLiteral("unité"));
    edit(item, true);
}

void CatalogView::edit(CatalogItem* item, bool createdHere)
{
    CatalogEditor sheet(m_context, *item, createdHere, this);
    runSheet(sheet);
    // Reloads however the sheet was closed, without counting on a signal from the context.
    reload();
}

// Leaves the rows alone, unlike the two other sheets; if the context is saved meanwhile, its
// signal still brings a reload.
void CatalogView::showSubjects()
{
    DocumentSubjectsSheet sheet(&m_context, this);
    runSheet(sheet);
}

void CatalogView::showExamples()
{
    CatalogExamplesSheet sheet(m_context, this);
    runSheet(sheet);
    reload();
}

} // namespace tavolin
