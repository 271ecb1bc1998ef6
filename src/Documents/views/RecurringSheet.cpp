/*
 * Two dialogs for recurring invoices. The first starts from an invoice's date, keeps an interval
 * and a first date in step with its fields, and on confirmation passes both to a callback before
 * closing. The second lists the stored templates and sends each pause, resumption or deletion
 * through one routine that saves it in a change scope, or rolls it back and shows the error. Its
 * rows are never edited in place: they are thrown away and made again after each change and
 * whenever the store reports a save or a rollback.
 */
#include "Documents/views/RecurringSheet.h"

#include "Documents/Detail/RecurringEntry.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/Localization.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr QSize recurringSize(540, 340);
constexpr QSize listSize(620, 480);
constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

} // namespace

// m_months is declared before m_first, so its default of 1 is already set when the first date is
// computed from it. If no next date can be computed, the sheet starts from the present moment. The
// invoice is held by reference and read again at each change of interval, so it must outlive the
// sheet.
RecurringSheet::RecurringSheet(
    Document& invoice, std::function<void(int months, Instant first)> create, QWidget* parent)
    : QDialog(parent)
    , m_invoice(invoice)
    , m_create(std::move(create))
    , m_typing(new TypingGuard(*this))
    , m_first(RecurringEntry::nextDate(invoice.issueDate(), m_months).value_or(Instant::now()))
{
    QVBoxLayout* column = sheetColumn(this, recurringSize);
    m_confirm
        = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Créer la récurrence"));
    setSheetConfirm(m_confirm);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    // The callback runs while the sheet is still open, and the sheet closes whatever it does.
    // accept() does not pass through reject(), so confirming never asks about losing the entry.
    connect(m_confirm, &QAbstractButton::clicked, this, [this] {
        if (m_create) m_create(m_months, m_first);
        accept();
    });
    // The slot is virtual: naming QDialog::reject still runs the override below, with its
    // question.
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    column->addWidget(new PremiumHeader(L("Facturation récurrente"), clientName(invoice),
        QStringLiteral("arrow.triangle.2.circlepath"), Palette::teal(), {m_confirm, close}));

    auto* items = new QVBoxLayout;
    items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);
    QList<PremiumSegmented::Option> options;
    // The number of months is each option's value, and comes back through selectionChanged as the
    // argument of setMonths.
    for (const RecurringEntry::Interval& interval : RecurringEntry::intervals())
        options.append({interval.months, interval.label});
    m_intervals = new PremiumSegmented(m_months, options, Palette::teal(), false);
    m_intervals->setAccessibleName(L("Fréquence"));
    connect(m_intervals, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { setMonths(value.toInt()); });
    items->addWidget(m_intervals, 0, Qt::AlignLeft);

    m_date = new DateField(Calendar::current().day(m_first));
    m_date->setCalendarPopup(true);
    // Qt also emits this signal when code sets the date. After setMonths it brings the day m_first
    // already has.
    connect(m_date, &QDateEdit::userDateChanged, this,
        [this](const QDate& day) { m_first = RecurringEntry::onDay(m_first, day); });
    auto* dateBox
        = new PremiumFieldBox(L("Prochaine facture le"), QStringLiteral("calendar"), Palette::blue(), m_date);
    dateBox->setFixedWidth(240);
    items->addWidget(dateBox);
    // clang-format off
    items->addWidget(textLabel(L("À chaque échéance, Tavolin prépare un brouillon reprenant les lignes de cette facture ; vous le relisez puis le validez. Les récurrences se gèrent depuis la liste des factures."), styleFont(12), Palette::secondary()));
    // clang-format on
    items->addStretch(1);
    column->addLayout(items, 1);
}

void RecurringSheet::reject()
{
    // The base version is called by name once closing is agreed; a plain reject() here would come
    // back to this method and ask again.
    m_typing->close([this] { QDialog::reject(); });
}

void RecurringSheet::setMonths(int months)
{
    // Choosing the current interval again changes nothing, so a date picked by hand survives it.
    if (months == m_months) return;
    m_months = months;
    // A date picked by hand gives way to the new interval counted from the invoice's date.
    if (const std::optional<Instant> next = RecurringEntry::nextDate(m_invoice.issueDate(), months)) {
        // m_first is set before the field, so the field's handler works on the new date. When no
        // next date can be computed, the interval changes but the previous date stays.
        m_first = *next;
        m_date->setDate(Calendar::current().day(m_first));
    }
}

