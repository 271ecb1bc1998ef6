// The sheet in which the user connects a WooCommerce shop (through its WordPress page or a typed key),
// proves the connection, edits its name, brand, Stripe choice and first day, or removes it. It shows
// the state of a `ShopConnectionForm` and hands its one result to the section.
#pragma once

#include "Shop/ShopConnectionForm.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QDateEdit;
class QPushButton;
class QScrollArea;

namespace tavolin {

class BrandPicker;
class CircleIconButton;
class PremiumAlertModifier;
class PremiumHeader;
class PremiumSegmented;
class ProgressSpinner;
class StoreContext;
class TypingGuard;

class ShopConnectionSheet : public QDialog {
    Q_OBJECT
public:
    using Done = std::function<void(const ShopConnectionForm::Result&)>;

    ShopConnectionSheet(ShopConnection connection, bool isNew, StoreContext& context, Done done,
        QWidget* parent = nullptr, ShopTransport& transport = ShopTransport::shared(),
        SecretStore& secrets = ShopKeychain::shared());

    ShopConnectionForm& form() { return *m_form; }
    PremiumHeader* header() const { return m_header; }
    CircleIconButton* saveButton() const { return m_save; }
    CircleIconButton* removeButton() const { return m_remove; }
    QLineEdit* addressField() const { return m_address; }
    QPushButton* connectButton() const { return m_connect; }
    QLineEdit* callbackField() const { return m_callback; }
    QPushButton* callbackButton() const { return m_useCallback; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLineEdit* keyField() const { return m_key; }
    QLineEdit* secretField() const { return m_secret; }
    QPushButton* testButton() const { return m_test; }
    QLabel* statusLabel() const { return m_statusText; }
    QWidget* statusLine() const { return m_status; }
    QWidget* details() const { return m_details; }
    QLineEdit* nameField() const { return m_name; }
    QWidget* brandField() const { return m_brandBox; }
    PremiumSegmented* stripeChoice() const { return m_stripe; }
    QLabel* stripeExplanation() const { return m_stripeNote; }
    QDateEdit* startField() const { return m_start; }
    QPushButton* modeLink() const { return m_modeLink; }
    PremiumAlertModifier* removalAlert() const { return m_removal; }

    // Closes, asking first when what was typed would be lost.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    ShopConnectionForm* m_form;
    Done m_done;
    TypingGuard* m_typing;
    PremiumHeader* m_header;
    CircleIconButton* m_remove = nullptr;
    CircleIconButton* m_save;
    QLineEdit* m_address;
    QWidget* m_simple;
    QPushButton* m_connect;
    ProgressSpinner* m_connectSpinner;
    QWidget* m_waiting;
    QLineEdit* m_callback;
    QPushButton* m_useCallback;
    QPushButton* m_cancel;
    QWidget* m_status;
    QLabel* m_statusIcon;
    QLabel* m_statusText;
    QWidget* m_typed;
    QLineEdit* m_key;
    QLineEdit* m_secret;
    QPushButton* m_test;
    ProgressSpinner* m_testSpinner;
    QWidget* m_details;
    QLineEdit* m_name;
    QWidget* m_brandBox = nullptr;
    BrandPicker* m_brand = nullptr;
    PremiumSegmented* m_stripe;
    QLabel* m_stripeNote;
    QDateEdit* m_start;
    QPushButton* m_modeLink;
    PremiumAlertModifier* m_removal = nullptr;
};

} // namespace tavolin
