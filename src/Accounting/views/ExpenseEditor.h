// The sheet of one expense, typed in place into the entity: supplier, dates, object, frequency,
// amounts and VAT, the supplier's bill and its payment, the fixed asset it may become, notes, brand
// and receipt; deleted while its period is open, corrected by a reverse entry once it is closed.
#pragma once

#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "UI/EditBaseline.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class AmountField;
class CircleIconButton;
class Expense;
class GrowingTextField;
class LateEntryNote;
class PremiumAlertModifier;
class PremiumHeader;
class PremiumPicker;
class StatusPill;
class StoreContext;

class ExpenseEditor : public QDialog {
    Q_OBJECT
public:
    ExpenseEditor(Expense& expense, bool createdHere, StoreContext& context, QWidget* parent = nullptr);

    Expense& expense() const { return m_expense; }
    bool isLocked() const { return m_locked; }
    PaymentFrequency frequency() const { return m_frequency; }
    void setFrequency(PaymentFrequency frequency);
    bool inSeries() const { return m_inSeries; }
    const AssetDraft& assetDraft() const { return m_asset; }
    void setAssetEnabled(bool enabled);
    void setAssetKind(FixedAssetKind kind);
    QVariantList snapshot() const;
    bool canSave() const;
    std::optional<Instant> nextOccurrenceDate(const Instant& now = Instant::now()) const;
    QString recurrenceNote() const;
    QString errorText() const;
    // A note under the receipt about its reading (text recognition missing...); empty when none.
    void showReadingNote(const QString& note);
    QString readingNote() const;
    // The texts the form shows under the amounts.
    std::optional<QString> categoryHint() const;
    std::optional<QString> mixedUseNote() const;
    QString depreciationPreview() const;
    bool showsPayableCard() const;
    bool showsAssetCard() const;
    // The sheet's whole height for what it shows.
    static int sheetHeight(const RegisterCompany& company);

    PremiumHeader* header() const { return m_header; }
    CircleIconButton* saveButton() const { return m_save; }
    QLineEdit* supplierField() const { return m_supplier; }
    AmountField* amountField() const { return m_amount; }
    AmountField* vatField() const { return m_vat; }

    // The buttons and controls, as the user works them.
    bool save(); // true when it closed the sheet
    void close();
    // Escape and the window's close button end the sheet as "Fermer" does.
    void reject() override;
    void confirmDelete();
    void deleteExpense();
    void reverse();
    void enterCorrectedExpense();
    void applyVATRate(qint64 rateBP);
    void setPayable(bool payable);
    void markAsPaid(const Instant& day);
    // Keeps the file as the receipt, or says why it does not (too large, unreadable, no receipt).
    void attach(const QString& path);
    void openAttachment();

Q_SIGNALS:
    // Another expense to show in the sheet instead of this one (the corrected copy of a cancelled one).
    void openRequested(tavolin::Expense* expense);

private:
    void buildForm(QVBoxLayout* form);
    QWidget* buildAmountSection();
    QWidget* buildPayableSection();
    QWidget* buildAssetSection();
    void syncFields();
    void refresh();
    void refreshBanner();
    void refreshPayable();
    void refreshAsset();
    void showError(const QString& text);
    bool isBlank() const;
    void autoSave();
    void datesChanged();
    qint64 assetCostBase() const;

    Expense& m_expense;
    StoreContext& m_context;
    bool m_createdHere;
    RegisterCompany m_company;
    ClosureLedger m_ledger;
    bool m_locked;
    PaymentFrequency m_frequency = PaymentFrequency::once;
    bool m_inSeries = false;
    std::optional<Instant> m_otherLatestDate;
    EditBaseline m_baseline;
    AssetDraft m_asset;
    Instant m_payDate;
    QList<Instant> m_relevantDates;

    PremiumHeader* m_header = nullptr;
    CircleIconButton* m_save = nullptr;
    QVBoxLayout* m_bannerSlot = nullptr;
    QLabel* m_error = nullptr;
    QString m_attachRefusal; // the last file refused as the receipt, hidden once one is attached
    QLineEdit* m_supplier = nullptr;
    QDateEdit* m_date = nullptr;
    LateEntryNote* m_lateNote = nullptr;
    QLineEdit* m_label = nullptr;
    PremiumPicker* m_frequencyPicker = nullptr;
    QLabel* m_recurrence = nullptr;
    QWidget* m_amountSection = nullptr;
    AmountField* m_amount = nullptr;
    PremiumPicker* m_category = nullptr;
    QWidget* m_vatBox = nullptr;
    AmountField* m_vat = nullptr;
    QLabel* m_exclVAT = nullptr;
    QWidget* m_shareBox = nullptr;
    QLabel* m_shareLabel = nullptr;
    QLabel* m_categoryHint = nullptr;
    QLabel* m_mixedUse = nullptr;
    QWidget* m_payableCard = nullptr;
    QLineEdit* m_reference = nullptr;
    QWidget* m_dueBox = nullptr;
    QDateEdit* m_dueDate = nullptr;
    QCheckBox* m_payable = nullptr;
    QWidget* m_unpaidRow = nullptr;
    StatusPill* m_duePill = nullptr;
    QDateEdit* m_payDateEdit = nullptr;
    QLabel* m_basisNote = nullptr;
    QLabel* m_paidLabel = nullptr;
    QWidget* m_assetCard = nullptr;
    QCheckBox* m_assetEnabled = nullptr;
    QWidget* m_assetFields = nullptr;
    PremiumPicker* m_assetKind = nullptr;
    QDateEdit* m_inService = nullptr;
    QLabel* m_duration = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_assetHint = nullptr;
    QWidget* m_notesRow = nullptr;
    GrowingTextField* m_notes = nullptr;
    QLabel* m_attachmentName = nullptr;
    QLabel* m_readingNote = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_attach = nullptr;
    PremiumAlertModifier* m_deleteAlert = nullptr;
    PremiumAlertModifier* m_reverseAlert = nullptr;
};

} // namespace tavolin
