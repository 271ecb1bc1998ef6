/*
 * Builds the bank form once, then redraws its changing parts from the profile. Handlers write to
 * the profile and call refresh(), which works out again the save button, the identity card, the
 * lines under the IBAN and the directory tiles; a search redraws the tiles alone. The first
 * showing records the starting values and may pick the bank from the IBAN. Choosing a bank can
 * start an asynchronous request for its site's icon, marked by m_fetchID, and a completion whose
 * id no longer matches is ignored. Closing trims the typed texts, may remove a blank new profile,
 * then saves.
 */
#include "Accounting/Bank/views/BankAccountSheet.h"

#include "Accounting/Bank/BankIconLoader.h"
#include "Accounting/Bank/BankSiteIcon.h"
#include "Accounting/Bank/views/BankBadgeView.h"
#include "Foundation/ChosenFile.h"
#include "Foundation/HeifImages.h"
#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankAccountProfile.h"
#include "Parties/views/ClientPhotoCard.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/Environment.h"
#include "UI/FileChoosers.h"
#include "UI/FlowRow.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr qreal badgeSize = 64;
constexpr qreal tileBadgeSize = 30;
constexpr int wideInset = 22;
constexpr int narrowInset = 16;

// Splits a 0xRRGGBB value into its channels; bits above the lowest 24 are masked off. 0x1A2B3C
// gives red 26, green 43 and blue 60.
QColor colorOf(quint32 hex)
{
    return QColor(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF));
}

QLabel* wrapped(const QString& text, qreal size, int weight, const QColor& color)
{
    QLabel* label = makeWrappedLabel(text, size, weight, color);
    return label;
}

// A coloured symbol before a text, as one line.
QWidget* symbolLine(const QString& symbol, const QString& text, const QColor& color)
{
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto* icon = new QLabel;
    icon->setPixmap(symbolPixmap(symbol, color, 13, line->devicePixelRatioF()));
    // The symbol keeps to the top so that it stays beside the first line when the text wraps,
    // while the text takes the remaining width.
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(wrapped(text, 12, QFont::DemiBold, color), 1);
    return line;
}

QPushButton* sourceButton(const QString& title, const QString& symbol, const QColor& color)
{
    auto* button = new QPushButton(paletteSymbolImage(symbol, color), title);
    PremiumButtonStyle::apply(button, color);
    return button;
}

} // namespace

