// The amount section, the supplier's bill and the fixed asset of the expense editor.
#include "Accounting/Assets/AssetEditing.h"
#include "Accounting/Registers/Payables.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/RegisterControls.h"
#include "Documents/Detail/RecurringEntry.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "UI/ButtonStyles.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// Rates in basis points, in the order the wand menu offers them: 2000 is 20 % and 550 is 5.5 %.
const QList<qint64> vatRates{2000, 1000, 550, 210};

// The currency is fixed to the euro. The language is read again on each call, so a text made after
// a change of language follows the new one.
QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString percent(qint64 basisPoints)
{
    return percentText(basisPoints, AppLanguage::current().locale());
}

// The layout makes the content a child of the card, and the card itself comes back without a
// parent, so the caller has to place it in a layout.
QWidget* card(QWidget* content)
{
    auto* frame = new PremiumCard(12);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(content);
    return frame;
}

} // namespace

// Each control here writes straight into the expense and then calls refresh(), so the entity stays
// the one source of the shown texts. Labels made with an empty text get it later: refreshAsset()
// fills the amount without VAT and the professional share. The category handler uses m_assetKind,
// so the asset section must exist before the user can pick a category.
QWidget* ExpenseEditor::buildAmountSection()
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    const QString zero = plainAmountText(0, AppLanguage::current().locale());
    m_amount = new AmountField(zero, m_expense.amountCents());
    connect(m_amount, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_expense.setAmountCents(cents);
        refresh();
    });
    row->addWidget(
        new PremiumFieldBox(L("Montant TTC (€)"), QStringLiteral("eurosign"), Palette::green(), m_amount));

    QList<PremiumPicker::Option> categories;
    // The list on offer depends on the legal form and on the VAT registration. The expense's
    // present category is passed along as well, as the list's filter does in ExpensesView.
    for (const ExpenseCategoryGroup& group :
        expenseCategoryGroups(m_company.exists && m_company.legalForm == LegalForm::eiReal,
            !m_company.vatRegistered(), category(m_expense))) {
        // The divider goes between two groups: the empty list marks the first group, which gets
        // none above it.
        if (!categories.isEmpty()) categories.append(PremiumPicker::divider());
        for (ExpenseCategory choice : group.categories)
            categories.append({rawValue(choice), label(choice)});
    }
    m_category = new PremiumPicker(
        rawValue(category(m_expense)), label(category(m_expense)), false, std::nullopt, categories);
    // The label is read back through category(m_expense) instead of being taken from the picked
    // value, so the picker shows what the expense now holds. The asset draft hears of the change
    // next, and its kind picker is then set by hand to the kind the draft ends up with.
    connect(m_category, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        m_expense.setCategoryRaw(value.toString());
        m_category->setLabel(label(category(m_expense)));
        m_asset.followCategory(category(m_expense));
        m_assetKind->setSelection(rawValue(m_asset.kind));
        m_assetKind->setLabel(label(m_asset.kind));
        refresh();
    });
    row->addWidget(new PremiumFieldBox(
        L("Catégorie"), QStringLiteral("square.grid.2x2.fill"), Palette::pink(), m_category));
    QList<PremiumPicker::Option> methods;
    for (PaymentMethod method : allCases<PaymentMethod>())
        methods.append({rawValue(method), label(method)});
    auto* method = new PremiumPicker(
        rawValue(paymentMethod(m_expense)), label(paymentMethod(m_expense)), false, std::nullopt, methods);
    // This picker is not kept as a member, so the handler captures its pointer to be able to
    // relabel it.
    connect(method, &PremiumPicker::selectionChanged, this, [this, method](const QVariant& value) {
        setPaymentMethod(m_expense, PaymentFields::method(value.toString()));
        method->setLabel(label(paymentMethod(m_expense)));
        refresh();
    });
    row->addWidget(
        new PremiumFieldBox(L("Mode"), QStringLiteral("creditcard.fill"), Palette::indigo(), method));
    column->addWidget(row);

    // The VAT split row: deductible VAT and the amount without it, the professional share of a mixed use.
    auto* split = new AdaptiveStack(12, Qt::AlignVCenter);
    auto* vatContent = new QWidget;
    auto* vatRow = new QHBoxLayout(vatContent);
    vatRow->setContentsMargins(0, 0, 0, 0);
    m_vat = new AmountField(zero, m_expense.vatCents());
    connect(m_vat, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_expense.setVatCents(cents);
        refresh();
    });
    vatRow->addWidget(m_vat, 1);
    auto* wand = new QToolButton;
    wand->setIcon(QIcon(symbolPixmap(QStringLiteral("wand.and.stars"), Palette::green(), 16, 2)));
    wand->setAutoRaise(true);
    // A click opens the menu at once, since the button has no action of its own. The style sheet
    // then removes the small arrow Qt would draw for a menu.
    wand->setPopupMode(QToolButton::InstantPopup);
    wand->setToolTip(L("Calculer la TVA comprise dans le montant TTC"));
    wand->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto* rates = new QMenu(wand);
    for (qint64 rate : vatRates)
        rates->addAction(L("TVA à %1").arg(percent(rate)), this, [this, rate] { applyVATRate(rate); });
    // Having no VAT takes the same path as a rate, with 0, so the field and the texts are brought
    // up to date in the same way.
    rates->addAction(L("Sans TVA"), this, [this] { applyVATRate(0); });
    wand->setMenu(rates);
    vatRow->addWidget(wand);
    m_vatBox = new PremiumFieldBox(
        L("dont TVA déductible (€)"), QStringLiteral("percent"), Palette::green(), vatContent);
    split->addWidget(m_vatBox);
    m_exclVAT = makeLabel(QString(), 13, QFont::Normal, Palette::primary());
    m_exclVAT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* exclBox = new RegularWidth(170,
        new PremiumFieldBox(L("Montant HT"), QStringLiteral("eurosign.circle"), Palette::green(), m_exclVAT));
    split->addWidget(exclBox);
    auto* shareContent = new QWidget;
    auto* shareRow = new QHBoxLayout(shareContent);
    shareRow->setContentsMargins(0, 0, 0, 0);
    m_shareLabel = makeLabel(QString(), 13, QFont::Normal, Palette::primary());
    shareRow->addWidget(m_shareLabel, 1);
    QToolButton* less = stepButton(QStringLiteral("−"));
    QToolButton* more = stepButton(QStringLiteral("+"));
    // Steps in whole percents, while the expense keeps basis points. The division drops a
    // fraction: 3350 becomes 33, and a step of -5 stores 2800. The clamp holds the ends: 9800
    // becomes 98, then 103, and 10000 is stored. The lambda holds nothing but the editor's
    // pointer, so both buttons can keep a copy after this method returns.
    const auto stepShare = [this](int delta) {
        const qint64 percentNow = m_expense.professionalShareBP() / 100;
        const qint64 next = std::clamp<qint64>(percentNow + delta, 0, 100);
        m_expense.setProfessionalShareBP(next * 100);
        refresh();
    };
    connect(less, &QToolButton::clicked, this, [stepShare] { stepShare(-5); });
    connect(more, &QToolButton::clicked, this, [stepShare] { stepShare(5); });
    shareRow->addWidget(less);
    shareRow->addWidget(more);
    m_shareBox = new RegularWidth(200,
        new PremiumFieldBox(L("Part professionnelle"), QStringLiteral("person.crop.circle.badge.checkmark"),
            Palette::indigo(), shareContent));
    split->addWidget(m_shareBox);
    // What is shown follows the company, not the expense: VAT and the amount without it for a
    // registered company, the professional share for a sole trader taxed on real profit. The row
    // as a whole is hidden when neither applies, so that the column keeps no empty gap.
    m_vatBox->setVisible(m_company.vatRegistered());
    exclBox->setVisible(m_company.vatRegistered());
    m_shareBox->setVisible(m_company.exists && m_company.legalForm == LegalForm::eiReal);
    split->setVisible(
        m_company.vatRegistered() || (m_company.exists && m_company.legalForm == LegalForm::eiReal));
    column->addWidget(split);

    // registerNote hands back its inner label through the last argument, so the text can be set
    // later.
    column->addWidget(registerNote(
        QString(), QStringLiteral("info.circle.fill"), Palette::secondary(), 11.5, &m_categoryHint));
    m_mixedUse = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary());
    column->addWidget(m_mixedUse);
    return section;
}

