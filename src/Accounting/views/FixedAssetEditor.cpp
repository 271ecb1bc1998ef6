/*
 * Builds the modal sheet that edits one fixed asset: designation, kind, dates, cost, depreciation
 * length, professional share, disposal, notes and the resulting plan. Each field handler writes
 * the new value to the asset, directly or through m_editing, then calls refresh(), which
 * recomputes the header, limits, visibility and summary and ends with refreshPlan(). Widgets
 * therefore hold no state of their own that matters: m_editing decides what is locked, whether
 * saving is possible and what the figures are. Saving, closing, removing and auto-saving also go
 * through m_editing, and a failure keeps the sheet open with its message shown in m_error.
 */
#include "Accounting/views/FixedAssetEditor.h"

#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/Detail/RecurringEntry.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/FixedAsset.h"
#include "Shell/LateEntryNote.h"
#include "Shell/LockedPieceBanner.h"
#include "UI/AutoSave.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int sheetWidth = 680;
// Width that wrapped texts are fitted to. The 44 covers the form's side margins of 22 on each
// side, so a change to those margins must be carried over here: 680 - 44 - 14 = 622.
constexpr int formWidth = sheetWidth - 44 - 14;

using AssetTexts::euros;

// Puts a value label before a minus and a plus button, which call `step` with -1 and 1. The label
// is only laid out here: the caller's step must change the value and have the label's text
// renewed. Each connection holds its own copy of `step` and ends with `content`.
QWidget* stepper(QLabel* label, const std::function<void(int)>& step)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label, 1);
    QToolButton* less = stepButton(QStringLiteral("−"));
    QToolButton* more = stepButton(QStringLiteral("+"));
    QObject::connect(less, &QToolButton::clicked, content, [step] { step(-1); });
    QObject::connect(more, &QToolButton::clicked, content, [step] { step(1); });
    row->addWidget(less);
    row->addWidget(more);
    return content;
}

// Wraps `content` in a card, or makes an empty card when it is null, for a caller that fills it
// afterwards. The card's column is always handed back through `layout`, which must not be null.
PremiumCard* cardOf(QWidget* content, int spacing, QVBoxLayout** layout)
{
    auto* frame = new PremiumCard(12);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(spacing);
    if (content) column->addWidget(content);
    *layout = column;
    return frame;
}

QString title(const FixedAsset& asset)
{
    return asset.label().isEmpty() ? L("Nouvelle immobilisation") : asset.label();
}

QString subtitle(const FixedAsset& asset)
{
    return euros(asset.costCents()) + L(" · linéaire ")
        + FixedAssetStore::durationText(asset.durationMonths());
}

} // namespace

