/*
 * Keeps a line edit and a 64-bit integer in step through a pair of functions, one parsing and one
 * formatting. Typing goes from text to value and ends in valueEdited; showValue() goes the other
 * way. The two may differ while the user types, since the text is left alone until the focus
 * leaves. The subclasses only choose the functions and when a value set by the program is shown.
 */
#include "UI/NumberFields.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"

#include <QShowEvent>

namespace tavolin {

namespace {
QString amountText(qint64 cents, const QLocale& locale)
{
    return plainAmountText(cents, locale);
}
QString groupedAmount(qint64 cents, const QLocale& locale)
{
    return groupedAmountText(cents, locale);
}
std::optional<qint64> amountRead(const QString& text, const QLocale& locale)
{
    return parseCents(text, locale);
}
QString quantityTextIn(qint64 milli, const QLocale& locale)
{
    return quantityText(milli, locale);
}
std::optional<qint64> quantityRead(const QString& text, const QLocale& locale)
{
    return parseMilli(text, locale);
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
        const std::optional<qint64> read = m_parse(text, numberLocale());
        // A text that reads as the number already held, such as one with an added trailing zero,
        // emits nothing.
        if (!read || *read == m_value) return;
        m_value = *read;
        Q_EMIT valueEdited(m_value);
    });
}

void NumberTextField::setNumberLocale(const QLocale& locale)
{
    m_locale = locale;
    // Rewriting would disturb a number being typed; focusOutEvent() shows it in the new locale
    // later.
    if (!hasFocus()) showValue();
}

QLocale NumberTextField::numberLocale() const
{
    // Shown and read in one language, so that what the field shows reads back as its value.
    return m_locale ? *m_locale : AppLanguage::current().locale();
}

void NumberTextField::assign(qint64 value, bool showNow)
{
    m_value = value;
    if (showNow) showValue();
}

void NumberTextField::showValue()
{
    const QString text = m_format(m_value, numberLocale());
    // setText() moves the cursor to the end and clears the undo history, so an unchanged text is
    // not set again.
    if (text != QLineEdit::text()) setText(text);
}

void NumberTextField::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // must not replace a half-typed text.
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
    // An equal amount, such as the field's own edit handed back, leaves the text untouched.
    if (cents != value()) assign(cents, !hasFocus());
}

QuantityField::QuantityField(qint64 milli, QWidget* parent)
    : NumberTextField(L("Qté"), milli, &quantityRead, &quantityTextIn, parent)
{ }

void QuantityField::setMilli(qint64 milli)
{
    assign(milli, false);
}

} // namespace tavolin
