/*
 * Leads a new user through two pages, a welcome and a company form, and closes only once the store
 * has saved. Each field of the form writes through edit(), which changes m_company and hands it to
 * the store; finish() then saves the store, records that the wizard is done and closes it. A new
 * legal form has the whole form built again from m_company, so the record, not the widgets, is the
 * state that lasts. The "later" buttons, Escape, the shortcut and the form's confirm button all
 * end in finish().
 */
#include "App/OnboardingDialog.h"

#include "Accounting/Declarations/views/StatusGuideView.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/UserDefaults.h"
#include "Parties/views/CityFieldBox.h"
#include "Settings/views/LegalFormPicker.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/Environment.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int screenPadding = 22;
constexpr int rowSpacing = 14;
constexpr int welcomeSpacing = 16;
constexpr int boxSpacing = 12;
// An upper bound: the list may be narrower, while the capital box below has its width fixed.
constexpr int featureListWidth = 480;
constexpr int capitalBoxWidth = 220;
constexpr int logoSize = 96;
constexpr int featureChipSize = 40;
constexpr int closeButtonSize = 32;
constexpr int footerPadding = 14;
constexpr int screenMargin = 40; // kept free around the wizard on a small screen

// Made without a parent, like the widgets of the other helpers here: the layout that takes the
// label gives it one, and with it an owner. The font is the label's own with a new pixel size, so
// family and weight stay as they were.
QLabel* secondaryText(const QString& text, int pixelSize)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    setTextColor(label, Palette::secondary());
    return label;
}

QWidget* fieldBox(const QString& labelText, const QString& symbol, const QColor& tint, QWidget* input)
{
    return new PremiumFieldBox(labelText, symbol, tint, input);
}

// The object name is also what rebuildForm() finds a control by when it gives the focus back, so
// it must stay the same from one form to the next and be unique within it.
QLineEdit* textField(const QString& objectName, const QString& placeholder, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    return field;
}

// Each page makes its own button, since a widget has one parent only; what a click does is left to
// the caller to connect.
CircleIconButton* closeButton()
{
    auto* button
        = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), closeButtonSize, L("Plus tard"));
    button->setObjectName(QStringLiteral("laterButton"));
    return button;
}
} // namespace

OnboardingDialog::OnboardingDialog(ShellStore& store, UserDefaults& defaults, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_defaults(defaults)
    , m_company(store.company())
{
    setObjectName(QStringLiteral("onboarding"));
    setWindowTitle(L("Bienvenue dans Tavolin"));
    // Set before the pages are made: makeCompanyStep() runs rebuildForm(), which adds the guide
    // button only when this function is there.
    showStatusGuide = [this](QWidget* over) { StatusGuideView::present(over, m_store.storeContext()); };
    setModal(true);
    setFixedSize(sheetSize, sheetSize);
    keepSheetOnScreen(*this);
    fitToScreen();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new PremiumBackground;
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background);
    // The wizard draws its header in place and lays its rows out as for a wide window.
    Environment::setHeaderInNavigationBar(background, false);
    Environment::setNarrow(background, false);
    // The order of insertion fixes the page numbers: 0 is the welcome, 1 the form. step(),
    // goToCompanyStep() and the shortcut below count on it.
    m_steps = new QStackedWidget;
    m_steps->addWidget(makeWelcomeStep());
    m_steps->addWidget(makeCompanyStep());
    backgroundLayout->addWidget(m_steps);
    // Ctrl+Return works wherever the focus is in the dialog, but finishes from the form only; on
    // the welcome page it does nothing.
    auto* finishShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(finishShortcut, &QShortcut::activated, this, [this] {
        if (step() != 0) finish();
    });
}

void OnboardingDialog::fitToScreen()
{
    // On a screen lower than the wizard, it takes the height there is; the form scrolls.
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    // A free height of 700 leaves 660 after the margin, which is then held between smallestHeight
    // and sheetSize. With no screen known, the full size is used. Only the height gives way; the
    // width stays sheetSize.
    const int available = shown ? shown->availableGeometry().height() - screenMargin : sheetSize;
    setFixedSize(sheetSize, std::clamp(available, smallestHeight, sheetSize));
}

// The parent may be on another screen by now than when the constructor fitted the height, so it is
// worked out again before the dialog appears.
void OnboardingDialog::showEvent(QShowEvent* event)
{
    fitToScreen();
    QDialog::showEvent(event);
}

