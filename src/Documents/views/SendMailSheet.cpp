/*
 * Previews the e-mail for a document, or its reminder, in a language the user can change. The
 * language is the one state that drives the sheet: the picker or a caller sets it through
 * setLanguage, and refresh then drafts the subject, body, file name and language note again. The
 * texts can be selected but not edited here. Confirming records the language, emits it and closes;
 * writing the message is left to whoever receives the signal.
 */
#include "Documents/views/SendMailSheet.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Messaging/DocumentMail.h"
#include "Documents/Messaging/SendMailTexts.h"
#include "Foundation/Localization.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr QSize sheetSize(600, 640);
constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;

// Makes the labels for the sheet's running text, which can be selected with the mouse for copying.
// An empty text is fine: several labels are created blank and filled by refresh.
QLabel* wrappingLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text);
    // Subjects, bodies and file names come from stored data: shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A word longer than the sheet (a name or a link written without a space) never widens it: the
    // label takes the width the sheet gives.
    // The policy set anew keeps the height that follows the width, which the word wrap had asked for:
    // without it the column gives the label the height of its size hint, one word a line.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    label->setMinimumWidth(1);
    setTextColor(label, color);
    return label;
}

// A label after its symbol, as the sheet's notes read.
QHBoxLayout* withSymbol(const QString& symbol, const QColor& color, QLabel* label)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(symbolPixmap(symbol, color, 13));
    // The symbol stays beside the first line while the label takes the remaining width, so a note
    // of several lines wraps next to its symbol and not under it. Both widgets get their parent
    // when the row is added to the sheet's layout.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    return row;
}

} // namespace

// Starts in the language the document prints in. The document and the company are kept by
// reference and read again at every refresh, so both must outlive the sheet.
SendMailSheet::SendMailSheet(
    const Document& document, const Company& company, bool isReminder, FileNamer fileName, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_company(company)
    , m_isReminder(isReminder)
    , m_fileName(std::move(fileName))
    , m_language(printLanguage(document))
{
    setFixedSize(sheetSize);
    keepSheetOnScreen(*this);
    auto* column = screenColumn(this);

    const bool project = isProject(document);
    auto* write = new CircleIconButton(
        QStringLiteral("paperplane.fill"), Palette::blue(), 32, L("Écrire le message"));
    setSheetConfirm(write);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    // The choice is stored before the signal goes out, so a receiver that asks for
    // chosenLanguage() already finds it. Closing with the cross skips this and leaves the choice
    // empty.
    connect(write, &QAbstractButton::clicked, this, [this] {
        m_chosen = m_language;
        Q_EMIT send(m_language);
        accept();
    });
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    column->addWidget(new PremiumHeader(SendMailTexts::title(isReminder, project),
        SendMailTexts::subtitle(kind(document), project, displayNumber(document), clientName(document)),
        isReminder ? QStringLiteral("bell.badge.fill") : QStringLiteral("envelope.fill"),
        isReminder ? Palette::orange() : Palette::blue(), {write, close}));

    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* items = new QVBoxLayout(content);
    items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);

    auto* languageBlock = new QVBoxLayout;
    languageBlock->setSpacing(6);
    languageBlock->addWidget(wrappingLabel(
        L("Langue du message et du PDF joint"), styleFont(13, QFont::DemiBold), Palette::primary()));
    QList<PremiumSegmented::Option> options;
    // Each option carries the language's number as its value; the handler below turns that number
    // back into an AppLanguage, so the two conversions must stay in step.
    for (AppLanguage language : AppLanguage::allCases())
        options.append({int(language), language.flag() + u' ' + language.displayName()});
    m_picker = new PremiumSegmented(int(m_language), options, Palette::blue(), false);
    m_picker->setAccessibleName(L("Langue du message et du PDF joint"));
    auto* picker = m_picker;
    connect(picker, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setLanguage(AppLanguage(AppLanguage::Case(value.toInt()))); });
    languageBlock->addWidget(picker);
    // Created blank like the subject, body and attachment labels below; refresh gives it a text or
    // hides it.
    m_note = wrappingLabel({}, styleFont(12), Palette::secondary());
    languageBlock->addWidget(m_note);
    items->addLayout(languageBlock);

    m_subject = wrappingLabel({}, styleFont(13), Palette::primary());
    items->addWidget(new PremiumFieldBox(
        L("Objet du message"), QStringLiteral("text.alignleft"), Palette::blue(), m_subject));
    m_body = wrappingLabel({}, styleFont(13), Palette::primary());
    items->addWidget(
        new PremiumFieldBox(L("Message"), QStringLiteral("envelope.open.fill"), Palette::indigo(), m_body));
    // The file's name on one line, whole in the tooltip.
    m_attachment = new ElidingLabel({}, styleFont(12, QFont::DemiBold), Palette::secondary());
    items->addLayout(withSymbol(QStringLiteral("paperclip"), Palette::secondary(), m_attachment));
    // clang-format off
    const QString projectNotice = L("Le PDF porte « Projet – ne vaut pas facture », sans numéro. La facture reste un brouillon modifiable : l'envoyer ne la valide pas.");
    const QString afterwards = L("Le message s'ouvre ensuite dans votre messagerie : vous pouvez encore le modifier avant de l'envoyer.");
    // clang-format on
    if (project)
        items->addLayout(withSymbol(QStringLiteral("info.circle.fill"), Palette::orange(),
            wrappingLabel(projectNotice, styleFont(12, QFont::Medium), Palette::orange())));
    items->addWidget(wrappingLabel(afterwards, styleFont(12), Palette::secondary()));
    items->addStretch(1);
    scroller->setWidget(content);
    // Called once the content is in place, as in the list of recurring invoices.
    showBackgroundThrough(scroller);
    column->addWidget(scroller, 1);
    // Fills the blank labels for the starting language. It must come after all of them are
    // created, since it writes to each one.
    refresh();
}

// Serves both the picker's signal and callers in code. The comparison with the picker's selection
// means that a choice made in the picker is not set on it a second time.
void SendMailSheet::setLanguage(AppLanguage language)
{
    m_language = language;
    // A language set from code shows in the picker too, so what is sent is what is seen.
    if (m_picker->selection() != QVariant(int(language))) m_picker->setSelection(int(language));
    refresh();
}

QString SendMailSheet::subjectText() const
{
    return m_subject->text();
}

QString SendMailSheet::bodyText() const
{
    return m_body->text();
}

QString SendMailSheet::attachmentText() const
{
    // The label may show a shortened name, so the full text is read instead of what is drawn.
    return m_attachment->fullText();
}

std::optional<QString> SendMailSheet::noteText() const
{
    // Having no note is marked by the hidden label, not by its text. isHidden() gives the right
    // answer even before the sheet is on screen.
    if (m_note->isHidden()) return std::nullopt;
    return m_note->text();
}

// Works everything out again from the document, the company and the current language, so no text
// of the previous language can remain.
void SendMailSheet::refresh()
{
    const MailSender::Composition preview
        = MailSender::draft(DocumentMail::facts(m_document, m_company), m_isReminder, m_language);
    m_subject->setText(preview.subject);
    m_body->setText(preview.body);
    // Without a naming function the attachment line stays blank.
    m_attachment->setText(m_fileName ? m_fileName(m_language) : QString());
    // The note compares the document's own print language with the chosen one. When there is
    // nothing to say, the label is emptied and hidden, so it takes no room under the picker.
    const std::optional<QString> note = SendMailTexts::languageNote(printLanguage(m_document), m_language);
    m_note->setText(note.value_or(QString()));
    m_note->setVisible(note.has_value());
}

} // namespace tavolin
