#include "Documents/views/DocumentEditor.h"

#include "Documents/Editor/EditorCatalogMenu.h"
#include "Documents/Editor/EditorHeader.h"
#include "Documents/Editor/EditorLineLayout.h"
#include "Documents/Editor/EditorLines.h"
#include "Documents/Editor/EditorLinesModel.h"
#include "Documents/Editor/EditorServices.h"
#include "Documents/views/DocumentSubjects.h"
#include "Documents/views/LineEditorRow.h"
#include "Foundation/Localization.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Schema.h"
#include "Parties/ClientDirectory.h"
#include "Parties/views/ClientEditor.h"
#include "Shell/BrandPicker.h"
#include "Store/StoreContext.h"
#include "UI/AppearanceFollower.h"
#include "UI/AutoSave.h"
#include "UI/ButtonStyles.h"
#include "UI/DateField.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/TurnByTurn.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int formPadding = 22;
constexpr int formSpacing = 16;
constexpr int cardPadding = 16;
constexpr qreal cardRadius = 16;
constexpr qreal bannerRadius = 12;
constexpr int brandWidth = 190;
constexpr int subjectMinimumWidth = 220;
constexpr int clientLabelRoom = 260;
constexpr int vatInEurosWidth = 200;
constexpr qreal noteSize = 11.5;

QDate dayOf(Instant instant)
{
    return Calendar::current().day(instant);
}

Instant instantOf(const QDate& day)
{
    return Calendar::current().startOfDay(day);
}

QDateEdit* datePicker(Instant value)
{
    auto* picker = new DateField(dayOf(value));
    picker->setCalendarPopup(true);
    return picker;
}

QDateEdit* datePicker(Instant value, std::function<void(Instant)> store)
{
    QDateEdit* picker = datePicker(value);
    QObject::connect(picker, &QDateEdit::userDateChanged, picker,
        [store = std::move(store)](const QDate& day) { store(instantOf(day)); });
    return picker;
}

QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    *layout = new QVBoxLayout(widget);
    (*layout)->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    (*layout)->setSpacing(spacing);
    return widget;
}

QLabel* noteLabel(const QString& text, const QColor& color, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(styleFont(noteSize, weight));
    setTextColor(label, color);
    return label;
}

// A line field never narrower than its placeholder: a cut hint ("Si le client en a établi …") says
// nothing. Short of room, the row that holds it becomes a column.
class HintedLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize minimumSizeHint() const override
    {
        // QLineEdit keeps 2 points of its own on each side of the text, and the cursor needs one.
        constexpr int innerMargins = 6;
        QSize size = QLineEdit::minimumSizeHint();
        const QMargins margins = textMargins();
        const int hint = fontMetrics().horizontalAdvance(placeholderText()) + margins.left() + margins.right()
            + innerMargins;
        size.setWidth(std::max(size.width(), hint));
        return size;
    }
};

QLineEdit* lineField(
    const QString& text, const QString& placeholder, std::function<void(const QString&)> store)
{
    auto* field = new HintedLineEdit(text);
    field->setPlaceholderText(placeholder);
    QObject::connect(field, &QLineEdit::textEdited, field, std::move(store));
    return field;
}

// The form's scroll area. It fills the place the screen gives it, so the size it would like is that of
// any long form: Qt's own would measure every card of the form for it, at each layout of the screen.
class FormScroller : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        // The bound Qt's own puts on what it measures.
        const int line = fontMetrics().height();
        return QSize(36 * line, 24 * line);
    }
};

} // namespace

DocumentEditor::DocumentEditor(
    Document* document, StoreContext* context, std::function<void()> resend, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_context(context)
    , m_resend(std::move(resend))
    , m_lines(new EditorLinesModel(document, this))
    , m_figuresLanguage(printLanguage(*document))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new FormScroller;
    m_scroll = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    // In the scroll area while still empty (which fills its background): given the whole form, it
    // would measure all of it for a size that the first layout sets anew.
    scroll->setWidget(content);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(formPadding, 0, formPadding, formPadding);
    stack->setSpacing(formSpacing);
    m_error = noteLabel({}, Palette::red(), QFont::Medium);
    m_error->hide();
    stack->addWidget(m_error);
    if (m_document->number()) stack->addWidget(makeBanner());
    stack->addWidget(makeHeader());
    stack->addWidget(makeLinesCard());
    stack->addWidget(makeMentions());
    stack->addStretch(1);
    scroll->viewport()->setAutoFillBackground(false);
    content->setStyleSheet(QString());

    connect(m_lines, &EditorLinesModel::totalsChanged, this, &DocumentEditor::refreshTotals);
    connect(m_lines, &EditorLinesModel::linesReset, this, &DocumentEditor::rebuildRows);
    rebuildRows();
    refreshTotals();
    refreshConditionalFields();
    arrangeForWidth();
    m_autoSave = new AutoSave(*this, [this] { autoSave(); });
}

DocumentEditor::~DocumentEditor()
{
    disconnect(m_context, nullptr, this, nullptr);
    if (!m_left) leave();
}

Company* DocumentEditor::company() const
{
    const QList<Company*> companies = m_context->fetch<Company>();
    return companies.isEmpty() ? nullptr : companies.first();
}

