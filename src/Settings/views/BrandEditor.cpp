/*
 * Edits one brand in a dialog: each input writes to the Brand object at once through its setter,
 * then calls refresh(), which recomputes the title, the buttons and the notes from the brand.
 * Parts that take their colour or logo when built (header, colour title, logo row) are replaced
 * rather than updated, so a refresh() follows each rebuild. Whether the brand may be deleted
 * depends on a document count that can arrive late; until then it is treated as used. Save, close
 * and delete meet in finish(), which sets m_finished before saving, and the automatic save,
 * closeEditor(), deleteBrand() and the destructor check that flag.
 */
#include "Settings/views/BrandEditor.h"

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DocumentTemplate.h"
#include "Foundation/IBAN.h"
#include "Foundation/Localization.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Settings/BrandEditing.h"
#include "Settings/LogoImport.h"
#include "Settings/views/BrandLogo.h"
#include "Settings/views/CompanyCards.h"
#include "Settings/views/SettingsCard.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/ColorChoice.h"
#include "UI/FileChoosers.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavolin {

using namespace CompanyCards;

namespace {
constexpr int formPadding = 22;
constexpr int rowSpacing = 14;
constexpr qreal headerButtonSize = 32;
constexpr qreal logoSize = 46;
constexpr qreal bicWidth = 180;

// The state is set before the caller connects to toggled, so filling in the initial value never
// writes back to the brand. The "brand-" prefix is what control() adds when it looks a widget up
// by its short name.
QCheckBox* check(const QString& name, const QString& text, bool on)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QStringLiteral("brand-") + name);
    box->setChecked(on);
    return box;
}

// A raw value that matches no template falls back to the company's wording, the same text as the
// picker's first option, whose value is the empty string.
QString templateLabel(const QString& raw)
{
    if (const auto chosen = fromRaw<DocumentTemplate>(raw)) return label(*chosen);
    return L("Celui de l'entreprise (Réglages)");
}

} // namespace

