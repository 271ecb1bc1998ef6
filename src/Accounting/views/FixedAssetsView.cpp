/*
 * Shows the fixed assets listed for one year with that year's depreciation and net value, computed
 * afresh at every refresh. The constructor lays out the lasting widgets and reload() fills them:
 * it fetches the assets, keeps those listed for m_year, then rewrites the header, the explanation,
 * the rows and the empty page. Store saves and rollbacks, a change of year and the end of an edit
 * sheet all lead back to reload(). Editing happens in a FixedAssetEditor, one at a time. The
 * export works from all the fetched assets and the year, not from the rows on screen.
 */
#include "Accounting/views/FixedAssetsView.h"

#include "Accounting/Assets/AssetEditing.h"
#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Assets/AssetRegister.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/Rendering/TablePDF.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/FixedAsset.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// The error line, the explanation and the list share this margin, so their edges line up.
constexpr int sideMargin = 22;
using AssetTexts::euros;

// A card that opens its asset when clicked, or on Return as a row of the assets' list.
class AssetCard : public PremiumCard {
public:
    // The callback can run as long as the card lives, so what it captures must live as long;
    // assetRow() gives it a reference to the asset.
    AssetCard(std::function<void()> open)
        : PremiumCard(cardRadius)
        , m_open(std::move(open))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFocusRingRadius(this, cardRadius);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Acts on release, and only with the pointer still over the card: pressing here and
        // dragging off before letting go opens nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_open();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        // A key pressed with a modifier goes to the base class, so Ctrl+Return does not open the
        // asset.
        if (event->modifiers() == Qt::NoModifier
            && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            m_open();
            return;
        }
        PremiumCard::keyPressEvent(event);
    }

    static constexpr qreal cardRadius = 13;

private:
    std::function<void()> m_open;
};

// Reads the basis of the first company fetched. Without a company the answer is false, and the
// screen takes its other wording.
bool usesAccrualBasis(StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    return !companies.isEmpty() && accountingBasis(*companies.first()) == AccountingBasis::accrual;
}

// Builds the second line of a row from two parts that are always there and two that depend on the
// asset, its professional share and its disposal.
QString details(const FixedAsset& asset)
{
    const Calendar calendar = Calendar::current();
    QStringList parts{L("mis en service le %1").arg(numericDayText(calendar.day(asset.inServiceDate()))),
        L("%1 sur %2").arg(euros(asset.costCents()), FixedAssetStore::durationText(asset.durationMonths()))};
    // A share of 7500 adds a part to the line; 10000 adds none.
    if (asset.professionalShareBP() <= 9999)
        parts.append(
            L("part pro %1").arg(percentText(asset.professionalShareBP(), AppLanguage::current().locale())));
    if (const std::optional<Instant> disposed = asset.disposalDate())
        parts.append(L("cédé le %1").arg(numericDayText(calendar.day(*disposed))));
    return parts.join(QStringLiteral(" · "));
}

} // namespace

FixedAssetsView::FixedAssetsView(StoreContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_year(Calendar::current().day(Instant::now()).year())
{
    setObjectName(QStringLiteral("screen-assets"));
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Starts with no years to offer; reload() passes the list once the assets are fetched.
    m_years = new YearSelector(m_year, {});
    connect(m_years, &YearSelector::yearChanged, this, &FixedAssetsView::setYear);
    // The first action asks exportRegister() for the CSV, the second for the PDF.
    auto* exports
        = new ExportMenu([this] { exportRegister(true); }, [this] { exportRegister(false); }, false);
    m_header = new PremiumHeader(L("Immobilisations"), QString(), QStringLiteral("shippingbox.fill"),
        Palette::teal(), {m_years, exports},
        HeaderAdd::plusButton(L("Nouvelle immobilisation"), [this] { addAsset(); }));
    column->addWidget(m_header);

    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->setContentsMargins(sideMargin, 0, sideMargin, 6);
    m_error->hide();
    column->addWidget(m_error);

    m_explanation = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary());
    m_explanation->setContentsMargins(sideMargin, 0, sideMargin, 10);
    column->addWidget(m_explanation);

    m_stack = new QStackedLayout;
    // In its column before its pages come, which it would otherwise show as windows of their own.
    column->addLayout(m_stack, 1);
    // Page 0 of the stack; the list added below is page 1. reload() chooses between them by index,
    // so the order of the two additions counts.
    m_empty = new EmptyStateView(QString(), QString(), QStringLiteral("shippingbox.fill"), Palette::teal());
    m_stack->addWidget(m_empty);
    auto* list = new QWidget;
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(sideMargin, 0, sideMargin, sideMargin);
    listColumn->setSpacing(8);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    // The rows have a layout of their own, which reload() can empty without losing the stretch
    // that keeps a short list at the top. Nesting it here also gives m_rows the parent widget that
    // assetRow() asks for.
    listColumn->addLayout(m_rows);
    listColumn->addStretch(1);
    m_stack->addWidget(transparentScroller(list));

    // Both outcomes count: a save or a rollback can change which assets exist, and m_all and
    // m_visible hold plain pointers that must then be fetched again.
    connect(&m_context, &StoreContext::saved, this, &FixedAssetsView::reload);
    connect(&m_context, &StoreContext::rolledBack, this, &FixedAssetsView::reload);
    // Comes last, since it writes into the header, the explanation, the stack and the empty page
    // built above.
    reload();
}