QWidget* DocumentEditor::makeBanner()
{
    const int version = versionNumber(*m_document, *m_context);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(
        symbolPixmap(version < 2 ? QStringLiteral("pencil.circle.fill") : QStringLiteral("doc.on.doc.fill"),
            Palette::violet(), 16, devicePixelRatioF()));
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    auto* text = new QLabel(EditorHeader::versionBannerText(*m_document, version));
    text->setWordWrap(true);
    text->setFont(styleFont(12.5, QFont::DemiBold));
    layout->addWidget(text, 1);
    if (version >= 2 && m_resend) {
        auto* button = new QPushButton(L("Renvoyer"));
        PremiumButtonStyle::apply(button, Palette::violet(), true);
        connect(button, &QPushButton::clicked, this, [this] { m_resend(); });
        layout->addWidget(button);
    }
    return premiumCard(row, bannerRadius, Palette::violet());
}

QWidget* DocumentEditor::makeHeader()
{
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(nullptr, 12, &layout);
    layout->addWidget(new SectionTitle(L("En-tête"), QStringLiteral("doc.text.fill"), Palette::indigo()));

    // Row 1: client, subject, brand. Their contents share the height of a text field, so that the
    // captions of the row stand on one line.
    m_headerFieldHeight = QLineEdit().sizeHint().height();
    auto* first = new AdaptiveStack(12, Qt::AlignVCenter);
    first->addWidget(makeClientField());
    first->addWidget(makeSubjectField());
    if (m_context->count<Brand>() > 0) {
        m_brandPicker = new BrandPicker(
            *m_context, [this] { return m_document->brandID(); },
            [this](const std::optional<QUuid>& id) { m_document->setBrandID(id); }, true);
        m_brandPicker->setMinimumHeight(m_headerFieldHeight);
        first->addWidget(new RegularWidth(brandWidth,
            new PremiumFieldBox(L("Marque"), QStringLiteral("rectangle.stack.badge.person.crop.fill"),
                Palette::pink(), m_brandPicker)));
    }
    layout->addWidget(first);
    layout->addWidget(makeDatesRow());
    layout->addWidget(makeOperationRow());
    layout->addWidget(makeCurrencyRow());

    m_consumerWarning = noteLabel({}, Palette::orange(), QFont::Medium);
    layout->addWidget(m_consumerWarning);
    return premiumCard(content, cardRadius);
}

QWidget* DocumentEditor::makeClientField()
{
    auto* clientRow = new QWidget;
    auto* clientLayout = new QHBoxLayout(clientRow);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    // The picker is made anew when the document's client changes, so that an archived client leaves
    // the list once another is chosen.
    m_clientSlot = new QWidget;
    auto* slotLayout = new QHBoxLayout(m_clientSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    rebuildClientPicker();
    clientLayout->addWidget(m_clientSlot, 1);
    auto* add = new QToolButton;
    add->setAutoRaise(true);
    add->setIcon(
        QIcon(symbolPixmap(QStringLiteral("plus.circle.fill"), Palette::teal(), 18, devicePixelRatioF())));
    add->setToolTip(L("Nouveau client"));
    add->setAccessibleName(L("Nouveau client"));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QToolButton::clicked, this, &DocumentEditor::createClient);
    clientLayout->addWidget(add);
    return new PremiumFieldBox(L("Client"), QStringLiteral("person.2.fill"), Palette::teal(), clientRow);
}

void DocumentEditor::rebuildClientPicker()
{
    // The picker just used keeps the keyboard's focus in its new self.
    const QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus && m_clientSlot->isAncestorOf(focus);
    retireItems(m_clientSlot->layout());
    // It offers the names kept with the store (read on a worker, and again only when the clients
    // change): making and sorting every client at each opening of a draft would hold the window. The
    // client chosen is made then, alone.
    ClientDirectory& directory = ClientDirectory::of(*m_context);
    directory.clients();
    Client* current = m_document->client();
    m_pickerClient = current ? std::optional(current->id()) : std::nullopt;
    const auto options = [this, names = &directory] {
        const Client* shown = m_document->client();
        const std::optional<QUuid> currentID = shown ? std::optional(shown->id()) : std::nullopt;
        QList<PremiumPicker::Option> made{{QVariant(), L("Choisir…")}};
        const QList<NamedClient>* latest = names->latest();
        const QList<NamedClient> offered
            = latest ? EditorHeader::clientOptions(*latest, currentID) : QList<NamedClient>();
        made.reserve(offered.size() + 2);
        bool listsCurrent = false;
        for (const NamedClient& client : offered) {
            made.append({QVariant(client.id), client.name});
            listsCurrent = listsCurrent || client.id == currentID;
        }
        // Until the names are in (or when they are older than a client just made), the document's own
        // client is offered all the same.
        if (shown && !listsCurrent) made.insert(1, {QVariant(shown->id()), shown->name()});
        return made;
    };
    // The thousands of names become choices only when the menu is first opened.
    auto* picker = new PremiumPicker(current ? QVariant(current->id()) : QVariant(),
        current ? current->name() : L("Choisir…"), false, std::nullopt, {}, m_clientSlot);
    picker->setOptions(optionsMadeBy(options));
    picker->setMinimumHeight(m_headerFieldHeight);
    picker->setLabelRoom(clientLabelRoom);
    picker->setAccessibleName(L("Client"));
    m_clientSlot->layout()->addWidget(picker);
    picker->show();
    if (hadFocus) picker->setFocus(Qt::OtherFocusReason);
    if (directory.reading())
        connect(&directory, &ClientDirectory::ready, picker,
            [picker, options] { picker->setOptions(optionsMadeBy(options)); });
    connect(picker, &PremiumPicker::selectionChanged, this, &DocumentEditor::chooseClient);
}