BrandEditor::BrandEditor(StoreContext& context, Brand& brand, bool createdHere, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_brand(brand)
    , m_createdHere(createdHere)
{
    setObjectName(QStringLiteral("brandEditor"));
    // Does nothing once m_finished is set: finish() does its own saving, and by then the brand may
    // have been removed from the context, so its name must not be read or trimmed here.
    new AutoSave(*this, [this] {
        if (!m_finished)
            autoSaveNamedRecord(
                this, m_context, BrandEditing::hasName(m_brand.name()), [this] { trimName(); });
    });
    // A brand made for this opening is on no document; another one is counted among the lists' kept
    // entries, read by a worker first when the store was just opened (reading every document here
    // would freeze the sheet's opening). Until then it counts as used: nothing is deleted on a guess.
    if (createdHere)
        m_used = false;
    else if (!countUse()) {
        // With `this` as the receiver, the connection ends with the dialog, so a late signal
        // cannot reach a closed editor. The !m_used test skips a second count once one has
        // succeeded, and refresh() then enables the delete button if the count was zero.
        connect(&ListedDocumentReader::of(context), &ListedDocumentReader::ready, this, [this] {
            if (!m_used && countUse()) refresh();
        });
    }
    // The layout must exist before buildHeader(), which inserts the header at index 0. The scroll
    // column is added afterwards with stretch 1, so the form takes the spare height and the header
    // stays in place above it.
    m_root = sheetColumn(this, sheetSize);
    QWidget* background = m_root->parentWidget();
    buildHeader();
    QBoxLayout* column = nullptr;
    m_root->addWidget(
        makeScrollColumn(background, column, formPadding, formPadding, formPadding, formPadding, rowSpacing),
        1);

    column->addWidget(box(L("Nom de la marque"), QStringLiteral("sparkles"), Palette::violet(),
        line(QStringLiteral("name"), L("Ex. : Norvane"), &Brand::name, &Brand::setName)));
    m_missing = makeWrappedLabel(QString(), 12, QFont::DemiBold, Palette::red());
    m_missing->setObjectName(QStringLiteral("brand-missingName"));
    m_missing->hide();
    // The lookup works only because the name field was added to the form just above: findChild()
    // searches the dialog's descendants, and a field without a parent there would give null.
    tieError(m_missing, findChild<QLineEdit*>(QStringLiteral("brand-name")));
    column->addWidget(m_missing);

    auto* colours = new QWidget;
    auto* colourRow = new QHBoxLayout(colours);
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->setSpacing(14);
    auto* colourTitle
        = new SectionTitle(L("Couleur"), QStringLiteral("paintpalette.fill"), displayColor(brand.colorRaw()));
    colourTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_colorTitle = colourTitle;
    colourRow->addWidget(colourTitle);
    auto* choice = new ColorChoice(brand.colorRaw());
    choice->setObjectName(QStringLiteral("brand-color"));
    // The section title gets its colour in its constructor, so a new one takes its place in the
    // same layout slot and m_colorTitle must follow it for the next change. The header and logo
    // row also copy the colour and are rebuilt. refresh() comes last because the new save and
    // delete buttons do not yet have their enabled state.
    connect(choice, &ColorChoice::selectionChanged, this, [this, colourRow](const QString& raw) {
        m_brand.setColorRaw(raw);
        auto* title = new SectionTitle(L("Couleur"), QStringLiteral("paintpalette.fill"), displayColor(raw));
        title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        colourRow->replaceWidget(m_colorTitle, title);
        m_colorTitle->deleteLater();
        m_colorTitle = title;
        buildHeader();
        buildLogoRow();
        refresh();
    });
    colourRow->addWidget(choice);
    colourRow->addStretch(1);
    column->addWidget(colours);

    auto* logoHost = new QWidget;
    // Holder for a single row that buildLogoRow() swaps out. Keeping it separate lets the row
    // change without disturbing its place in the form, and it must be set before the first
    // buildLogoRow() call.
    m_logoHost = new QVBoxLayout(logoHost);
    m_logoHost->setContentsMargins(0, 0, 0, 0);
    column->addWidget(logoHost);
    buildLogoRow();

    // clang-format off
    column->addWidget(settingsCaption(L("Coordonnées de la marque : laissées vides, ce sont celles de l'entreprise qui figurent sur les documents.")));
    // clang-format on
    auto* reach = new AdaptiveStack(12, Qt::AlignVCenter);
    reach->addWidget(box(QStringLiteral("E-mail"), QStringLiteral("envelope.fill"), Palette::blue(),
        line(QStringLiteral("email"), QStringLiteral("contact@…"), &Brand::email, &Brand::setEmail)));
    reach->addWidget(box(L("Téléphone"), QStringLiteral("phone.fill"), Palette::green(),
        line(QStringLiteral("phone"), L("Facultatif"), &Brand::phone, &Brand::setPhone)));
    column->addWidget(reach);
    column->addWidget(box(L("Site web"), QStringLiteral("globe"), Palette::teal(),
        line(QStringLiteral("website"), L("Ex. : %1").arg(QStringLiteral("www.norvane.fr")), &Brand::website,
            &Brand::setWebsite)));
    auto* bank = new AdaptiveStack(12, Qt::AlignVCenter);
    bank->addWidget(box(L("IBAN (s'il diffère de celui de l'entreprise)"),
        QStringLiteral("building.columns.fill"), Palette::indigo(),
        line(QStringLiteral("iban"), QStringLiteral("FR76…"), &Brand::iban, &Brand::setIban)));
    bank->addWidget(new RegularWidth(bicWidth,
        box(QStringLiteral("BIC"), QStringLiteral("building.columns"), Palette::indigo(),
            line(QStringLiteral("bic"), L("Facultatif"), &Brand::bic, &Brand::setBic))));
    column->addWidget(bank);
    m_ibanWarning = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
        L("IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas)."), Palette::orange(), 12,
        QFont::DemiBold);
    column->addWidget(m_ibanWarning);
    column->addWidget(box(L("Lien de paiement par défaut des factures (Stripe, SumUp, PayPal…)"),
        QStringLiteral("link"), Palette::green(),
        line(QStringLiteral("paymentLink"), QStringLiteral("https://buy.stripe.com/…"), &Brand::paymentLink,
            &Brand::setPaymentLink)));

    // The empty string stands for "follow the company's setting" and is stored as such in the
    // brand. The other options store the raw value of a DocumentTemplate.
    QList<PremiumPicker::Option> templates{{QString(), L("Celui de l'entreprise (Réglages)")}};
    for (DocumentTemplate look : allCases<DocumentTemplate>())
        templates.append({rawValue(look), label(look)});
    auto* templatePicker = new PremiumPicker(brand.documentTemplateRaw(),
        templateLabel(brand.documentTemplateRaw()), false, std::nullopt, templates);
    templatePicker->setObjectName(QStringLiteral("brand-documentTemplate"));
    connect(templatePicker, &PremiumPicker::selectionChanged, this,
        [this, templatePicker](const QVariant& value) {
            m_brand.setDocumentTemplateRaw(value.toString());
            templatePicker->setLabel(templateLabel(value.toString()));
            refresh();
        });
    column->addWidget(box(L("Modèle des devis et factures de la marque"), QStringLiteral("doc.richtext.fill"),
        Palette::violet(), templatePicker));

    QCheckBox* showName = check(QStringLiteral("showNameWithLogo"),
        L("Afficher le nom de la marque à côté du logo"), brand.showNameWithLogo());
    connect(showName, &QCheckBox::toggled, this, [this](bool on) {
        m_brand.setShowNameWithLogo(on);
        refresh();
    });
    m_showName = showName;
    column->addWidget(showName);
    // The box shows the effective default, worked out from all the brands, rather than a flag read
    // from this brand alone. It therefore has to be asked again after any change that can affect
    // the answer.
    QCheckBox* isDefault = check(QStringLiteral("isDefault"), L("Marque par défaut des nouveaux documents"),
        BrandEditing::isDefaultBrand(brand, fetchBrands(&m_context)));
    QCheckBox* archived = check(QStringLiteral("isArchived"),
        L("Archivée (n'est plus proposée pour les nouveaux documents)"), brand.isArchived());
    // Signals are blocked while the box is corrected; otherwise setChecked() would emit toggled
    // and run the handler below again, writing a default the user did not choose.
    const auto showDefault = [this, isDefault] {
        const QSignalBlocker quiet(isDefault);
        isDefault->setChecked(BrandEditing::isDefaultBrand(m_brand, fetchBrands(&m_context)));
    };
    connect(isDefault, &QCheckBox::toggled, this, [this, showDefault](bool on) {
        BrandEditing::setDefaultBrand(m_brand, fetchBrands(&m_context), on);
        showDefault(); // the effective default may stay on although its own flag went
        refresh();
    });
    // Archiving can change which brand is the effective default, so the default box is read again
    // after the flag is written.
    connect(archived, &QCheckBox::toggled, this, [this, showDefault](bool on) {
        m_brand.setIsArchived(on);
        showDefault();
        refresh();
    });
    column->addWidget(isDefault);
    column->addWidget(archived);
    column->addStretch(1);

    m_confirmDelete = premiumAlert(this, L("Supprimer cette marque ?"), L("Aucun document ne l'utilise."),
        L("Supprimer"), true, QStringLiteral("trash.fill"), true, [this] { deleteBrand(); });
    // Runs only after the whole form is built, because refresh() uses the buttons, the logo
    // checkbox, the IBAN warning and the missing-name note without null checks.
    refresh();
}