// Gives the advice for the chosen category, or nothing when the category and the company call for
// none. The VAT advice needs a registered company and the meal advice a sole trader on real
// profit, so a vehicle expense of an unregistered sole trader gets no hint.
std::optional<QString> ExpenseEditor::categoryHint() const
{
    const ExpenseCategory current = category(m_expense);
    const bool soleTraderReal = m_company.exists && m_company.legalForm == LegalForm::eiReal;
    const bool splits = m_company.vatRegistered() || soleTraderReal;
    // Tested before the company is looked at, so this advice appears whatever the legal form or
    // VAT position.
    if (current == ExpenseCategory::csg)
        return L("6,8 points de CSG sur 9,2 sont déductibles : reprenez le montant de l'attestation de "
                 "versement de la CSG-CRDS envoyée par l'URSSAF.");
    if (!splits) return std::nullopt;
    if (current == ExpenseCategory::travel && m_company.vatRegistered())
        return L("TVA de l'hébergement (hôtel) non déductible : ne la portez pas en TVA déductible.");
    if (current == ExpenseCategory::vehicle && m_company.vatRegistered())
        return L("TVA d'un véhicule de tourisme et de ses frais non déductible ; carburant : 80 % de la TVA "
                 "(gazole, essence). Laissez la TVA déductible à zéro sinon.");
    // The explanation is made for the date of the expense, so it has to be asked for again when
    // that date changes.
    if (current == ExpenseCategory::meals && soleTraderReal)
        return mealDeductibleExplanation(m_expense.date());
    return std::nullopt;
}