// The constructor creates the widgets and draws them once, but neither records the baseline nor
// chooses a bank: prepare() does that on first showing. A caller can therefore replace
// siteIconsPermitted, pickImage or loader between construction and showing, before a request can
// start.
BankAccountSheet::BankAccountSheet(BankAccountProfile& profile, std::optional<QString> companyIBAN,
    bool createdHere, StoreContext& context, QWidget* parent, const QString& initialQuery)
    : QDialog(parent)
    , m_profile(profile)
    , m_companyIBAN(std::move(companyIBAN))
    , m_createdHere(createdHere)
    , m_context(context)
    , m_query(initialQuery)
{
    // The setting is read at each call instead of being stored, so a change made while the sheet
    // is open counts at the next check.
    siteIconsPermitted = [] { return SettingKeys::bankSiteLogos.read(UserDefaults::standard()); };
    pickImage = [](QWidget* over, const QString& folder) {
        // The image formats Qt can read here become one filter: png and jpg, for example, give
        // "*.png *.jpg".
        QStringList patterns;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
        return FileChoosers::chooseFileToOpen(over, FileKind::logo, L("Importer une image…"),
            L("Images (%1)").arg(patterns.join(u' ')), folder);
    };

    QVBoxLayout* column = sheetColumn(this, sheetSize);
    m_toolbar = new EditorToolbar;
    // Saving and closing lead to the same slot, and reject() joins them, so Escape also keeps the
    // edits instead of dropping them.
    connect(m_toolbar, &EditorToolbar::saveRequested, this, &BankAccountSheet::saveAndClose);
    connect(m_toolbar, &EditorToolbar::closeRequested, this, &BankAccountSheet::saveAndClose);
    column->addWidget(new PremiumHeader(
        profile.isCompanyAccount() ? L("Compte de l'entreprise") : profile.accountName(),
        L("Informations banque"), QStringLiteral("building.columns.fill"), Palette::indigo(), {m_toolbar}));

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* page = new QVBoxLayout(content);
    const int inset = Environment::isNarrow(parent) ? narrowInset : wideInset;
    page->setContentsMargins(inset, inset, inset, inset);
    page->setSpacing(16);

    // The identity card: badge, bank name, where the logo comes from, the free name and the sources.
    auto* identity = new PremiumCard(16);
    auto* identityLayout = new QVBoxLayout(identity);
    identityLayout->setContentsMargins(16, 16, 16, 16);
    identityLayout->setSpacing(14);
    auto* badgeRow = new QHBoxLayout;
    badgeRow->setSpacing(16);
    auto* badgeHolder = new QWidget;
    auto* badgeGrid = new QGridLayout(badgeHolder);
    badgeGrid->setContentsMargins(0, 0, 0, 0);
    // The badge and the spinner share one grid cell, so the spinner lies over the badge's bottom
    // right corner and takes no room of its own.
    m_badge = new BankBadgeView(BankBadge::unknown(), badgeSize);
    badgeGrid->addWidget(m_badge, 0, 0);
    m_spinner = new ProgressSpinner(12);
    m_spinner->setAccessibleName(L("Logo demandé…"));
    badgeGrid->addWidget(m_spinner, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    badgeRow->addWidget(badgeHolder, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_bankName = makeLabel(QString(), 17, QFont::Bold, Palette::primary());
    m_bankName->setObjectName(QStringLiteral("bankName"));
    m_status = wrapped(QString(), 12, QFont::Normal, Palette::secondary());
    m_status->setObjectName(QStringLiteral("logoStatus"));
    m_noteLabel = wrapped(QString(), 11.5, QFont::Medium, Palette::orange());
    m_noteLabel->setObjectName(QStringLiteral("logoNote"));
    // The stretches above and below keep the labels centred against the badge, even when the note
    // is hidden.
    texts->addStretch(1);
    texts->addWidget(m_bankName);
    texts->addWidget(m_status);
    texts->addWidget(m_noteLabel);
    texts->addStretch(1);
    badgeRow->addLayout(texts, 1);
    identityLayout->addLayout(badgeRow);

    m_customEdit = plainField(profile.customBankName(), L("Ex. : Banque des Tilleuls"));
    // textEdited fires for typing but not for setText(), so rebuildIdentity() can write the
    // profile's value back into the field without calling this slot again.
    connect(m_customEdit, &QLineEdit::textEdited, this, &BankAccountSheet::typeCustomName);
    m_customField = new PremiumFieldBox(
        L("Nom de la banque"), QStringLiteral("pencil"), Palette::violet(), m_customEdit);
    identityLayout->addWidget(m_customField);

    auto* sources = new FlowRow(8);
    auto* importButton
        = sourceButton(L("Importer une image…"), QStringLiteral("square.and.arrow.down"), Palette::violet());
    connect(importButton, &QPushButton::clicked, this, [this] {
        // An empty path means that no file was chosen: the profile, the note and a running request
        // stay as they are.
        const QString path = pickImage(this, QString());
        if (!path.isEmpty()) importFile(path);
    });
    // No photo library here: the pictures folder stands in for it.
    auto* photosButton = sourceButton(L("Photos…"), QStringLiteral("photo.on.rectangle"), Palette::violet());
    connect(photosButton, &QPushButton::clicked, this, [this] {
        const QString path
            = pickImage(this, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        if (!path.isEmpty()) importFile(path);
    });
    m_siteButton = sourceButton(L("Logo du site"), QStringLiteral("globe"), Palette::blue());
    m_siteButton->setObjectName(QStringLiteral("siteLogo"));
    connect(m_siteButton, &QPushButton::clicked, this, [this] { later([this] { useSiteLogo(); }); });
    m_monogramButton
        = sourceButton(L("Pastille"), QStringLiteral("circle.hexagongrid.fill"), Palette::indigo());
    m_monogramButton->setObjectName(QStringLiteral("monogram"));
    connect(m_monogramButton, &QPushButton::clicked, this, [this] { later([this] { useMonogram(); }); });
    sources->addWidget(importButton);
    sources->addWidget(photosButton);
    sources->addWidget(m_siteButton);
    sources->addWidget(m_monogramButton);
    identityLayout->addLayout(sources);
    page->addWidget(identity);

    // The IBAN and what it tells.
    auto* ibanSection = new QVBoxLayout;
    ibanSection->setSpacing(8);
    // With a company IBAN the sheet shows selectable text and creates no edit field, so m_ibanEdit
    // stays null and later code must test it. The test is on presence, not content: an empty
    // company IBAN still takes this branch and shows a dash.
    if (m_companyIBAN) {
        auto* shown = makeLabel(m_companyIBAN->isEmpty() ? QStringLiteral("—") : *m_companyIBAN, 13,
            QFont::Normal, Palette::primary());
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ibanSection->addWidget(new PremiumFieldBox(L("IBAN des factures (Entreprise › Coordonnées)"),
            QStringLiteral("number"), Palette::indigo(), shown));
    } else {
        m_ibanEdit = plainField(profile.iban(), QStringLiteral("FR76…"));
        m_ibanEdit->setObjectName(QStringLiteral("iban"));
        connect(m_ibanEdit, &QLineEdit::textEdited, this, &BankAccountSheet::typeIBAN);
        ibanSection->addWidget(
            new PremiumFieldBox(L("IBAN du compte (facultatif : la banque est reconnue d'après l'IBAN)"),
                QStringLiteral("number"), Palette::indigo(), m_ibanEdit));
    }
    // This layout is left empty here; rebuildIBANStatus() fills it again on each refresh.
    m_ibanStatus = new QVBoxLayout;
    m_ibanStatus->setSpacing(6);
    ibanSection->addLayout(m_ibanStatus);
    page->addLayout(ibanSection);

    // The directory.
    auto* pickerSection = new QVBoxLayout;
    pickerSection->setSpacing(12);
    pickerSection->addWidget(
        new SectionTitle(L("Banque"), QStringLiteral("building.columns.fill"), Palette::indigo()));
    // The starting query is set without a signal; the refresh() at the end of the constructor
    // filters the tiles by m_query.
    m_search = plainField(m_query, L("Nom ou code banque"));
    m_search->setObjectName(QStringLiteral("bankSearch"));
    connect(m_search, &QLineEdit::textEdited, this, &BankAccountSheet::setQuery);
    pickerSection->addWidget(new PremiumFieldBox(
        L("Rechercher une banque"), QStringLiteral("magnifyingglass"), Palette::indigo(), m_search));
    m_picker = new QWidget;
    m_pickerLayout = new QVBoxLayout(m_picker);
    m_pickerLayout->setContentsMargins(0, 0, 0, 0);
    m_pickerLayout->setSpacing(12);
    pickerSection->addWidget(m_picker);
    page->addLayout(pickerSection);
    page->addStretch(1);

    scroller->setWidget(content);
    // The page lies on the sheet's background.
    showBackgroundThrough(scroller);
    column->addWidget(scroller, 1);

    // The sheet owns the default loader through m_ownLoader, while loader is a plain pointer. A
    // replacement stays owned by whoever set it and must outlive its use by the sheet.
    if (!loader) {
        m_ownLoader = std::make_unique<NetworkIconLoader>();
        loader = m_ownLoader.get();
    }
    // This needs the widgets above to exist, since the rebuild methods use most of them without a
    // null test.
    refresh();
}

// Defined here and not in the header because destroying m_ownLoader needs the complete loader
// type, which the header only declares.
BankAccountSheet::~BankAccountSheet() = default;

void BankAccountSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can receive several show events. Preparing just once keeps a later one from taking
    // edited values as the new baseline, which would make canSave() forget the changes.
    if (!m_prepared) prepare();
}

// These five values are what counts as a change. A further profile field edited by this sheet must
// be added here, or changing it alone would not enable the save button.
QVariantList BankAccountSheet::snapshot() const
{
    const std::optional<QByteArray> logo = m_profile.logoData();
    // A missing logo becomes an invalid variant, which keeps it distinct from stored bytes.
    return {m_profile.bankKey(), m_profile.customBankName(), m_profile.iban(),
        logo ? QVariant(*logo) : QVariant(), m_profile.logoOriginRaw()};
}

bool BankAccountSheet::canSave() const
{
    return m_baseline.isChanged(snapshot());
}

void BankAccountSheet::prepare()
{
    m_prepared = true;
    // The baseline is taken before the IBAN may choose a bank, so that an automatic choice counts
    // as a change and can be saved.
    m_baseline.capture(snapshot());
    // Set before the automatic choice, which it can block: a profile that already has a free name
    // opens with its name field showing and keeps that name.
    m_showsCustom = m_profile.bankKey().isEmpty() && !m_profile.customBankName().isEmpty();
    chooseBankFromIBANIfNeeded();
    refresh();
}

// The company IBAN wins whenever it was given, even if empty; the profile's own IBAN is then not
// consulted.
QString BankAccountSheet::ibanToRecognize() const
{
    return m_companyIBAN ? *m_companyIBAN : m_profile.iban();
}

// Null when the IBAN leads to no bank of the directory, so callers test the pointer before using
// it.
const FrenchBank* BankAccountSheet::recognizedBank() const
{
    return FrenchBank::bankForIBAN(ibanToRecognize());
}

// Empty when no directory bank is selected, as with a free name. rebuildIdentity() hides the site
// button on that result.
QString BankAccountSheet::domain() const
{
    const FrenchBank* bank = FrenchBank::bank(m_profile.bankKey());
    return bank ? bank->domain : QString();
}

bool BankAccountSheet::siteLogosAllowed() const
{
    // The first test guards against an empty function, whose call would throw; having none counts
    // as not permitted.
    return siteIconsPermitted && siteIconsPermitted();
}

QList<FrenchBank> BankAccountSheet::matches() const
{
    return FrenchBank::search(m_query, FrenchBank::all());
}

QStringList BankAccountSheet::ibanStatusTexts() const
{
    const QString iban = ibanToRecognize();
    // Below nine normalised characters nothing is said, not even about the control key, so the
    // warning does not appear with the first characters typed. Eight characters give an empty
    // list, nine give at least one line.
    if (FrenchBank::normalizedIBAN(iban).size() < 9) return {};
    QStringList lines;
    // Tried from the most to the least precise: a bank of the directory, then a bank code the
    // directory does not hold, then no code at all. The first case also tells whether the bank is
    // already the selected one.
    if (const FrenchBank* bank = recognizedBank()) {
        if (bank->key == m_profile.bankKey())
            lines.append(L("Banque reconnue d'après l'IBAN"));
        else
            lines.append(L("IBAN de %1").arg(bank->name));
    } else if (const auto code = FrenchBank::bankCode(iban)) {
        lines.append(
            L("Code banque %1 : banque absente de la liste, choisissez « Autre banque… ».").arg(*code));
    } else {
        lines.append(L("IBAN hors de France : choisissez la banque dans la liste."));
    }
    // Checked apart from the bank, so a recognised bank can still be followed by this warning: the
    // bank is found before the IBAN is complete or correct.
    if (!FrenchBank::isValidIBAN(iban))
        lines.append(L("IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas)."));
    return lines;
}

QString BankAccountSheet::logoStatus() const
{
    // A stored origin of site, imported or monogram settles the text at once. Automatic leaves the
    // switch, and the text then depends on the bank, the running request and the setting.
    switch (BankProfiles::logoOrigin(m_profile)) {
    case BankLogoOrigin::site:
        return L("Logo du site %1").arg(domain());
    case BankLogoOrigin::imported:
        return L("Logo importé");
    case BankLogoOrigin::monogram:
        return L("Pastille aux couleurs de la banque");
    case BankLogoOrigin::automatic:
        break;
    }
    // The order matters: without a known bank there is no site to name, and a running request is
    // reported before the general monogram text.
    if (BankProfiles::badge(m_profile).isUnknown()) return L("Choisissez la banque du compte dans la liste.");
    if (isFetching()) return L("Logo demandé au site %1…").arg(domain());
    if (FrenchBank::bank(m_profile.bankKey()) && !domain().isEmpty()
        && !SettingKeys::bankSiteLogos.read(UserDefaults::standard()))
        return L("Pastille aux couleurs de la banque (logo du site désactivé dans les Réglages)");
    return L("Pastille aux couleurs de la banque");
}

void BankAccountSheet::setQuery(const QString& query)
{
    m_query = query;
    // When the query comes from typing, the field already holds it. Setting it again would move
    // the cursor to the end.
    if (m_search->text() != query) m_search->setText(query);
    rebuildPicker();
}

void BankAccountSheet::typeIBAN(const QString& text)
{
    // Stored as typed, spaces included, and trimmed on closing, so the field is not rewritten
    // under the user's cursor.
    m_profile.setIban(text);
    chooseBankFromIBANIfNeeded();
    refresh();
}

void BankAccountSheet::typeCustomName(const QString& text)
{
    m_profile.setCustomBankName(text);
    refresh();
}

// Fills in a missing bank but never replaces a choice: a selected bank, a free name or an open
// free-name field each stops it. Once a bank is set, typing the IBAN of another one brings a
// button that offers it, in rebuildIBANStatus().
void BankAccountSheet::chooseBankFromIBANIfNeeded()
{
    if (!m_profile.bankKey().isEmpty()) return;
    if (!trimmedSpacesAndTabs(m_profile.customBankName()).isEmpty()) return;
    if (m_showsCustom) return;
    if (const FrenchBank* bank = recognizedBank()) choose(*bank);
}

void BankAccountSheet::choose(const FrenchBank& bank)
{
    m_showsCustom = false;
    // Choosing the current bank again just closes the free-name field, so an imported logo is not
    // lost and no request starts. For another bank, the selection comes before the request, which
    // reads the new key and origin from the profile.
    if (bank.key != m_profile.bankKey()) {
        m_note.reset();
        BankProfiles::selectBank(m_profile, bank.key, QString());
        requestSiteIcon();
    }
    refresh();
}

void BankAccountSheet::chooseOtherBank()
{
    m_showsCustom = true;
    // The steps inside run when a directory bank is being left: its request is forgotten and its
    // key cleared. With no bank selected they are skipped, so a free name already typed survives
    // another click on this tile.
    if (!m_profile.bankKey().isEmpty()) {
        m_fetchID.reset();
        BankProfiles::selectBank(m_profile, QString(), QString());
    }
    refresh();
}

void BankAccountSheet::requestSiteIcon()
{
    // Forgetting the old request comes first, so its completion is ignored even when the test
    // below starts no new one.
    m_fetchID.reset();
    const bool allowed = siteLogosAllowed();
    if (!siteIconDomain(m_profile.bankKey(), BankProfiles::logoOrigin(m_profile), allowed)) return;
    const QUuid request = QUuid::createUuid();
    // The id is set before the call, so a completion that arrived during the call itself would
    // still match.
    m_fetchID = request;
    const QPointer<BankAccountSheet> guard(this);
    BankSiteIcon::fetchSiteLogo(
        m_profile, allowed, m_context, *loader,
        [guard, request](bool stored) {
            // The guard is null once the sheet is destroyed, and the id tells an old request from
            // the current one. If bank A is chosen and then bank B, A's completion carries the
            // earlier id and neither ends B's spinner nor sets a note.
            if (!guard || guard->m_fetchID != request) return;
            guard->m_fetchID.reset();
            // The note is for a logo still awaited: with another origin in force, the missing site
            // icon changes nothing that is drawn.
            if (!stored && BankProfiles::logoOrigin(guard->m_profile) == BankLogoOrigin::automatic)
                guard->m_note = L("Logo du site indisponible (pas de réseau ou pas d'icône) : pastille aux "
                                  "couleurs de la banque.");
            guard->refresh();
        },
        [guard](const QString& failure) {
            if (guard) showFailure(guard, L("Le logo n'a pas pu être enregistré"), failure);
        });
}

void BankAccountSheet::useSiteLogo()
{
    m_note.reset();
    // The logo is cleared and the origin set back to automatic before the request, because
    // requestSiteIcon() decides from that origin. If no request is allowed, the profile stays
    // automatic and without a logo.
    m_profile.setLogoData(std::nullopt);
    BankProfiles::setLogoOrigin(m_profile, BankLogoOrigin::automatic);
    requestSiteIcon();
    refresh();
}

void BankAccountSheet::useMonogram()
{
    // Dropping the id ends the spinner and keeps a late completion from adding a note about an
    // icon that is no longer wanted.
    m_fetchID.reset();
    m_note.reset();
    m_profile.setLogoData(std::nullopt);
    BankProfiles::setLogoOrigin(m_profile, BankLogoOrigin::monogram);
    refresh();
}

void BankAccountSheet::importFile(const QString& path)
{
    // A file above the limit is not even read, nor a device or a pipe: it is refused as unreadable.
    applyImportedImage(ChosenFile::read(path, BankSiteIcon::largestImageBytes).value_or(QByteArray()));
}

// The picture is converted before anything is changed. When that fails, as with the empty bytes
// importFile() passes for a refused file, the current logo and a running request stay and just the
// note changes.
void BankAccountSheet::applyImportedImage(const QByteArray& bytes)
{
    const std::optional<QByteArray> png = BankSiteIcon::normalizedPNG(bytes, iconPixelSize);
    if (!png) {
        m_note = HeifImages::isDamaged(bytes)
            ? HeifImages::damagedMessage()
            : L("Image illisible : choisissez un fichier PNG, JPEG ou HEIC.");
        refresh();
        return;
    }
    // From here the imported picture replaces what was there: the pending request is forgotten,
    // the old note goes, and the logo is stored along with its origin so that the two agree.
    m_fetchID.reset();
    m_note.reset();
    m_profile.setLogoData(*png);
    BankProfiles::setLogoOrigin(m_profile, BankLogoOrigin::imported);
    refresh();
}

void BankAccountSheet::saveAndClose()
{
    // Trimming comes before the blank test and the save, so both see the final texts.
    m_profile.setCustomBankName(trimmedWhitespace(m_profile.customBankName()));
    m_profile.setIban(trimmedWhitespace(m_profile.iban()));
    // Only a profile this opening made goes again when left blank; one that existed stays.
    if (m_createdHere && BankProfiles::isBlank(m_profile)
        && BankProfiles::logoOrigin(m_profile) != BankLogoOrigin::monogram)
        m_context.remove(&m_profile);
    m_fetchID.reset();
    // The removal above precedes context.save(), so one save covers it. The namespace qualifier is
    // required: inside the class, the plain name finds this member, which takes no arguments.
    tavolin::saveAndClose(this, m_context.save());
}

// Puts an action off until control returns to the event loop. Choosing a bank rebuilds the tiles,
// so running it directly would retire the clicked tile while its own handler is still running.
// With the sheet as context object, the action is dropped if the sheet is destroyed first.
void BankAccountSheet::later(std::function<void()> action)
{
    QTimer::singleShot(0, this, std::move(action));
}

// Redraws from the profile and the sheet's own state without knowing what changed, so a method
// that alters either one calls it last.
void BankAccountSheet::refresh()
{
    m_toolbar->saveButton()->setEnabled(canSave());
    rebuildIdentity();
    rebuildIBANStatus();
    rebuildPicker();
}

void BankAccountSheet::rebuildIdentity()
{
    m_badge->setBadge(BankProfiles::badge(m_profile));
    m_spinner->setVisible(isFetching());
    const QString name = BankProfiles::bankDisplayName(m_profile);
    m_bankName->setText(name.isEmpty() ? L("Banque non renseignée") : name);
    m_status->setText(logoStatus());
    m_noteLabel->setVisible(m_note.has_value());
    m_noteLabel->setText(m_note.value_or(QString()));
    // Both conditions are needed: the user asked for a free name and no directory bank is
    // selected.
    m_customField->setVisible(m_showsCustom && m_profile.bankKey().isEmpty());
    // Written when different, which keeps the cursor in place while the user types, yet empties
    // the field when a choice has cleared the name.
    if (m_customEdit->text() != m_profile.customBankName()) m_customEdit->setText(m_profile.customBankName());
    if (m_ibanEdit && m_ibanEdit->text() != m_profile.iban()) m_ibanEdit->setText(m_profile.iban());
    const QString site = domain();
    m_siteButton->setVisible(!site.isEmpty());
    // Off while a request runs and once the site's logo is in place. After a failed request the
    // origin is still automatic, so the button is enabled again for another try.
    m_siteButton->setEnabled(
        siteLogosAllowed() && !isFetching() && BankProfiles::logoOrigin(m_profile) != BankLogoOrigin::site);
    m_siteButton->setToolTip(SettingKeys::bankSiteLogos.read(UserDefaults::standard())
            ? L("Demander l'icône de %1").arg(site)
            : L("Désactivé dans les Réglages"));
    // Offered when a logo is drawn and there is a bank name; with a monogram already showing there
    // is nothing to switch to.
    m_monogramButton->setVisible(BankProfiles::badge(m_profile).kind == BankBadge::Kind::logo
        && !BankProfiles::bankDisplayName(m_profile).isEmpty());
}

// Follows the same cases as ibanStatusTexts(), with widgets in place of lines. The texts are
// written in both, so a change to one must be made in the other.
void BankAccountSheet::rebuildIBANStatus()
{
    // Emptied before the length test, so shortening the IBAN below nine characters also clears the
    // old lines.
    retireItems(m_ibanStatus);
    const QString iban = ibanToRecognize();
    if (FrenchBank::normalizedIBAN(iban).size() < 9) return;
    if (const FrenchBank* bank = recognizedBank()) {
        if (bank->key == m_profile.bankKey()) {
            m_ibanStatus->addWidget(symbolLine(QStringLiteral("checkmark.seal.fill"),
                L("Banque reconnue d'après l'IBAN"), Palette::green()));
        } else {
            // The IBAN names a bank other than the selected one, or none is selected because of a
            // free name. The choice is left to the user, through a button.
            auto* suggestion = new QWidget;
            auto* flow = new FlowRow(10, suggestion);
            flow->addWidget(
                symbolLine(QStringLiteral("sparkles"), L("IBAN de %1").arg(bank->name), Palette::violet()));
            auto* chooseButton = new QPushButton(L("Choisir %1").arg(bank->name));
            chooseButton->setObjectName(QStringLiteral("chooseRecognized"));
            PremiumButtonStyle::apply(chooseButton, Palette::violet());
            // The handler keeps the key and looks the bank up again when the deferred action runs,
            // so it does not depend on the pointer found here.
            const QString key = bank->key;
            connect(chooseButton, &QPushButton::clicked, this, [this, key] {
                later([this, key] {
                    if (const FrenchBank* found = FrenchBank::bank(key)) choose(*found);
                });
            });
            flow->addWidget(chooseButton);
            m_ibanStatus->addWidget(suggestion);
        }
    } else if (const auto code = FrenchBank::bankCode(iban)) {
        m_ibanStatus->addWidget(wrapped(
            L("Code banque %1 : banque absente de la liste, choisissez « Autre banque… ».").arg(*code), 12,
            QFont::Normal, Palette::secondary()));
    } else {
        m_ibanStatus->addWidget(wrapped(L("IBAN hors de France : choisissez la banque dans la liste."), 12,
            QFont::Normal, Palette::secondary()));
    }
    if (!FrenchBank::isValidIBAN(iban))
        m_ibanStatus->addWidget(symbolLine(QStringLiteral("exclamationmark.triangle.fill"),
            L("IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas)."), Palette::orange()));
    showRebuilt(m_ibanStatus);
}

QWidget* BankAccountSheet::bankTile(const FrenchBank& bank)
{
    const bool selected = m_profile.bankKey() == bank.key;
    // Copied because the bank is a reference into a list local to rebuildPicker(), gone by the
    // time the tile is clicked.
    const QString key = bank.key;
    auto* tile = new ClickableCard(
        12,
        [this, key] {
            later([this, key] {
                if (const FrenchBank* found = FrenchBank::bank(key)) choose(*found);
            });
        },
        colorOf(bank.colorHex), selected ? std::optional(Palette::indigo()) : std::nullopt);
    tile->setAccessibleName(bank.name);
    tile->setObjectName(QStringLiteral("tile-") + bank.key);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    // The selected tile draws the profile's own badge, imported or site logo included. The others
    // use the directory's monogram and colour, so showing the list needs no icons from the banks'
    // sites.
    row->addWidget(new BankBadgeView(
        selected ? BankProfiles::badge(m_profile) : BankBadge::monogramOf(bank.monogram, bank.colorHex),
        tileBadgeSize));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(makeLabel(bank.name, 13, QFont::DemiBold, Palette::primary()));
    texts->addWidget(makeLabel(bank.domain, 10.5, QFont::Normal, Palette::secondary()));
    row->addLayout(texts, 1);
    if (selected) {
        auto* check = new QLabel;
        check->setPixmap(symbolPixmap(
            QStringLiteral("checkmark.circle.fill"), Palette::indigo(), 16, devicePixelRatioF()));
        row->addWidget(check);
    }
    return tile;
}

QWidget* BankAccountSheet::otherBankTile()
{
    // Two separate states: a free name exists, or its field is open. With the field open and still
    // empty, the tile has its border and check mark but the unknown badge; a typed name brings the
    // profile's badge.
    const bool freeName
        = m_profile.bankKey().isEmpty() && !trimmedSpacesAndTabs(m_profile.customBankName()).isEmpty();
    const bool open = m_showsCustom && m_profile.bankKey().isEmpty();
    auto* tile = new ClickableCard(
        12, [this] { later([this] { chooseOtherBank(); }); }, Palette::slate(),
        open ? std::optional(Palette::indigo()) : std::nullopt);
    tile->setAccessibleName(L("Autre banque…"));
    tile->setObjectName(QStringLiteral("tile-other"));
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    row->addWidget(
        new BankBadgeView(freeName ? BankProfiles::badge(m_profile) : BankBadge::unknown(), tileBadgeSize));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(makeLabel(L("Autre banque…"), 13, QFont::DemiBold, Palette::primary()));
    texts->addWidget(makeLabel(
        L("Nom libre, avec votre logo si vous le souhaitez"), 10.5, QFont::Normal, Palette::secondary()));
    row->addLayout(texts, 1);
    if (freeName || open) {
        auto* check = new QLabel;
        check->setPixmap(symbolPixmap(
            QStringLiteral("checkmark.circle.fill"), Palette::indigo(), 16, devicePixelRatioF()));
        row->addWidget(check);
    }
    return tile;
}

void BankAccountSheet::rebuildPicker()
{
    retireItems(m_pickerLayout);
    // The search runs once and its result is then split by kind, so the groups and the message for
    // no match rest on the same list.
    const QList<FrenchBank> found = matches();
    const int columns = Environment::isNarrow(this) ? 1 : 2;
    for (FrenchBank::Kind kind : FrenchBank::allKinds()) {
        const QList<FrenchBank> banks = FrenchBank::banks(kind, found);
        // A kind without a match is skipped before its title is added, so no title stands over an
        // empty grid.
        if (banks.isEmpty()) continue;
        m_pickerLayout->addWidget(
            makeLabel(FrenchBank::title(kind), 12, QFont::DemiBold, Palette::secondary()));
        auto* holder = new QWidget;
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(8);
        for (int column = 0; column < columns; ++column)
            grid->setColumnStretch(column, 1);
        // Tiles fill the rows from left to right: with two columns, index 3 goes to row 1, column
        // 1; with one column, to row 3.
        for (qsizetype index = 0; index < banks.size(); ++index)
            grid->addWidget(bankTile(banks[index]), int(index / columns), int(index % columns), Qt::AlignTop);
        m_pickerLayout->addWidget(holder);
    }
    if (found.isEmpty())
        m_pickerLayout->addWidget(
            wrapped(L("Aucune banque de la liste ne correspond : choisissez « Autre banque… »."), 12,
                QFont::Normal, Palette::secondary()));
    // Added whatever the search found, so a bank missing from the directory can still be named.
    m_pickerLayout->addWidget(otherBankTile());
    showRebuilt(m_pickerLayout);
}

} // namespace tavolin
