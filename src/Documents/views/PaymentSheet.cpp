/*
 * Builds the form for recording a payment or a refund on a document. The fields write each change
 * straight into m_entry, which holds the values, the captions and the rules, so the widgets are
 * not read back on confirming. Changes to the amounts or the date then go through refresh(), which
 * brings the confirm button, the late entry note and the sheet's height in line with the entry.
 * Confirming closes the sheet on success and otherwise keeps it open with the error below the
 * fields.
 */
#include "Documents/views/PaymentSheet.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Model/Document.h"
#include "Shell/LateEntryNote.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int sheetWidth = 520;
// Least heights of the sheet, which refresh() may exceed. The second has 70 more for the
// additional amount field shown when the invoice is not in euros.
constexpr int euroHeight = 380;
constexpr int foreignHeight = 450;
constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;

// Each option carries the enum's integer value, which the selectionChanged handler casts back to a
// PaymentMethod; the two conversions have to stay matched.
QList<PremiumPicker::Option> methodOptions()
{
    QList<PremiumPicker::Option> options;
    for (PaymentMethod method : allCases<PaymentMethod>())
        options.append({int(method), label(method)});
    return options;
}

} // namespace

// m_baseHeight is computed from m_entry, so the class must declare m_entry first: members are
// built in declaration order, whatever the order written here.
PaymentSheet::PaymentSheet(
    Document& document, StoreContext& context, QWidget* parent, PaymentEntry::Kind kind)
    : QDialog(parent)
    , m_entry(document, context, Instant::now(), Calendar::current(), kind)
    , m_baseHeight(m_entry.isEuroInvoice() ? euroHeight : foreignHeight)
    , m_typing(new TypingGuard(*this))
{
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, m_baseHeight));

    m_confirm = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(m_confirm);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(m_confirm, &QAbstractButton::clicked, this, &PaymentSheet::confirm);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    const bool refund = m_entry.isRefund();
    column->addWidget(new PremiumHeader(m_entry.title(), m_entry.subtitle(),
        refund ? QStringLiteral("arrow.uturn.backward.circle.fill") : QStringLiteral("eurosign.circle.fill"),
        refund ? Palette::orange() : Palette::green(), {m_confirm, close}));

    auto* items = new QVBoxLayout;
    items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);
    const QString zero = plainAmountText(0, AppLanguage::current().locale());
    // m_foreign is created only in this branch, so code that uses it has to allow for a euro
    // invoice, where it is not.
    if (!m_entry.isEuroInvoice()) {
        m_foreign = new AmountField(zero, m_entry.foreignCents);
        connect(m_foreign, &AmountField::valueEdited, this, [this](qint64 cents) {
            m_entry.foreignCents = cents;
            refresh();
        });
        items->addWidget(new PremiumFieldBox(
            m_entry.foreignAmountCaption(), QStringLiteral("banknote.fill"), Palette::teal(), m_foreign));
    }

    auto* pair = new QHBoxLayout;
    pair->setSpacing(12);
    m_amount = new AmountField(zero, m_entry.amountCents);
    connect(m_amount, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_entry.amountCents = cents;
        refresh();
    });
    pair->addWidget(
        new PremiumFieldBox(m_entry.amountCaption(), QStringLiteral("eurosign"), Palette::green(), m_amount),
        1);
    m_date = new DateField(m_entry.day());
    m_date->setCalendarPopup(true);
    // Connected after the field has received its first day, so that building it does not call
    // refresh() while m_note and m_error are still missing. A new day can change the late booking
    // date, hence the refresh.
    connect(m_date, &QDateEdit::userDateChanged, this, [this](const QDate& day) {
        m_entry.setDay(day);
        refresh();
    });
    pair->addWidget(
        new PremiumFieldBox(m_entry.dateCaption(), QStringLiteral("calendar"), Palette::blue(), m_date), 1);
    items->addLayout(pair);
    // Only a refund has a limit line, so m_limit is not created for a payment.
    if (refund) {
        m_limit = new QLabel(m_entry.limitText());
        m_limit->setWordWrap(true);
        m_limit->setFont(styleFont(12));
        setTextColor(m_limit, Palette::secondary());
        // Read with the amount it bounds.
        m_amount->setAccessibleDescription(m_limit->text());
        items->addWidget(m_limit);
    }

    m_note = new LateEntryNote(m_entry.date);
    items->addWidget(m_note);

    m_method
        = new PremiumPicker(int(m_entry.method), label(m_entry.method), false, std::nullopt, methodOptions());
    connect(m_method, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        // The entry is updated first, as the picker's label is then taken from it.
        m_entry.method = PaymentMethod(value.toInt());
        m_method->setLabel(label(m_entry.method));
    });
    items->addWidget(new PremiumFieldBox(
        L("Mode de règlement"), QStringLiteral("creditcard.fill"), Palette::indigo(), m_method));

    m_reference = new QLineEdit;
    m_reference->setPlaceholderText(L("Facultatif"));
    m_reference->setFont(styleFont(13));
    connect(
        m_reference, &QLineEdit::textEdited, this, [this](const QString& text) { m_entry.reference = text; });
    items->addWidget(new PremiumFieldBox(L("Référence (n° de chèque, de virement…)"),
        QStringLiteral("number"), Palette::orange(), m_reference));

    m_error = new QLabel;
    m_error->setWordWrap(true);
    m_error->setFont(styleFont(12));
    setTextColor(m_error, Palette::red());
    m_error->hide();
    items->addWidget(m_error);
    items->addStretch(1);
    column->addLayout(items, 1);
    // Has to come last: it uses the confirm button, the note and the finished layout, and gives
    // the sheet its first height.
    refresh();
}

QString PaymentSheet::errorText() const
{
    // Tests isHidden() and not isVisible(), which would also be false while the sheet itself is
    // not on screen; an error already set would then read as empty.
    return m_error->isHidden() ? QString() : m_error->text();
}

void PaymentSheet::confirm()
{
    // Checked here as well as through the button's enabled state, so that a direct call cannot
    // record an entry that is not ready.
    if (!m_entry.canConfirm()) return;
    const auto recorded = m_entry.confirm();
    if (recorded) {
        accept();
        return;
    }
    m_error->setText(recorded.error().message());
    m_error->show();
    // The error line has just appeared and needs room, so the height is computed again.
    refresh();
}

// Escape, the close button and the window's own closing all arrive here. The actual closing is
// handed to the typing guard as a callback, and the qualified call avoids coming back into this
// override. A successful confirm() uses accept() and does not pass through the guard.
void PaymentSheet::reject()
{
    m_typing->close([this] { QDialog::reject(); });
}

void PaymentSheet::refresh()
{
    m_confirm->setEnabled(m_entry.canConfirm());
    const std::optional<Instant> booking = m_entry.lateBookingDate();
    if (booking) m_note->setBookingDate(*booking);
    m_note->setVisible(booking.has_value());
    // The note and the error line add to the sheet's height instead of squeezing the fields.
    layout()->activate();
    // Wrapped labels make the height depend on the width, so the layout is asked for its height at
    // the sheet's width; the plain size hint serves only when no item has such a dependency.
    const int needed = layout()->hasHeightForWidth() ? layout()->heightForWidth(sheetWidth)
                                                     : layout()->sizeHint().height();
    // The height follows the content both ways but never goes below the base. With a base of 380,
    // a needed height of 410 gives 410, and once the note is hidden and only 350 is needed, the
    // sheet returns to 380.
    setFixedHeight(std::max(m_baseHeight, needed));
}

} // namespace tavolin