// Tells how much of a mixed-use expense counts, and is empty for other companies or a full
// professional share. With 120.00 € paid, 20.00 € of VAT and a share of 6000, the base is 100.00 €
// and the note gives 60.00 €.
std::optional<QString> ExpenseEditor::mixedUseNote() const
{
    if (!(m_company.exists && m_company.legalForm == LegalForm::eiReal)) return std::nullopt;
    // The clamp matters for a negative share, which counts as 0; a share of 10000 or more leaves
    // on the next line.
    const qint64 share = std::clamp<qint64>(m_expense.professionalShareBP(), 0, 10000);
    if (m_expense.professionalShareBP() >= 10000) return std::nullopt;
    const MoneyResult base = checkedSubtract(m_expense.amountCents(), m_expense.vatCents());
    // A failed subtraction is passed on as it is, so one test below covers both steps, and its
    // message takes the place of the note.
    const MoneyResult deductible = base ? shareOfAmount(*base, share) : base;
    if (!deductible) return message(deductible.error());
    return L("Usage mixte : seule la part professionnelle est déduite (%1 hors TVA).")
        .arg(euros(*deductible));
}

// Takes the VAT out of the total instead of adding it on top: 120.00 € at 2000 holds 20.00 € of
// VAT, not 24.00 €. The total itself is not changed.
void ExpenseEditor::applyVATRate(qint64 rateBP)
{
    m_expense.setVatCents(vatIncludedCents(m_expense.amountCents(), rateBP));
    // Writing to the expense does not move the field, whose link runs from typing to the entity,
    // so the new value is put into it here.
    m_vat->setCents(m_expense.vatCents());
    refresh();
}

