/*
 * Provides two dialogs on the catalogue: a form that edits one item and a sheet that adds
 * ready-made examples. The form writes each edit straight into the item and calls refresh(), which
 * updates the title and the save button; saving and closing both end in finish(), which saves the
 * context. The sheet compares the examples with the labels of the stored items to decide between
 * an "add" button and an "added" mark. It builds its cards in reload(), and add() then updates
 * them in place where it can.
 */
#include "Documents/views/CatalogSheets.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Model/CatalogItem.h"
#include "Parties/CatalogExamples.h"
#include "Parties/FormClosing.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr QSize editorSize{520, 470};
constexpr QSize examplesSize{660, 640};
constexpr int sheetPadding = 22;

} // namespace

// The item is edited live, not through a copy, so closing the form does not bring the earlier
// values back. Each field is filled before its signal is connected, so opening the form writes
// nothing to the item.
CatalogEditor::CatalogEditor(StoreContext& context, CatalogItem& item, bool createdHere, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_item(item)
    , m_createdHere(createdHere)
{
    // The label is tested each time the callback runs, so the result follows what has been typed
    // since the form opened.
    new AutoSave(*this, [this] { autoSaveNamedRecord(this, m_context, !m_item.label().isEmpty()); });
    QVBoxLayout* root = sheetColumn(this, editorSize);
    m_saveButton = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(m_saveButton);
    connect(m_saveButton, &CircleIconButton::clicked, this, &CatalogEditor::save);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &CircleIconButton::clicked, this, &CatalogEditor::closeForm);
    auto* header = new PremiumHeader(
        title(), QString(), QStringLiteral("tag.fill"), Palette::pink(), {m_saveButton, close});
    m_header = header;
    root->addWidget(header);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(sheetPadding, sheetPadding, sheetPadding, sheetPadding);
    column->setSpacing(14);

    m_label = new QLineEdit(item.label());
    m_label->setFrame(false);
    m_label->setPlaceholderText(L("Développement d'application"));
    connect(m_label, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_item.setLabel(text);
        refresh();
    });
    column->addWidget(new PremiumFieldBox(L("Libellé"), QStringLiteral("tag"), Palette::pink(), m_label));

    QList<PremiumPicker::Option> options;
    for (CatalogCategory category : allCases<CatalogCategory>())
        options.append({rawValue(category), label(category)});
    // Relies on that case being the last one of allCases(); a category added after it would be
    // moved to the top in its place.
    options.move(options.size() - 1, 0); // "Sans catégorie" first
    const CatalogCategory current = catalogCategoryOf(item.category());
    auto* picker = new PremiumPicker(rawValue(current), label(current), false, std::nullopt, options);
    // The item stores the raw value, while the picker's visible label is set here from the
    // category read back from it.
    connect(picker, &PremiumPicker::selectionChanged, this, [this, picker](const QVariant& value) {
        m_item.setCategory(value.toString());
        picker->setLabel(label(catalogCategoryOf(value.toString())));
        refresh();
    });
    column->addWidget(new PremiumFieldBox(L("Catégorie"), icon(current), Palette::pink(), picker));

    auto* details = new QPlainTextEdit(item.details());
    details->setFrameShape(QFrame::NoFrame);
    details->setPlaceholderText(L("Détail affiché sous le libellé"));
    // Room for four lines of the current font plus 10 pixels: with a line spacing of 16, the field
    // is 74 high. Longer text scrolls.
    details->setFixedHeight(4 * details->fontMetrics().lineSpacing() + 10);
    connect(details, &QPlainTextEdit::textChanged, this, [this, details] {
        m_item.setDetails(details->toPlainText());
        refresh();
    });
    column->addWidget(
        new PremiumFieldBox(L("Description"), QStringLiteral("text.alignleft"), Palette::violet(), details));

    auto* priceRow = new AdaptiveStack(12, Qt::AlignVCenter);
    auto* price = new AmountField(QString(), item.unitPriceCents());
    price->setFrame(false);
    // The price travels as whole cents, both from the item and back to it, so no rounding takes
    // place here.
    connect(price, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_item.setUnitPriceCents(cents);
        refresh();
    });
    priceRow->addWidget(
        new PremiumFieldBox(L("Prix unitaire (€)"), QStringLiteral("eurosign"), Palette::green(), price));
    m_unit = new QLineEdit(item.unit());
    m_unit->setFrame(false);
    m_unit->setPlaceholderText(L("heure, jour, forfait…"));
    connect(m_unit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_item.setUnit(text);
        refresh();
    });
    priceRow->addWidget(new PremiumFieldBox(L("Unité"), QStringLiteral("ruler"), Palette::orange(), m_unit));
    column->addWidget(priceRow);

    auto* archived = new QCheckBox(L("Archivée (n'est plus proposée)"));
    archived->setChecked(item.isArchived());
    connect(archived, &QCheckBox::toggled, this, [this](bool on) {
        m_item.setIsArchived(on);
        refresh();
    });
    column->addWidget(archived);
    m_missing = makeLabel(QString(), 12, QFont::DemiBold, Palette::red());
    m_missing->hide();
    column->addWidget(m_missing);
    column->addStretch();
    root->addWidget(form, 1);
    // Must come after the header, the save button and the missing-label message are made, since it
    // uses all three.
    refresh();
}

