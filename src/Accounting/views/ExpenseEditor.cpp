/*
 * Edits one expense in place: field handlers write straight into m_expense, while the frequency
 * and the asset wait in m_frequency and m_asset until save. After a change, refresh derives the
 * texts, visibility and buttons again, and canSave compares a snapshot with the one taken at
 * opening. save writes the asset first, then the series or the plain expense; closing the sheet
 * also saves, unless the expense was created for this opening and is still blank, in which case it
 * is deleted. A locked expense keeps most fields disabled, but its series, payment and missing
 * receipt can still be dealt with.
 */
#include "Accounting/views/ExpenseEditor.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Registers/ExpenseImport.h"
#include "Accounting/Registers/ReceiptFiles.h"
#include "Accounting/Registers/Recurring.h"
#include "Accounting/views/AttachmentPreview.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/Detail/RecurringEntry.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/PieceRules.h"
#include "Model/RecurringExpense.h"
#include "Shell/BrandPicker.h"
#include "Shell/LateEntryNote.h"
#include "Shell/LockedPieceBanner.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/FileChoosers.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/OffThread.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {
// refresh computes the width of the wrapped notes from the same 640, so the two have to change
// together.
constexpr int sheetWidth = 640;

QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

// Each option carries the frequency's raw value, which the picker's signal hands back and
// paymentFrequency turns into the enum again.
QList<PremiumPicker::Option> frequencyOptions()
{
    QList<PremiumPicker::Option> options;
    for (PaymentFrequency frequency : allCases<PaymentFrequency>())
        options.append({rawValue(frequency), label(frequency)});
    return options;
}
} // namespace

// The real basis is tested first and gives 780 whether or not the company is registered for VAT.
// For the others, registration makes the difference between 600 and 540.
int ExpenseEditor::sheetHeight(const RegisterCompany& company)
{
    if (company.realBasis()) return 780;
    return company.vatRegistered() ? 600 : 540;
}