// Builds the bill's card; refreshPayable() later decides which rows show and what they say. On a
// locked expense the number, the due date and the checkbox are disabled, but the payment day and
// its button stay enabled: a bill from a closed period can still be paid in an open one.
QWidget* ExpenseEditor::buildPayableSection()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addWidget(
        new SectionTitle(L("Facture du fournisseur"), QStringLiteral("doc.text.fill"), Palette::orange()));
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    m_reference = registerLineField(m_expense.reference(), L("Ex. : FA-2026-118"));
    m_reference->setEnabled(!m_locked);
    // textEdited fires for typing and not for setText, so filling the field from the program
    // writes nothing back.
    connect(m_reference, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_expense.setReference(text);
        refresh();
    });
    row->addWidget(new PremiumFieldBox(
        L("N° de la facture du fournisseur"), QStringLiteral("number"), Palette::orange(), m_reference));
    // Today is a starting value; refreshPayable() puts in the stored due date or the default one.
    m_dueDate = registerDayField(QDate::currentDate());
    m_dueDate->setEnabled(!m_locked);
    // The due date is kept as the start of the chosen day, without a time.
    connect(m_dueDate, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        m_expense.setDueDate(Calendar::current().startOfDay(day));
        refresh();
    });
    m_dueBox = new RegularWidth(200,
        new PremiumFieldBox(
            L("Échéance"), QStringLiteral("calendar.badge.exclamationmark"), Palette::red(), m_dueDate));
    row->addWidget(m_dueBox);
    column->addWidget(row);

    m_payable = new QCheckBox(L("Facture à payer (enregistrée avant son paiement)"));
    m_payable->setEnabled(!m_locked);
    // clicked comes from the user alone. With toggled, the setChecked call in refreshPayable()
    // would run setPayable() and alter the expense during a mere refresh.
    connect(m_payable, &QCheckBox::clicked, this, [this](bool checked) { setPayable(checked); });
    column->addWidget(m_payable);

    m_unpaidRow = new QWidget;
    auto* unpaid = new QVBoxLayout(m_unpaidRow);
    unpaid->setContentsMargins(0, 0, 0, 0);
    unpaid->setSpacing(8);
    auto* payRow = new QHBoxLayout;
    payRow->setSpacing(8);
    m_duePill = new StatusPill(QString(), Palette::orange());
    payRow->addWidget(m_duePill);
    payRow->addStretch(1);
    payRow->addWidget(makeLabel(L("Payée le"), 12.5, QFont::Normal, Palette::primary()));
    m_payDateEdit = registerDayField(Calendar::current().day(m_payDate));
    // The chosen day waits in m_payDate and the expense is not touched until the button is
    // pressed. The button reads m_payDate at that moment, not when the form is built.
    connect(m_payDateEdit, &QDateEdit::userDateChanged, this,
        [this](const QDate& day) { m_payDate = Calendar::current().startOfDay(day); });
    payRow->addWidget(m_payDateEdit);
    auto* markPaid = new QPushButton(L("Marquer payée"));
    markPaid->setIcon(QIcon(symbolPixmap(QStringLiteral("checkmark.circle.fill"), Qt::white, 14, 2)));
    PremiumButtonStyle::apply(markPaid, Palette::green(), true);
    connect(markPaid, &QPushButton::clicked, this, [this] { markAsPaid(m_payDate); });
    payRow->addWidget(markPaid);
    unpaid->addLayout(payRow);
    m_basisNote = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary());
    unpaid->addWidget(m_basisNote);
    column->addWidget(m_unpaidRow);
    m_paidLabel = makeLabel(QString(), 12, QFont::DemiBold, Palette::green());
    column->addWidget(m_paidLabel);
    auto* frame = new PremiumCard(12);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return frame;
}

bool ExpenseEditor::showsPayableCard() const
{
    return m_company.realBasis();
}