int OnboardingDialog::step() const
{
    return m_steps->currentIndex();
}

void OnboardingDialog::goToCompanyStep()
{
    m_steps->setCurrentIndex(1);
    // The keyboard goes on in the form's first field, not on the button that led there, now hidden.
    focusFirstField(this);
}

// Builds page 0: the close button on top, the scrolling welcome in the middle, the button that
// leads to the form below. The close button goes through finish() as well, so the store is saved
// and the wizard marked as done even if the form was never opened.
QWidget* OnboardingDialog::makeWelcomeStep()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(screenPadding, screenPadding, screenPadding, screenPadding);
    pageLayout->setSpacing(welcomeSpacing);
    auto* top = new QHBoxLayout;
    top->addStretch();
    CircleIconButton* later = closeButton();
    connect(later, &CircleIconButton::clicked, this, [this] { finish(); });
    top->addWidget(later);
    pageLayout->addLayout(top);

    // Between the close button and the one that goes on, so that a low screen scrolls the welcome
    // rather than cutting its texts.
    auto* scroll = new QScrollArea;
    // The content follows the width of the viewport, so its texts wrap; with the horizontal bar
    // off, only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageLayout->addWidget(scroll, 1);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(welcomeSpacing);
    // This stretch and its twin after the cards share the spare height, which centers the welcome
    // on a tall page; when height is short, both shrink to nothing.
    layout->addStretch();

    layout->addWidget(
        new IconChip(QStringLiteral("doc.richtext.fill"), Palette::indigo(), logoSize), 0, Qt::AlignHCenter);

    auto* heading = new QLabel(L("Bienvenue dans Tavolin"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(28);
    headingFont.setWeight(QFont::Black);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    QLabel* subtitle = secondaryText(
        L("La gestion de votre entreprise, simplement : entrepreneur individuel ou société."), 14);
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);

    struct Feature {
        const char* symbol;
        QColor color;
        QString title;
        QString text;
    };
    // Each entry becomes one card, in this order. The texts pass through L() while the page is
    // built, so they are in the language in use at that moment.
    const QList<Feature> features{
        {"doc.text.fill", Palette::blue(), L("Devis et factures conformes"),
            L("Mentions obligatoires, numérotation continue, PDF et Factur-X.")},
        {"chart.bar.doc.horizontal.fill", Palette::green(), L("Recettes et échéances"),
            // clang-format off
            L("Encaissements suivis pour vous, seuils surveillés et échéances rappelées (URSSAF en micro-entreprise, TVA, CFE).")},
        // clang-format on
        {"lock.shield.fill", Palette::violet(), L("Vos données restent chez vous"),
            L("Sur votre ordinateur, sans compte à créer ; vos sauvegardes restent à vous.")},
    };
    auto* list = new QWidget;
    list->setMaximumWidth(featureListWidth);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(10);
    for (const Feature& feature : features) {
        auto* card = new PremiumCard(14);
        // A card may grow past the height its content asks for but not shrink below it; when the
        // page is too low, the scroll area takes up the difference.
        card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(14);
        row->addWidget(new IconChip(QString::fromLatin1(feature.symbol), feature.color, featureChipSize));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* featureTitle = new QLabel(feature.title);
        QFont titleFont = featureTitle->font();
        titleFont.setPixelSize(14);
        titleFont.setWeight(QFont::DemiBold);
        featureTitle->setFont(titleFont);
        texts->addWidget(featureTitle);
        QLabel* text = secondaryText(feature.text, 12);
        text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        texts->addWidget(text);
        row->addLayout(texts, 1);
        listLayout->addWidget(card);
    }
    layout->addWidget(list, 0, Qt::AlignHCenter);
    layout->addStretch();
    scroll->setWidget(content);
    showBackgroundThrough(scroll);

    auto* configure = new QPushButton(L("Configurer mon entreprise"));
    configure->setObjectName(QStringLiteral("configureButton"));
    configure->setIcon(paletteSymbolImage(QStringLiteral("arrow.right.circle.fill"), Qt::white));
    PremiumButtonStyle::apply(configure, Palette::indigo(), true);
    setSheetConfirm(configure);
    connect(configure, &QPushButton::clicked, this, &OnboardingDialog::goToCompanyStep);
    pageLayout->addWidget(configure, 0, Qt::AlignHCenter);
    return page;
}