// m_locked is computed from m_ledger, so the class must declare the ledger before it: members are
// initialized in declaration order. In the body, the frequency, the asset draft and the lock dates
// are set before buildForm, which reads the first two.
ExpenseEditor::ExpenseEditor(Expense& expense, bool createdHere, StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_expense(expense)
    , m_context(context)
    , m_createdHere(createdHere)
    , m_company(RegisterCompany::of(context))
    , m_ledger(closureLedger(context))
    , m_locked(tavolin::isLocked(m_ledger, expense))
    , m_payDate(Calendar::current().startOfDay(Instant::now()))
{
    setObjectName(QStringLiteral("expenseEditor"));
    new AutoSave(*this, [this] { autoSave(); });
    // A file still being read when the sheet closes is not attached.
    connect(this, &QDialog::finished, this, [this] {
        ++m_attachRun;
        m_attaching.clear();
    });
    // What the editor opens with: the series, the asset draft and the first snapshot.
    if (RecurringExpense* series = Recurring::series(expense, context)) {
        // Clamping comes before the narrowing to int: an interval of 4294967297 months becomes 13
        // instead of wrapping round to 1. A number that matches no frequency is shown as monthly.
        m_frequency = paymentFrequency(int(std::clamp<qint64>(series->intervalMonths(), -1, 13)))
                          .value_or(PaymentFrequency::monthly);
        m_inSeries = true;
        // The latest expense of the series other than this one. It sets the base for the next due
        // date and decides which text the deletion alert shows.
        if (const Expense* other = Recurring::latestExpense(*series, &expense, context))
            m_otherLatestDate = other->date();
    }
    m_asset = AssetDraft::of(expense, FixedAssetStore::asset(expense, context));
    // The starting point for datesChanged, which restamps when this list differs.
    m_relevantDates = lockDates(m_ledger, expense);

    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, sheetHeight(m_company)));
    Environment::setNarrow(this, false);
    Environment::setHeaderInNavigationBar(this, false);
    QList<QWidget*> actions;
    // A locked expense gets no delete button. deleteExpense checks again, since a closure can be
    // made while the sheet is open.
    if (!m_locked) {
        auto* remove
            = new CircleIconButton(QStringLiteral("trash"), Palette::red(), 32, L("Supprimer la dépense"));
        connect(remove, &QAbstractButton::clicked, this, &ExpenseEditor::confirmDelete);
        actions.append(remove);
    }
    m_save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(m_save);
    connect(m_save, &QAbstractButton::clicked, this, [this] { save(); });
    auto* closeButton = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(closeButton, &QAbstractButton::clicked, this, &ExpenseEditor::close);
    actions << m_save << closeButton;
    // Title and subtitle start empty; the refresh at the end of the constructor fills them from
    // the expense.
    m_header
        = new PremiumHeader(QString(), QString(), symbolName(category(expense)), Palette::orange(), actions);
    column->addWidget(m_header);

    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(22, 22, 22, 22);
    form->setSpacing(14);
    // No minimum-size constraint: the wrapped notes' minimum, taken at a narrow width, would make the
    // form taller than its content and hand the excess to the cards. The scroll area asks the form's
    // height for its width instead.
    buildForm(form);
    form->addStretch(1);
    column->addWidget(transparentScroller(content), 1);
    // A reading of the receipt that lands while the sheet is open shows at once.
    connect(&context, &StoreContext::saved, this, &ExpenseEditor::syncFields);

    // The text is built once, which is enough because the banner offers this alert for a locked
    // expense, whose amount section is disabled. An expense of 12000 cents announces an entry of
    // -12000. The lowest qint64 has no positive counterpart, so negating it would overflow; 0 is
    // shown instead.
    m_reverseAlert = premiumAlert(this, L("Corriger par une écriture inverse ?"),
        L("Une nouvelle dépense de %1, datée d'aujourd'hui, annulera celle-ci (« Annulation : … », même "
          "fournisseur et même catégorie). Vous pourrez ensuite saisir la dépense corrigée.")
            .arg(euros(
                expense.amountCents() == std::numeric_limits<qint64>::min() ? 0 : -expense.amountCents())),
        L("Créer l'écriture inverse"), false, QStringLiteral("arrow.uturn.backward.circle.fill"), true,
        [this] { reverse(); });
    // Has to precede refresh, which sets the save button through canSave and so compares against
    // this snapshot.
    m_baseline.capture(snapshot());
    refresh();
}