// Brings the card in line with the expense. It must not write to the entity, which is why the date
// fields are filled with their signals blocked.
void ExpenseEditor::refreshPayable()
{
    m_payableCard->setVisible(showsPayableCard());
    const Calendar calendar = Calendar::current();
    const bool unpaid = m_expense.isUnpaid();
    // A paid bill that has a due date goes on showing it.
    m_dueBox->setVisible(unpaid || m_expense.dueDate());
    // Without a stored due date the default one is shown but not stored; setPayable() is what
    // writes it.
    const Instant shownDue
        = m_expense.dueDate().value_or(PurchasesRegister::defaultDueDate(m_expense.date(), calendar));
    // setDate also emits userDateChanged. Unblocked, it would store the default due date in the
    // expense and call refresh() again from inside this refresh.
    QSignalBlocker block(m_dueDate);
    m_dueDate->setDate(calendar.day(shownDue));
    m_payable->setChecked(unpaid);
    m_unpaidRow->setVisible(unpaid);
    if (unpaid) {
        const auto due = Payables::Item::of(m_expense).dueLabel(Instant::now(), calendar);
        m_duePill->setText(due.text);
        m_duePill->setColor(due.overdue ? Palette::red() : Palette::orange());
        // The width follows the new text, so the row cannot squeeze the pill below what it needs.
        m_duePill->setMinimumWidth(m_duePill->sizeHint().width());
        // The payment of a locked expense may not fall in a closed period. If the first open day
        // is 1 July, a payment day of 20 June moves to 1 July and earlier days can no longer be
        // picked. An unlocked expense, or a ledger without a first open day, sets no limit here.
        if (const std::optional<Instant> firstOpen = m_locked ? m_ledger.firstOpenDay() : std::nullopt) {
            m_payDateEdit->setMinimumDate(calendar.day(*firstOpen));
            if (m_payDate < *firstOpen) m_payDate = *firstOpen;
        }
        // Blocked as well, since the handler would cut m_payDate back to the start of its day.
        QSignalBlocker blockPay(m_payDateEdit);
        m_payDateEdit->setDate(calendar.day(m_payDate));
        m_basisNote->setText(m_company.basis == AccountingBasis::cash
                ? L("Comptabilité de trésorerie : la dépense compte à la date de son paiement. Un mouvement "
                    "bancaire relié (Banque) la marque payée à sa date.")
                : L("Comptabilité d'engagement : la charge compte à la date de la facture, la dette jusqu'au "
                    "paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date."));
    }
    const std::optional<Instant> paid = m_expense.paidDate();
    m_paidLabel->setVisible(!unpaid && paid.has_value());
    if (paid) m_paidLabel->setText(L("Payée le %1").arg(numericDayText(calendar.day(*paid))));
}

// Ticking turns the expense into an unpaid bill; unticking makes it paid on its own date, or on
// the date the ledger gives as open when the expense is locked. The lock is tested before the
// payment is written, on the expense as it stands.
void ExpenseEditor::setPayable(bool payable)
{
    // The ledger's own calendar is used, so days are cut in the same way as for the closures they
    // are compared with.
    const Calendar& calendar = m_ledger.calendar();
    if (payable) {
        m_expense.markUnpaid();
        // A due date already entered is kept when the box is unticked and ticked again, unless
        // markPaid changes it.
        if (!m_expense.dueDate())
            m_expense.setDueDate(PurchasesRegister::defaultDueDate(m_expense.date(), calendar));
    } else if (tavolin::isLocked(m_ledger, m_expense)) {
        markPaid(m_expense, m_ledger.firstOpenDate(m_expense.date()), calendar);
    } else {
        markPaid(m_expense, m_expense.date(), calendar);
        restampIfLocked(m_ledger, m_expense, Instant::now());
    }
    // Dates may have moved in each branch, so this ends with datesChanged() and not with a plain
    // refresh().
    datesChanged();
}

