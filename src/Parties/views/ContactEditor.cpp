/*
 * Runs a contact form that works directly on the entity: each edit goes through its setter at
 * once, so no draft is held and closing does not undo what was typed. After a write, refresh()
 * brings the title, the chip, the save button and the missing-identity note back in line with the
 * contact. The values seen when the sheet is first shown serve as the baseline that decides
 * whether there is anything to save. The save button and the closing path both end in finish(),
 * which saves the context; closing may first refuse, or remove the contact.
 */
#include "Parties/views/ContactEditor.h"

#include "Foundation/Localization.h"
#include "Model/Contact.h"
#include "Parties/ContactForm.h"
#include "Parties/FormClosing.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/CircleIconButton.h"
#include "UI/ColorChoice.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/MenuButton.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// The values that count as a change of the form, colour included. The notes and the update time
// are not among them, so the stamp set by an automatic save does not by itself make the form look
// edited.
QStringList snapshotOf(const Contact& contact)
{
    const ContactFormFields fields = ContactFormFields::of(contact);
    return {fields.name, fields.organization, fields.role, fields.category, fields.colorRaw, fields.email,
        fields.phone, fields.mobile, fields.website, fields.address};
}

} // namespace

// Widgets get their values before their signals are connected, so filling the form writes nothing
// back to the contact. The context and the contact are held by reference and must outlive the
// sheet.
ContactEditor::ContactEditor(StoreContext& context, Contact& contact, bool createdHere, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_contact(contact)
    , m_createdHere(createdHere)
{
    new AutoSave(*this, [this] {
        // The identity is read when the callback runs, not when the form is built, so it reflects
        // what has been typed by then.
        autoSaveNamedRecord(this, m_context,
            ContactForm::hasIdentity(m_contact.name(), m_contact.organization()),
            [this] { m_contact.setUpdatedAt(Instant::now()); });
    });
    QVBoxLayout* root = sheetColumn(this, QSize(640, 560));
    QWidget* background = root->parentWidget();
    auto* save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(save);
    connect(save, &CircleIconButton::clicked, this, &ContactEditor::save);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &CircleIconButton::clicked, this, &ContactEditor::closeForm);
    m_saveButton = save;
    // The chip follows the colour chosen below as it changes.
    m_header = new PremiumHeader(L("Nouveau contact"), L("Fiche contact"),
        QStringLiteral("person.crop.rectangle.fill"), displayColor(contact.colorRaw()), {save, close}, {},
        [this](qreal size) -> QWidget* {
            return new LiveChip([] { return QStringLiteral("person.crop.rectangle.fill"); },
                [this] { return displayColor(m_contact.colorRaw()); }, size);
        });
    root->addWidget(m_header);
    QBoxLayout* column = nullptr;
    root->addWidget(makeScrollColumn(background, column, 22, 22, 22, 22, 14), 1);

    // One entry of the form: the key under which its line edit is found again, its look, its
    // starting value, and the setter that receives the text.
    struct Field {
        const char* key;
        QString label;
        const char* icon;
        QColor tint;
        QString placeholder;
        QString value;
        void (Contact::*write)(const QString&);
    };
    // The order sets the layout: one-line fields are paired by index, so inserting one shifts the
    // pairs after it.
    const QList<Field> fields{
        {"name", L("Nom"), "person.fill", Palette::violet(), L("Prénom Nom"), contact.name(),
            &Contact::setName},
        {"organization", L("Organisme / société"), "building.2.fill", Palette::indigo(),
            L("Ex. : SIE de Compiègne"), contact.organization(), &Contact::setOrganization},
        {"role", L("Fonction"), "briefcase.fill", Palette::teal(), L("Facultatif"), contact.role(),
            &Contact::setRole},
        {"category", L("Catégorie"), "folder.fill", Palette::orange(), L("Ex. : Administration"),
            contact.category(), &Contact::setCategory},
        {"phone", L("Téléphone"), "phone.fill", Palette::green(), QString(), contact.phone(),
            &Contact::setPhone},
        {"mobile", L("Mobile"), "iphone", Palette::green(), QString(), contact.mobile(), &Contact::setMobile},
        {"email", L("E-mail"), "at", Palette::blue(), QString(), contact.email(), &Contact::setEmail},
        {"website", L("Site web"), "safari", Palette::teal(), QString(), contact.website(),
            &Contact::setWebsite},
        {"address", L("Adresse"), "mappin.and.ellipse", Palette::red(), QString(), contact.address(),
            &Contact::setAddress},
    };
    AdaptiveStack* pair = nullptr;
    for (int i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        if (qstrcmp(f.key, "address") == 0) {
            // An address takes from one to three lines as it is typed.
            m_address = new QPlainTextEdit(f.value);
            m_address->setFrameShape(QFrame::NoFrame);
            // Tab moves on to the next field instead of typing a tab into the address.
            m_address->setTabChangesFocus(true);
            clearFieldBackground(m_address);
            m_address->document()->setDocumentMargin(0);
            // Counts the typed lines, not the wrapped ones. With a line spacing of 16, two lines
            // give 2 * 16 + 6 = 38 pixels; five lines are held to three, 54 pixels.
            const auto fit = [this] {
                const int lines = qBound(1, m_address->document()->blockCount(), 3);
                m_address->setFixedHeight(lines * m_address->fontMetrics().lineSpacing() + 6);
            };
            // The stored address was set before the connection below, so its height has to be
            // fitted once by hand.
            fit();
            connect(m_address, &QPlainTextEdit::textChanged, this, [this, fit] {
                m_contact.setAddress(m_address->toPlainText());
                fit();
                refresh();
            });
            column->addWidget(new PremiumFieldBox(f.label, QString::fromLatin1(f.icon), f.tint, m_address));
            continue;
        }
        auto* edit = new QLineEdit(f.value);
        edit->setFrame(false);
        edit->setPlaceholderText(f.placeholder);
        m_fields.insert(QString::fromLatin1(f.key), edit);
        // The setter is copied into the lambda, since the list of fields is gone once the
        // constructor returns.
        connect(edit, &QLineEdit::textChanged, this, [this, write = f.write](const QString& text) {
            (m_contact.*write)(text);
            refresh();
        });
        QWidget* content = edit;
        if (qstrcmp(f.key, "category") == 0) {
            // The field and, beside it, the menu of the categories already in use.
            content = new QWidget;
            auto* row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(4);
            row->addWidget(edit, 1);
            m_categoryMenu
                = menuButton(QStringLiteral("categoryMenu"), QStringLiteral("chevron.down.circle.fill"),
                    Palette::orange(), 16, L("Catégories déjà utilisées"));
            auto* menu = new QMenu(m_categoryMenu);
            // Refilled at each opening, as the categories in use change while the form is typed
            // in.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillCategoryMenu(menu); });
            m_categoryMenu->setMenu(menu);
            fillCategoryMenu(menu);
            row->addWidget(m_categoryMenu);
        }
        auto* box = new PremiumFieldBox(f.label, QString::fromLatin1(f.icon), f.tint, content);
        if (i == fields.size() - 1) {
            column->addWidget(box);
        } else {
            // An even index opens a row and the odd one after it joins it: name (0) with
            // organization (1), email (6) with website (7).
            if (i % 2 == 0) {
                pair = new AdaptiveStack(12, Qt::AlignVCenter);
                column->addWidget(pair);
            }
            pair->addWidget(box);
        }
    }
    m_colorChoice = new ColorChoice(contact.colorRaw());
    connect(m_colorChoice, &ColorChoice::selectionChanged, this, [this](const QString& colorRaw) {
        m_contact.setColorRaw(colorRaw);
        refresh();
    });
    column->addWidget(m_colorChoice, 0, Qt::AlignLeft);
    m_missing = makeLabel(QString(), 12, QFont::DemiBold, Palette::red());
    m_missing->hide();
    // Needs the loop above to have registered the name field.
    tieError(m_missing, field(QStringLiteral("name")));
    column->addWidget(m_missing);
    column->addStretch();
    // Comes last because it touches the header, the save button and the note. No baseline exists
    // yet, so the save button starts disabled.
    refresh();
}