void ExpenseEditor::buildForm(QVBoxLayout* form)
{
    m_bannerSlot = new QVBoxLayout;
    m_bannerSlot->setContentsMargins(0, 0, 0, 0);
    form->addLayout(m_bannerSlot);
    refreshBanner();

    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->hide();
    form->addWidget(m_error);

    auto* first = new AdaptiveStack(12, Qt::AlignVCenter);
    m_supplier = registerLineField(m_expense.supplier(), L("Ex. : %1").arg(QStringLiteral("OVHcloud")));
    // textEdited fires for the user's typing and not for setText, so a value put in by syncFields
    // is not written back to the expense.
    connect(m_supplier, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_expense.setSupplier(text);
        refresh();
    });
    first->addWidget(new PremiumFieldBox(
        L("Fournisseur"), QStringLiteral("building.2.fill"), Palette::orange(), m_supplier));
    m_date = registerDayField(Calendar::current().day(m_expense.date()));
    connect(m_date, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        // The date goes through datesChanged rather than refresh alone, because moving it can
        // change the dates that matter for a closure.
        m_expense.setDate(RecurringEntry::onDay(m_expense.date(), day));
        datesChanged();
    });
    first->addWidget(new RegularWidth(
        190, new PremiumFieldBox(L("Date"), QStringLiteral("calendar"), Palette::blue(), m_date)));
    first->setEnabled(!m_locked);
    form->addWidget(first);

    m_lateNote = new LateEntryNote(m_expense.date());
    form->addWidget(m_lateNote);

    auto* second = new AdaptiveStack(12, Qt::AlignVCenter);
    m_label = registerLineField(m_expense.label(), L("Ex. : Hébergement annuel"));
    // The label is disabled by itself, not with its row, because the frequency picker shares that
    // row.
    m_label->setEnabled(!m_locked);
    connect(m_label, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_expense.setLabel(text);
        refresh();
    });
    second->addWidget(
        new PremiumFieldBox(L("Objet"), QStringLiteral("text.quote"), Palette::violet(), m_label));
    // Never locked: a locked expense of a series can still end the series.
    m_frequencyPicker = new PremiumPicker(
        rawValue(m_frequency), label(m_frequency), false, std::nullopt, frequencyOptions());
    // The choice stays in the editor until save. A value that matches no frequency counts as a
    // single payment.
    connect(m_frequencyPicker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        setFrequency(paymentFrequency(value.toInt()).value_or(PaymentFrequency::once));
    });
    second->addWidget(new RegularWidth(210,
        new PremiumFieldBox(L("Fréquence de paiement"), QStringLiteral("arrow.triangle.2.circlepath"),
            Palette::teal(), m_frequencyPicker)));
    form->addWidget(second);

    QWidget* recurrence = registerNote(
        QString(), QStringLiteral("arrow.triangle.2.circlepath"), Palette::secondary(), 11.5, &m_recurrence);
    m_recurrence->setObjectName(QStringLiteral("recurrenceNote"));
    recurrence->setObjectName(QStringLiteral("recurrenceRow"));
    form->addWidget(recurrence);

    m_amountSection = buildAmountSection();
    m_amountSection->setEnabled(!m_locked);
    form->addWidget(m_amountSection);
    // Not disabled here with its neighbours: an expense locked while unpaid can still be marked as
    // paid at an open date, as the banner's hint says.
    m_payableCard = buildPayableSection();
    form->addWidget(m_payableCard);
    m_assetCard = buildAssetSection();
    m_assetCard->setEnabled(!m_locked);
    form->addWidget(m_assetCard);

    auto* notesRow = new AdaptiveStack(12, Qt::AlignVCenter);
    m_notes = new GrowingTextField(m_expense.notes(), L("Facultatif"), 1, 3, false);
    connect(m_notes, &GrowingTextField::edited, this, [this](const QString& text) {
        m_expense.setNotes(text);
        refresh();
    });
    notesRow->addWidget(
        new PremiumFieldBox(L("Notes"), QStringLiteral("note.text"), Palette::teal(), m_notes));
    // With fewer than two active brands there is nothing to choose, so the picker is left out and
    // the expense keeps the brand it has.
    if (activeBrands(m_context.fetch<Brand>()).size() >= 2) {
        auto* brands = new BrandPicker(
            m_context, [this] { return m_expense.brandID(); },
            [this](const std::optional<QUuid>& id) {
                m_expense.setBrandID(id);
                refresh();
            },
            true);
        notesRow->addWidget(new RegularWidth(190,
            new PremiumFieldBox(L("Marque"), QStringLiteral("rectangle.stack.badge.person.crop.fill"),
                Palette::pink(), brands)));
    }
    notesRow->setEnabled(!m_locked);
    m_notesRow = notesRow;
    form->addWidget(notesRow);

    auto* attachment = new QHBoxLayout;
    attachment->setSpacing(10);
    attachment->addWidget(new SectionTitle(L("Justificatif"), QStringLiteral("paperclip"), Palette::blue()));
    m_attachmentName = makeLabel(QString(), 12, QFont::Normal, Palette::secondary());
    attachment->addWidget(m_attachmentName, 1);
    m_open = new QPushButton(L("Ouvrir"));
    PremiumButtonStyle::apply(m_open, Palette::blue());
    connect(m_open, &QPushButton::clicked, this, &ExpenseEditor::openAttachment);
    attachment->addWidget(m_open);
    m_attach = new QPushButton(L("Joindre…"));
    PremiumButtonStyle::apply(m_attach, Palette::indigo());
    // An empty path means that the file dialog was cancelled; the current receipt then stays.
    connect(m_attach, &QPushButton::clicked, this, [this] {
        const QString path
            = FileChoosers::chooseFileToOpen(this, FileKind::receipt, L("Joindre un justificatif"),
                L("Justificatifs (*.pdf *.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.webp);;Tous les "
                  "fichiers (*)"));
        if (!path.isEmpty()) attach(path);
    });
    attachment->addWidget(m_attach);
    form->addLayout(attachment);
    m_readingNote = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::orange());
    m_readingNote->hide();
    form->addWidget(m_readingNote);
}