// Builds page 1. The header and the button row are made once; only what lies inside the scroll
// area is replaced when the legal form changes.
QWidget* OnboardingDialog::makeCompanyStep()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    CircleIconButton* later = closeButton();
    connect(later, &CircleIconButton::clicked, this, [this] { finish(); });
    auto* header = new PremiumHeader(L("Votre entreprise"), L("Ce qui figure sur vos devis et factures"),
        QStringLiteral("briefcase.fill"), Palette::indigo(), {later});
    layout->addWidget(header);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With the bar shown at all times the viewport keeps one width, so the rows do not shift
    // sideways when a rebuild makes the form longer or shorter.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The form lies on the wizard's background, as the button row under it does.
    m_scroll = scroll;
    layout->addWidget(scroll, 1);

    // Below the scrolling form, so that it is in reach whatever the form's length and the window's size.
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(screenPadding, footerPadding, screenPadding, footerPadding);
    footer->addStretch();
    auto* begin = new QPushButton(L("Commencer"));
    begin->setObjectName(QStringLiteral("startButton"));
    begin->setIcon(paletteSymbolImage(QStringLiteral("arrow.right.circle.fill"), Qt::white));
    PremiumButtonStyle::apply(begin, Palette::green(), true);
    setSheetConfirm(begin);
    connect(begin, &QPushButton::clicked, this, [this] { finish(); });
    footer->addWidget(begin);
    layout->addLayout(footer);
    // Must come after m_scroll is set, since the rebuild ends by putting the form into it.
    rebuildForm();
    return page;
}

// The way every control of the form changes the record: `change` works on m_company, the store
// gets the result, and the legal form before and after is compared. Typing a name leaves it the
// same, so the fields and the cursor stay; going from LegalForm::ei to a company form asks for a
// rebuild. That call is queued because the rebuild deletes the very control whose callback is
// still running here.
void OnboardingDialog::edit(const std::function<void(CompanyProfile&)>& change)
{
    const LegalForm formBefore = m_company.legalForm();
    change(m_company);
    m_store.setCompany(m_company);
    // The layout and the picker follow the legal form at once.
    if (m_company.legalForm() != formBefore)
        QMetaObject::invokeMethod(this, &OnboardingDialog::rebuildForm, Qt::QueuedConnection);
}

