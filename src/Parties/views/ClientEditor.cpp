/*
 * Builds the client form as a scrolling sheet and writes edits straight into the Client it was
 * given, so there is no draft to commit or roll back. After a write the handlers call refresh(),
 * which derives the title, the save button, the captions and the notes again from the client. The
 * values taken at the first show are the baseline for canSave(). Both ways out, save() and
 * closeForm(), end in finish(), unless closeForm() keeps the sheet open for a missing name.
 */
#include "Parties/views/ClientEditor.h"

#include "Foundation/Localization.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/FormClosing.h"
#include "Parties/views/CityFieldBox.h"
#include "Parties/views/ClientPhotoCard.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/CircleIconButton.h"
#include "UI/CountryField.h"
#include "UI/Environment.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"

#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int formPadding = 22;
constexpr int rowSpacing = 14;
constexpr qreal postalCodeWidth = 150;

QLineEdit* plainLine(const QString& placeholder, const QString& value)
{
    auto* edit = new QLineEdit(value);
    edit->setPlaceholderText(placeholder);
    edit->setFrame(false);
    return edit;
}
} // namespace

// The client is held by reference and must outlive the dialog. Handlers connected early name
// members created further down (the kind selector uses m_photoCard), which works because they run
// after construction. The closing refresh() touches the header, the name box, the identifiers and
// both notes, so it has to stay last.
ClientEditor::ClientEditor(StoreContext& context, Client& client, bool createdHere, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_client(client)
    , m_createdHere(createdHere)
{
    new AutoSave(
        *this, [this] { autoSaveNamedRecord(this, m_context, ClientForm::hasName(m_client.name())); });
    m_root = sheetColumn(this, macSize);
    QWidget* background = m_root->parentWidget();
    buildHeader();

    QBoxLayout* column = nullptr;
    m_root->addWidget(
        makeScrollColumn(background, column, formPadding, formPadding, formPadding, formPadding, rowSpacing),
        1);

    auto* kind = new PremiumSegmented(
        client.isCompany(), {{true, L("Professionnel")}, {false, L("Particulier")}}, Palette::teal(), false);
    kind->setObjectName(QStringLiteral("clientKind"));
    kind->setAccessibleName(L("Type de client"));
    // The write comes first, since the calls after it read the client's kind. The header is
    // rebuilt because its symbol is handed over at construction; refresh() would change no more of
    // it than the title.
    connect(kind, &PremiumSegmented::selectionChanged, this, [this](const QVariant& value) {
        m_client.setIsCompany(value.toBool());
        buildHeader();
        m_photoCard->refresh();
        refresh();
    });
    column->addWidget(kind);

    m_photoCard = new ClientPhotoCard(client);
    connect(m_photoCard, &ClientPhotoCard::photoChanged, this, [this] {
        buildHeader();
        refresh();
    });
    column->addWidget(m_photoCard);

    auto* names = new AdaptiveStack(12, Qt::AlignVCenter);
    // Its caption follows the kind of client (refresh).
    m_nameBox = new PremiumFieldBox(QString(), QStringLiteral("textformat"), Palette::teal(),
        addLine("name", L("Nom"), client.name(), [this](const QString& t) { m_client.setName(t); }));
    names->addWidget(m_nameBox);
    names->addWidget(
        new PremiumFieldBox(L("Contact"), QStringLiteral("person.crop.circle"), Palette::violet(),
            addLine("contactName", L("Interlocuteur"), client.contactName(),
                [this](const QString& t) { m_client.setContactName(t); })));
    column->addWidget(names);
    // Right under the name, where "Fermer" says what is missing.
    m_missing = makeWrappedLabel(QString(), 12, QFont::DemiBold, Palette::red());
    m_missing->hide();
    // Has to follow the addLine() of the name: before it, field() would give null here.
    tieError(m_missing, field(QStringLiteral("name")));
    column->addWidget(m_missing);

    auto* identifiers = new AdaptiveStack(12, Qt::AlignVCenter);
    identifiers->addWidget(new PremiumFieldBox(L("SIREN (obligatoire en facture électronique)"),
        QStringLiteral("number"), Palette::indigo(),
        addLine("siren", QStringLiteral("123 456 789"), client.siren(),
            [this](const QString& t) { m_client.setSiren(t); })));
    identifiers->addWidget(new PremiumFieldBox(L("N° de TVA intracommunautaire"),
        QStringLiteral("eurosign.circle"), Palette::indigo(),
        addLine("vatNumber", QStringLiteral("FR…"), client.vatNumber(),
            [this](const QString& t) { m_client.setVatNumber(t); })));
    m_identifiers = identifiers;
    column->addWidget(identifiers);

    auto* address = new QWidget;
    auto* addressLines = new QVBoxLayout(address);
    addressLines->setContentsMargins(0, 0, 0, 0);
    addressLines->addWidget(addLine("addressLine1", L("Adresse"), client.addressLine1(),
        [this](const QString& t) { m_client.setAddressLine1(t); }));
    addressLines->addWidget(addLine("addressLine2", L("Complément"), client.addressLine2(),
        [this](const QString& t) { m_client.setAddressLine2(t); }));
    column->addWidget(
        new PremiumFieldBox(L("Adresse"), QStringLiteral("mappin.and.ellipse"), Palette::red(), address));

    auto* place = new AdaptiveStack(12, Qt::AlignVCenter);
    m_city = new CityFieldBox(L("Ville"), client.city(), client.postalCode(), client.country(), L("Ville"));
    // The town is not made by addLine(), so its line is absent from m_fields and is reached
    // through cityField(); its edits need this handler of their own.
    connect(m_city, &CityFieldBox::cityEdited, this, [this](const QString& t) {
        m_client.setCity(t);
        refresh();
    });
    place->addWidget(new RegularWidth(postalCodeWidth,
        new PremiumFieldBox(L("Code postal"), QStringLiteral("envelope"), Palette::orange(),
            addLine("postalCode", QStringLiteral("75000"), client.postalCode(), [this](const QString& t) {
                // Stored before it is passed on, so that whatever the town field does in answer,
                // such as filling a blank town, already finds the new code in the client.
                m_client.setPostalCode(t);
                m_city->setPostalCode(t);
            }))));
    place->addWidget(m_city);
    QLineEdit* country = addLine("country", L("France"), client.country(), [this](const QString& t) {
        m_client.setCountry(t);
        m_city->setCountry(t);
    });
    showCountryInInterfaceLanguage(*country, [this] { return m_client.country(); });
    // The ISO list is offered as the name is typed; a chosen name is written like a typed one.
    auto* countries = new QCompleter(ClientForm::countryChoices(), country);
    countries->setCaseSensitivity(Qt::CaseInsensitive);
    countries->setFilterMode(Qt::MatchContains);
    country->setCompleter(countries);
    // Choosing from the list sets the line's text by program, which does not emit textEdited. The
    // handler from addLine() stays silent, so its writes and the refresh are repeated here.
    connect(countries, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& name) {
        m_client.setCountry(name);
        m_city->setCountry(name);
        refresh();
    });
    place->addWidget(
        new PremiumFieldBox(L("Pays"), QStringLiteral("globe.europe.africa"), Palette::blue(), country));
    column->addWidget(place);
    m_countryNote = makeWrappedLabel(QString(), 12, QFont::Medium, Palette::orange());
    m_countryNote->hide();
    column->addWidget(m_countryNote);

    column->addWidget(new PremiumFieldBox(L("Adresse de livraison (si différente)"),
        QStringLiteral("shippingbox"), Palette::orange(),
        addLine("deliveryAddress", L("Facultatif"), client.deliveryAddress(),
            [this](const QString& t) { m_client.setDeliveryAddress(t); })));

    auto* reach = new AdaptiveStack(12, Qt::AlignVCenter);
    reach->addWidget(new PremiumFieldBox(L("E-mail"), QStringLiteral("at"), Palette::blue(),
        addLine("email", QStringLiteral("contact@exemple.fr"), client.email(),
            [this](const QString& t) { m_client.setEmail(t); })));
    reach->addWidget(new PremiumFieldBox(L("Téléphone"), QStringLiteral("phone.fill"), Palette::green(),
        addLine("phone", QStringLiteral("06…"), client.phone(),
            [this](const QString& t) { m_client.setPhone(t); })));
    column->addWidget(reach);

    auto* notes = new QPlainTextEdit(client.notes());
    notes->setPlaceholderText(L("Notes internes"));
    notes->setFrameShape(QFrame::NoFrame);
    // Five lines of text plus 10 pixels: a line spacing of 16 gives 90. The height is fixed, so
    // longer notes scroll inside the box.
    notes->setFixedHeight(5 * notes->fontMetrics().lineSpacing() + 10);
    // textChanged also fires for changes made by program, so it is connected after the opening
    // text is in: loading the notes writes nothing back. The archive box below keeps the same
    // order.
    connect(notes, &QPlainTextEdit::textChanged, this, [this, notes] {
        m_client.setNotes(notes->toPlainText());
        refresh();
    });
    column->addWidget(new PremiumFieldBox(L("Notes"), QStringLiteral("note.text"), Palette::pink(), notes));

    auto* archived = new QCheckBox(L("Client archivé (masqué des listes)"));
    archived->setChecked(client.isArchived());
    connect(archived, &QCheckBox::toggled, this, [this](bool on) {
        m_client.setIsArchived(on);
        refresh();
    });
    column->addWidget(archived);

    column->addStretch();
    refresh();
}