// Null for a name that is not registered, "address" included.
QLineEdit* ContactEditor::field(const QString& name) const
{
    return m_fields.value(name);
}

QStringList ContactEditor::categorySuggestions() const
{
    QStringList categories;
    for (const Contact* other : m_context.fetch<Contact>())
        categories.append(other->category());
    return ContactForm::categorySuggestions(categories);
}

void ContactEditor::fillCategoryMenu(QMenu* menu)
{
    menu->clear();
    for (const QString& category : categorySuggestions()) {
        // Shown as stored: "&" must not turn into a keyboard accelerator.
        QString shown = category;
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* action = menu->addAction(shown);
        // Puts in the stored text, not the escaped one: "R&D" is listed as "R&&D" but entered as
        // "R&D". Setting the field's text emits textChanged, which updates the contact and the
        // form.
        connect(action, &QAction::triggered, this,
            [this, category] { m_fields.value(QStringLiteral("category"))->setText(category); });
    }
}

// False until the sheet has been shown. Changing "Anna" to "Anne" makes it true and typing "Anna"
// again makes it false, since the comparison is with the baseline and not with the last save.
bool ContactEditor::canSave() const
{
    return m_baseline && *m_baseline != snapshotOf(m_contact)
        && ContactForm::hasIdentity(m_contact.name(), m_contact.organization());
}

void ContactEditor::refresh()
{
    m_header->setTitle(
        ContactForm::title(m_contact.name(), m_contact.organization(), m_contact.displayName()));
    // The chip asks for its colour through a function, so a repaint is enough to show a new one.
    if (QWidget* chip = m_header->chip()) chip->update();
    m_saveButton->setEnabled(canSave());
    if (ContactForm::hasIdentity(m_contact.name(), m_contact.organization())) m_missing->hide();
}

void ContactEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Taken at the first showing only: a later show event would otherwise adopt the edited values
    // as the baseline and disable the save button.
    if (!m_baseline) m_baseline = snapshotOf(m_contact);
    refresh();
}

void ContactEditor::save()
{
    if (canSave()) finish(true);
}

// Also reached through reject(), so the Escape key follows the same rules as the close button.
void ContactEditor::closeForm()
{
    const bool blank = !ContactForm::hasIdentity(m_contact.name(), m_contact.organization());
    switch (formClosing(m_createdHere, blank, !m_contact.notes().isEmpty())) {
    case FormClosing::showMissing:
        m_missing->setText(ContactForm::missingIdentityMessage());
        m_missing->show();
        // The sheet stays open; refresh() hides the note once an identity is typed.
        return;
    case FormClosing::deleteRecord:
        m_context.remove(&m_contact);
        // No stamp for a removed contact; the save in finish() records the removal.
        finish(false);
        return;
    case FormClosing::keepRecord:
        finish(true);
        return;
    }
}

// The stamp comes before the save so that both are stored together.
void ContactEditor::finish(bool stamp)
{
    if (stamp) m_contact.setUpdatedAt(Instant::now());
    saveAndClose(this, m_context.save());
}

} // namespace tavolin