QString CatalogEditor::title() const
{
    return CatalogItemForm::title(m_item.label());
}

// Compares the item as it is now with the fields kept at the first showing. Until then m_baseline
// is empty, which is why showEvent() refreshes once it has set it.
bool CatalogEditor::canSave() const
{
    return CatalogItemForm::canSave(m_baseline, CatalogItemFields::of(m_item));
}

void CatalogEditor::refresh()
{
    // The cast holds because the constructor puts a PremiumHeader in m_header and nothing else
    // here assigns it.
    static_cast<PremiumHeader*>(m_header)->setTitle(title());
    m_saveButton->setEnabled(canSave());
    // Only takes the message away once a label is typed; closeForm() is what shows it.
    if (!m_item.label().isEmpty()) m_missing->hide();
}

void CatalogEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Taken once only: show events come again, for instance when a minimised window is restored,
    // and a new baseline would then make the edits made so far look like the starting state.
    if (!m_baseline) m_baseline = CatalogItemFields::of(m_item);
    refresh();
}

void CatalogEditor::save()
{
    // Checked again at the time of the call, so save() does nothing when there is nothing valid to
    // save, even if it is not reached through the enabled button.
    if (canSave()) finish();
}

// formClosing() decides from two facts, whether the record was created by this form and whether
// its label is empty. One outcome keeps the form open with the message and the focus on the label;
// the other two go on to finish(), so closing also saves the edits.
void CatalogEditor::closeForm()
{
    switch (formClosing(m_createdHere, m_item.label().isEmpty(), false)) {
    case FormClosing::showMissing:
        m_missing->setText(CatalogItemForm::missingLabelMessage());
        m_missing->show();
        m_label->setFocus();
        return;
    case FormClosing::deleteRecord:
        // Removed before finish(), so that the save made there includes the removal. Nothing after
        // this point in the form's closing reads m_item.
        m_context.remove(&m_item);
        break;
    case FormClosing::keepRecord:
        break;
    }
    finish();
}

void CatalogEditor::finish()
{
    saveAndClose(this, m_context.save());
}

CatalogExamplesSheet::CatalogExamplesSheet(StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    QVBoxLayout* root = sheetColumn(this, examplesSize);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &CircleIconButton::clicked, this, &QDialog::accept);
    root->addWidget(new PremiumHeader(L("Exemples de prestations"),
        L("Prix indicatifs hors TVA : ajoutez, puis adaptez à votre activité"),
        QStringLiteral("lightbulb.fill"), Palette::pink(), {close}));
    QBoxLayout* column = nullptr;
    root->addWidget(makeScrollColumn(this, column, sheetPadding, 0, sheetPadding, sheetPadding, 18), 1);
    // makeScrollColumn() sets column through its argument; reload() needs it in m_column, hence
    // the order.
    m_column = column;
    reload();
}

// Counts examples, not items, by adding 1 for each isAdded() that holds. The labels are fetched at
// each call, so an item renamed or deleted elsewhere is taken into account.
int CatalogExamplesSheet::addedCount() const
{
    QStringList labels;
    for (const CatalogItem* item : m_context.fetch<CatalogItem>())
        labels.append(item->label());
    int count = 0;
    for (const auto& group : CatalogExamples::groups())
        for (const auto& example : group.examples)
            count += CatalogExamples::isAdded(example, labels);
    return count;
}

