/*
 * Offers saved subjects from a button's menu and lets the user edit the list in a dialog. Menu and
 * sheet hold no copy of the list: both read it from SavedSubjects on the shared context whenever
 * they need it. In the sheet, adding, renaming, moving and removing change that list at once, and
 * closeSheet then saves the context before it closes. The handlers of a row know their subject by
 * its index only, so a change of order or number must be followed by rebuildRows.
 */
#include "Documents/views/DocumentSubjects.h"

#include "Documents/Editor/EditorServices.h"
#include "Documents/Editor/SavedSubjects.h"
#include "Foundation/Localization.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr QSize sheetSize(560, 560);
constexpr int sheetPadding = 22;

// The label has no parent here: the layout it is added to gives it one, and with it an owner.
QLabel* note(const QString& text, const QColor& color, qreal size)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(styleFont(size));
    setTextColor(label, color);
    return label;
}

QToolButton* symbolButton(const QString& symbol, const QColor& color, const QString& help)
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(QIcon(symbolPixmap(symbol, color, 18)));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(help);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A move button: its chevron in a small indigo disc, both faded while the move is not possible.
QToolButton* moveButton(const QString& symbol, const QString& help)
{
    auto* button = new QToolButton;
    QIcon icon(symbolPixmap(symbol, Palette::indigo(), 11));
    // Gives the disabled state its own pixmap; without it Qt would derive a greyed one from the
    // indigo chevron.
    icon.addPixmap(symbolPixmap(symbol, withOpacity(Palette::secondary(), 0.4), 11), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(11, 11));
    // The side and the style sheet's radius go together: 24 wide with a radius of 12 makes a full
    // disc.
    button->setFixedSize(24, 24);
    button->setToolTip(help);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 12px; background: %1; }"
                                         " QToolButton:disabled { background: %2; }")
                              .arg(withOpacity(Palette::indigo(), 0.10).name(QColor::HexArgb),
                                  withOpacity(Palette::indigo(), 0.04).name(QColor::HexArgb)));
    return button;
}

} // namespace

// `title` and `pick` must hold a callable: the first is called at each filling of the menu and
// again when saving, the second when a subject is chosen, both without a test for an empty
// function.
DocumentSubjectsMenu::DocumentSubjectsMenu(StoreContext* context, std::function<QString()> title,
    std::function<void(const QString&)> pick, std::function<void()> manage, QWidget* parent)
    : QToolButton(parent)
    , m_context(context)
    , m_title(std::move(title))
    , m_pick(std::move(pick))
    , m_manage(std::move(manage))
{
    setText(L("Objets"));
    setIcon(QIcon(symbolPixmap(QStringLiteral("list.bullet"), Palette::indigo(), 12)));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFont(styleFont(12, QFont::DemiBold));
    setToolTip(L("Objets enregistrés"));
    setCursor(Qt::PointingHandCursor);
    // A press opens the menu straight away, so the button needs no click handler of its own.
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: 11px; "
                       "padding: 3px 10px; } QToolButton:hover { background: %3; } "
                       "QToolButton::menu-indicator { image: none; width: 0; }")
            .arg(Palette::indigo().name(), withOpacity(Palette::indigo(), 0.10).name(QColor::HexArgb),
                withOpacity(Palette::indigo(), 0.18).name(QColor::HexArgb)));
    auto* menu = new QMenu(this);
    setMenu(menu);
    // Filling at each opening, not here, is what shows subjects added or renamed in the sheet
    // since the last time.
    connect(menu, &QMenu::aboutToShow, this, &DocumentSubjectsMenu::fillMenu);
}

void DocumentSubjectsMenu::fillMenu()
{
    QMenu* entries = menu();
    // Removes the entries of the last opening, which would otherwise pile up above the new ones.
    entries->clear();
    const QStringList subjects = SavedSubjects::subjects(*m_context);
    // Each entry keeps its own copy of the text, so what it hands to m_pick does not depend on the
    // list staying the same.
    for (const QString& subject : subjects)
        entries->addAction(subject, this, [this, subject] { m_pick(subject); });
    // With no subject saved, the menu would otherwise begin with a line.
    if (!subjects.isEmpty()) entries->addSeparator();
    QAction* save = MenuItem{
        L("Enregistrer l'objet actuel"), QStringLiteral("plus.circle.fill"), Palette::green(), [this] {
            // The title is asked for again at the click, so what is saved is the field's text at
            // that moment, not the one read when the menu was filled.
            if (auto saved = SavedSubjects::saveTitle(*m_context, m_title()); !saved) {
                // The subject stays in the list, unsaved; the next save of the form writes it.
                showFailure(this, L("L'objet n'a pas pu être enregistré"), message(saved.error()));
            }
        }}.makeAction(entries);
    // Decided once per opening, from the title and the list just read.
    save->setEnabled(SavedSubjects::canSaveTitle(m_title(), subjects));
    entries->addAction(save);
    entries->addAction(
        MenuItem{L("Gérer les objets…"), QStringLiteral("list.bullet"), Palette::indigo(), m_manage}
            .makeAction(entries));
}