// Builds the whole form once, then lets refresh() fill it. What depends on the lock of the asset
// (the delete button, the banner, the disabled boxes) is decided here and not revisited, whereas
// the lock of the disposal is read again at each refresh.
FixedAssetEditor::FixedAssetEditor(
    FixedAsset& asset, bool createdHere, StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_editing(asset, createdHere, context)
{
    setObjectName(QStringLiteral("fixedAssetEditor"));
    // The callback reports through m_error, which is created further down, so it must not run
    // before that label exists.
    new AutoSave(*this, [this] {
        if (auto saved = m_editing.autoSave(); !saved) showError(saved.error().message());
    });
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, 720));
    Environment::setNarrow(this, false);
    Environment::setHeaderInNavigationBar(this, false);

    QList<QWidget*> actions;
    // A locked asset gets no delete button at all, so m_delete is not assigned in that case.
    if (!m_editing.isLocked()) {
        m_delete = new CircleIconButton(
            QStringLiteral("trash"), Palette::red(), 32, L("Retirer l'immobilisation"));
        connect(m_delete, &QAbstractButton::clicked, this, &FixedAssetEditor::confirmRemove);
        actions.append(m_delete);
    }
    m_save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(m_save);
    connect(m_save, &QAbstractButton::clicked, this, [this] { save(); });
    auto* closeButton = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    // This is the editor's own close(), which hides QWidget::close(): it goes through m_editing
    // first and may leave the sheet open.
    connect(closeButton, &QAbstractButton::clicked, this, &FixedAssetEditor::close);
    actions << m_save << closeButton;
    m_header = new PremiumHeader(
        title(asset), subtitle(asset), AssetTexts::symbol(kind(asset)), Palette::teal(), actions);
    column->addWidget(m_header);

    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(22, 22, 22, 22);
    form->setSpacing(14);
    // The disposal fields appear and go as the box is ticked: the form grows with them instead of
    // squeezing its cards into the sheet's height.
    form->setSizeConstraint(QLayout::SetMinimumSize);

    if (m_editing.isLocked()) {
        if (const std::optional<PeriodClosure> closure = m_editing.lockingClosure())
            form->addWidget(new LockedPieceBanner(*closure,
                L("Coût, dates, durée et part professionnelle ne se modifient plus et le bien ne se retire "
                  "plus du registre. La cession reste possible, à une date ouverte."),
                {}));
    }
    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->setObjectName(QStringLiteral("assetError"));
    m_error->hide();
    form->addWidget(m_error);

    auto* designation = new AdaptiveStack(12, Qt::AlignVCenter);
    m_label = registerLineField(asset.label(), L("Ex. : Ordinateur portable"));
    // textEdited fires for typing only, not for setText(), so filling the field from code would
    // not write back to the asset.
    connect(m_label, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editing.asset().setLabel(text);
        refresh();
    });
    designation->addWidget(
        new PremiumFieldBox(L("Désignation"), QStringLiteral("text.quote"), Palette::violet(), m_label));
    QList<PremiumPicker::Option> kinds;
    for (FixedAssetKind each : allCases<FixedAssetKind>())
        kinds.append({rawValue(each), label(each)});
    const FixedAssetKind current = kind(asset);
    m_kind = new PremiumPicker(rawValue(current), label(current), false, std::nullopt, kinds);
    connect(m_kind, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        // The picker carries raw values as strings; one that matches no kind falls back to
        // `other`.
        setKind(fromRaw<FixedAssetKind>(value.toString()).value_or(FixedAssetKind::other));
    });
    m_kindBox = new PremiumFieldBox(L("Nature"), AssetTexts::symbol(current), Palette::teal(), m_kind);
    // Disabling the box disables the picker inside it as well.
    m_kindBox->setEnabled(!m_editing.isLocked());
    designation->addWidget(new RegularWidth(230, m_kindBox));
    form->addWidget(designation);

    m_figures = buildFigures();
    // One call covers both dates, the cost, the duration and the share, since they all live inside
    // this block. The disposal is built apart so that it can stay open on a locked asset.
    m_figures->setEnabled(!m_editing.isLocked());
    form->addWidget(m_figures);

    m_lateNote = new LateEntryNote(asset.acquisitionDate());
    form->addWidget(m_lateNote);

    QLabel* help = makeWrappedLabel(m_editing.boughtThroughExpense()
            ? L("Bien acheté par une dépense : son prix de revient vient de la dépense (hors TVA si vous la "
                "récupérez) et la dépense n'est plus déduite en charge.")
            : L("Prix de revient : prix d'achat et frais, hors TVA si vous la récupérez, TVA comprise sinon. "
                "Durée d'usage à vérifier pour votre bien."),
        11.5, QFont::Normal, Palette::secondary());
    fitWrapped(help, formWidth);
    form->addWidget(help);

    form->addWidget(buildDisposal());

    QVBoxLayout* planLayout = nullptr;
    m_planCard = cardOf(nullptr, 6, &planLayout);
    m_planCard->setObjectName(QStringLiteral("planCard"));
    planLayout->addWidget(new SectionTitle(
        L("Plan d'amortissement"), QStringLiteral("chart.bar.doc.horizontal.fill"), Palette::orange()));
    // The rows have their own layout below the title, so that refreshPlan() can empty it without
    // losing the title.
    m_planRows = new QVBoxLayout;
    m_planRows->setSpacing(6);
    planLayout->addLayout(m_planRows);
    form->addWidget(m_planCard);

    m_notes = new GrowingTextField(asset.notes(), L("Facultatif"), 1, 3, false);
    connect(m_notes, &GrowingTextField::edited, this, [this](const QString& text) {
        m_editing.asset().setNotes(text);
        refresh();
    });
    form->addWidget(new PremiumFieldBox(L("Notes"), QStringLiteral("note.text"), Palette::teal(), m_notes));
    form->addStretch(1);
    column->addWidget(transparentScroller(content), 1);

    // Built once and opened by confirmRemove(); its action runs remove(). The text depends on
    // whether the asset came from an expense, read at this moment.
    m_removeAlert = premiumAlert(this, L("Retirer cette immobilisation ?"),
        m_editing.boughtThroughExpense() ? L("Le bien sort du registre des immobilisations ; sa dépense "
                                             "d'achat reste et redevient une charge déduite en une fois.")
                                         : L("Le bien sort du registre des immobilisations."),
        L("Retirer"), true, QStringLiteral("trash.fill"), true, [this] { remove(); });
    // Must come last: refresh() touches nearly every widget created above, and the duration, share
    // and summary labels are still empty until it runs.
    refresh();
}

