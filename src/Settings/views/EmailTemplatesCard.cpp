/*
 * Lets the user edit the company's e-mail texts, one per pair of message kind and language. The
 * current pair is the card's main state: both segmented controls lead to select, which stores the
 * pair and loads its text into the editor. Typing goes the other way, from the editor into the
 * company, and then announces the change. Since loading a text also makes the editor report a
 * change, a flag separates the card's own writes from the user's.
 */
#include "Settings/views/EmailTemplatesCard.h"

#include "Documents/Messaging/TemplateFiller.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int editorMinimumHeight = 160;
constexpr int editorInset = 8;
constexpr qreal editorRadius = 10;
constexpr qreal editorWashOpacity = 0.05;

// The editor on its pale indigo rounded wash.
class EditorWash : public QWidget {
public:
    // The layout takes the content in as a child of this widget, so it is deleted along with the
    // wash.
    explicit EditorWash(QWidget* content)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(editorInset, editorInset, editorInset, editorInset);
        layout->addWidget(content);
    }

protected:
    // Paints only the rounded shape; the inset of the layout keeps the editor's text clear of the
    // corners.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(Palette::indigo(), editorWashOpacity));
        painter.drawRoundedRect(QRectF(rect()), editorRadius, editorRadius);
    }
};

// The position in this array is the value of the matching segment in the kind control. The order
// must follow the segments built in the constructor, and the literal bounds 2 and 3 below must
// follow the length.
const CompanyTextKind editedKinds[]
    = {CompanyTextKind::quoteEmail, CompanyTextKind::invoiceEmail, CompanyTextKind::reminderEmail};

} // namespace

EmailTemplatesCard::EmailTemplatesCard(Company& company, QWidget* parent)
    : SettingsCard(L("Modèles d'e-mail"), QStringLiteral("envelope.fill"), Palette::blue(), parent)
    , m_company(company)
    , m_language(AppLanguage::current())
{
    setObjectName(QStringLiteral("emailTemplates"));
    QList<PremiumSegmented::Option> languages;
    for (AppLanguage language : AppLanguage::allCases())
        languages.append({int(language), language.flagLabel()});
    // The integer of each language serves as the segment's value and is cast back to a language
    // when the selection changes.
    m_languageControl = new PremiumSegmented(int(m_language), languages, Palette::blue(), false);
    m_languageControl->setObjectName(QStringLiteral("emailLanguage"));
    m_languageControl->setAccessibleName(L("Langue du modèle"));
    rows()->addWidget(m_languageControl, 0, Qt::AlignLeft);

    const AppLanguage shown = AppLanguage::current();
    // Segment 0 is selected to agree with the initial m_kind, the quote message.
    m_kindControl = new PremiumSegmented(
        0, {{0, LD("Devis", shown)}, {1, LD("Facture", shown)}, {2, L("Relance")}}, Palette::blue(), false);
    m_kindControl->setObjectName(QStringLiteral("emailKind"));
    m_kindControl->setAccessibleName(L("Modèle"));
    rows()->addWidget(m_kindControl, 0, Qt::AlignLeft);

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("emailTemplate"));
    m_editor->setAccessibleName(L("Texte du modèle"));
    m_editor->setFont(styleFont(13));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setMinimumHeight(editorMinimumHeight);
    // The wash behind shows through: the editor draws no background of its own.
    clearFieldBackground(m_editor);
    rows()->addWidget(new EditorWash(m_editor));

    m_unknown = makeWrappedLabel(QString(), 12, QFont::DemiBold, Palette::orange());
    m_unknown->setObjectName(QStringLiteral("unknownPlaceholders"));
    // This label repeats what the user typed; as plain text, angle brackets in it are shown and
    // not read as markup.
    m_unknown->setTextFormat(Qt::PlainText);
    m_unknown->hide();
    rows()->addWidget(m_unknown);

    auto* legend = new QHBoxLayout;
    QLabel* placeholders = makeWrappedLabel(
        L("Repères : {client} {numero} {montant} {echeance} {objet} {entreprise} {lien} (lien de paiement)"),
        11, QFont::Normal, Palette::secondary());
    placeholders->setTextFormat(Qt::PlainText);
    legend->addWidget(placeholders, 1);
    m_reset = new QPushButton(L("Rétablir"));
    m_reset->setObjectName(QStringLiteral("emailReset"));
    m_reset->setFont(styleFont(12));
    // Inside a dialog, an auto-default button could be triggered by the Enter key, and this one
    // discards the user's text.
    m_reset->setAutoDefault(false);
    legend->addWidget(m_reset, 0, Qt::AlignVCenter);
    rows()->addLayout(legend);

    connect(m_languageControl, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { select(m_kind, AppLanguage(AppLanguage::Case(value.toInt()))); });
    // The value is clamped before it is used as an index: 5 would give 2, the reminder, rather
    // than a read past the end of the array.
    connect(m_kindControl, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { select(editedKinds[qBound(0, value.toInt(), 2)], m_language); });
    connect(m_editor, &QPlainTextEdit::textChanged, this, &EmailTemplatesCard::textEdited);
    connect(m_reset, &QPushButton::clicked, this, &EmailTemplatesCard::reset);
    showText();
}

// Also brings both controls into line, so that a call from code leaves the same state as a click.
// Nothing has to be saved first, as the text being left was stored while it was typed.
void EmailTemplatesCard::select(CompanyTextKind kind, AppLanguage language)
{
    m_kind = kind;
    m_language = language;
    m_languageControl->setSelection(int(language));
    for (int index = 0; index < 3; ++index) {
        if (editedKinds[index] == kind) m_kindControl->setSelection(index);
    }
    showText();
}

// Loads the text of the current kind and language without treating it as an edit.
void EmailTemplatesCard::showText()
{
    // setPlainText emits textChanged before it returns, so textEdited runs inside this bracket.
    // Without the flag, merely looking at a template would write it to the company and emit
    // changed.
    m_showing = true;
    m_editor->setPlainText(CompanyTexts::text(m_company, m_kind, m_language));
    m_showing = false;
    // Called here because textEdited returned early and did not do it.
    refreshUnknown();
}

void EmailTemplatesCard::textEdited()
{
    if (m_showing) return;
    // Each edit goes straight into the company, so switching kind or language loses nothing.
    CompanyTexts::setText(m_company, m_editor->toPlainText(), m_kind, m_language);
    refreshUnknown();
    Q_EMIT changed();
}

// Drops the company's own text for the current pair only, then shows what the company now gives
// for it. The signal is emitted here because showText keeps the reload silent.
void EmailTemplatesCard::reset()
{
    CompanyTexts::resetText(m_company, m_kind, m_language);
    showText();
    Q_EMIT changed();
}

// Checks the text in the editor, so it must run after the editor has been filled. Several unknown
// names are listed in one line, separated by spaces; with none, the notice is hidden.
void EmailTemplatesCard::refreshUnknown()
{
    const QStringList unknown = TemplateFiller::unknownPlaceholders(m_editor->toPlainText());
    m_unknown->setVisible(!unknown.isEmpty());
    if (!unknown.isEmpty())
        m_unknown->setText(L("Repère inconnu, envoyé tel quel : %1").arg(unknown.join(QStringLiteral(" "))));
}

} // namespace tavolin