void ExpenseEditor::markAsPaid(const Instant& day)
{
    const Calendar& calendar = m_ledger.calendar();
    // The namespace is needed: inside the class, isLocked alone would find the editor's own
    // method, which takes no arguments. For a locked expense the chosen day goes through
    // firstOpenDate; otherwise it is used as it is and the lock is looked at again once the
    // payment is written.
    if (tavolin::isLocked(m_ledger, m_expense)) {
        markPaid(m_expense, m_ledger.firstOpenDate(day), calendar);
    } else {
        markPaid(m_expense, day, calendar);
        restampIfLocked(m_ledger, m_expense, Instant::now());
    }
    datesChanged();
}

// Unlike the other two sections, the controls here change the draft m_asset and not the expense.
QWidget* ExpenseEditor::buildAssetSection()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_assetEnabled = new QCheckBox(L("Immobiliser ce bien (amorti sur plusieurs années)"));
    m_assetEnabled->setObjectName(QStringLiteral("assetSwitch"));
    connect(m_assetEnabled, &QCheckBox::clicked, this, &ExpenseEditor::setAssetEnabled);
    column->addWidget(m_assetEnabled);
    m_assetFields = new QWidget;
    auto* fields = new QVBoxLayout(m_assetFields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(8);
    auto* row = new AdaptiveStack(12, Qt::AlignVCenter);
    QList<PremiumPicker::Option> kinds;
    for (FixedAssetKind kind : allCases<FixedAssetKind>())
        kinds.append({rawValue(kind), label(kind)});
    m_assetKind = new PremiumPicker(rawValue(m_asset.kind), label(m_asset.kind), false, std::nullopt, kinds);
    connect(m_assetKind, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        // A value that matches no known kind becomes the kind "other".
        setAssetKind(fromRaw<FixedAssetKind>(value.toString()).value_or(FixedAssetKind::other));
    });
    row->addWidget(
        new PremiumFieldBox(L("Nature"), AssetTexts::symbol(m_asset.kind), Palette::teal(), m_assetKind));
    m_inService = registerDayField(Calendar::current().day(m_asset.inServiceDate));
    connect(m_inService, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        m_asset.inServiceDate = RecurringEntry::onDay(m_asset.inServiceDate, day);
        refresh();
    });
    row->addWidget(new PremiumFieldBox(
        L("Mise en service"), QStringLiteral("calendar.badge.checkmark"), Palette::blue(), m_inService));
    auto* durationContent = new QWidget;
    auto* durationRow = new QHBoxLayout(durationContent);
    durationRow->setContentsMargins(0, 0, 0, 0);
    m_duration = makeLabel(QString(), 13, QFont::Normal, Palette::primary());
    durationRow->addWidget(m_duration, 1);
    QToolButton* shorter = stepButton(QStringLiteral("−"));
    QToolButton* longer = stepButton(QStringLiteral("+"));
    // The duration moves by whole years between 12 and 600 months: 24 goes to 12 and stays there.
    // Like a choice of kind, a step marks the draft as chosen.
    connect(shorter, &QToolButton::clicked, this, [this] {
        m_asset.durationMonths = std::max<qint64>(12, m_asset.durationMonths - 12);
        m_asset.chosen = true;
        refresh();
    });
    connect(longer, &QToolButton::clicked, this, [this] {
        m_asset.durationMonths = std::min<qint64>(600, m_asset.durationMonths + 12);
        m_asset.chosen = true;
        refresh();
    });
    durationRow->addWidget(shorter);
    durationRow->addWidget(longer);
    row->addWidget(new RegularWidth(190,
        new PremiumFieldBox(L("Durée"), QStringLiteral("hourglass"), Palette::orange(), durationContent)));
    fields->addWidget(row);
    m_preview = makeWrappedLabel(QString(), 11.5, QFont::Normal, Palette::secondary());
    fields->addWidget(m_preview);
    column->addWidget(m_assetFields);
    // m_assetHint receives the label inside the note, so the whole note is shown or hidden through
    // the label's parent.
    column->addWidget(
        registerNote(L("Plus de 500 € HT : un bien durable (ordinateur, mobilier…) s'immobilise et s'amortit "
                       "; en dessous, ou pour une charge courante, la dépense se déduit tout de suite."),
            QStringLiteral("lightbulb.fill"), Palette::orange(), 11.5, &m_assetHint));
    return card(content);
}

