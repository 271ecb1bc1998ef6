#include "Parties/views/ContactsView.h"

#include "Foundation/Localization.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Parties/ContactColor.h"
#include "Parties/ContactDirectory.h"
#include "Parties/ContactForm.h"
#include "Parties/ContactJournal.h"
#include "Parties/ContactLinks.h"
#include "Parties/FormClosing.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Drawing.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"

#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr qreal masterWidth = 340;

// The contact's round badge: its initials, or "?", on its colour.
class ContactAvatar : public QWidget {
public:
    ContactAvatar(const Contact& contact, qreal size)
        : m_text(ContactColor::badgeText(Contact::initials(contact.displayName()))),
          m_color(namedColor(contact.colorRaw())), m_size(size)
    {
        setFixedSize(int(size), int(size));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(0, 0, m_size, m_size);
        painter.setBrush(diagonalGradient(circle, m_color));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.setFont(styleFont(0.38 * m_size, QFont::Bold));
        painter.drawText(circle, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_color;
    qreal m_size;
};

QStringList snapshotOf(const Contact& contact)
{
    const ContactFormFields fields = ContactFormFields::of(contact);
    return {fields.name,  fields.organization, fields.role,   fields.category, fields.colorRaw,
            fields.email, fields.phone,        fields.mobile, fields.website,  fields.address};
}
} // namespace

ContactEditor::ContactEditor(StoreContext& context, Contact& contact, bool createdHere, QWidget* parent)
    : QDialog(parent), m_context(context), m_contact(contact), m_createdHere(createdHere)
{
    QVBoxLayout* root = sheetColumn(this, QSize(640, 560));
    QWidget* background = root->parentWidget();
    auto* save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    connect(save, &CircleIconButton::clicked, this, &ContactEditor::save);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &CircleIconButton::clicked, this, &ContactEditor::closeForm);
    m_saveButton = save;
    auto* header = new PremiumHeader(L("Nouveau contact"), L("Fiche contact"), QStringLiteral("person.crop.rectangle.fill"),
                                     namedColor(contact.colorRaw()), {save, close});
    m_header = header;
    root->addWidget(header);
    QBoxLayout* column = nullptr;
    root->addWidget(makeScrollColumn(background, column, 22, 22, 22, 22, 14), 1);

    struct Field {
        const char* key;
        QString label;
        const char* icon;
        QColor tint;
        QString placeholder;
        QString value;
        void (Contact::*write)(const QString&);
    };
    const QList<Field> fields {
        {"name", L("Nom"), "person.fill", Palette::violet(), L("Prénom Nom"), contact.name(), &Contact::setName},
        {"organization", L("Organisme / société"), "building.2.fill", Palette::indigo(), L("Ex. : SIE de Compiègne"),
         contact.organization(), &Contact::setOrganization},
        {"role", L("Fonction"), "briefcase.fill", Palette::teal(), L("Facultatif"), contact.role(), &Contact::setRole},
        {"category", L("Catégorie"), "folder.fill", Palette::orange(), L("Ex. : Administration"), contact.category(),
         &Contact::setCategory},
        {"phone", L("Téléphone"), "phone.fill", Palette::green(), QString(), contact.phone(), &Contact::setPhone},
        {"mobile", L("Mobile"), "iphone", Palette::green(), QString(), contact.mobile(), &Contact::setMobile},
        {"email", L("E-mail"), "at", Palette::blue(), QString(), contact.email(), &Contact::setEmail},
        {"website", L("Site web"), "safari", Palette::teal(), QString(), contact.website(), &Contact::setWebsite},
        {"address", L("Adresse"), "mappin.and.ellipse", Palette::red(), QString(), contact.address(), &Contact::setAddress},
    };
    AdaptiveStack* pair = nullptr;
    for (int i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        auto* edit = new QLineEdit(f.value);
        edit->setFrame(false);
        edit->setPlaceholderText(f.placeholder);
        m_fields.insert(QString::fromLatin1(f.key), edit);
        connect(edit, &QLineEdit::textEdited, this, [this, write = f.write](const QString& text) {
            (m_contact.*write)(text);
            refresh();
        });
        auto* box = new PremiumFieldBox(f.label, QString::fromLatin1(f.icon), f.tint, edit);
        if (i == fields.size() - 1) {
            column->addWidget(box);
        } else {
            if (i % 2 == 0) {
                pair = new AdaptiveStack(12, Qt::AlignVCenter);
                column->addWidget(pair);
            }
            pair->addWidget(box);
        }
    }
    QList<PremiumSegmented::Option> colours;
    for (const QString& name : ContactColor::names())
        colours.append({name, QStringLiteral("●")});
    auto* colour = new PremiumSegmented(ContactColor::resolved(contact.colorRaw()), colours, namedColor(contact.colorRaw()), false);
    connect(colour, &PremiumSegmented::selectionChanged, this, [this](const QVariant& value) {
        m_contact.setColorRaw(value.toString());
        refresh();
    });
    column->addWidget(colour, 0, Qt::AlignLeft);
    m_missing = makeLabel(QString(), 12, QFont::DemiBold, Palette::red());
    m_missing->hide();
    column->addWidget(m_missing);
    column->addStretch();
    refresh();
}