void ExpenseEditor::showReadingNote(const QString& note)
{
    m_readingNote->setText(note);
    m_readingNote->setVisible(!note.isEmpty());
}

// isVisible also depends on the sheet, so this is empty until the sheet is on screen. errorText
// asks isHidden instead and returns an error even before then.
QString ExpenseEditor::readingNote() const
{
    return m_readingNote->isVisible() ? m_readingNote->text() : QString();
}

// Rebuilds the banner from nothing; an unlocked expense leaves the slot empty. A locked one falls
// into one of three cases, in this order: already reversed, where the corrected expense can be
// entered; bought as an asset, where a message explains and no reversal is offered; otherwise, the
// reversal button.
void ExpenseEditor::refreshBanner()
{
    retireItems(m_bannerSlot);
    if (!m_locked) return;
    const auto closure = lockingClosure(m_ledger, m_expense);
    if (!closure) return;
    // Looked up on each call rather than remembered, so the banner changes case as soon as reverse
    // has created the entry.
    Expense* reverseEntry = ClosureActions::reversal(m_expense, m_context.fetch<Expense>());
    const bool hasAsset = m_asset.existingID.has_value();
    std::optional<QString> detail;
    if (reverseEntry)
        detail = L("Annulée par l'écriture inverse du %1 (%2).")
                     .arg(numericDayText(Calendar::current().day(reverseEntry->date())),
                         euros(reverseEntry->amountCents()));
    else if (hasAsset)
        detail = ClosureError::of(ClosureError::assetPurchase).message();
    QList<QWidget*> actions;
    if (reverseEntry) {
        auto* button = new QPushButton(L("Saisir la dépense corrigée"));
        PremiumButtonStyle::apply(button, Palette::orange());
        connect(button, &QPushButton::clicked, this, &ExpenseEditor::enterCorrectedExpense);
        actions.append(button);
    } else if (!hasAsset) {
        auto* button = new QPushButton(L("Corriger par une écriture inverse"));
        PremiumButtonStyle::apply(button, Palette::violet(), true);
        connect(button, &QPushButton::clicked, this, [this] { m_reverseAlert->setPresented(true); });
        actions.append(button);
    }
    // Independent of the three cases: the hint is added after whatever button was chosen, or
    // stands alone for an asset.
    if (isLockedUnpaid(m_ledger, m_expense)) {
        QLabel* hint
            = makeWrappedLabel(L("Encore à payer : « Marquer payée » reste possible, à une date ouverte."),
                11.5, QFont::Normal, Palette::secondary());
        actions.append(hint);
    }
    m_bannerSlot->addWidget(new LockedPieceBanner(*closure, detail, actions));
}