void DocumentEditor::chooseClient(const QVariant& value)
{
    Client* chosen = nullptr;
    if (value.isValid()) {
        // Only a client still in the store: one removed since the menu was made is ignored.
        ClientDirectory& names = ClientDirectory::of(*m_context);
        names.clients();
        if (const NamedClient* named = names.find(value.toUuid())) chosen = names.clientOf(*named);
        if (Client* own = m_document->client(); !chosen && own && own->id() == value.toUuid()) chosen = own;
        if (chosen && chosen->isDeleted()) chosen = nullptr;
    }
    // The picker that asked is made anew once its signal is over, showing what the document holds.
    const auto rebuildLater = [this] {
        QMetaObject::invokeMethod(
            this, [this] { rebuildClientPicker(); }, Qt::QueuedConnection);
    };
    if (value.isValid() && !chosen) {
        rebuildLater();
        return;
    }
    EditorHeader::selectClient(
        *m_document, chosen, m_context->fetch<Brand>({}, ascending(&Brand::createdAt)));
    rebuildLater();
    refreshConditionalFields();
}

QWidget* DocumentEditor::makeSubjectField()
{
    auto* subjectRow = new QWidget;
    // Room to read what is typed: short of it, the row becomes a column rather than squeezing it.
    subjectRow->setMinimumWidth(subjectMinimumWidth);
    auto* subjectLayout = new QHBoxLayout(subjectRow);
    subjectLayout->setContentsMargins(0, 0, 0, 0);
    auto* title = lineField(m_document->title(), L("Ex. : Développement de l'application X"),
        [this](const QString& text) { m_document->setTitle(text); });
    subjectLayout->addWidget(title, 1);
    auto* menu = new DocumentSubjectsMenu(
        m_context, [this] { return m_document->title(); },
        [this, title](const QString& subject) {
            m_document->setTitle(subject);
            title->setText(subject);
        },
        [this] {
            DocumentSubjectsSheet sheet(m_context, window());
            sheet.exec();
        });
    menu->setMaximumHeight(m_headerFieldHeight);
    subjectLayout->addWidget(menu);
    return new PremiumFieldBox(L("Objet"), QStringLiteral("text.quote"), Palette::violet(), subjectRow);
}

// Row 2: dates and service period.
QWidget* DocumentEditor::makeDatesRow()
{
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    QWidget* issue;
    if (m_document->number()) {
        issue = new QWidget;
        auto* line = new QHBoxLayout(issue);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new QLabel(formattedDate(m_document->issueDate().toDateTime(), DateStyle::medium)));
        auto* lock = new QLabel;
        setSymbolPixmap(lock, QStringLiteral("lock.fill"), Palette::secondary(), 10);
        // clang-format off
        lock->setToolTip(L("La date d'émission d'un devis numéroté ne change plus : la chronologie des numéros en dépend."));
        // clang-format on
        line->addWidget(lock);
        line->addStretch(1);
    } else {
        m_issueDatePicker
            = datePicker(m_document->issueDate(), [this](Instant day) { m_document->setIssueDate(day); });
        // Issuing refuses a future day: the picker offers none.
        m_issueDatePicker->setMaximumDate(EditorHeader::latestIssueDay());
        issue = m_issueDatePicker;
    }
    row->addWidget(new PremiumFieldBox(L("Date"), QStringLiteral("calendar"), Palette::blue(), issue));
    row->addWidget(new PremiumFieldBox(EditorHeader::dueDateLabel(*m_document),
        QStringLiteral("calendar.badge.clock"), Palette::orange(),
        datePicker(m_document->dueDate(), [this](Instant day) { m_document->setDueDate(day); })));
    row->addWidget(makeServicePeriodField());
    return row;
}

QWidget* DocumentEditor::makeServicePeriodField()
{
    auto* period = new QWidget;
    auto* row = new QHBoxLayout(period);
    row->setContentsMargins(0, 0, 0, 0);
    auto* on = new QCheckBox;
    on->setChecked(m_document->serviceStart().has_value());
    m_servicePeriodSwitch = on;
    auto* start = datePicker(EditorHeader::servicePeriodStartShown(*m_document));
    auto* to = new QLabel(L("au"));
    auto* end = datePicker(EditorHeader::servicePeriodEndShown(*m_document));
    // The pickers always show the days stored: a day chosen at one end may move the other.
    auto showStored = [this, start, end] {
        const QSignalBlocker startQuiet(start);
        const QSignalBlocker endQuiet(end);
        start->setDate(dayOf(EditorHeader::servicePeriodStartShown(*m_document)));
        end->setDate(dayOf(EditorHeader::servicePeriodEndShown(*m_document)));
    };
    connect(start, &QDateEdit::userDateChanged, this, [this, showStored](const QDate& day) {
        EditorHeader::setServicePeriodStart(*m_document, instantOf(day));
        showStored();
    });
    connect(end, &QDateEdit::userDateChanged, this, [this, showStored](const QDate& day) {
        EditorHeader::setServicePeriodEnd(*m_document, instantOf(day));
        showStored();
    });
    m_servicePeriodStart = start;
    m_servicePeriodEnd = end;
    row->addWidget(on);
    row->addWidget(start);
    row->addWidget(to);
    row->addWidget(end);
    row->addStretch(1);
    auto show = [start, to, end](bool visible) {
        start->setVisible(visible);
        to->setVisible(visible);
        end->setVisible(visible);
    };
    show(on->isChecked());
    connect(on, &QCheckBox::toggled, this, [this, show, showStored](bool checked) {
        EditorHeader::setServicePeriod(*m_document, checked);
        showStored();
        show(checked);
    });
    return new PremiumFieldBox(
        L("Période de prestation"), QStringLiteral("clock.fill"), Palette::pink(), period);
}