BrandEditor::~BrandEditor()
{
    // Torn down with its window without being closed: a brand made here and never named goes too.
    if (m_finished || m_deleted) return;
    // Only a discard answer acts here. With the dialog going away nobody can be asked for a name,
    // so the other answers leave the brand as it is.
    if (BrandEditing::closing(m_createdHere, BrandEditing::hasName(m_brand.name()), isUsed())
        == BrandEditing::Closing::discard)
        m_context.remove(&m_brand);
}

// Builds a text field bound to one brand property through a getter and setter pair. It listens to
// textEdited, which Qt emits for user edits but not for setText(), so filling the field from code
// would not reach the brand.
QLineEdit* BrandEditor::line(const QString& name, const QString& placeholder, QString (Brand::*get)() const,
    void (Brand::*set)(const QString&))
{
    auto* field = new QLineEdit((m_brand.*get)());
    field->setObjectName(QStringLiteral("brand-") + name);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    connect(field, &QLineEdit::textEdited, this, [this, set](const QString& text) {
        (m_brand.*set)(text);
        refresh();
    });
    return field;
}

QWidget* BrandEditor::control(const QString& name) const
{
    return findChild<QWidget*>(QStringLiteral("brand-") + name);
}

// Builds the header from scratch, on opening and after each colour change, and points m_saveButton
// and m_deleteButton at the new buttons. Those pointers must be updated here because the old
// buttons are destroyed with the old header, and refresh() would otherwise use dangling ones.
void BrandEditor::buildHeader()
{
    auto* remove = new CircleIconButton(
        QStringLiteral("trash"), Palette::red(), headerButtonSize, L("Supprimer la marque"));
    remove->setObjectName(QStringLiteral("brand-delete"));
    connect(remove, &CircleIconButton::clicked, this, [this] {
        // Clicking only opens the confirmation; the removal happens in deleteBrand(), called from
        // the alert, which checks again that the brand is unused.
        if (!isUsed()) m_confirmDelete->setPresented(true);
    });
    auto* save = new CircleIconButton(
        QStringLiteral("checkmark"), Palette::green(), headerButtonSize, L("Enregistrer"));
    save->setObjectName(QStringLiteral("brand-save"));
    setSheetConfirm(save);
    connect(save, &CircleIconButton::clicked, this, &BrandEditor::save);
    auto* close
        = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), headerButtonSize, L("Fermer"));
    close->setObjectName(QStringLiteral("brand-close"));
    connect(close, &CircleIconButton::clicked, this, &BrandEditor::closeEditor);
    auto* header = new PremiumHeader(headerTitle(), L("Nom commercial de l'entreprise"),
        QStringLiteral("rectangle.stack.badge.person.crop.fill"), displayColor(m_brand.colorRaw()),
        {remove, save, close});
    if (m_header) {
        m_root->replaceWidget(m_header, header);
        m_header->hide();
        m_header->deleteLater();
    } else {
        m_root->insertWidget(0, header);
    }
    m_header = header;
    m_saveButton = save;
    m_deleteButton = remove;
}