// Builds the block of dates, cost, duration and share. The handlers fetch the asset from m_editing
// when they run instead of capturing the local reference.
QWidget* FixedAssetEditor::buildFigures()
{
    FixedAsset& asset = m_editing.asset();
    auto* block = new QWidget;
    auto* rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(14);

    auto* first = new AdaptiveStack(12, Qt::AlignVCenter);
    const Calendar calendar = Calendar::current();
    m_acquisition = registerDayField(calendar.day(asset.acquisitionDate()));
    // userDateChanged also fires when code changes the date, unlike textEdited, which is why
    // refresh() blocks the signals of the date fields it adjusts.
    connect(m_acquisition, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        m_editing.setAcquisitionDate(RecurringEntry::onDay(m_editing.asset().acquisitionDate(), day));
        refresh();
    });
    first->addWidget(new PremiumFieldBox(
        L("Date d'acquisition"), QStringLiteral("calendar"), Palette::blue(), m_acquisition));
    m_inService = registerDayField(calendar.day(asset.inServiceDate()));
    connect(m_inService, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        m_editing.asset().setInServiceDate(RecurringEntry::onDay(m_editing.asset().inServiceDate(), day));
        refresh();
    });
    first->addWidget(new PremiumFieldBox(
        L("Mise en service"), QStringLiteral("calendar.badge.checkmark"), Palette::blue(), m_inService));
    m_cost = new AmountField(plainAmountText(0, AppLanguage::current().locale()), asset.costCents());
    connect(m_cost, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_editing.asset().setCostCents(cents);
        refresh();
    });
    first->addWidget(
        new PremiumFieldBox(L("Prix de revient (€)"), QStringLiteral("eurosign"), Palette::green(), m_cost));
    rows->addWidget(first);

    auto* second = new AdaptiveStack(12, Qt::AlignVCenter);
    m_duration = makeLabel(QString(), 13, QFont::Normal, Palette::primary());
    second->addWidget(new PremiumFieldBox(L("Durée d'amortissement"), QStringLiteral("hourglass"),
        Palette::orange(), stepper(m_duration, [this](int direction) { stepDuration(direction); })));
    m_share = makeLabel(QString(), 13, QFont::Normal, Palette::primary());
    // m_shareBox is the outer wrapper, so hiding it in refresh() removes the title and buttons
    // along with the value.
    m_shareBox = new RegularWidth(200,
        new PremiumFieldBox(L("Part professionnelle"), QStringLiteral("person.crop.circle.badge.checkmark"),
            Palette::indigo(), stepper(m_share, [this](int direction) { stepShare(direction); })));
    second->addWidget(m_shareBox);
    rows->addWidget(second);
    return block;
}