// The list of values whose change enables the save button. A newly editable value has to be added
// here, otherwise changing it alone would leave the button disabled. The order matters only in
// being the same for both snapshots compared.
QVariantList ExpenseEditor::snapshot() const
{
    // An absent value becomes an invalid QVariant, which differs from one that is present but
    // empty or zero. Setting a due date, for example, counts as a change whatever its number of
    // seconds.
    const auto optionalValue
        = [](const auto& value) { return value ? QVariant::fromValue(*value) : QVariant(); };
    const auto optionalInstant = [](const std::optional<Instant>& value) {
        return value ? QVariant(value->secondsSinceReference) : QVariant();
    };
    return {m_expense.date().secondsSinceReference, m_expense.supplier(), m_expense.label(),
        m_expense.categoryRaw(), m_expense.amountCents(), m_expense.methodRaw(), m_expense.notes(),
        optionalValue(m_expense.attachmentFileName()), optionalValue(m_expense.brandID()),
        rawValue(m_frequency), m_expense.vatCents(), m_expense.professionalShareBP(), m_asset.enabled,
        rawValue(m_asset.kind), m_asset.inServiceDate.secondsSinceReference, m_asset.durationMonths,
        optionalValue(m_asset.existingID), m_expense.isUnpaid(), optionalInstant(m_expense.dueDate()),
        optionalInstant(m_expense.paidDate()), m_expense.reference()};
}

// Governs the save button alone. save does not ask it, and close calls save directly, so a sheet
// closed with a zero amount but a supplier typed is still saved.
bool ExpenseEditor::canSave() const
{
    return m_baseline.isChanged(snapshot()) && m_expense.amountCents() != 0;
}

void ExpenseEditor::setFrequency(PaymentFrequency frequency)
{
    m_frequency = frequency;
    // The picker is set as well, so that a call from elsewhere leaves it showing the same
    // frequency as m_frequency.
    m_frequencyPicker->setSelection(rawValue(frequency));
    m_frequencyPicker->setLabel(label(frequency));
    refresh();
}

// Counts from the later of this expense and the latest other one in the series. If this one is
// dated 5 March and another 5 May, the next date is worked out from 5 May, so that editing an old
// expense does not announce a date already covered.
std::optional<Instant> ExpenseEditor::nextOccurrenceDate(const Instant& now) const
{
    const Instant base
        = m_otherLatestDate && m_expense.date() < *m_otherLatestDate ? *m_otherLatestDate : m_expense.date();
    return Recurring::nextOccurrence(base, rawValue(m_frequency), now, Calendar::current());
}

// Describes what saving would do with the frequency now chosen, not what is stored. A single
// payment outside any series needs no note, and the empty text makes refresh hide the row.
QString ExpenseEditor::recurrenceNote() const
{
    if (m_frequency != PaymentFrequency::once) {
        const std::optional<Instant> next = nextOccurrenceDate();
        return L("Prochaine dépense créée automatiquement le %1, avec ce fournisseur, cet objet et ce "
                 "montant ; joignez-y la facture à réception.")
            .arg(next ? numericDayText(Calendar::current().day(*next)) : QStringLiteral("—"));
    }
    if (m_inSeries) return L("La récurrence s'arrête à l'enregistrement : les dépenses déjà créées restent.");
    return {};
}

QString ExpenseEditor::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void ExpenseEditor::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

// Typing a date can change it several times, so the restamp is made only when the list of lock
// dates differs from the last one seen. save restamps once more, whatever happened here.
void ExpenseEditor::datesChanged()
{
    const QList<Instant> dates = lockDates(m_ledger, m_expense);
    if (dates != m_relevantDates) {
        m_relevantDates = dates;
        if (!m_locked) restampIfLocked(m_ledger, m_expense, Instant::now());
    }
    refresh();
}

// Brings the fields in line with the expense after the context was saved, which can happen while
// the user is typing. A line or the notes that has the focus is left alone, since setText would
// replace the text and move the cursor; an equal text is not set again either.
void ExpenseEditor::syncFields()
{
    const auto syncLine = [](QLineEdit* field, const QString& value) {
        if (!field->hasFocus() && field->text() != value) field->setText(value);
    };
    syncLine(m_supplier, m_expense.supplier());
    syncLine(m_label, m_expense.label());
    m_amount->setCents(m_expense.amountCents());
    m_vat->setCents(m_expense.vatCents());
    const QDate day = Calendar::current().day(m_expense.date());
    if (m_date->date() != day) {
        // Setting the day must not run the date handler, which would write the expense again and
        // could restamp it.
        QSignalBlocker block(m_date);
        m_date->setDate(day);
    }
    if (!m_notes->hasFocus() && m_notes->text() != m_expense.notes()) m_notes->setText(m_expense.notes());
    refresh();
}