// Replaces the whole row, since the badge copies the brand's data and both the button text and the
// "Retirer" button depend on whether a logo is present. The old row is released with deleteLater()
// because this is often called from a click on one of its own buttons, which must outlive its
// signal.
void BrandEditor::buildLogoRow()
{
    if (m_logoRow) {
        m_logoHost->removeWidget(m_logoRow);
        m_logoRow->hide();
        m_logoRow->deleteLater();
    }
    m_logoRow = new QWidget;
    auto* column = new QVBoxLayout(m_logoRow);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    auto* badge = new BrandLogo(m_brand, logoSize);
    badge->setObjectName(QStringLiteral("brand-logo"));
    row->addWidget(badge);
    const bool hasLogo = m_brand.logoData().has_value();
    QPushButton* choose = tintedButton(QStringLiteral("brand-chooseLogo"),
        hasLogo ? L("Changer le logo…") : L("Ajouter un logo…"), Palette::violet());
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString path = FileChoosers::chooseFileToOpen(
            this, FileKind::logo, L("Choisir un logo"), LogoImport::fileFilter());
        // A cancelled chooser leaves the logo and any earlier error message untouched.
        if (path.isEmpty()) return;
        const auto prepared = LogoImport::fromFile(path);
        // A refused file only sets the error text; the brand keeps the logo it had. A successful
        // import clears the previous message. The row is rebuilt in both cases, as it shows either
        // result.
        m_logoError = prepared ? QString() : message(prepared.error());
        if (prepared) m_brand.setLogoData(*prepared);
        buildLogoRow();
        refresh();
    });
    row->addWidget(choose);
    if (hasLogo) {
        QPushButton* remove = tintedButton(QStringLiteral("brand-removeLogo"), L("Retirer"), Palette::red());
        connect(remove, &QPushButton::clicked, this, &BrandEditor::removeLogo);
        row->addWidget(remove);
    }
    row->addStretch(1);
    column->addLayout(row);
    if (!m_logoError.isEmpty()) {
        QWidget* refusal = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), m_logoError,
            Palette::orange(), 12, QFont::DemiBold);
        refusal->setObjectName(QStringLiteral("brand-logoError"));
        column->addWidget(refusal);
    }
    m_logoHost->addWidget(m_logoRow);
}

// Same path as the file button for an image already in memory, without a dialog. Returns false
// when the bytes are refused, in which case the current logo stays and the reason appears under
// the row.
bool BrandEditor::importLogoBytes(const QByteArray& bytes)
{
    const auto prepared = LogoImport::prepare(bytes);
    m_logoError = prepared ? QString() : message(prepared.error());
    if (prepared) m_brand.setLogoData(*prepared);
    buildLogoRow();
    refresh();
    return prepared.has_value();
}