// Row 3: operation category, and for an invoice its order reference and payment link.
QWidget* DocumentEditor::makeOperationRow()
{
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    const Company* owner = company();
    QList<PremiumPicker::Option> options{
        {QString(), EditorHeader::defaultOperationCategoryLabel(owner)}, PremiumPicker::divider()};
    for (OperationCategory category : allCases<OperationCategory>())
        options.append({rawValue(category), label(category)});
    const auto stored = EditorHeader::storedOperationCategory(*m_document);
    auto* picker = new PremiumPicker(stored ? rawValue(*stored) : QString(),
        EditorHeader::operationCategoryLabel(*m_document, owner), false, std::nullopt, options);
    // The category is a mention printed on the document: it shows whole, never cut.
    picker->setMinimumWidth(picker->sizeHint().width());
    connect(picker, &PremiumPicker::selectionChanged, this, [this, picker](const QVariant& value) {
        m_document->setOperationCategoryRaw(value.toString());
        picker->setLabel(EditorHeader::operationCategoryLabel(*m_document, company()));
        picker->setMinimumWidth(picker->sizeHint().width());
    });
    row->addWidget(new PremiumFieldBox(L("Catégorie de l'opération (mention obligatoire)"),
        QStringLiteral("shippingbox.fill"), Palette::teal(), picker));
    if (EditorHeader::showsInvoiceFields(*m_document)) {
        row->addWidget(new PremiumFieldBox(L("N° de bon de commande du client"),
            QStringLiteral("number.square.fill"), Palette::orange(),
            lineField(m_document->purchaseOrderReference(), L("Si le client en a établi un"),
                [this](const QString& text) { m_document->setPurchaseOrderReference(text); })));
        row->addWidget(new PremiumFieldBox(L("Lien de paiement en ligne (facultatif)"),
            QStringLiteral("link"), Palette::green(),
            lineField(m_document->paymentLink(), QStringLiteral("https://paiement.exemple.fr/p/facture"),
                [this](const QString& text) { m_document->setPaymentLink(text); })));
    }
    return row;
}

// Row 4: currency, print language, VAT in euros and the foreign-currency note.
QWidget* DocumentEditor::makeCurrencyRow()
{
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    QList<PremiumPicker::Option> currencies;
    for (const QString& code : EditorHeader::currencyCodes())
        currencies.append({code, currencyMenuLabel(code)});
    auto* currency = new PremiumPicker(m_document->currencyCode(),
        currencyMenuLabel(m_document->currencyCode()), false, std::nullopt, currencies);
    connect(currency, &PremiumPicker::selectionChanged, this, [this, currency](const QVariant& value) {
        m_document->setCurrencyCode(value.toString());
        currency->setLabel(currencyMenuLabel(value.toString()));
        rebuildRows();
        refreshTotals();
        refreshConditionalFields();
    });
    row->addWidget(
        new PremiumFieldBox(L("Devise"), QStringLiteral("banknote.fill"), Palette::green(), currency));

    QList<PremiumPicker::Option> languages;
    for (AppLanguage language : AppLanguage::allCases())
        languages.append({language.rawValue(), language.flagLabel()});
    auto* language = new PremiumPicker(printLanguage(*m_document).rawValue(),
        printLanguage(*m_document).flagLabel(), false, std::nullopt, languages);
    connect(language, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        setPrintLanguage(*m_document, AppLanguage::fromRaw(value.toString()).value_or(AppLanguage::french));
        refreshConditionalFields();
    });
    m_languagePicker = language;
    row->addWidget(
        new PremiumFieldBox(L("Langue du document"), QStringLiteral("globe"), Palette::blue(), language));

    auto* vatEUR = new AmountField(
        plainAmountText(0, m_figuresLanguage.locale()), m_document->vatEURCents().value_or(0));
    vatEUR->setNumberLocale(m_figuresLanguage.locale());
    m_vatInEurosField = vatEUR;
    connect(
        vatEUR, &AmountField::valueEdited, this, [this](qint64 cents) { m_document->setVatEURCents(cents); });
    m_vatInEuros = new RegularWidth(vatInEurosWidth,
        new PremiumFieldBox(
            L("TVA en euros (obligatoire)"), QStringLiteral("eurosign"), Palette::orange(), vatEUR));
    row->addWidget(m_vatInEuros);
    m_currencyNote = noteLabel(EditorHeader::foreignCurrencyNote(company()), Palette::secondary());
    row->addWidget(m_currencyNote);
    return row;
}

