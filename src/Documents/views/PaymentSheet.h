// The sheet that records one payment received on an issued invoice, or one refund given back from an
// invoice or a credit note: amount (and, in a foreign currency, the amount settled in it), date, method
// and reference; a refund's limit stands under its amount. It closes once the payment is stored; a
// refusal or a failed save is shown inside it with every field kept.
#pragma once

#include "Documents/Detail/PaymentEntry.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tavolin {

class AmountField;
class CircleIconButton;
class Document;
class LateEntryNote;
class PremiumPicker;
class StoreContext;
class TypingGuard;

class PaymentSheet : public QDialog {
    Q_OBJECT
public:
    PaymentSheet(Document& document, StoreContext& context, QWidget* parent = nullptr,
        PaymentEntry::Kind kind = PaymentEntry::Kind::payment);

    const PaymentEntry& entry() const { return m_entry; }
    AmountField* amountField() const { return m_amount; }
    AmountField* foreignAmountField() const { return m_foreign; } // none for a euro invoice
    QDateEdit* dateField() const { return m_date; }
    PremiumPicker* methodPicker() const { return m_method; }
    QLineEdit* referenceField() const { return m_reference; }
    CircleIconButton* confirmButton() const { return m_confirm; }
    LateEntryNote* lateEntryNote() const { return m_note; }
    QLabel* limitLabel() const { return m_limit; } // none for a payment
    // The last refusal or failed save; empty while there is none.
    QString errorText() const;

    // Records the payment; closes on success.
    void confirm();
    // Escape and the close button: what was typed is dropped only once the user says so.
    void reject() override;

private:
    void refresh();

    PaymentEntry m_entry;
    int m_baseHeight;
    AmountField* m_amount;
    AmountField* m_foreign = nullptr;
    QDateEdit* m_date;
    PremiumPicker* m_method;
    QLineEdit* m_reference;
    CircleIconButton* m_confirm;
    LateEntryNote* m_note;
    QLabel* m_limit = nullptr;
    QLabel* m_error;
    TypingGuard* m_typing;
};

} // namespace tavolin