void BrandEditor::removeLogo()
{
    m_brand.setLogoData(std::nullopt);
    m_logoError.clear();
    buildLogoRow();
    refresh();
}

QString BrandEditor::headerTitle() const
{
    return BrandEditing::hasName(m_brand.name()) ? m_brand.name() : L("Nouvelle marque");
}

// An unknown count reads as used, so deletion stays off and closing is decided as for a brand on
// documents. For example, an empty m_used gives true, and a finished count of 0 gives false.
bool BrandEditor::isUsed() const
{
    return m_used.value_or(true);
}

// Leaves m_used empty when the background read is still running, which is how the constructor
// knows to wait for ready. Otherwise the count is stored as a yes or no, and a brand absent from
// the counts gives 0, hence unused.
bool BrandEditor::countUse()
{
    if (ListedDocumentReader::of(m_context).readInBackground()) return false;
    m_used = BrandEditing::documentCounts(m_context).value(m_brand.id()) > 0;
    return true;
}

// Needs both a difference from the baseline and a name. Typing a letter and erasing it again
// brings the snapshot back to the baseline, so the button goes off again.
bool BrandEditor::canSave() const
{
    return m_baseline.isChanged(BrandEditing::snapshot(m_brand)) && BrandEditing::hasName(m_brand.name());
}

// Brings the dependent widgets in line with the brand and can be called at any time once the
// constructor has built them. It changes no brand data.
void BrandEditor::refresh()
{
    if (auto* header = qobject_cast<PremiumHeader*>(m_header)) header->setTitle(headerTitle());
    m_saveButton->setEnabled(canSave());
    const bool used = isUsed();
    m_deleteButton->setEnabled(!used);
    m_deleteButton->setToolTip(
        used ? L("Utilisée par des documents : archivez-la plutôt") : L("Supprimer la marque"));
    m_showName->setVisible(m_brand.logoData().has_value());
    // The warning is advice only: canSave() does not look at the IBAN, so a brand with a doubtful
    // one can still be saved.
    m_ibanWarning->setVisible(IBAN::showsKeyWarning(m_brand.iban()));
    if (BrandEditing::hasName(m_brand.name())) m_missing->hide();
}

void BrandEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The baseline is taken when the dialog is shown, so changes are measured from what the user
    // first sees. refresh() must follow, since the save button was last set before this capture.
    m_baseline.capture(BrandEditing::snapshot(m_brand));
    refresh();
}

void BrandEditor::save()
{
    if (!canSave()) return;
    trimName();
    finish();
}

// Reached from the close button and, through reject(), from Escape. The keep answer saves through
// finish() even when canSave() is false, for instance when nothing changed.
void BrandEditor::closeEditor()
{
    if (m_finished) return;
    switch (BrandEditing::closing(m_createdHere, BrandEditing::hasName(m_brand.name()), isUsed())) {
    case BrandEditing::Closing::keep:
        trimName();
        break;
    case BrandEditing::Closing::discard:
        m_context.remove(&m_brand);
        m_deleted = true;
        break;
    case BrandEditing::Closing::askForName:
        // Returns without finish(), so the dialog stays open with the focus in the name field.
        // refresh() hides the note as soon as a name is typed.
        m_missing->setText(L("Donnez un nom à la marque, ou supprimez-la."));
        m_missing->show();
        if (QWidget* name = control(QStringLiteral("name"))) name->setFocus(Qt::OtherFocusReason);
        return;
    }
    finish();
}

void BrandEditor::deleteBrand()
{
    // Checked again at confirmation time, so that neither a finished editor nor a brand counted as
    // used gets as far as the removal.
    if (m_finished || isUsed()) return;
    m_context.remove(&m_brand);
    m_deleted = true;
    finish();
}

void BrandEditor::trimName()
{
    const QString trimmed = BrandEditing::savedName(m_brand.name());
    // Writes only on a real difference, so an already tidy name does not trigger a needless change
    // to the brand.
    if (trimmed != m_brand.name()) m_brand.setName(trimmed);
}

void BrandEditor::finish()
{
    // Set before the save and the close, so a close request arriving during either finds
    // closeEditor() already done, and the destructor leaves the brand alone. The result of the
    // save is passed on to saveAndClose().
    m_finished = true;
    saveAndClose(this, m_context.save());
}

} // namespace tavolin