// Builds the disposal card: a tick box, and below it the fields that refresh() shows only while
// the asset has a disposal date.
QWidget* FixedAssetEditor::buildDisposal()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_disposed = new QCheckBox(L("Bien cédé (vendu, donné, mis au rebut)"));
    // `clicked` fires for the user's action only. With `toggled`, the setChecked() in refresh()
    // would call setDisposed() again.
    connect(m_disposed, &QCheckBox::clicked, this, [this](bool checked) {
        m_editing.setDisposed(checked);
        refresh();
    });
    column->addWidget(m_disposed);
    m_disposalFields = new QWidget;
    auto* fields = new QVBoxLayout(m_disposalFields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(10);
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    // Today is just a starting value, set before the signal is connected so that it is not stored;
    // refresh() puts in the real date once there is one.
    m_disposalDate = registerDayField(QDate::currentDate());
    connect(m_disposalDate, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        m_editing.asset().setDisposalDate(Calendar::current().startOfDay(day));
        refresh();
    });
    row->addWidget(new PremiumFieldBox(
        L("Date de cession"), QStringLiteral("calendar"), Palette::red(), m_disposalDate));
    m_price = new AmountField(
        plainAmountText(0, AppLanguage::current().locale()), m_editing.asset().disposalPriceCents());
    connect(m_price, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_editing.asset().setDisposalPriceCents(cents);
        refresh();
    });
    row->addWidget(
        new PremiumFieldBox(L("Prix de cession (€)"), QStringLiteral("eurosign"), Palette::green(), m_price));
    fields->addWidget(row);
    m_summary = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::secondary());
    m_summary->setObjectName(QStringLiteral("disposalSummary"));
    fields->addWidget(m_summary);
    column->addWidget(m_disposalFields);
    // cardOf() always writes to this pointer, so a variable is needed even though nothing more is
    // added to the card.
    QVBoxLayout* unused = nullptr;
    return cardOf(content, 10, &unused);
}

// Brings the sheet in line with the asset after any change. It must not set off the edit handlers,
// since they call it back: hence the signal blockers around the date fields.
void FixedAssetEditor::refresh()
{
    const FixedAsset& asset = m_editing.asset();
    m_header->setTitle(title(asset));
    m_header->setSubtitle(subtitle(asset));
    // The kind's symbol, in the header and beside the kind.
    m_header->setIcon(AssetTexts::symbol(kind(asset)));
    m_kindBox->setIcon(AssetTexts::symbol(kind(asset)));
    m_save->setEnabled(m_editing.canSave());
    {
        // Days before the acquisition are not offered; one stored before it stays shown until saving refuses
        // it.
        const Calendar calendar = Calendar::current();
        // Raising the minimum can move the date shown, which would otherwise be written to the
        // asset and start another refresh.
        QSignalBlocker block(m_inService);
        // With an acquisition on 10 March and a service date of 20 March, the minimum is 10 March.
        // With a service date of 5 March it is 5 March, so the stored date stays within range.
        m_inService->setMinimumDate(
            std::min(calendar.day(asset.acquisitionDate()), calendar.day(asset.inServiceDate())));
    }
    m_duration->setText(AssetTexts::annualRateText(asset.durationMonths()));
    m_share->setText(percentText(asset.professionalShareBP(), AppLanguage::current().locale()));
    m_shareBox->setVisible(m_editing.showsProfessionalShare());
    const std::optional<Instant> booking = m_editing.lateEntryDate();
    if (booking) m_lateNote->setBookingDate(*booking);
    m_lateNote->setVisible(booking.has_value());

    const std::optional<Instant> disposalDate = asset.disposalDate();
    const bool locked = m_editing.disposalLocked();
    m_disposed->setChecked(disposalDate.has_value());
    m_disposed->setEnabled(!locked);
    m_disposalFields->setVisible(disposalDate.has_value());
    // Finds the row holding the date and the price, and disables it alone so that the summary
    // below keeps its normal look. This relies on that row being the first AdaptiveStack under
    // m_disposalFields; without one the result would be null.
    m_disposalFields->findChild<AdaptiveStack*>()->setEnabled(!locked);
    if (disposalDate) {
        const Calendar calendar = Calendar::current();
        QSignalBlocker block(m_disposalDate);
        if (locked) {
            // A locked disposal is shown exactly as stored, so the lower limit is moved out of the
            // way first: setDate() keeps to the range in force when it is called.
            m_disposalDate->setMinimumDate(QDate(100, 1, 1));
            m_disposalDate->setDate(calendar.day(*disposalDate));
        } else {
            const QDate minimum = calendar.day(m_editing.minimumDisposalDate());
            m_disposalDate->setMinimumDate(minimum);
            m_disposalDate->setDate(std::max(calendar.day(*disposalDate), minimum));
        }
    }
    // Three outcomes: an error shows its message, figures show the summary, and a successful but
    // empty result hides the label.
    const auto figures = m_editing.disposal();
    m_summary->setText(!figures ? message(figures.error())
            : *figures          ? AssetTexts::disposalSummary(**figures)
                                : QString());
    m_summary->setVisible(!figures || figures->has_value());
    // The card's own margins of 12 on each side come off the form width: 622 - 24 = 598.
    fitWrapped(m_summary, formWidth - 24);
    refreshPlan();
}