QLineEdit* ContactEditor::field(const QString& name) const
{
    return m_fields.value(name);
}

bool ContactEditor::canSave() const
{
    return m_baseline && *m_baseline != snapshotOf(m_contact)
        && ContactForm::hasIdentity(m_contact.name(), m_contact.organization());
}

void ContactEditor::refresh()
{
    static_cast<PremiumHeader*>(m_header)->titleLabel()->setText(
        ContactForm::title(m_contact.name(), m_contact.organization(), m_contact.displayName()));
    m_saveButton->setEnabled(canSave());
    if (ContactForm::hasIdentity(m_contact.name(), m_contact.organization()))
        m_missing->hide();
}

void ContactEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_baseline)
        m_baseline = snapshotOf(m_contact);
    refresh();
}

void ContactEditor::save()
{
    if (canSave())
        finish(true);
}

void ContactEditor::closeForm()
{
    const bool blank = !ContactForm::hasIdentity(m_contact.name(), m_contact.organization());
    switch (formClosing(m_createdHere, blank, !m_contact.notes().isEmpty())) {
    case FormClosing::showMissing:
        m_missing->setText(ContactForm::missingIdentityMessage());
        m_missing->show();
        return;
    case FormClosing::deleteRecord:
        m_context.remove(&m_contact);
        finish(false);
        return;
    case FormClosing::keepRecord:
        finish(true);
        return;
    }
}

void ContactEditor::finish(bool stamp)
{
    if (stamp)
        m_contact.setUpdatedAt(Instant::now());
    saveAndClose(this, m_context.save());
}

ContactsView::ContactsView(StoreContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    runSheet = [](QDialog& sheet) { sheet.exec(); };
    auto* master = new PremiumBackground;
    auto* masterColumn = new QVBoxLayout(master);
    masterColumn->setContentsMargins(0, 0, 0, 0);
    masterColumn->setSpacing(0);
    auto* header = new PremiumHeader(L("Contacts"), ContactDirectory::contactCountText(0),
                                     QStringLiteral("person.crop.rectangle.stack.fill"), Palette::violet(), {},
                                     HeaderAdd::plusButton(L("Nouveau contact"), [this] { createContact(); }));
    m_subtitle = header->subtitleLabel();
    masterColumn->addWidget(header);
    auto* search = new QLineEdit;
    search->setPlaceholderText(L("Nom, organisme, numéro, note…"));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, &ContactsView::setSearch);
    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(18, 0, 18, 8);
    searchRow->addWidget(search);
    masterColumn->addLayout(searchRow);
    m_pills = new QHBoxLayout;
    m_pills->setContentsMargins(18, 0, 18, 10);
    m_pills->setSpacing(6);
    masterColumn->addLayout(m_pills);
    QBoxLayout* rows = nullptr;
    masterColumn->addWidget(makeScrollColumn(master, rows, 18, 0, 18, 18, 8), 1);
    m_rows = rows;

    auto* detail = new PremiumBackground;
    auto* detailOuter = new QVBoxLayout(detail);
    detailOuter->setContentsMargins(0, 0, 0, 0);
    QBoxLayout* detailColumn = nullptr;
    detailOuter->addWidget(makeScrollColumn(detail, detailColumn, 22, 22, 22, 22, 16));
    m_detail = detailColumn;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new MasterDetail(masterWidth, master, detail));
    connect(&m_context, &StoreContext::saved, this, [this] { reload(); });
    reload();
    const QList<Contact*> visible = visibleContacts();
    if (!visible.isEmpty())
        select(visible.first()->id());
}