// The widgets are built before the connections and the two calls at the end, because refreshAddRow
// and rebuildRows use m_add, m_duplicate and m_rows without testing them.
DocumentSubjectsSheet::DocumentSubjectsSheet(StoreContext* context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setFixedSize(sheetSize);
    keepSheetOnScreen(*this);
    auto* layout = screenColumn(this);

    auto* closeButton = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(closeButton, &CircleIconButton::clicked, this, &DocumentSubjectsSheet::closeSheet);
    layout->addWidget(
        new PremiumHeader(L("Objets des devis et factures"), L("Proposés à droite du champ « Objet »"),
            QStringLiteral("list.bullet"), Palette::indigo(), {closeButton}));

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sheetPadding, 0, sheetPadding, sheetPadding);
    column->setSpacing(10);

    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(10);
    m_newSubject = new QLineEdit;
    m_newSubject->setPlaceholderText(L("Ex. : Maintenance mensuelle"));
    // A subject typed but not added is what the close would drop.
    setTypingToDrop(*this, [this] { return !m_newSubject->text().trimmed().isEmpty(); });
    addRow->addWidget(
        new PremiumFieldBox(L("Nouvel objet"), QStringLiteral("text.quote"), Palette::violet(), m_newSubject),
        1);
    m_add = new QPushButton(L("Ajouter"));
    setSheetConfirm(m_add);
    PremiumButtonStyle::apply(m_add, Palette::indigo(), true);
    addRow->addWidget(m_add, 0, Qt::AlignBottom);
    column->addLayout(addRow);
    m_duplicate = note(L("Cet objet est déjà dans la liste."), Palette::orange(), 11.5);
    column->addWidget(m_duplicate);
    m_error = note({}, Palette::red(), 11.5);
    m_error->hide();
    column->addWidget(m_error);
    // The rows have a host and a layout to themselves, so that rebuildRows can empty it without
    // touching the add row and the two notes above.
    auto* rowsHost = new QWidget;
    m_rows = new QVBoxLayout(rowsHost);
    m_rows->setContentsMargins(0, 6, 0, 0);
    m_rows->setSpacing(10);
    column->addWidget(rowsHost);
    // Takes the spare height, which keeps a short list at the top instead of spreading it over the
    // sheet.
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    connect(m_newSubject, &QLineEdit::textChanged, this, &DocumentSubjectsSheet::refreshAddRow);
    connect(m_newSubject, &QLineEdit::returnPressed, this, &DocumentSubjectsSheet::addSubject);
    connect(m_add, &QPushButton::clicked, this, &DocumentSubjectsSheet::addSubject);
    // The field has sent no textChanged yet, so the button and the duplicate note, visible by
    // default, get their first state here.
    refreshAddRow();
    rebuildRows();
}

// The note and the button follow the same test, except for a blank text, where the note stays
// hidden: nothing typed is no duplicate.
void DocumentSubjectsSheet::refreshAddRow()
{
    const QStringList subjects = SavedSubjects::subjects(*m_context);
    const QString text = m_newSubject->text();
    m_add->setEnabled(isNewUniqueLabel(text, subjects));
    m_duplicate->setVisible(!text.trimmed().isEmpty() && !isNewUniqueLabel(text, subjects));
}

void DocumentSubjectsSheet::addSubject()
{
    // Tested again because Return in the field comes here too, whether or not the button is
    // enabled.
    if (!isNewUniqueLabel(m_newSubject->text(), SavedSubjects::subjects(*m_context))) return;
    SavedSubjects::add(*m_context, m_newSubject->text());
    // Comes after the add: clearing sends textChanged, and refreshAddRow then reads the list with
    // the new subject in it. It also leaves no typed text for reject to ask about.
    m_newSubject->clear();
    rebuildRows();
}