// Called after nearly every change, so it derives each state from the expense, the drafts and the
// lock rather than from what was shown before.
void ExpenseEditor::refresh()
{
    m_header->setTitle(m_expense.supplier().isEmpty() ? L("Nouvelle dépense") : m_expense.supplier());
    m_header->setSubtitle(euros(m_expense.amountCents()));
    m_save->setEnabled(canSave());
    // Only an unlocked expense can be a late entry: one already locked has its banner instead.
    const std::optional<Instant> booking = m_locked ? std::nullopt : lateEntryDate(m_ledger, m_expense);
    if (booking) m_lateNote->setBookingDate(*booking);
    m_lateNote->setVisible(booking.has_value());
    const QString recurrence = recurrenceNote();
    m_recurrence->setText(recurrence);
    // The parent row is hidden rather than the label, so that the note's symbol disappears with
    // its text.
    m_recurrence->parentWidget()->setVisible(!recurrence.isEmpty());
    refreshPayable();
    refreshAsset();
    const std::optional<QString> hint = categoryHint();
    m_categoryHint->setText(hint.value_or(QString()));
    m_categoryHint->parentWidget()->setVisible(hint.has_value());
    const std::optional<QString> mixed = mixedUseNote();
    m_mixedUse->setText(mixed.value_or(QString()));
    m_mixedUse->setVisible(mixed.has_value());
    // The name the user knows is preferred for display, the stored one being the fallback. Whether
    // a receipt is attached depends on the stored name alone.
    const std::optional<QString> name = m_expense.attachmentOriginalName()
        ? m_expense.attachmentOriginalName()
        : m_expense.attachmentFileName();
    const bool attached = m_expense.attachmentFileName().has_value();
    m_attachmentName->setText(name.value_or(QString()));
    m_attachmentName->setVisible(attached);
    m_open->setVisible(attached);
    refreshAttachButton();
    // A locked expense without a receipt can still be given one; once it has one, the button goes
    // away, so the receipt cannot be replaced.
    m_attach->setVisible(!(m_locked && attached));
    // The form is 640 points less its margins and the scroll bar; cards and symbols take their share.
    constexpr int formWidth = 640 - 44 - 14;
    // Done last, when the texts are final, because the height depends on the wrapping. The form is
    // 640 - 44 - 14 = 582 wide, 44 being the two margins of 22; this note gets 582 - 22 = 560 and
    // the asset hint 582 - 46 = 536.
    fitWrapped(m_recurrence, formWidth - 22);
    fitWrapped(m_categoryHint, formWidth - 22);
    fitWrapped(m_mixedUse, formWidth);
    fitWrapped(m_basisNote, formWidth - 24);
    fitWrapped(m_preview, formWidth - 24);
    fitWrapped(m_assetHint, formWidth - 46);
}

// Returns true once the sheet has been accepted. On any failure the error is shown and the sheet
// stays open with what was typed. A locked expense skips the restamp and the asset but still goes
// through the second half, which writes its frequency, payment or receipt.
bool ExpenseEditor::save()
{
    const Instant now = Instant::now();
    if (!m_locked) {
        restampIfLocked(m_ledger, m_expense, now);
        // An asset already recorded is applied even when the company is not on the real basis, so
        // that a change to its expense still reaches it.
        if (m_company.realBasis() || m_asset.existingID) {
            // A closure made since the sheet opened refuses the asset: shown, nothing saved.
            if (auto applied
                = FixedAssetStore::apply(m_asset, m_expense, m_company.vatRegistered(), m_context);
                !applied) {
                showError(applied.error().message());
                return false;
            }
        }
    }
    // A single payment outside any series needs just the plain save. A single payment inside one
    // takes the other branch, because the series has to be ended. No save follows applyFrequency
    // here, so that call is the last write before the sheet closes.
    if (m_frequency == PaymentFrequency::once && !m_inSeries) {
        if (auto saved = m_context.save(); !saved) {
            showError(message(saved.error()));
            return false;
        }
    } else if (auto applied = Recurring::applyFrequency(m_frequency, m_expense, m_context, now); !applied) {
        showError(applied.error().message());
        return false;
    }
    accept();
    return true;
}