void FixedAssetsView::setYear(int year)
{
    // Asking for the year already shown costs no fetch and no rebuilding of the rows.
    if (year == m_year) return;
    m_year = year;
    reload();
}

FixedAssetEditor* FixedAssetsView::editor() const
{
    // Null while no sheet exists: m_sheet clears itself when its dialog is deleted, and the cast
    // lets null through.
    return qobject_cast<FixedAssetEditor*>(m_sheet.data());
}

QString FixedAssetsView::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void FixedAssetsView::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

// Rebuilds what depends on the assets or the year. m_visible must be complete before the totals,
// the rows and the choice of page, which all read it.
void FixedAssetsView::reload()
{
    const Calendar calendar = Calendar::current();
    // All assets are fetched, not just the year's: the year selector needs the in-service year of
    // each, and the export works from m_all. The latest in service comes first, an order m_visible
    // keeps.
    m_all = m_context.fetch<FixedAsset>(
        [](const FixedAsset&) { return true; }, descending(&FixedAsset::inServiceDate));
    m_visible.clear();
    QList<int> years;
    for (FixedAsset* asset : std::as_const(m_all)) {
        years.append(calendar.day(asset->inServiceDate()).year());
        if (AssetRegister::isListed(Depreciation::of(*asset), m_year, calendar)) m_visible.append(asset);
    }
    m_years->setYears(m_year, years);

    const QList<AssetRegister::Row> rows = AssetRegister::rows(m_visible);
    // The total can fail to compute. The subtitle then carries the error's message in place of an
    // amount, and the list is still shown.
    const MoneyResult deductible = AssetRegister::deductibleTotal(rows, m_year, calendar);
    m_header->setSubtitle(L("%1 bien(s) · dotation %2 : %3")
                              .arg(countText(m_visible.size()), QString::number(m_year),
                                  deductible ? euros(*deductible) : message(deductible.error())));
    const bool accrual = usesAccrualBasis(m_context);
    // The words of the expense sheet's switch, as that sheet shows them in this language.
    const QString switchCaption = L("Immobiliser ce bien");
    const QString explanation = accrual
        ? L("Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez "
            "ici un bien acquis avant d'utiliser Tavolin. Plan d'amortissement linéaire indicatif : l'achat "
            "figure dans l'export pour l'expert-comptable, qui passe les dotations à la clôture de "
            "l'exercice.")
        : L("Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez "
            "ici un bien acheté avant de passer au réel. Amortissement linéaire au prorata depuis la mise en "
            "service.");
    m_explanation->setText(explanation.arg(switchCaption));

    // The old cards go before new ones are made, since each refers to an asset of the previous
    // fetch.
    retireItems(m_rows);
    const ClosureLedger ledger = closureLedger(m_context);
    // With no closure in the ledger, the lock test is skipped for every row.
    const bool anyClosure = !ledger.closures().isEmpty();
    for (FixedAsset* asset : std::as_const(m_visible))
        m_rows->addWidget(assetRow(*asset, anyClosure && isFixedAssetLocked(*asset, ledger, m_context)));
    m_empty->titleLabel()->setText(L("Aucune immobilisation en %1").arg(QString::number(m_year)));
    m_empty->setMessage(accrual
            ? L("Ordinateur, mobilier, machine, logiciel coûteux : les biens durables de l'entreprise, "
                "suivis ici et transmis à votre expert-comptable avec l'export.")
            : L("Le registre des immobilisations et des amortissements est obligatoire au régime réel (art. "
                "99 du CGI) : ordinateur, mobilier, logiciel coûteux…"));
    m_stack->setCurrentIndex(m_visible.isEmpty() ? 0 : 1);
}

