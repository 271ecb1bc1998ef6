/*
 * Lists the store's brands as clickable rows under a header with an add button, and opens an
 * editor for one of them. reload() throws the rows away and builds them from the store; it runs
 * after a save naming a Brand or a Document, after a rollback, and when an editor finishes.
 * Document counts can lag behind: countsReady() notes that they are awaited, and showCounts()
 * later fills them into the rows already laid out. Both walk the result of fetchBrands(), so a
 * row's index is also its brand's index.
 */
#include "Settings/views/BrandsCard.h"

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/Localization.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Settings/BrandEditing.h"
#include "Settings/views/BrandEditor.h"
#include "Settings/views/BrandLogo.h"
#include "Store/StoreContext.h"
#include "UI/AppearanceFollower.h"
#include "UI/ButtonStyles.h"
#include "UI/ColorChoice.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr qreal logoSize = 34;
constexpr qreal rowRadius = 12;
constexpr int rowPadding = 12;

// The text cut to one line at the label's width, the whole of it in the tooltip.
class ElidedLabel : public QLabel {
public:
    // The text is not put in the label here: no useful width is known yet, so the first resize
    // event sets the cut version. The ignored horizontal policy keeps a long text from widening
    // the row, and also means that swapping the text inside resizeEvent() does not ask for another
    // width.
    ElidedLabel(const QString& text, qreal size, const QColor& color)
        : m_text(text)
    {
        setFont(styleFont(size));
        setTextColor(this, color);
        setToolTip(text);
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    // Cuts the text here as well, because a new text at an unchanged width brings no resize event.
    void setFullText(const QString& text)
    {
        m_text = text;
        setToolTip(text);
        setText(fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
};

// An empty `documents` means not counted yet, which differs from a count of 0; detailsLine()
// receives the optional as it is. The object name given to the details label is how showCounts()
// finds it again later.
QWidget* brandRow(
    const Brand& brand, std::optional<qsizetype> documents, bool isDefault, std::function<void()> open)
{
    const QColor tint = displayColor(brand.colorRaw());
    auto* row = new ClickableCard(rowRadius, std::move(open), tint);
    row->setObjectName(QStringLiteral("brandRow"));
    row->setAccessibleName(BrandEditing::rowName(brand.name()));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    layout->setSpacing(12);
    layout->addWidget(new BrandLogo(brand, logoSize));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* name = makeLabel(BrandEditing::rowName(brand.name()), 13.5, QFont::DemiBold, Palette::primary());
    name->setObjectName(QStringLiteral("brandName"));
    texts->addWidget(name);
    auto* details = new ElidedLabel(
        BrandEditing::detailsLine(brand.website(), brand.email(), documents), 11.5, Palette::secondary());
    details->setObjectName(QStringLiteral("brandDetails"));
    texts->addWidget(details);
    // The stretch of 1 gives the texts the spare width, which keeps the pills and the chevron at
    // the right edge.
    layout->addLayout(texts, 1);
    if (brand.isArchived()) layout->addWidget(new StatusPill(L("Archivée"), Palette::gray()));
    if (isDefault) layout->addWidget(new StatusPill(L("Par défaut"), Palette::violet()));
    auto* chevron = new QLabel;
    setSymbolPixmap(
        chevron, QStringLiteral("chevron.right"), withOpacity(Palette::secondary(), 0.6), 11, true);
    layout->addWidget(chevron);
    return row;
}

} // namespace

BrandsCard::BrandsCard(StoreContext& context, QWidget* parent)
    : SettingsCard(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("card-brands"));
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(new SectionTitle(L("Marques"),
                             QStringLiteral("rectangle.stack.badge.person.crop.fill"), Palette::violet()),
        1);
    m_add = new QPushButton(L("Ajouter une marque"));
    m_add->setObjectName(QStringLiteral("addBrand"));
    m_add->setIcon(paletteSymbolImage(QStringLiteral("plus"), Palette::violet()));
    PremiumButtonStyle::apply(m_add, Palette::violet());
    connect(m_add, &QPushButton::clicked, this, [this] { addBrand(); });
    headerRow->addWidget(m_add);
    rows()->addWidget(header);
    // clang-format off
    rows()->addWidget(settingsCaption(L("Une seule entreprise (même SIREN, même numérotation des factures) peut vendre sous plusieurs noms. Chaque devis, facture ou avoir porte la marque choisie : son nom, son logo et, s'ils sont remplis, ses coordonnées et son IBAN ; la dénomination et le SIREN de l'entreprise restent toujours affichés.")));
    // clang-format on
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("Brand")) || names.contains(QStringLiteral("Document"))) reload();
    });
    // A rollback comes without the list of names that a save brings, so the rows are rebuilt each
    // time.
    connect(&m_context, &StoreContext::rolledBack, this, [this] { reload(); });
    // Counting goes over the lists' kept entries, which a store just opened reads from its file on a
    // worker: the rows come first, their counts once the entries are in.
    connect(&ListedDocumentReader::of(m_context), &ListedDocumentReader::ready, this, [this] {
        if (m_countsWaiting) showCounts();
    });
    // The first rows are built without counts, and the counting is put off to the event loop. The
    // timer has the card as its context, so nothing runs if the card is gone by then.
    reload(false);
    QTimer::singleShot(0, this, [this] { showCounts(); });
}