// Looks at the amount, the supplier and the receipt. An expense with nothing but a label, a note
// or another date still counts as blank, and a locked one does not.
bool ExpenseEditor::isBlank() const
{
    return !m_locked && m_expense.amountCents() == 0 && m_expense.supplier().isEmpty()
        && !m_expense.attachmentFileName();
}

void ExpenseEditor::autoSave()
{
    // The typed fields only, as the close would write them; nothing of a new expense still blank (its
    // close takes it out). An asset bought through the expense is written with it by the close alone,
    // so that the books never read the one without the other; the series follows at the close too.
    if (m_locked || (m_createdHere && isBlank()) || m_asset.enabled || m_asset.existingID) return;
    // Asked before the restamp, so that a stamp alone does not cause a save when the user has
    // changed nothing.
    if (!m_context.hasChanges()) return;
    restampIfLocked(m_ledger, m_expense, Instant::now());
    if (auto saved = m_context.save(); !saved) showError(message(saved.error()));
}

void ExpenseEditor::close()
{
    // Only an expense made for this opening goes away when closed empty; one that existed stays.
    if (!isBlank() || !m_createdHere) {
        // If the save fails, the sheet stays open and shows why.
        save();
        return;
    }
    if (auto deleted = Recurring::deleteExpense(m_expense, m_context); !deleted) {
        showError(deleted.error().message());
        return;
    }
    // Calls the base class by name: the override of reject leads back to close, and a plain
    // reject() would recurse without end.
    QDialog::reject();
}

// Escape and the window's own close control make QDialog call reject. Sending it to close means
// that leaving this way saves, or removes a blank new expense, just as the close button does.
void ExpenseEditor::reject()
{
    close();
}

// The longer text appears when the series has another expense, because deleting this one does not
// stop the recurrence.
void ExpenseEditor::confirmDelete()
{
    const QString text = m_inSeries && m_otherLatestDate
        ? L("Le justificatif reste conservé dans les données. Les prochaines échéances restent prévues : "
            "pour arrêter la récurrence, choisissez « Ponctuelle ».")
        : L("Le justificatif reste conservé dans les données.");
    if (m_deleteAlert) m_deleteAlert->deleteLater();
    m_deleteAlert = premiumAlert(this, L("Supprimer cette dépense ?"), text, L("Supprimer"), true,
        QStringLiteral("trash.fill"), true, [this] { deleteExpense(); });
    m_deleteAlert->setPresented(true);
}

void ExpenseEditor::deleteExpense()
{
    // Reads a new ledger instead of m_ledger, which dates from the opening, so a closure made
    // since then is taken into account.
    if (tavolin::isLocked(closureLedger(m_context), m_expense)) {
        showError(ClosureError::of(ClosureError::locked).message());
        return;
    }
    // The asset and its expense go together: if deleting the expense fails, the rollback brings
    // back the asset removed just before.
    StoreContext::ChangeScope scope(m_context);
    // An asset that has been disposed of is not removed here; the outcome then rests on
    // deleteExpense.
    if (FixedAsset* asset = FixedAssetStore::asset(m_expense, m_context); asset && !asset->disposalDate())
        m_context.remove(asset);
    if (auto deleted = Recurring::deleteExpense(m_expense, m_context); !deleted) {
        scope.rollback();
        showError(deleted.error().message());
        return;
    }
    scope.commit();
    accept();
}