QList<Contact*> ContactsView::visibleContacts() const
{
    return ContactDirectory::visibleContacts(m_context.fetch<Contact>({}, ascending(&Contact::name)), m_category, m_search);
}

Contact* ContactsView::selectedContact() const
{
    if (!m_selected)
        return nullptr;
    for (Contact* contact : m_context.fetch<Contact>()) {
        if (contact->id() == *m_selected)
            return contact;
    }
    return nullptr;
}

void ContactsView::select(const QUuid& id)
{
    if (m_selected != id)
        m_taskMessage.reset();
    m_selected = id;
    reload();
}

void ContactsView::setSearch(const QString& search)
{
    m_search = search;
    reload();
}

void ContactsView::setCategory(std::optional<QString> category)
{
    m_category = std::move(category);
    reload();
}

void ContactsView::createContact()
{
    Contact* contact = m_context.create<Contact>(QString(), QString(), m_category.value_or(QString()));
    reportSave(this, m_context.save());
    select(contact->id());
    ContactEditor sheet(m_context, *contact, true, this);
    runSheet(sheet);
    reload();
}

void ContactsView::addNote(const QString& text, int kind, const QDateTime& date)
{
    Contact* contact = selectedContact();
    if (!contact)
        return;
    if (ContactJournal::addNote(m_context, *contact, text, ContactNoteKind(kind), Instant::fromDateTime(date)))
        reportSave(this, m_context.save());
    reload();
}

void ContactsView::createFollowUpTask(int noteIndex)
{
    Contact* contact = selectedContact();
    if (!contact || noteIndex < 0 || noteIndex >= contact->sortedNotes().size())
        return;
    ContactJournal::createFollowUpTask(m_context, *contact, *contact->sortedNotes()[noteIndex], Instant::now(),
                                       Calendar::current());
    if (reportSave(this, m_context.save()))
        m_taskMessage = ContactJournal::followUpCreatedMessage();
    reload();
}

void ContactsView::deleteSelected()
{
    if (Contact* contact = selectedContact()) {
        m_context.remove(contact);
        reportSave(this, m_context.save());
    }
    m_selected.reset();
    reload();
}

void ContactsView::reload()
{
    const QList<Contact*> all = m_context.fetch<Contact>();
    m_subtitle->setText(ContactDirectory::contactCountText(all.size()));
    clearLayout(m_pills);
    const QStringList categories = ContactDirectory::categories(all);
    if (!categories.isEmpty()) {
        auto addPill = [this](const QString& text, std::optional<QString> value) {
            auto* pill = new QPushButton(text);
            PremiumButtonStyle::apply(pill, Palette::violet(), m_category == value);
            connect(pill, &QPushButton::clicked, this, [this, value] { setCategory(value); });
            m_pills->addWidget(pill);
        };
        addPill(L("Tous"), std::nullopt);
        for (const QString& category : categories)
            addPill(category, category);
        m_pills->addStretch();
    }

    clearLayout(m_rows);
    const QList<Contact*> visible = visibleContacts();
    if (visible.isEmpty()) {
        m_rows->addWidget(new EmptyStateView(
            all.isEmpty() ? L("Aucun contact") : L("Aucun résultat"),
            L("Administrations, banque, partenaires, fournisseurs : notez leurs coordonnées et vos échanges."),
            QStringLiteral("person.crop.rectangle.stack.fill"), Palette::violet()));
    }
    for (Contact* contact : visible) {
        const QColor colour = namedColor(contact->colorRaw());
        const bool selected = m_selected == contact->id();
        const QUuid id = contact->id();
        auto* card = new ClickableCard(12, [this, id] { select(id); }, colour,
                                       selected ? std::optional<QColor>(colour) : std::nullopt);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(10);
        row->addWidget(new ContactAvatar(*contact, 36));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeLabel(contact->displayName() + (contact->isFavorite() ? QStringLiteral("  ★") : QString()), 13,
                                   QFont::DemiBold, Palette::primary()));
        texts->addWidget(makeLabel(ContactDirectory::rowSubtitle(contact->name(), contact->organization(), contact->role(),
                                                                 contact->category()),
                                   11, QFont::Normal, Palette::secondary()));
        row->addLayout(texts, 1);
        if (const qsizetype notes = contact->notes().size())
            row->addWidget(new StatusPill(QString::number(notes), colour));
        m_rows->addWidget(card);
    }
    m_rows->addStretch();
    buildDetail();
}

