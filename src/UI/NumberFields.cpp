#include "UI/NumberFields.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"

#include <QShowEvent>

namespace tavolin {

namespace {
// Shown and read in the interface language, so that what a field shows reads back as its value.
QString amountText(qint64 cents)
{
    return plainAmountText(cents, AppLanguage::current().locale());
}
QString groupedAmount(qint64 cents)
{
    return groupedAmountText(cents, AppLanguage::current().locale());
}
std::optional<qint64> amountRead(const QString& text)
{
    return parseCents(text, AppLanguage::current().locale());
}
QString quantityTextNow(qint64 milli)
{
    return quantityText(milli, AppLanguage::current().locale());
}
std::optional<qint64> quantityRead(const QString& text)
{
    return parseMilli(text, AppLanguage::current().locale());
}
} // namespace

NumberTextField::NumberTextField(
    const QString& placeholder, qint64 value, Parse parse, Format format, QWidget* parent)
    : QLineEdit(parent)
    , m_value(value)
    , m_parse(parse)
    , m_format(format)
{
    setPlaceholderText(placeholder);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only what the user types is an edit: showing the value is never one.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Unreadable text (an empty field too) leaves the value as it was.
        const std::optional<qint64> read = m_parse(text);
        if (!read || *read == m_value) return;
        m_value = *read;
        Q_EMIT valueEdited(m_value);
    });
}

void NumberTextField::assign(qint64 value, bool showNow)
{
    m_value = value;
    if (showNow) showValue();
}

void NumberTextField::showValue()
{
    const QString text = m_format(m_value);
    if (text != QLineEdit::text()) setText(text);
}

void NumberTextField::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (!event->spontaneous()) showValue();
}

void NumberTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    showValue();
}

AmountField::AmountField(const QString& placeholder, qint64 cents, QWidget* parent)
    : AmountField(placeholder, cents, Grouping::none, parent)
{ }

AmountField::AmountField(const QString& placeholder, qint64 cents, Grouping grouping, QWidget* parent)
    : NumberTextField(placeholder, cents, &amountRead,
        grouping == Grouping::thousands ? &groupedAmount : &amountText, parent)
{ }

void AmountField::setCents(qint64 cents)
{
    if (cents != value()) assign(cents, !hasFocus());
}

QuantityField::QuantityField(qint64 milli, QWidget* parent)
    : NumberTextField(L("Qté"), milli, &quantityRead, &quantityTextNow, parent)
{ }

void QuantityField::setMilli(qint64 milli)
{
    assign(milli, false);
}

} // namespace tavolin