void ExpenseEditor::reverse()
{
    if (auto reversed = ClosureActions::correctExpense(m_expense, Instant::now(), m_context); !reversed) {
        showError(reversed.error().message());
        return;
    }
    // The sheet stays open on the original expense. The new banner finds the entry just created
    // and offers to enter the corrected expense in place of the reversal.
    refreshBanner();
    refresh();
}

void ExpenseEditor::enterCorrectedExpense()
{
    auto replacement = ClosureActions::replacementExpense(m_expense, Instant::now(), m_context);
    if (!replacement) {
        showError(replacement.error().message());
        return;
    }
    // The replacement is passed on by signal and this sheet does not close itself; opening the new
    // expense is up to the receiver.
    Q_EMIT openRequested(*replacement);
}

void ExpenseEditor::attach(const QString& path)
{
    // The absolute path makes one file recognizable however it was named, so that asking again
    // while it is being read does not start a second reading.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (file == m_attaching) return;
    m_attaching = file;
    // Numbers the reading so that a late result can be told from the current one. If file A starts
    // as run 1 and file B as run 2, A's result arrives with 1 while m_attachRun is 2 and is
    // dropped, whichever finishes first. Closing the sheet raises the number as well.
    const quint64 run = ++m_attachRun;
    refreshAttachButton();
    // A large PDF is parsed and a phone's photo decoded whole: the sheet goes on answering meanwhile.
    runOffThread(
        this, [file] { return ReceiptFiles::examine(file); },
        [this, run](const ReceiptFiles::Examined& examined) {
            if (run != m_attachRun) return; // another file came since, or the sheet was closed
            m_attaching.clear();
            refreshAttachButton();
            // Two kinds of failure, tested in this order: the bytes could not be read, or they
            // were read and the receipt was refused. Either way the receipt already attached stays
            // as it was.
            const std::optional<QString> refused = !examined.bytes
                ? L("Justificatif non joint : %1").arg(examined.bytes.error().message())
                : examined.refusal ? std::optional(ReceiptFiles::message(*examined.refusal, examined.name))
                                   : std::nullopt;
            if (refused) {
                // Remembered so that a later success can recognize this message and hide it,
                // without hiding an error that came from something else.
                m_attachRefusal = *refused;
                showError(*refused);
            } else {
                if (!m_error->isHidden() && m_error->text() == m_attachRefusal) m_error->hide();
                // The expense keeps two names: the one storeAttachment returns, by which the bytes
                // are found again, and the file's own name for display.
                m_expense.setAttachmentFileName(
                    AttachmentFiles::storeAttachment(*examined.bytes, examined.name, m_context));
                m_expense.setAttachmentOriginalName(examined.name);
                refresh();
            }
            // Emitted for an accepted and for a refused file alike, but not for a stale result,
            // which returned earlier.
            Q_EMIT attachmentExamined();
        });
}

// While a file is read, the button is disabled and says so; afterwards its text depends on whether
// a receipt is attached, which is why attach clears m_attaching before calling this.
void ExpenseEditor::refreshAttachButton()
{
    const bool reading = isReadingAttachment();
    m_attach->setEnabled(!reading);
    if (reading)
        m_attach->setText(L("Lecture…"));
    else
        m_attach->setText(m_expense.attachmentFileName() ? L("Remplacer…") : L("Joindre…"));
}

void ExpenseEditor::openAttachment()
{
    const std::optional<QString> stored = m_expense.attachmentFileName();
    if (!stored) return;
    // A name on the expense does not prove that its bytes can be found, so this case gets its own
    // message instead of an empty preview.
    const std::optional<QByteArray> data = ExpenseImport::receiptBytes(*stored, m_context);
    if (!data) {
        showError(L("Le justificatif est introuvable dans les données."));
        return;
    }
    auto* preview = new AttachmentPreview(*data, m_expense.attachmentOriginalName().value_or(*stored), this);
    // open() returns at once, so the preview outlives this method and deletes itself when closed;
    // otherwise each one opened would remain until the editor is destroyed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
}

} // namespace tavolin