void OnboardingDialog::rebuildForm()
{
    // The whole form is made again; the scroll area deletes the previous one. The control that had the
    // focus (the status card just chosen) has it again in the new form.
    const QWidget* focus = QApplication::focusWidget();
    // Read while m_formHost still points to the old form. The name stays empty on the first build,
    // when the focus is outside the form, or when the control has no object name; the focus is
    // then left as it is.
    const QString focused
        = focus && m_formHost && m_formHost->isAncestorOf(focus) ? focus->objectName() : QString();
    // The old form stays in the scroll area until setWidget() below; from here on the members mean
    // the new one. Its controls are filled from m_company, which already holds the earlier edits.
    m_formHost = new QWidget;
    m_formLayout = new QVBoxLayout(m_formHost);
    m_formLayout->setContentsMargins(screenPadding, screenPadding, screenPadding, screenPadding);
    m_formLayout->setSpacing(rowSpacing);
    // Read once for the whole form, so that labels, placeholders and the choice of rows agree with
    // each other.
    const bool company = isCompany(m_company.legalForm());

    m_formLayout->addWidget(
        // clang-format off
        secondaryText(L("Ces informations figurent sur vos devis et factures. Vous pourrez tout compléter plus tard dans Entreprise (IBAN, logo, conditions)."), 13));
    // clang-format on

    // Legal status.
    auto* statusRow = new QWidget;
    auto* statusLayout = new QVBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(8);
    auto* statusHeader = new QHBoxLayout;
    auto* statusLabel = new QLabel(L("Statut"));
    QFont statusFont = statusLabel->font();
    statusFont.setBold(true);
    statusLabel->setFont(statusFont);
    statusHeader->addWidget(statusLabel);
    statusHeader->addStretch();
    // Looked at on each rebuild. The click calls the member itself, not a copy, and passes this
    // dialog as the window to open the guide over.
    if (showStatusGuide) {
        auto* guide = new QPushButton(L("Comprendre les statuts"));
        guide->setIcon(paletteSymbolImage(QStringLiteral("graduationcap.fill"), Palette::indigo()));
        PremiumButtonStyle::apply(guide, Palette::indigo());
        connect(guide, &QPushButton::clicked, this, [this] { showStatusGuide(this); });
        statusHeader->addWidget(guide);
    }
    statusLayout->addLayout(statusHeader);
    // The same picker as the company form; here a choice applies at once.
    auto* legalForms
        = new LegalFormPicker(m_company.legalForm(), m_company.activityCategory(), [this](LegalForm form) {
              // The record keeps the raw value of the form. edit() then sees legalForm() change
              // and queues the rebuild, which replaces this picker once the callback has returned.
              edit([&](CompanyProfile& profile) { profile.legalFormRaw = rawValue(form); });
          });
    legalForms->setObjectName(QStringLiteral("legalFormPicker"));
    statusLayout->addWidget(legalForms);
    m_formLayout->addWidget(statusRow);

    // Name and trade name.
    auto* names = new QHBoxLayout;
    names->setSpacing(boxSpacing);
    // Both variants edit the same `name` under the same object name; only the wording differs.
    // What was typed for a person therefore stays in the field when the user turns to a company.
    QLineEdit* name = company ? textField(QStringLiteral("nameField"), L("Nom de la société"), m_company.name)
                              : textField(QStringLiteral("nameField"), L("Prénom Nom"), m_company.name);
    // textEdited comes from the user's typing, not from text set by the program, so filling a
    // field does not count as an edit.
    connect(name, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.name = text; }); });
    names->addWidget(company
            ? fieldBox(L("Dénomination sociale"), QStringLiteral("building.2.fill"), Palette::indigo(), name)
            : fieldBox(L("Nom et prénom"), QStringLiteral("person.fill"), Palette::indigo(), name));
    QLineEdit* tradeName = textField(QStringLiteral("tradeNameField"), {}, m_company.tradeName);
    connect(tradeName, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.tradeName = text; }); });
    names->addWidget(
        fieldBox(L("Nom commercial (facultatif)"), QStringLiteral("sparkle"), Palette::violet(), tradeName));
    m_formLayout->addLayout(names);

    // Share capital, for companies only; kept in the record when the form changes back.
    if (company) {
        // Amounts are in cents: the placeholder's 100000 stands for 1000 euros. A capital of 0
        // leaves the field empty, so that the placeholder is seen instead of a zero.
        const QLocale& locale = AppLanguage::current().locale();
        QLineEdit* capital = textField(QStringLiteral("capitalField"), plainAmountText(100000, locale),
            m_company.shareCapitalCents ? groupedAmountText(m_company.shareCapitalCents, locale) : QString());
        // The lambda holds its own copy of the locale, so the text is read with the same
        // separators the field was filled with. Text that parseCents() cannot read writes nothing,
        // and the record keeps the last amount that was read.
        connect(capital, &QLineEdit::textEdited, this, [this, locale](const QString& text) {
            if (const std::optional<qint64> cents = parseCents(text, locale))
                edit([&](CompanyProfile& profile) { profile.shareCapitalCents = *cents; });
        });
        QWidget* box = fieldBox(
            L("Capital social (€)"), QStringLiteral("eurosign.circle.fill"), Palette::green(), capital);
        box->setFixedWidth(capitalBoxWidth);
        m_formLayout->addWidget(box);
    }

    // Identifiers, shown as written in every language.
    auto* identifiers = new QHBoxLayout;
    identifiers->setSpacing(boxSpacing);
    // SIREN and SIRET go into the record as typed, each keystroke replacing the whole text, so a
    // number entered in part is kept as it stands.
    QLineEdit* siren = textField(QStringLiteral("sirenField"), L("9 chiffres"), m_company.siren);
    connect(siren, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.siren = text; }); });
    identifiers->addWidget(
        fieldBox(QStringLiteral("SIREN"), QStringLiteral("number"), Palette::indigo(), siren));
    QLineEdit* siret = textField(QStringLiteral("siretField"), L("14 chiffres"), m_company.siret);
    connect(siret, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.siret = text; }); });
    identifiers->addWidget(
        fieldBox(QStringLiteral("SIRET"), QStringLiteral("number.circle"), Palette::indigo(), siret));
    m_formLayout->addLayout(identifiers);

    // The registered office of a company and the address of a sole trader share addressLine1; a
    // change of legal form alters the caption and the icon, not the text.
    QLineEdit* address = textField(QStringLiteral("addressField"), L("N° et rue"), m_company.addressLine1);
    connect(address, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.addressLine1 = text; }); });
    m_formLayout->addWidget(company
            ? fieldBox(L("Siège social"), QStringLiteral("building.columns.fill"), Palette::red(), address)
            : fieldBox(L("Adresse"), QStringLiteral("house.fill"), Palette::red(), address));

    // Postal code and town: one town of the code fills a blank town, several are offered under it.
    auto* place = new QHBoxLayout;
    place->setSpacing(boxSpacing);
    QLineEdit* postalCode = textField(QStringLiteral("postalCodeField"), {}, m_company.postalCode);
    place->addWidget(fieldBox(L("Code postal"), QStringLiteral("envelope"), Palette::orange(), postalCode));
    auto* city = new CityFieldBox(L("Ville"), m_company.city, m_company.postalCode, m_company.country);
    city->lineEdit()->setObjectName(QStringLiteral("cityField"));
    // The record gets the new code before the town box does, so a town reported by the box in
    // answer would join a record that already holds that code.
    connect(postalCode, &QLineEdit::textEdited, this, [this, city](const QString& text) {
        edit([&](CompanyProfile& profile) { profile.postalCode = text; });
        city->setPostalCode(text);
    });
    connect(city, &CityFieldBox::cityEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.city = text; }); });
    place->addWidget(city, 1);
    m_formLayout->addLayout(place);

    // Activity card.
    auto* card = new PremiumCard(14);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 14, 14, 14);
    cardLayout->setSpacing(10);
    // Adds one row to the card, caption on the left and control pushed to the right by the
    // stretch. Rows appear in the order of the calls, and the layout pointer is captured by value.
    const auto labelledRow = [cardLayout](const QString& text, QWidget* content) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(text);
        tieCaption(caption, content);
        row->addWidget(caption);
        row->addStretch();
        row->addWidget(content);
        cardLayout->addLayout(row);
    };
    // A company chooses only between services and goods; the others choose among all activity
    // categories. Both write activityCategoryRaw.
    if (company) {
        auto* operations = new QComboBox;
        operations->setObjectName(QStringLiteral("operationCategoryPicker"));
        operations->addItem(L("Prestations de services"), false);
        operations->addItem(L("Livraison de biens"), true);
        // Index 1 means goods here and in the handler below, so the order of the two items must
        // not change. Any category other than bicSales is shown as services.
        operations->setCurrentIndex(m_company.activityCategory() == ActivityCategory::bicSales ? 1 : 0);
        // `activated` reports a choice by the user, not an index set by code. The current category
        // is passed along with the choice, since the new one is derived from both.
        connect(operations, &QComboBox::activated, this, [this](int index) {
            edit([&](CompanyProfile& profile) {
                profile.activityCategoryRaw
                    = CompanyFields::activityAfterSellsGoods(profile.activityCategoryRaw, index == 1);
            });
        });
        labelledRow(L("Catégorie des opérations"), operations);
    } else {
        auto* activities = new QComboBox;
        activities->setObjectName(QStringLiteral("activityPicker"));
        for (ActivityCategory category : allCases<ActivityCategory>())
            activities->addItem(label(category), rawValue(category));
        // The items were added in the order of allCases(), so the place of a category in that list
        // is its index in the box.
        activities->setCurrentIndex(int(allCases<ActivityCategory>().indexOf(m_company.activityCategory())));
        // The raw value travels as the item's data, so the handler does not depend on the order of
        // the items or on their translated labels.
        connect(activities, &QComboBox::activated, this, [this, activities](int index) {
            const QString raw = activities->itemData(index).toString();
            edit([&](CompanyProfile& profile) { profile.activityCategoryRaw = raw; });
        });
        labelledRow(L("Activité"), activities);
        // Only LegalForm::ei has this row; for another form the period stays in the record unseen,
        // and is shown again if the user comes back.
        if (m_company.legalForm() == LegalForm::ei) {
            auto* periods = new QComboBox;
            periods->setObjectName(QStringLiteral("declarationPicker"));
            periods->addItem(L("Mensuelle"), QStringLiteral("monthly"));
            periods->addItem(L("Trimestrielle"), QStringLiteral("quarterly"));
            // Anything but "monthly" is shown as quarterly. The record itself changes only when
            // the user picks an entry.
            periods->setCurrentIndex(m_company.declarationPeriodRaw == u"monthly" ? 0 : 1);
            connect(periods, &QComboBox::activated, this, [this, periods](int index) {
                const QString raw = periods->itemData(index).toString();
                edit([&](CompanyProfile& profile) { profile.declarationPeriodRaw = raw; });
            });
            labelledRow(L("Déclaration URSSAF"), periods);
        }
    }
    auto* start = new DateField;
    start->setObjectName(QStringLiteral("activityStartField"));
    start->setCalendarPopup(true);
    // The date is set before the signal is connected, because userDateChanged also fires for dates
    // set by code. Today, shown when no start is recorded, is thus a display value and does not
    // enter the record by itself.
    start->setDate(m_company.activityStart.isValid() ? m_company.activityStart.date() : QDate::currentDate());
    // The record holds a point in time, not a bare date: the chosen day is stored as its first
    // moment in local time.
    connect(start, &QDateEdit::userDateChanged, this, [this](QDate date) {
        edit([&](CompanyProfile& profile) { profile.activityStart = date.startOfDay(); });
    });
    labelledRow(L("Début d'activité"), start);
    auto* franchise = new QCheckBox(L("Franchise en base de TVA"));
    franchise->setObjectName(QStringLiteral("vatFranchiseToggle"));
    // Also set before its signal is connected: `toggled` fires for changes made by code as well,
    // and building the form would otherwise run edit().
    franchise->setChecked(m_company.vatFranchise);
    cardLayout->addWidget(franchise);
    // Issuing a document that charges VAT needs the number: asked as soon as VAT is charged.
    QLineEdit* vatNumber
        = textField(QStringLiteral("vatNumberField"), QStringLiteral("FR…"), m_company.vatNumber);
    connect(vatNumber, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](CompanyProfile& profile) { profile.vatNumber = text; }); });
    QWidget* vatBox = fieldBox(L("N° de TVA intracommunautaire (obligatoire)"), QStringLiteral("number"),
        Palette::green(), vatNumber);
    vatBox->setVisible(!m_company.vatFranchise);
    cardLayout->addWidget(vatBox);
    // Ticking the box hides the number but leaves it in the record and in its field; unticking
    // shows the same text again. No rebuild is needed, since the legal form is untouched.
    connect(franchise, &QCheckBox::toggled, this, [this, vatBox](bool on) {
        edit([&](CompanyProfile& profile) { profile.vatFranchise = on; });
        vatBox->setVisible(!on);
    });
    m_formLayout->addWidget(card);

    m_formLayout->addStretch();
    // The form has its layout and controls by now, as QScrollArea expects of a widget it is given.
    // The former form and its controls are deleted in this call, so no pointer to them may be used
    // after it.
    m_scroll->setWidget(m_formHost);
    // Done after setWidget(), because the scroll area can bring into view only what lies inside
    // its own widget. A name with no match in the new form, such as a control made for companies
    // only, leaves the focus alone.
    if (!focused.isEmpty()) {
        if (auto* again = m_formHost->findChild<QWidget*>(focused)) {
            again->setFocus(Qt::OtherFocusReason);
            m_scroll->ensureWidgetVisible(again);
        }
    }
    showBackgroundThrough(m_scroll);
}