// Makes a line, registers it under `name` for field() and ties it to the client. textEdited
// reports typing but not setText(), so filling the line by program neither writes nor refreshes. A
// name used twice would keep the later line.
QLineEdit* ClientEditor::addLine(const QString& name, const QString& placeholder, const QString& value,
    std::function<void(const QString&)> write)
{
    QLineEdit* edit = plainLine(placeholder, value);
    m_fields.insert(name, edit);
    connect(edit, &QLineEdit::textEdited, this, [this, write = std::move(write)](const QString& text) {
        write(text);
        refresh();
    });
    return edit;
}

// Null for a name that addLine() did not register, such as "city".
QLineEdit* ClientEditor::field(const QString& name) const
{
    return m_fields.value(name);
}

// Makes a whole new header, once from the constructor and again when the kind or the picture
// changes. The save button is new too, so m_saveButton and its enabled state have to be renewed
// with it.
void ClientEditor::buildHeader()
{
    auto* save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(save);
    connect(save, &CircleIconButton::clicked, this, &ClientEditor::save);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &CircleIconButton::clicked, this, &ClientEditor::closeForm);
    Client* client = &m_client;
    auto* header = new PremiumHeader(headerTitle(), L("Fiche client"),
        m_client.isCompany() ? QStringLiteral("building.2.fill") : QStringLiteral("person.fill"),
        Palette::teal(), {save, close}, std::nullopt,
        [client](qreal size) -> QWidget* { return new ClientAvatar(*client, Palette::teal(), size); });
    if (m_header) {
        // replaceWidget() hands back the old layout item, which the caller owns, and leaves the
        // old widget alive, hence two disposals. deleteLater() waits for the event loop, so a
        // signal still being delivered can end first.
        delete m_root->replaceWidget(m_header, header);
        m_header->deleteLater();
    } else {
        m_root->insertWidget(0, header);
    }
    m_header = header;
    m_saveButton = save;
    save->setEnabled(canSave());
}