void DocumentEditor::createClient()
{
    // The sheet's blank client must not be written by a save of what was typed here.
    m_autoSave->flush();
    Client* client = m_context->create<Client>(QString(), true);
    ClientEditor sheet(*m_context, *client, true, window());
    sheet.resize(ClientEditor::macSize);
    sheet.exec();
    // The client editor takes out a new client closed without a name; only a kept one is attached.
    if (sheet.clientWasDeleted()) return;
    EditorHeader::attachNewClient(*m_document, client);
    if (m_clientSlot) rebuildClientPicker();
    refreshConditionalFields();
}

QWidget* DocumentEditor::makeCatalogMenuButton()
{
    const QStringList hidden = company() ? company()->hiddenCatalogCategories() : QStringList();
    const auto content = EditorCatalogMenu::content(
        m_context->fetch<CatalogItem>({}, ascending(&CatalogItem::label)), hidden);
    if (content.isEmpty()) return nullptr;
    auto* button = new QPushButton(L("Depuis les prestations"));
    button->setIcon(QIcon(
        symbolPixmap(QStringLiteral("square.stack.3d.up.fill"), Palette::violet(), 14, devicePixelRatioF())));
    PremiumButtonStyle::apply(button, Palette::violet());
    auto* menu = new QMenu(button);
    auto addItem = [this](QMenu* into, CatalogItem* item) {
        into->addAction(EditorCatalogMenu::itemTitle(*item), this, [this, item] {
            EditorLines::addCatalogLine(*m_document, *item, *m_context);
            m_lines->reload();
        });
    };
    // Filled at each opening, so that a category hidden meanwhile or a new item shows at once.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, addItem] {
        menu->clear();
        const QStringList hiddenNow = company() ? company()->hiddenCatalogCategories() : QStringList();
        const auto now = EditorCatalogMenu::content(
            m_context->fetch<CatalogItem>({}, ascending(&CatalogItem::label)), hiddenNow);
        for (CatalogItem* item : now.flat)
            addItem(menu, item);
        for (const auto& group : now.groups) {
            QMenu* sub = menu->addMenu(
                paletteSymbolImage(icon(group.category), Palette::pink()), label(group.category));
            for (CatalogItem* item : group.items)
                addItem(sub, item);
        }
    });
    button->setMenu(menu);
    return button;
}

QWidget* DocumentEditor::makeColumnHeads()
{
    auto* heads = new QWidget;
    auto* row = new QHBoxLayout(heads);
    row->setContentsMargins(EditorLineLayout::inset, 0, EditorLineLayout::inset, 0);
    row->setSpacing(EditorLineLayout::spacing);
    for (const auto& column : LineEditorRow::columns(m_document->vatEnabled())) {
        auto* label = new QLabel(column.head);
        label->setFont(styleFont(LineEditorRow::headFontSize, QFont::DemiBold));
        label->setAlignment(column.alignment | Qt::AlignVCenter);
        setTextColor(label, Palette::secondary());
        if (column.width > 0) label->setFixedWidth(column.width);
        // The amount is plain text; every other head stands over the text inside a field's frame.
        if (LineEditorRow::headOverField(column.slot)) label->setIndent(LineEditorRow::textInset);
        row->addWidget(label, column.width > 0 ? 0 : 1);
        m_heads.append({column.slot, label});
    }
    return heads;
}

NarrowBelow* DocumentEditor::makeLinesRegion(QWidget* table)
{
    auto* region = new NarrowBelow(LineEditorRow::singleRowWidth(m_document->vatEnabled()), table);
    connect(region, &NarrowBelow::narrowChanged, this, &DocumentEditor::showColumnHeadsForWidth);
    return region;
}