// The single way out. The order is the rule: save first, then set onboardingDone, then close, so
// that the mark is never set for a record the store failed to save. Returns false when the wizard
// stays open; the buttons, the shortcut and reject() ignore the result, as the alert has told the
// user.
bool OnboardingDialog::finish()
{
    const std::expected<void, QString> saved = m_store.save();
    if (!saved) {
        // Nothing is marked: the wizard stays open so that the user can try again or leave.
        m_lastSaveError = saved.error();
        // open() returns at once, unlike exec(), so this function ends while the alert is still
        // up; the alert then deletes itself when closed.
        auto* alert = new QMessageBox(
            QMessageBox::Warning, L("Enregistrement impossible"), saved.error(), QMessageBox::Ok, this);
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->open();
        return false;
    }
    // An error from an earlier try must not outlast the save that succeeded.
    m_lastSaveError.clear();
    m_defaults.setValue(QStringLiteral("onboardingDone"), true);
    // Each exit of the wizard that saves closes with the result Accepted, the "later" ones
    // included, so the result does not tell them apart.
    accept();
    return true;
}

// QDialog::reject() is deliberately not called: it would close the wizard even after a failed
// save. When the save succeeds, finish() closes through accept(); otherwise the dialog stays, with
// its alert over it.
void OnboardingDialog::reject()
{
    // Escape and the window's close button are the "later" exit.
    finish();
}

} // namespace tavolin