void ContactsView::buildDetail()
{
    clearLayout(m_detail);
    Contact* contact = selectedContact();
    if (!contact) {
        m_detail->addWidget(new EmptyStateView(L("Aucun contact sélectionné"), L("Choisissez un contact ou créez-en un."),
                                               QStringLiteral("person.crop.rectangle"), Palette::gray()));
        return;
    }
    const QColor colour = namedColor(contact->colorRaw());
    auto* identity = new QHBoxLayout;
    identity->setSpacing(14);
    identity->addWidget(new ContactAvatar(*contact, 58));
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    names->addWidget(makeLabel(contact->displayName(), 22, QFont::Bold, Palette::primary()));
    names->addWidget(makeLabel(ContactJournal::subtitle(contact->name(), contact->organization(), contact->role()), 13,
                               QFont::Normal, Palette::secondary()));
    if (!contact->category().isEmpty())
        names->addWidget(new StatusPill(contact->category(), colour), 0, Qt::AlignLeft);
    identity->addLayout(names, 1);
    auto addAction = [&](const char* symbol, QColor tint, const QString& help, std::function<void()> action) {
        auto* button = new CircleIconButton(QString::fromLatin1(symbol), tint, 34, help);
        connect(button, &CircleIconButton::clicked, this, std::move(action));
        identity->addWidget(button);
    };
    // Addresses go to the desktop's handlers as URLs, never through a shell.
    if (const auto call = Contact::phoneURL(ContactJournal::numberToCall(contact->phone(), contact->mobile())))
        addAction("phone.fill", Palette::green(), L("Appeler"), [url = *call] { QDesktopServices::openUrl(url); });
    if (const auto mail = Contact::emailURL(contact->email()))
        addAction("envelope.fill", Palette::blue(), L("Écrire"), [url = *mail] { QDesktopServices::openUrl(url); });
    if (const auto site = ContactLinks::websiteURL(contact->website()))
        addAction("safari.fill", Palette::teal(), L("Ouvrir le site"), [url = *site] { QDesktopServices::openUrl(url); });
    addAction(contact->isFavorite() ? "star.fill" : "star", Palette::orange(),
              contact->isFavorite() ? L("Retirer des favoris") : L("Favori"), [this, contact] {
                  contact->setIsFavorite(!contact->isFavorite());
                  reportSave(this, m_context.save());
              });
    addAction("pencil", Palette::indigo(), L("Modifier"), [this, contact] {
        ContactEditor sheet(m_context, *contact, false, this);
        runSheet(sheet);
        reload();
    });
    addAction("trash", Palette::red(), L("Supprimer le contact"), [this] {
        auto* alert = premiumAlert(this, L("Supprimer ce contact ?"), L("Ses notes seront supprimées avec lui."),
                                   L("Supprimer"), true, QStringLiteral("trash.fill"), true, [this] { deleteSelected(); });
        alert->setPresented(true);
    });
    m_detail->addLayout(identity);

    const auto rows = ContactJournal::infoRows(contact->phone(), contact->mobile(), contact->email(), contact->website(),
                                               contact->address());
    if (!rows.isEmpty()) {
        auto* card = new PremiumCard(14);
        auto* list = new QVBoxLayout(card);
        list->setContentsMargins(14, 10, 14, 10);
        for (const auto& row : rows) {
            auto* line = makeLabel(row.label + QStringLiteral(" : ") + row.value, 12.5, QFont::Normal, Palette::primary());
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            list->addWidget(line);
        }
        m_detail->addWidget(card);
    }

    m_detail->addWidget(new SectionTitle(L("Mémo"), QStringLiteral("pin.fill"), Palette::orange()));
    auto* memo = new QPlainTextEdit(contact->summary());
    memo->setPlaceholderText(L("Horaires, n° de dossier, interlocuteur habituel…"));
    memo->setFixedHeight(80);
    connect(memo, &QPlainTextEdit::textChanged, this, [contact, memo] {
        contact->setSummary(memo->toPlainText());
        contact->setUpdatedAt(Instant::now());
    });
    m_detail->addWidget(memo);

    m_detail->addWidget(new SectionTitle(L("Journal"), QStringLiteral("text.book.closed.fill"), Palette::violet()));
    auto* composer = new PremiumCard(12);
    auto* composerColumn = new QVBoxLayout(composer);
    composerColumn->setContentsMargins(12, 12, 12, 12);
    auto* composerRow = new QHBoxLayout;
    QList<PremiumPicker::Option> kinds;
    for (ContactNoteKind kind : allCases<ContactNoteKind>())
        kinds.append({int(kind), label(kind)});
    auto* kind = new PremiumPicker(int(ContactNoteKind::call), label(ContactNoteKind::call), true,
                                   symbol(ContactNoteKind::call), kinds);
    connect(kind, &PremiumPicker::selectionChanged, kind,
            [kind](const QVariant& value) { kind->setLabel(label(ContactNoteKind(value.toInt()))); });
    composerRow->addWidget(kind);
    auto* date = new QDateTimeEdit(QDateTime::currentDateTime());
    date->setCalendarPopup(true);
    composerRow->addWidget(date);
    composerRow->addStretch();
    auto* text = new QPlainTextEdit;
    text->setPlaceholderText(L("Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire…"));
    text->setFixedHeight(70);
    auto* add = new QPushButton(L("Ajouter la note"));
    PremiumButtonStyle::apply(add, Palette::violet(), true);
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(add, &QPushButton::clicked, this, [this, kind, date, text] {
        addNote(text->toPlainText(), kind->selection().toInt(), date->dateTime());
    });
    composerRow->addWidget(add);
    composerColumn->addLayout(composerRow);
    composerColumn->addWidget(text);
    m_detail->addWidget(composer);
    if (m_taskMessage)
        m_detail->addWidget(makeLabel(*m_taskMessage, 11.5, QFont::Normal, Palette::green()));

    const QList<ContactNote*> notes = contact->sortedNotes();
    if (notes.isEmpty())
        m_detail->addWidget(makeLabel(L("Aucune note. Consignez ici vos appels, e-mails et rendez-vous."), 12,
                                      QFont::Normal, Palette::secondary()));
    for (int i = 0; i < notes.size(); ++i) {
        ContactNote* note = notes[i];
        auto* card = new PremiumCard(12);
        auto* row = new QVBoxLayout(card);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(4);
        row->addWidget(makeLabel(ContactJournal::noteHeader(label(note->kind()), note->date().toDateTime()), 11.5,
                                 QFont::DemiBold, Palette::secondary()));
        auto* body = makeLabel(note->text(), 13, QFont::Normal, Palette::primary());
        body->setWordWrap(true);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(body);
        auto* actions = new QHBoxLayout;
        auto* followUp = new QPushButton(L("Créer une tâche de relance"));
        PremiumButtonStyle::apply(followUp, Palette::green());
        connect(followUp, &QPushButton::clicked, this, [this, i] { createFollowUpTask(i); });
        actions->addWidget(followUp);
        auto* remove = new QPushButton(L("Supprimer"));
        PremiumButtonStyle::apply(remove, Palette::red());
        connect(remove, &QPushButton::clicked, this, [this, note] {
            m_context.remove(note);
            reportSave(this, m_context.save());
        });
        actions->addWidget(remove);
        actions->addStretch();
        row->addLayout(actions);
        m_detail->addWidget(card);
    }
    m_detail->addStretch();
}

} // namespace tavolin