QWidget* DocumentEditor::makeLinesCard()
{
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(nullptr, 10, &layout);

    // The title row; while the form is narrow the buttons go under the title.
    auto* titleRow = new QWidget;
    m_linesTitle = new QBoxLayout(QBoxLayout::LeftToRight, titleRow);
    m_linesTitle->setContentsMargins(0, 0, 0, 0);
    m_linesTitle->setSpacing(8);
    m_linesTitleName
        = new SectionTitle(L("Lignes"), QStringLiteral("list.bullet.rectangle.fill"), Palette::blue());
    m_linesTitleButtons = new QWidget;
    auto* buttons = new QHBoxLayout(m_linesTitleButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    m_catalogSlot = new QWidget;
    auto* slotLayout = new QHBoxLayout(m_catalogSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    if (QWidget* menu = makeCatalogMenuButton()) slotLayout->addWidget(menu);
    buttons->addWidget(m_catalogSlot);
    auto* add = new QPushButton(L("Ligne"));
    add->setIcon(QIcon(symbolPixmap(QStringLiteral("plus"), Palette::blue(), 14, devicePixelRatioF())));
    PremiumButtonStyle::apply(add, Palette::blue());
    connect(add, &QPushButton::clicked, this, &DocumentEditor::addLine);
    buttons->addWidget(add);
    m_linesTitle->addWidget(m_linesTitleName);
    m_linesTitle->addStretch(1);
    m_linesTitle->addWidget(m_linesTitleButtons);
    layout->addWidget(titleRow);
    // The catalogue menu follows the catalogue and the categories as they are saved elsewhere.
    connect(
        m_context, &StoreContext::saved, this, [this](const QStringList& names) { refreshFromStore(names); });
    connect(m_context, &StoreContext::rolledBack, this,
        [this](const QStringList& names) { refreshFromStore(names); });

    // The heads and the rows: one row per line while the designation keeps its room beside the
    // other columns, stacked fields under it otherwise.
    auto* table = new QWidget;
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(layout->spacing());
    m_columnHeads = new QWidget;
    auto* headsLayout = new QVBoxLayout(m_columnHeads);
    headsLayout->setContentsMargins(0, 0, 0, 0);
    headsLayout->addWidget(makeColumnHeads());
    tableLayout->addWidget(m_columnHeads);

    auto* rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(10);
    tableLayout->addWidget(rows);
    m_linesTable = makeLinesRegion(table);
    layout->addWidget(m_linesTable);

    m_discountMessage = noteLabel({}, Palette::red(), QFont::Medium);
    m_discountMessage->hide();
    layout->addWidget(m_discountMessage);

    auto* totals = new QWidget;
    m_totalsLayout = new QVBoxLayout(totals);
    m_totalsLayout->setContentsMargins(0, 4, 0, 0);
    m_totalsLayout->setSpacing(4);
    layout->addWidget(totals);

    m_vatSwitch = new QCheckBox(L("Soumis à la TVA"));
    m_vatSwitch->setFont(styleFont(12));
    m_vatSwitch->setChecked(m_document->vatEnabled());
    connect(m_vatSwitch, &QCheckBox::toggled, this, &DocumentEditor::setVATEnabled);
    layout->addWidget(m_vatSwitch);
    layout->addWidget(makeVATExemption());

    m_linesCard = premiumCard(content, cardRadius);
    return m_linesCard;
}

QWidget* DocumentEditor::makeVATExemption()
{
    m_vatExemption = new QWidget;
    auto* layout = new QVBoxLayout(m_vatExemption);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QList<PremiumPicker::Option> options;
    for (VATExemption reason : registeredSellerExemptions())
        options.append({int(reason), label(reason)});
    const auto chosen = EditorLines::chosenVATExemption(*m_document);
    m_vatExemptionPicker = new PremiumPicker(chosen ? QVariant(int(*chosen)) : QVariant(),
        chosen ? label(*chosen) : L("Choisir le motif…"), false, std::nullopt, options);
    m_vatExemptionText
        = new GrowingTextField(chosen == VATExemption::other ? m_document->vatMention() : QString(),
            L("Texte de l'exonération, ex. : Exonération de TVA, article 261 du CGI"), 1, 3, false);
    auto choose = [this] {
        const QVariant value = m_vatExemptionPicker->selection();
        if (!value.isValid()) return;
        const auto reason = VATExemption(value.toInt());
        EditorLines::chooseVATExemption(*m_document, reason, m_vatExemptionText->text());
        m_vatExemptionPicker->setLabel(label(reason));
        refreshVATExemption();
    };
    connect(m_vatExemptionPicker, &PremiumPicker::selectionChanged, this, choose);
    connect(m_vatExemptionText, &GrowingTextField::edited, this, choose);
    layout->addWidget(new PremiumFieldBox(L("Motif de l'absence de TVA (mention obligatoire)"),
        QStringLiteral("doc.text"), Palette::orange(), m_vatExemptionPicker));
    layout->addWidget(m_vatExemptionText);
    refreshVATExemption();
    return m_vatExemption;
}

void DocumentEditor::refreshVATExemption()
{
    m_vatExemption->setVisible(EditorLines::offersVATExemptionChoice(*m_document, *m_context));
    m_vatExemptionText->setVisible(m_vatExemptionPicker->selection() == QVariant(int(VATExemption::other)));
}

QWidget* DocumentEditor::makeMentions()
{
    QVBoxLayout* layout = nullptr;
    QWidget* content = column(nullptr, 12, &layout);
    layout->addWidget(new SectionTitle(L("Mentions"), QStringLiteral("text.bubble.fill"), Palette::green()));
    auto* notes = new GrowingTextField(m_document->notes(), L("Facultatif"), 1, 4, false);
    connect(
        notes, &GrowingTextField::edited, this, [this](const QString& text) { m_document->setNotes(text); });
    layout->addWidget(new PremiumFieldBox(
        L("Note affichée sur le document"), QStringLiteral("note.text"), Palette::violet(), notes));
    auto* terms = new GrowingTextField(
        m_document->paymentTerms(), L("Ex. : Acompte de 30 % à la commande"), 1, 3, false);
    connect(terms, &GrowingTextField::edited, this,
        [this](const QString& text) { m_document->setPaymentTerms(text); });
    layout->addWidget(new PremiumFieldBox(
        L("Conditions de règlement"), QStringLiteral("creditcard"), Palette::green(), terms));
    return premiumCard(content, cardRadius);
}

void DocumentEditor::rebuildRows()
{
    for (LineEditorRow* row : std::as_const(m_rows)) {
        m_rowsLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    m_discountMessage->hide();
    // A form on screen (a line added or removed, VAT or the currency changed) gets every row at once.
    // A form being made gets those of its first screenful before its first frame, the others one per
    // turn after it: each row shapes a dozen fields' texts.
    if (isVisible()) makeRows(m_lines->lines().size());
}

void DocumentEditor::makeRows(qsizetype count)
{
    const QList<DocumentLine>& lines = m_lines->lines();
    count = std::min(count, lines.size());
    while (m_rows.size() < count) {
        const qsizetype index = m_rows.size();
        const QUuid id = lines[index].id;
        auto* row = new LineEditorRow(
            m_lines, index, m_document->vatEnabled(), m_document->currencyCode(), m_figuresLanguage,
            [this, id] {
                EditorLines::removeLine(*m_document, id);
                m_lines->reload();
            },
            m_rowsLayout->parentWidget());
        connect(row, &LineEditorRow::discountMessage, this, [this, index](const QString& message) {
            m_discountMessage->setText(
                message.isEmpty() ? QString() : L("Ligne %1 : %2").arg(index + 1).arg(message));
            m_discountMessage->setVisible(!message.isEmpty());
        });
        m_rowsLayout->addWidget(row);
        row->show(); // a child added to a shown form stays hidden until asked
        m_rows.append(row);
    }
}

QList<LineEditorRow*> DocumentEditor::lineRows()
{
    makeRows(m_lines->lines().size());
    return m_rows;
}

void DocumentEditor::layOutForm(QWidget* grown)
{
    // The scroll area sized the form while it was hidden, and would size it again only at the layout
    // requests its fields post, after the first frame: that frame showed every card squeezed, in the
    // width the form had when it was made.
    layOutScrolledColumn(*m_scroll, grown);
}

void DocumentEditor::makeFirstScreenfulOfRows()
{
    layOutForm();
    if (m_rows.size() >= m_lines->lines().size()) return;
    QWidget* content = m_scroll->widget();
    // The form opens scrolled to its top, and its view is never taller than the window. The rows are
    // counted at the height they ask for: the column is still as short as the view and squeezes them.
    const int screenful = window()->height();
    int bottom = m_rowsLayout->parentWidget()->mapTo(content, QPoint()).y();
    while (m_rows.size() < m_lines->lines().size() && bottom <= screenful) {
        makeRows(m_rows.size() + 1);
        bottom += m_rows.last()->sizeHint().height() + m_rowsLayout->spacing();
    }
    layOutForm(m_rowsLayout->parentWidget());
    makeNextRowLater();
}

void DocumentEditor::makeNextRowLater()
{
    if (m_rowTurns.waiting() || m_rows.size() >= m_lines->lines().size()) return;
    m_rowTurns.later([this] {
        if (m_rows.size() >= m_lines->lines().size()) return;
        makeRows(m_rows.size() + 1);
        // Laid out from the top down before a frame is painted: left to the layout requests, the card
        // would first be laid out in its former height, its rows squeezed.
        layOutForm(m_rows.last());
        makeNextRowLater();
    });
}

QList<QLabel*> DocumentEditor::totalLabels() const
{
    return m_totalLabels;
}

void DocumentEditor::refreshTotals()
{
    const auto rows = m_lines->totals().rows(m_document->currencyCode(), m_figuresLanguage);
    // Typing changes the figures, rarely the rows: reuse the labels when the shape is the same.
    if (rows.size() * 2 != m_totalLabels.size()) {
        while (QLayoutItem* item = m_totalsLayout->takeAt(0)) {
            if (item->layout()) {
                while (QLayoutItem* inner = item->layout()->takeAt(0)) {
                    delete inner->widget();
                    delete inner;
                }
            }
            delete item->widget();
            delete item;
        }
        m_totalLabels.clear();
        for (const auto& row : rows) {
            auto* line = new QHBoxLayout;
            line->addStretch(1);
            auto* text = new QLabel;
            auto* amount = new QLabel;
            if (row.kind == EditorTotals::Row::Kind::total) {
                text->setFont(styleFont(14, QFont::DemiBold));
                amount->setFont(styleFont(18, QFont::Bold));
            } else {
                text->setFont(styleFont(13));
                if (row.kind == EditorTotals::Row::Kind::vat) {
                    setTextColor(text, Palette::secondary());
                }
            }
            line->addWidget(text);
            line->addWidget(amount);
            m_totalsLayout->addLayout(line);
            text->show();
            amount->setVisible(row.kind == EditorTotals::Row::Kind::total);
            m_totalLabels.append(text);
            m_totalLabels.append(amount);
        }
    }
    for (qsizetype index = 0; index < rows.size(); ++index) {
        m_totalLabels[2 * index]->setText(rows[index].text);
        m_totalLabels[2 * index + 1]->setText(rows[index].amount);
    }
}

void DocumentEditor::refreshConditionalFields()
{
    // Choosing a client may change the language and the brand: the pickers show the document's.
    if (m_languagePicker) {
        m_languagePicker->setSelection(printLanguage(*m_document).rawValue());
        m_languagePicker->setLabel(printLanguage(*m_document).flagLabel());
    }
    // Another language prints other figures and units: the lines and totals show the new ones.
    if (const AppLanguage language = printLanguage(*m_document); language != m_figuresLanguage) {
        m_figuresLanguage = language;
        m_vatInEurosField->setNumberLocale(language.locale());
        m_vatInEurosField->setPlaceholderText(plainAmountText(0, language.locale()));
        rebuildRows();
        refreshTotals();
    }
    if (m_brandPicker) m_brandPicker->refresh();
    m_vatInEuros->setVisible(EditorHeader::showsVATInEuros(*m_document));
    m_currencyNote->setVisible(EditorHeader::isForeignCurrency(*m_document));
    const auto warning = EditorHeader::consumerWarning(*m_document);
    m_consumerWarning->setText(warning.value_or(QString()));
    m_consumerWarning->setVisible(warning.has_value());
}

void DocumentEditor::addLine()
{
    EditorLines::addBlankLine(*m_document, *m_context);
    m_lines->reload();
    const QList<LineEditorRow*> rows = lineRows();
    if (!rows.isEmpty()) rows.last()->designationField()->setFocus();
}

void DocumentEditor::setVATEnabled(bool enabled)
{
    EditorLines::setVATEnabled(*m_document, enabled, *m_context);
    if (m_vatSwitch->isChecked() != enabled) m_vatSwitch->setChecked(enabled);
    auto* heads = m_columnHeads->layout();
    m_heads.clear();
    while (QLayoutItem* item = heads->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* fresh = makeColumnHeads();
    heads->addWidget(fresh);
    fresh->show();
    // The VAT column moves the width the single row needs: the heads and rows go into a region of the
    // new width.
    auto* cardLayout = qobject_cast<QBoxLayout*>(m_linesTable->parentWidget()->layout());
    QWidget* table = m_linesTable->layout()->itemAt(0)->widget();
    table->setParent(nullptr);
    NarrowBelow* region = makeLinesRegion(table);
    replaceItem(cardLayout, m_linesTable, region, -1);
    m_linesTable = region;
    table->show();
    showColumnHeadsForWidth();
    m_lines->reload();
    refreshConditionalFields();
    refreshVATExemption();
}

QLabel* DocumentEditor::columnHead(EditorLineLayout::Slot slot) const
{
    for (const auto& [headSlot, label] : m_heads) {
        if (headSlot == slot) return label;
    }
    return nullptr;
}

QWidget* DocumentEditor::catalogMenuButton() const
{
    QLayoutItem* item = m_catalogSlot->layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}

void DocumentEditor::refreshFromStore(const std::optional<QStringList>& names)
{
    // A form that was left (hidden or being closed) catches up when it shows again.
    if (m_left) return;
    const auto touched
        = [&names](EntityKind kind) { return !names || names->contains(Schema::entityName(kind)); };
    if (touched(CatalogItem::staticKind) || touched(Company::staticKind)) refreshCatalogMenu();
    // Clients added, renamed or removed elsewhere, or the document's own client put back by a rollback.
    // The document's saves, at every pause in the typing, leave the picker of thousands of names be.
    const Client* client = m_document->client();
    const std::optional<QUuid> shown = client ? std::optional(client->id()) : std::nullopt;
    if (m_clientSlot && (touched(Client::staticKind) || shown != m_pickerClient)) rebuildClientPicker();
}

void DocumentEditor::refreshCatalogMenu()
{
    QLayout* slot = m_catalogSlot->layout();
    retireItems(slot);
    if (QWidget* button = makeCatalogMenuButton()) {
        slot->addWidget(button);
        button->show();
    }
}

bool DocumentEditor::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange)
        arrangeForWidth();
    return QWidget::event(event);
}

void DocumentEditor::showColumnHeadsForWidth()
{
    if (!m_columnHeads) return;
    m_columnHeads->setVisible(
        EditorLineLayout::showsColumnHeads(Environment::isNarrow(m_columnHeads), Environment::isCompact()));
}

void DocumentEditor::arrangeForWidth()
{
    showColumnHeadsForWidth();
    const bool narrow = Environment::isNarrow(this);
    if (!m_linesTitle || narrow == m_narrow) return;
    m_narrow = narrow;
    while (QLayoutItem* item = m_linesTitle->takeAt(0))
        delete item;
    m_linesTitle->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_linesTitle->addWidget(m_linesTitleName, 0, narrow ? Qt::AlignLeft : Qt::Alignment());
    if (!narrow) m_linesTitle->addStretch(1);
    m_linesTitle->addWidget(m_linesTitleButtons, 0, narrow ? Qt::AlignLeft : Qt::Alignment());
}

bool DocumentEditor::issue()
{
    const auto issued = DocumentWorkflow::issue(*m_document, Instant::now(), *m_context);
    m_error->setText(issued ? QString() : issued.error().message());
    m_error->setVisible(!issued);
    return issued.has_value();
}

std::expected<void, StoreError> DocumentEditor::leave()
{
    m_autoSave->cancel();
    m_left = true;
    auto saved = EditorHeader::saveOnLeave(*m_context);
    if (!saved) showSaveFailure(saved.error());
    return saved;
}

void DocumentEditor::autoSave()
{
    // The save of leaving, without leaving: it writes the fields, and never issues or numbers.
    if (m_left || !m_context->hasChanges()) return;
    if (auto saved = EditorHeader::saveOnLeave(*m_context); !saved) showSaveFailure(saved.error());
}

void DocumentEditor::showSaveFailure(const StoreError& error)
{
    const QString text = message(error);
    Q_EMIT saveFailed(text);
    if (QWidget* host = parentWidget() ? parentWidget()->window() : nullptr)
        showFailure(host, L("Le document n'a pas pu être enregistré"), text);
}

void DocumentEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_left) {
        m_left = false;
        refreshFromStore();
    }
    makeFirstScreenfulOfRows();
}

void DocumentEditor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) leave();
}

} // namespace tavolin