RecurringListSheet::RecurringListSheet(StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    m_column = sheetColumn(this, listSize);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    // The count of 0 only fills the subtitle until the first rebuild.
    m_header = new PremiumHeader(L("Facturations récurrentes"), RecurringEntry::countText(0),
        QStringLiteral("arrow.triangle.2.circlepath"), Palette::teal(), {close});
    m_column->addWidget(m_header);

    m_error = textLabel({}, styleFont(12), Palette::red());
    m_error->setContentsMargins(contentPadding, 0, contentPadding, 0);
    m_error->hide();
    m_column->addWidget(m_error);

    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    m_items = new QVBoxLayout(content);
    m_items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    m_items->setSpacing(8);
    // clang-format off
    m_empty = textLabel(L("Aucune. Ouvrez une facture émise › … › Facturation récurrente."), styleFont(12), Palette::secondary());
    // clang-format on
    m_empty->setAlignment(Qt::AlignHCenter);
    m_items->addWidget(m_empty);
    m_items->addStretch(1);
    scroller->setWidget(content);
    showBackgroundThrough(scroller);
    m_column->addWidget(scroller, 1);

    // The list follows the store: templates made or changed elsewhere show at once.
    connect(&m_context, &StoreContext::saved, this, [this] { rebuild(); });
    connect(&m_context, &StoreContext::rolledBack, this, [this] { rebuild(); });
    // The first fill comes last because it uses the header, the empty text and the rows' layout,
    // which must all exist.
    rebuild();
}

QString RecurringListSheet::errorText() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the sheet is not on screen, and would lose a message already set.
    return m_error->isHidden() ? QString() : m_error->text();
}

void RecurringListSheet::setActive(RecurringInvoice* recurring, bool active)
{
    saveChange([&] { recurring->setIsActive(active); });
}

void RecurringListSheet::remove(RecurringInvoice* recurring)
{
    saveChange([&] { m_context.remove(recurring); });
}

// Runs one change and saves it alone. The change is called before this method returns, so the
// callers' lambdas can capture their arguments by reference.
void RecurringListSheet::saveChange(const std::function<void()>& change)
{
    // A change the store refuses is taken back at once, so that no later save writes it.
    StoreContext::ChangeScope scope(m_context);
    change();
    // On refusal the scope is rolled back before the rebuild, so the new rows read the restored
    // values: a switch the user has just moved goes back to its stored position.
    if (auto saved = DocumentWorkflow::saveScope(m_context, scope); !saved) {
        scope.rollback();
        showOutcome(saved.error().message());
    } else {
        // A change that is saved clears the message left by an earlier refusal.
        showOutcome({});
    }
    rebuild();
}

void RecurringListSheet::showOutcome(const QString& error)
{
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
}

// Makes every row anew from the store. Pointers taken from rows() before a call must not be used
// after it, since their cards are due for deletion.
void RecurringListSheet::rebuild()
{
    for (const Row& row : std::as_const(m_rows)) {
        // The old card leaves the layout and is hidden now, because its deletion waits for the
        // event loop; until then it would be drawn along with the new rows.
        m_items->removeWidget(row.card);
        row.card->hide();
        // A row's own button may be the one whose click led here.
        row.card->deleteLater();
    }
    m_rows.clear();
    const QList<RecurringInvoice*> templates
        = m_context.fetch<RecurringInvoice>({}, ascending(&RecurringInvoice::nextDate));
    m_header->setSubtitle(RecurringEntry::countText(templates.size()));
    m_empty->setVisible(templates.isEmpty());
    // The layout holds the empty text at 0, then the cards, then the stretch. Three templates go
    // in at 1, 2 and 3 and push the stretch to 4, so the cards stay packed at the top.
    int position = 1; // after the empty text
    for (RecurringInvoice* recurring : templates) {
        auto* content = new QWidget;
        auto* line = new QHBoxLayout(content);
        line->setContentsMargins(12, 12, 12, 12);
        line->setSpacing(12);
        const bool active = recurring->isActive();
        line->addWidget(new IconChip(
            QStringLiteral("arrow.triangle.2.circlepath"), active ? Palette::teal() : Palette::gray(), 32));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = textLabel(
            RecurringEntry::rowTitle(*recurring), styleFont(13, QFont::DemiBold), Palette::primary());
        auto* detail
            = textLabel(RecurringEntry::rowDetail(*recurring), styleFont(11.5), Palette::secondary());
        texts->addWidget(title);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        auto* toggle = new QCheckBox;
        // Set before the signal is connected; otherwise showing an active template would itself
        // call setActive, save, and start another rebuild.
        toggle->setChecked(active);
        toggle->setToolTip(active ? L("Suspendre") : L("Reprendre"));
        connect(toggle, &QCheckBox::toggled, this,
            [this, recurring](bool checked) { setActive(recurring, checked); });
        line->addWidget(toggle);
        auto* bin = new CircleIconButton(QStringLiteral("trash"), Palette::red(), 26, L("Supprimer"));
        connect(bin, &QAbstractButton::clicked, this, [this, recurring] { remove(recurring); });
        line->addWidget(bin);
        auto* card = premiumCard(content, 12);
        m_items->insertWidget(position++, card);
        card->show(); // at once, not at the next turn of the event loop, so a grab sees the row
        m_rows.append({recurring, card, title, detail, toggle, bin});
    }
}

} // namespace tavolin
