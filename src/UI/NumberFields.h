// Text fields bound to an amount in cents and a quantity in thousandths: shown and read in the interface
// language's number format (or another language's, given), written back at every readable keystroke,
// made canonical on leaving.
#pragma once

#include <QLineEdit>
#include <QLocale>
#include <optional>

namespace tavolin {

class NumberTextField : public QLineEdit {
    Q_OBJECT
public:
    qint64 value() const { return m_value; }
    // Shows and reads the number in `locale` from now on (a document's language) rather than in the
    // interface language's.
    void setNumberLocale(const QLocale& locale);
    QLocale numberLocale() const;

Q_SIGNALS:
    // The user typed a readable number; the bound value is now `value`. Never emitted by showing it.
    void valueEdited(qint64 value);

protected:
    using Parse = std::optional<qint64> (*)(const QString&, const QLocale&);
    using Format = QString (*)(qint64, const QLocale&);
    NumberTextField(const QString& placeholder, qint64 value, Parse parse, Format format, QWidget* parent);

    // A value changed by the screen; shown at once only when `showNow`.
    void assign(qint64 value, bool showNow);
    void showValue();

    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qint64 m_value;
    Parse m_parse;
    Format m_format;
    std::optional<QLocale> m_locale;
};

class AmountField : public NumberTextField {
    Q_OBJECT
public:
    // How the amount is written: plainly ("1000,00") or with the language's thousands separator
    // ("1 000,00"); either way any of them is read back, spaces or not.
    enum class Grouping { none, thousands };

    AmountField(const QString& placeholder, qint64 cents, QWidget* parent = nullptr);
    AmountField(const QString& placeholder, qint64 cents, Grouping grouping, QWidget* parent = nullptr);
    qint64 cents() const { return value(); }
    // The screen changed the amount: shown at once unless the user is typing in the field.
    void setCents(qint64 cents);
};

class QuantityField : public NumberTextField {
    Q_OBJECT
public:
    explicit QuantityField(qint64 milli, QWidget* parent = nullptr);
    qint64 milli() const { return value(); }
    // The screen changed the quantity: shown when the field appears again or loses the focus.
    void setMilli(qint64 milli);
};

} // namespace tavolin