// Does more than ask: the flag it leaves behind decides whether the reader's ready signal leads to
// showCounts(). Each call rewrites it, so it drops back to false once the entries are in.
bool BrandsCard::countsReady()
{
    m_countsWaiting = ListedDocumentReader::of(m_context).readInBackground();
    return !m_countsWaiting;
}

void BrandsCard::showCounts()
{
    if (!countsReady()) return;
    // The brands are fetched again and matched to the rows by position, hence the check that both
    // lists have the same size before any index is used.
    const QList<Brand*> brands = fetchBrands(&m_context);
    // Without brands there is nothing to count; the rows laid out again came with their counts.
    if (brands.isEmpty() || brands.size() != m_brandRows.size()) return;
    const QHash<QUuid, qsizetype> counts = BrandEditing::documentCounts(m_context);
    for (qsizetype index = 0; index < brands.size(); ++index) {
        const Brand& brand = *brands[index];
        // ElidedLabel declares no Q_OBJECT, so the type alone would match any QLabel; the name
        // picks the right one. Keep "brandDetails" for an ElidedLabel. A brand missing from the
        // counts reads as 0.
        if (auto* details = m_brandRows[index]->findChild<ElidedLabel*>(QStringLiteral("brandDetails")))
            details->setFullText(
                BrandEditing::detailsLine(brand.website(), brand.email(), counts.value(brand.id())));
    }
}

void BrandsCard::reload(bool counted)
{
    for (QWidget* row : std::as_const(m_brandRows)) {
        rows()->removeWidget(row);
        row->hide();
        // Deletion waits for the event loop because reload() can be reached from a row's own
        // click: edit() closes the open editor, whose end reloads the rows while the clicked one
        // is still running its callback. Hiding it first takes it off the screen at once.
        row->deleteLater();
    }
    m_brandRows.clear();
    const QList<Brand*> brands = fetchBrands(&m_context);
    if (brands.isEmpty()) return;
    // When the entries are still being read, the rows go up without counts and the flag set by
    // countsReady() brings them in later.
    if (counted && !countsReady()) counted = false;
    const QHash<QUuid, qsizetype> counts
        = counted ? BrandEditing::documentCounts(m_context) : QHash<QUuid, qsizetype>();
    const Brand* chosen = defaultBrand(brands);
    for (Brand* brand : brands) {
        // Keeps "not counted" (empty) apart from "counted, none found" (0).
        const std::optional<qsizetype> count
            = counted ? std::optional<qsizetype>(counts.value(brand->id())) : std::nullopt;
        QWidget* row = brandRow(*brand, count, brand == chosen, [this, brand] { edit(*brand); });
        rows()->addWidget(row);
        m_brandRows.append(row);
    }
}

BrandEditor* BrandsCard::addBrand()
{
    Brand* brand = BrandEditing::addBrand(m_context);
    return edit(*brand, true);
}

BrandEditor* BrandsCard::edit(Brand& brand, bool createdHere)
{
    // Another brand asked while an editor is open replaces it.
    if (m_editor) m_editor->close();
    auto* editor = new BrandEditor(m_context, brand, createdHere, window());
    // The editor deletes itself on closing, and m_editor, a QPointer, then turns null by itself.
    // open() returns at once, so the caller gets the editor while it is still on screen.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::finished, this, [this] { reload(); });
    m_editor = editor;
    editor->open();
    return editor;
}

} // namespace tavolin