// Rebuilds the plan from scratch, one row per year. The old rows are retired first, or they would
// pile up at each refresh; an empty schedule hides the whole card.
void FixedAssetEditor::refreshPlan()
{
    retireItems(m_planRows);
    const QList<Depreciation::Annuity> schedule = m_editing.schedule();
    m_planCard->setVisible(!schedule.isEmpty());
    for (const Depreciation::Annuity& line : schedule) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        QLabel* year = makeLabel(QString::number(line.year), 12.5, QFont::DemiBold, Palette::primary());
        year->setFixedWidth(50);
        layout->addWidget(year);
        layout->addWidget(makeLabel(
            L("dotation %1").arg(euros(line.amountCents)), 12.5, QFont::Normal, Palette::primary()));
        // The deductible part is shown only where it differs: 40000 cents with 32000 deductible
        // shows both amounts, 40000 with 40000 shows just the first.
        if (line.deductibleCents != line.amountCents)
            layout->addWidget(makeLabel(L("dont déductible %1").arg(euros(line.deductibleCents)), 11.5,
                QFont::Normal, Palette::secondary()));
        layout->addStretch(1);
        layout->addWidget(makeLabel(L("valeur nette %1").arg(euros(line.netBookValueCents)), 12,
            QFont::Normal, Palette::secondary()));
        m_planRows->addWidget(row);
    }
}

void FixedAssetEditor::setKind(FixedAssetKind kind)
{
    m_editing.setKind(kind);
    // The picker is set from the kind actually applied, so an unknown value that fell back to
    // `other` also reads as such.
    m_kind->setSelection(rawValue(kind));
    m_kind->setLabel(label(kind));
    refresh();
}

// Moves the duration by a year at a time, held between 12 and 600 months: 36 goes up to 48, while
// 12 stepped down gives 0 and is brought back to 12. A length that is not a whole number of years
// keeps its remainder, 18 becoming 30.
void FixedAssetEditor::stepDuration(int direction)
{
    FixedAsset& asset = m_editing.asset();
    asset.setDurationMonths(std::clamp<qint64>(asset.durationMonths() + 12 * direction, 12, 600));
    refresh();
}

// Moves the share by 5 points, held between 0 and 100 %. The stored value is in hundredths of a
// percent and the division drops any fraction: 8250 gives 82, then 87 after a step up, stored as
// 8700. From 9800 a step up gives 103, held at 100 and stored as 10000.
void FixedAssetEditor::stepShare(int direction)
{
    FixedAsset& asset = m_editing.asset();
    const qint64 percent = std::clamp<qint64>(asset.professionalShareBP() / 100 + 5 * direction, 0, 100);
    asset.setProfessionalShareBP(percent * 100);
    refresh();
}

QString FixedAssetEditor::errorText() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the sheet is not on screen, and the message would be missed.
    return m_error->isHidden() ? QString() : m_error->text();
}

void FixedAssetEditor::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

// Returns true once the asset is saved and the dialog accepted; on failure the sheet stays open
// with the message and the result is false.
bool FixedAssetEditor::save()
{
    if (auto saved = m_editing.save(); !saved) {
        showError(saved.error().message());
        return false;
    }
    accept();
    return true;
}

void FixedAssetEditor::close()
{
    if (auto closed = m_editing.close(); !closed) {
        showError(closed.error().message());
        return;
    }
    // The base version is called by name because reject() is overridden to call close(), and the
    // two would otherwise call each other without end.
    QDialog::reject();
}

// Escape and the window's own close button reach a QDialog through reject(), so they take the same
// path as the close button in the header.
void FixedAssetEditor::reject()
{
    close();
}

void FixedAssetEditor::confirmRemove()
{
    m_removeAlert->setPresented(true);
}

// Runs once the removal is confirmed. A refused removal leaves the sheet open with the reason; a
// successful one ends the dialog as accepted, without going through save() or close().
void FixedAssetEditor::remove()
{
    if (auto removed = m_editing.remove(); !removed) {
        showError(removed.error().message());
        return;
    }
    QDialog::accept();
}

} // namespace tavolin