// Makes the card of one asset for m_year. rowTexts() finds the four labels by the object names
// given here, so a name changed here must change there too. A locked asset gets a padlock, but its
// card still opens the sheet.
QWidget* FixedAssetsView::assetRow(FixedAsset& asset, bool locked)
{
    const Calendar calendar = Calendar::current();
    const Depreciation::Asset figures = Depreciation::of(asset);
    const FixedAssetKind assetKind = kind(asset);
    auto* card = new AssetCard([this, &asset] { edit(asset); });
    card->setObjectName(QStringLiteral("assetRow"));
    setListRow(card, m_rows->parentWidget(), asset.id());
    premiumHover(card, Palette::teal(), 1.01);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new IconChip(AssetTexts::symbol(assetKind), Palette::teal(), 34), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    // An asset without a designation is shown, and announced to screen readers, under the name of
    // its kind.
    QLabel* title = makeLabel(
        asset.label().isEmpty() ? label(assetKind) : asset.label(), 13, QFont::DemiBold, Palette::primary());
    card->setAccessibleName(title->text());
    title->setObjectName(QStringLiteral("assetTitle"));
    texts->addWidget(title);
    QLabel* line = makeLabel(details(asset), 11.5, QFont::Normal, Palette::secondary());
    line->setObjectName(QStringLiteral("assetDetails"));
    texts->addWidget(line);
    row->addLayout(texts, 1);
    if (locked) {
        auto* lock = new QLabel;
        lock->setPixmap(
            symbolPixmap(QStringLiteral("lock.fill"), Palette::violet(), 14, devicePixelRatioF()));
        lock->setToolTip(L("Période close : ce bien ne se modifie plus"));
        lock->setObjectName(QStringLiteral("assetLock"));
        row->addWidget(lock, 0, Qt::AlignVCenter);
    }
    auto* amounts = new QVBoxLayout;
    amounts->setSpacing(2);
    // A year without an annuity gives no value and is shown as zero, so the row keeps its four
    // texts.
    const std::optional<Depreciation::Annuity> line_ = AssetRegister::annuity(figures, m_year, calendar);
    QLabel* dotation = makeLabel(
        L("Dotation %1").arg(euros(line_ ? line_->amountCents : 0)), 13.5, QFont::Bold, Palette::primary());
    dotation->setAlignment(Qt::AlignRight);
    dotation->setObjectName(QStringLiteral("assetDotation"));
    amounts->addWidget(dotation);
    QLabel* net
        = makeLabel(L("valeur nette %1").arg(euros(AssetRegister::netBookValue(figures, m_year, calendar))),
            11.5, QFont::Normal, Palette::secondary());
    net->setAlignment(Qt::AlignRight);
    net->setObjectName(QStringLiteral("assetNet"));
    amounts->addWidget(net);
    row->addLayout(amounts);
    return card;
}

QList<QStringList> FixedAssetsView::rowTexts() const
{
    QList<QStringList> texts;
    for (int i = 0; i < m_rows->count(); ++i) {
        QWidget* row = m_rows->itemAt(i)->widget();
        if (!row) continue;
        QStringList parts;
        for (const char* name : {"assetTitle", "assetDetails", "assetDotation", "assetNet"})
            parts.append(row->findChild<QLabel*>(QLatin1String(name))->text());
        texts.append(parts);
    }
    return texts;
}

void FixedAssetsView::addAsset()
{
    // One start of day serves for both dates, so a new asset is acquired and put in service at the
    // same instant.
    const Instant today = Calendar::current().startOfDay(Instant::now());
    auto* asset = m_context.create<FixedAsset>(QString(), 0, today, 36);
    asset->setInServiceDate(today);
    asset->setAcquisitionDate(today);
    // The asset is already in the context before anything is typed; the flag tells the sheet that
    // it was created for this opening.
    edit(*asset, true);
}

void FixedAssetsView::edit(FixedAsset& asset, bool createdHere)
{
    // One sheet at a time. A sheet that has closed but still awaits deletion is no longer visible,
    // so it does not block the next one.
    if (m_sheet && m_sheet->isVisible()) return;
    auto* sheet = new FixedAssetEditor(asset, createdHere, m_context, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, &FixedAssetsView::reload);
    m_sheet = sheet;
    // Returns at once without waiting for the user, which is why the end of the sheet is learnt
    // from its signal.
    sheet->open();
}

void FixedAssetsView::exportRegister(bool csv)
{
    const QList<Company*> companies = m_context.fetch<Company>();
    const QString companyName = companies.isEmpty() ? QString() : legalName(*companies.first());
    const QString name = AssetRegister::fileBaseName(m_year);
    // The rows come from every asset, and the year is given separately to csv() and table().
    const QList<AssetRegister::Row> rows = AssetRegister::rows(m_all);
    if (csv) {
        ExportCenter::exportData(
            AssetRegister::csv(rows, m_year), name + QStringLiteral(".csv"), QStringLiteral("csv"));
        return;
    }
    // From here to the end of the function texts are made in French, whatever language the program
    // is shown in. The CSV branch has already returned.
    AppLanguage::Override french(AppLanguage::french);
    const auto table = AssetRegister::table(rows, m_year);
    // Without a table nothing is rendered, and without a rendered PDF nothing is exported; the
    // reason goes to the error line under the header.
    if (!table) return showError(message(table.error()));
    const auto pdf = TablePDF::render(*table, companyName);
    if (!pdf) return showError(message(pdf.error()));
    ExportCenter::exportData(*pdf, name + QStringLiteral(".pdf"), QStringLiteral("pdf"));
}

} // namespace tavolin