// Makes all the rows again from the stored list, which gives each row's handlers an index that
// matches it.
void DocumentSubjectsSheet::rebuildRows()
{
    retireItems(m_rows);
    // These pointers lead to the fields of the rows just retired, so they go with them.
    m_rowFields.clear();
    const QStringList subjects = SavedSubjects::subjects(*m_context);
    if (subjects.isEmpty()) {
        // clang-format off
        m_rows->addWidget(note(L("Aucun objet enregistré. Ajoutez ici vos objets courants, ou enregistrez celui d'un devis ou d'une facture depuis son bouton « Objets »."), Palette::secondary(), 12));
        // clang-format on
        showRows();
        return;
    }
    m_rows->addWidget(
        new SectionTitle(L("Objets enregistrés"), QStringLiteral("list.bullet"), Palette::indigo()));
    for (qsizetype index = 0; index < subjects.size(); ++index) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(10);
        auto* icon = new QLabel;
        icon->setPixmap(symbolPixmap(QStringLiteral("text.quote"), Palette::violet(), 13));
        icon->setFixedWidth(18);
        line->addWidget(icon);
        auto* field = new QLineEdit(subjects[index]);
        field->setPlaceholderText(L("Objet"));
        field->setFrame(false);
        line->addWidget(field, 1);
        auto* warning = new QLabel;
        warning->setPixmap(
            symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), Palette::orange(), 13));
        warning->setToolTip(L("Nom vide ou déjà utilisé : l'objet garde son nom."));
        warning->hide();
        line->addWidget(warning);
        auto* up = moveButton(QStringLiteral("chevron.up"), L("Monter"));
        // The ends of the list have nowhere to go: of three subjects, index 0 cannot move up and
        // index 2 cannot move down; a single one can do neither.
        up->setEnabled(index > 0);
        auto* down = moveButton(QStringLiteral("chevron.down"), L("Descendre"));
        down->setEnabled(index < subjects.size() - 1);
        // The pointing hand only where a click moves something.
        for (QToolButton* move : {up, down})
            move->setCursor(move->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto* remove = symbolButton(
            QStringLiteral("trash.circle.fill"), withOpacity(Palette::red(), 0.8), L("Supprimer l'objet"));
        line->addWidget(up);
        line->addWidget(down);
        line->addWidget(remove);
        m_rows->addWidget(premiumCard(row, 12));
        m_rowFields.append(field);

        // Each keystroke that gives a new unique name renames at once; a refused one shows the warning
        // until the field is left, when the stored name comes back.
        connect(field, &QLineEdit::textEdited, this, [this, index, warning](const QString& text) {
            // Runs for the user's typing only, as textEdited is not sent by setText.
            SavedSubjects::rename(*m_context, index, text);
            // Read after the rename, so that the typed text is compared with the name really
            // stored: the new one if it was taken, the former one if not.
            const QStringList now = SavedSubjects::subjects(*m_context);
            // The index is tested first, since the list may have become shorter than when this row
            // was made.
            warning->setVisible(index < now.size() && SavedSubjects::showsRefusal(true, text, now[index]));
        });
        // Sent on Return and when the field loses the focus, which a row being taken away can also
        // cause; hence the same test of the index.
        connect(field, &QLineEdit::editingFinished, this, [this, index, field, warning] {
            const QStringList now = SavedSubjects::subjects(*m_context);
            // Only a real difference rewrites the field: with "Audit" stored, "Audit " stays as
            // typed, while an empty field gets "Audit" back. As setText sends no textEdited, this
            // does not rename again.
            if (index < now.size() && field->text().trimmed() != now[index]) field->setText(now[index]);
            warning->hide();
        });
        connect(up, &QToolButton::clicked, this, [this, index] {
            SavedSubjects::move(*m_context, index, -1);
            // Queued because the rebuild retires the button whose click is being handled: it runs
            // once the handler has returned, and is dropped if the sheet is destroyed first.
            QMetaObject::invokeMethod(this, &DocumentSubjectsSheet::rebuildRows, Qt::QueuedConnection);
        });
        connect(down, &QToolButton::clicked, this, [this, index] {
            SavedSubjects::move(*m_context, index, 1);
            QMetaObject::invokeMethod(this, &DocumentSubjectsSheet::rebuildRows, Qt::QueuedConnection);
        });
        connect(remove, &QToolButton::clicked, this, [this, index] {
            // Removes without asking. The rows after it hold an index one too high until the
            // queued rebuild: of three subjects with the first removed, the last row still says 2
            // while the list ends at 1.
            SavedSubjects::remove(*m_context, index);
            QMetaObject::invokeMethod(this, &DocumentSubjectsSheet::rebuildRows, Qt::QueuedConnection);
        });
    }
    m_rows->addWidget(note(L("Modifier un objet ici ne change pas les devis et factures déjà rédigés."),
        Palette::secondary(), 11.5));
    showRows();
    // The list may have changed under the text typed above: once "Audit" is removed, an "Audit"
    // waiting in the field is no longer a duplicate.
    refreshAddRow();
}

void DocumentSubjectsSheet::showRows()
{
    // Children added to a shown sheet stay hidden until asked.
    for (int index = 0; index < m_rows->count(); ++index) {
        // An item that holds no widget, such as a spacer or a nested layout, gives null here and
        // is passed over.
        if (QWidget* widget = m_rows->itemAt(index)->widget()) widget->show();
    }
}

void DocumentSubjectsSheet::closeSheet()
{
    // Saves before closing: on failure the message shows, the sheet stays open with the edits
    // still in the list, and another close tries again.
    if (auto saved = m_context->save(); !saved) {
        m_error->setText(message(saved.error()));
        m_error->show();
        return;
    }
    accept();
}

// There is no way to cancel: edits are already in the list, so this ends in closeSheet, and thus
// in accept(), instead of QDialog::reject(). If the save fails the sheet is still visible, and Qt
// then ignores the window's close request.
void DocumentSubjectsSheet::reject()
{
    // Escape and the window's close button close through the sheet's own button: the subjects edited are
    // saved; a new one typed but not added asks first.
    if (!holdsTypingToDrop(*this)) {
        closeSheet();
        return;
    }
    askToDropTyping(*this, [this] { closeSheet(); });
}

} // namespace tavolin