// Takes positions in CatalogExamples::groups(), which must be valid: they are not checked. The
// example goes into the store under its group's category, then the sheet is brought in line with
// the labels now stored.
void CatalogExamplesSheet::add(int group, int row)
{
    const auto groups = CatalogExamples::groups();
    CatalogExamples::add(m_context, groups[group].examples[row], groups[group].category);
    reportSave(this, m_context.save());
    // Only the examples the new line makes added change, in place: the cards stay, and the sheet
    // where it was scrolled to. An example whose line went away meanwhile has the sheet made again.
    QStringList labels;
    for (const CatalogItem* item : m_context.fetch<CatalogItem>())
        labels.append(item->label());
    // A null button means the example is displayed as added. This pass runs before any card is
    // changed, so a full rebuild never follows a partial update.
    for (const ExampleAction& action : std::as_const(m_actions))
        if (!action.button && !CatalogExamples::isAdded(groups[action.group].examples[action.row], labels))
            return reload();
    for (ExampleAction& action : m_actions) {
        if (!action.button || !CatalogExamples::isAdded(groups[action.group].examples[action.row], labels))
            continue;
        // The button may be the one still handling its click.
        action.button->hide();
        action.button->deleteLater();
        // Records that the card now shows the mark: the next add() skips it here, does not touch
        // the button being deleted, and includes it in the check above.
        action.button = nullptr;
        action.layout->addWidget(makeLabel(L("Ajoutée"), 12, QFont::DemiBold, Palette::green()));
    }
}

// Rebuilds every card from the stored labels. m_actions is emptied along with the layout because
// it points to the buttons and layouts of the old cards.
void CatalogExamplesSheet::reload()
{
    clearLayout(m_column);
    m_actions.clear();
    QStringList labels;
    for (const CatalogItem* item : m_context.fetch<CatalogItem>())
        labels.append(item->label());
    const auto groups = CatalogExamples::groups();
    for (int g = 0; g < groups.size(); ++g) {
        auto* sectionWidget = new QWidget;
        auto* section = new QVBoxLayout(sectionWidget);
        section->setContentsMargins(0, 0, 0, 0);
        section->setSpacing(8);
        section->addWidget(
            new SectionTitle(label(groups[g].category), icon(groups[g].category), Palette::pink()));
        for (int r = 0; r < groups[g].examples.size(); ++r) {
            const auto& example = groups[g].examples[r];
            auto* card = new PremiumCard(12);
            auto* line = new QHBoxLayout(card);
            line->setContentsMargins(12, 12, 12, 12);
            line->setSpacing(12);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(makeLabel(example.label, 13, QFont::DemiBold, Palette::primary()));
            texts->addWidget(makeLabel(example.details, 11.5, QFont::Normal, Palette::secondary()));
            line->addLayout(texts, 1);
            line->addWidget(makeLabel(catalogPriceText(example.unitPriceCents, example.unit), 12.5,
                QFont::DemiBold, Palette::primary()));
            auto* action = new QWidget;
            // The same width for the button and the mark, so prices stay aligned from card to card
            // and do not move when one replaces the other.
            action->setFixedWidth(92);
            auto* actionLayout = new QHBoxLayout(action);
            actionLayout->setContentsMargins(0, 0, 0, 0);
            actionLayout->addStretch();
            QPushButton* button = nullptr;
            if (CatalogExamples::isAdded(example, labels)) {
                actionLayout->addWidget(makeLabel(L("Ajoutée"), 12, QFont::DemiBold, Palette::green()));
            } else {
                button = new QPushButton(L("Ajouter"));
                PremiumButtonStyle::apply(button, Palette::pink());
                // g and r are copied into the handler and looked up again by add(), so groups()
                // has to return the same order at each call.
                connect(button, &QPushButton::clicked, this, [this, g, r] { add(g, r); });
                actionLayout->addWidget(button);
            }
            // Added examples are recorded too, with a null button, so that add() can notice when
            // their item has gone.
            m_actions.append({g, r, actionLayout, button});
            line->addWidget(action);
            section->addWidget(card);
        }
        m_column->addWidget(sectionWidget);
    }
    m_column->addStretch();
}

} // namespace tavolin
