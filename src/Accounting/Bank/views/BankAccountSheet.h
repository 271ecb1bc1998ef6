// The sheet in which a bank account is described: its bank (from the directory, recognised from the
// IBAN, or typed freely), its IBAN with its control key checked, and the logo drawn for it (the bank
// site's icon, an imported picture or the bank's monogram). It edits the profile in place and saves
// when it closes.
#pragma once

#include "Accounting/Bank/BankAccounts.h"
#include "Accounting/Bank/FrenchBank.h"
#include "UI/EditBaseline.h"

#include <QDialog>
#include <QPointer>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class BankAccountProfile;
class BankBadgeView;
class BankIconLoading;
class EditorToolbar;
class FlowRow;
class PremiumFieldBox;
class ProgressSpinner;
class StoreContext;

class BankAccountSheet : public QDialog {
    Q_OBJECT
public:
    // `companyIBAN`: the invoices' IBAN, given for the company's own account. `createdHere`: the
    // presenter inserted the profile for this opening, so that closing it blank removes it again.
    BankAccountSheet(BankAccountProfile& profile, std::optional<QString> companyIBAN, bool createdHere,
        StoreContext& context, QWidget* parent = nullptr, const QString& initialQuery = {});
    ~BankAccountSheet() override;

    static constexpr QSize sheetSize{640, 760};
    static constexpr int iconPixelSize = 256;

    BankAccountProfile& profile() const { return m_profile; }
    QVariantList snapshot() const;
    bool canSave() const;
    QString ibanToRecognize() const;
    const FrenchBank* recognizedBank() const;
    // The lines under the IBAN: what the IBAN says of its bank, and a warning when its key is wrong.
    QStringList ibanStatusTexts() const;
    QString logoStatus() const;
    std::optional<QString> note() const { return m_note; }
    bool isFetching() const { return m_fetchID.has_value(); }
    bool showsCustom() const { return m_showsCustom; }
    QString domain() const;
    bool siteLogosAllowed() const;
    QList<FrenchBank> matches() const;

    // Actions of the sheet, as its controls run them.
    void prepare();
    void setQuery(const QString& query);
    void typeIBAN(const QString& text);
    void typeCustomName(const QString& text);
    void chooseBankFromIBANIfNeeded();
    void choose(const FrenchBank& bank);
    void chooseOtherBank();
    void requestSiteIcon();
    void useSiteLogo();
    void useMonogram();
    void importFile(const QString& path);
    void applyImportedImage(const QByteArray& bytes);
    void saveAndClose();
    void reject() override { saveAndClose(); }

    // What the sheet reaches outside itself: tests put stand-ins here.
    std::function<bool()> siteIconsPermitted; // the setting by default
    std::function<QString(QWidget*, const QString& folder)> pickImage;
    BankIconLoading* loader = nullptr; // the network when none
    EditorToolbar* toolbar() const { return m_toolbar; }
    QWidget* pickerArea() const { return m_picker; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void rebuildIdentity();
    void rebuildIBANStatus();
    void rebuildPicker();
    QWidget* bankTile(const FrenchBank& bank);
    QWidget* otherBankTile();
    void later(std::function<void()> action);

    BankAccountProfile& m_profile;
    std::optional<QString> m_companyIBAN;
    bool m_createdHere;
    StoreContext& m_context;
    EditBaseline m_baseline;
    QString m_query;
    bool m_showsCustom = false;
    bool m_prepared = false;
    std::optional<QUuid> m_fetchID;
    std::optional<QString> m_note;
    std::unique_ptr<BankIconLoading> m_ownLoader;

    EditorToolbar* m_toolbar = nullptr;
    BankBadgeView* m_badge = nullptr;
    ProgressSpinner* m_spinner = nullptr;
    QLabel* m_bankName = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_noteLabel = nullptr;
    PremiumFieldBox* m_customField = nullptr;
    QLineEdit* m_customEdit = nullptr;
    QPushButton* m_siteButton = nullptr;
    QPushButton* m_monogramButton = nullptr;
    QLineEdit* m_ibanEdit = nullptr;
    QLineEdit* m_search = nullptr;
    QVBoxLayout* m_ibanStatus = nullptr;
    QWidget* m_picker = nullptr;
    QVBoxLayout* m_pickerLayout = nullptr;
};

} // namespace tavolin
