// The sheet of a receipt without invoice: typed in place into the payment, linked to an open invoice
// on "Enregistrer", corrected by a reverse entry once its period is closed.
#pragma once

#include "Foundation/ClosureLedger.h"
#include "UI/EditBaseline.h"

#include <QDialog>
#include <QUuid>
#include <memory>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tavolin {

class AmountField;
class CircleIconButton;
class Document;
class LateEntryNote;
struct ListedDocument;
class Payment;
class PremiumAlertModifier;
class PremiumHeader;
class PremiumPicker;
class StoreContext;

class ReceiptEditor : public QDialog {
    Q_OBJECT
public:
    // `createdHere`: the book inserted the payment for this opening; only such a payment left empty goes
    // away when the sheet is closed.
    ReceiptEditor(Payment& payment, bool createdHere, StoreContext& context, QWidget* parent = nullptr);

    bool isLocked() const { return m_locked; }
    bool canSave() const;
    QVariantList snapshot() const;
    // The chosen invoice (the context then reads every document: only a choice asks for it).
    Document* selectedInvoice() const;
    void selectInvoice(const std::optional<QUuid>& id);
    QString errorText() const;
    PremiumHeader* header() const { return m_header; }
    CircleIconButton* saveButton() const { return m_save; }
    QLineEdit* natureField() const { return m_nature; }
    AmountField* amountField() const { return m_amount; }
    QLineEdit* payerField() const { return m_payer; }
    QLineEdit* referenceField() const { return m_reference; }
    PremiumPicker* invoicePicker() const { return m_invoicePicker; }
    // The VAT rate of a receipt without invoice and its base and VAT; none under the franchise.
    PremiumPicker* vatPicker() const { return m_vatPicker; }
    QString vatSplitText() const;
    // Whether the open invoices are still being read from the store file (the picker then offers none).
    bool listingInvoices() const { return m_listing; }
    // The book asks after a close whether the payment still exists.
    bool deletedPayment() const { return m_deleted; }

    void save();
    void close();
    // Escape and the window's close button end the sheet as "Fermer" does.
    void reject() override;
    void reverse();

private:
    void rebuildHeader();
    void refresh();
    void showError(const QString& text);
    void autoSave();
    void dateChanged(const QDate& day);
    void rateChosen(const QVariant& value);
    const ListedDocument* selectedEntry() const;
    void offerInvoices(QList<const ListedDocument*> open);

    Payment& m_payment;
    StoreContext& m_context;
    bool m_createdHere;
    ClosureLedger m_ledger;
    bool m_locked;
    EditBaseline m_baseline;
    std::optional<QUuid> m_invoiceID;
    QList<const ListedDocument*> m_openInvoices;
    std::shared_ptr<const std::vector<ListedDocument>> m_fileDocuments; // those read from the file, if so
    bool m_listing = false;
    QWidget* m_invoiceBox = nullptr;
    int m_height = 0;
    bool m_deleted = false;

    QVBoxLayout* m_column = nullptr;
    PremiumHeader* m_header = nullptr;
    bool m_headerShowsInvoice = false;
    CircleIconButton* m_save = nullptr;
    PremiumPicker* m_invoicePicker = nullptr;
    QLineEdit* m_nature = nullptr;
    AmountField* m_amount = nullptr;
    QDateEdit* m_date = nullptr;
    LateEntryNote* m_lateNote = nullptr;
    QLineEdit* m_payer = nullptr;
    QLineEdit* m_reference = nullptr;
    QWidget* m_vatRow = nullptr;
    PremiumPicker* m_vatPicker = nullptr;
    QLabel* m_vatSplit = nullptr;
    QWidget* m_brandBox = nullptr;
    QLabel* m_error = nullptr;
    PremiumAlertModifier* m_reversal = nullptr;
};

} // namespace tavolin