// An asset already enabled keeps the card in view even when the category no longer suggests one;
// otherwise the user could not untick it.
bool ExpenseEditor::showsAssetCard() const
{
    return m_company.realBasis() && (m_asset.enabled || suggestsFixedAsset(category(m_expense)));
}

qint64 ExpenseEditor::assetCostBase() const
{
    if (!m_company.vatRegistered()) return m_expense.amountCents();
    return checkedSubtract(m_expense.amountCents(), m_expense.vatCents()).value_or(m_expense.amountCents());
}

void ExpenseEditor::setAssetEnabled(bool enabled)
{
    m_asset.enabled = enabled;
    refresh();
}

// A new kind brings its default duration and replaces one set with the step buttons. The picker is
// set here too, so a call from the program shows the same as a click.
void ExpenseEditor::setAssetKind(FixedAssetKind kind)
{
    m_asset.kind = kind;
    m_asset.durationMonths = defaultDurationMonths(kind);
    m_asset.chosen = true;
    m_assetKind->setSelection(rawValue(kind));
    m_assetKind->setLabel(label(kind));
    refresh();
}

// Builds a schedule from the draft and quotes its first year. The cost in the text is the one
// before the professional share, which is handed to the schedule. A duration of 60 months reads as
// 20 % a year.
QString ExpenseEditor::depreciationPreview() const
{
    const qint64 base = assetCostBase();
    Depreciation::Asset asset;
    asset.costCents = base;
    asset.inService = m_asset.inServiceDate;
    asset.durationMonths = m_asset.durationMonths;
    asset.professionalShareBP = m_expense.professionalShareBP();
    const QList<Depreciation::Annuity> schedule = Depreciation::annuities(asset, Calendar::current());
    // The empty text makes refreshAsset() hide the line.
    if (schedule.isEmpty()) return {};
    const Depreciation::Annuity& first = schedule.first();
    return L("Amortissement linéaire de %1 (%2 par an) : %3 en %4, au prorata depuis la mise en service. "
             "Durée d'usage à vérifier pour votre bien.")
        .arg(euros(base), percent(AssetTexts::annualRateBP(m_asset.durationMonths)), euros(first.amountCents),
            QString::number(first.year));
}

// Also fills the amount without VAT and the share, which sit in the amount section, so it has to
// run even when the asset card is hidden.
void ExpenseEditor::refreshAsset()
{
    m_assetCard->setVisible(showsAssetCard());
    m_assetEnabled->setChecked(m_asset.enabled);
    m_assetFields->setVisible(m_asset.enabled);
    m_duration->setText(FixedAssetStore::durationText(m_asset.durationMonths));
    const QString preview = depreciationPreview();
    m_preview->setText(preview);
    m_preview->setVisible(m_asset.enabled && !preview.isEmpty());
    // The limit is in cents and means strictly more than 500 €: 50000 shows no hint, 50001 does.
    // The cost compared is without VAT for a registered company.
    m_assetHint->parentWidget()->setVisible(
        !m_asset.enabled && assetCostBase() >= 50001 && suggestsFixedAsset(category(m_expense)));
    // A subtraction that fails is shown as zero.
    m_exclVAT->setText(euros(checkedSubtract(m_expense.amountCents(), m_expense.vatCents()).value_or(0)));
    // Sizes are compared without their sign, so a negative expense is judged like a positive one:
    // -100.00 € with -20.00 € of VAT stays normal, while 10.00 € with 20.00 € of VAT turns red.
    // Going through double avoids the overflow of std::abs on the lowest qint64.
    const bool excessive = std::abs(double(m_expense.amountCents())) < std::abs(double(m_expense.vatCents()));
    setTextColor(m_exclVAT, excessive ? Palette::red() : Palette::primary());
    m_shareLabel->setText(percent(m_expense.professionalShareBP()));
}

} // namespace tavolin