QString ClientEditor::headerTitle() const
{
    return ClientForm::headerTitle(m_client.name());
}

bool ClientEditor::canSave() const
{
    return ClientForm::canSave(m_baseline, ClientFormFields::of(m_client));
}

void ClientEditor::refresh()
{
    if (auto* header = qobject_cast<PremiumHeader*>(m_header)) header->setTitle(headerTitle());
    m_saveButton->setEnabled(canSave());
    m_nameBox->setCaption(m_client.isCompany() ? L("Raison sociale") : L("Nom et prénom"));
    m_identifiers->setVisible(m_client.isCompany());
    // Hides the message but does not show it: closeForm() does that, so a new form does not open
    // with an error.
    if (ClientForm::hasName(m_client.name())) m_missing->hide();
    const auto countryNote = ClientForm::unknownCountryNote(m_client.country());
    m_countryNote->setText(countryNote.value_or(QString()));
    m_countryNote->setVisible(countryNote.has_value());
}

void ClientEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Taken once: what the caller changes between construction and the first show belongs to the
    // opening values, and a later show does not absorb the edits made since.
    if (!m_baseline) m_baseline = ClientFormFields::of(m_client);
    refresh();
}

void ClientEditor::save()
{
    if (!canSave()) return;
    finish();
}

void ClientEditor::finish()
{
    saveAndClose(this, m_context.save());
}

// Also reached through reject(), so Escape and the window's close button follow the same rules as
// "Fermer". formClosing() picks the outcome from three facts: made for this opening, without a
// name, with documents.
void ClientEditor::closeForm()
{
    const bool blank = !ClientForm::hasName(m_client.name());
    switch (formClosing(m_createdHere, blank, !m_client.documents().isEmpty())) {
    case FormClosing::showMissing:
        m_missing->setText(ClientForm::missingNameMessage(m_client.isCompany()));
        m_missing->show();
        // Returns without finish(), so nothing is saved here and the form stays open on the line
        // to fill in.
        field("name")->setFocus();
        return;
    case FormClosing::deleteRecord:
        // The removal is written by the save in finish(). The flag tells the caller, through
        // clientWasDeleted(), that its client is gone.
        m_context.remove(&m_client);
        m_deleted = true;
        break;
    case FormClosing::keepRecord:
        break;
    }
    finish();
}

} // namespace tavolin
