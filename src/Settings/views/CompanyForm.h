// The company form: its cards in order, each control writing straight into the company. Cards whose
// rows depend on what was just changed (the legal form, a switch) are laid out again; everything else
// follows in place, so a field being typed in keeps its focus.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/CompanyField.h"
#include "Foundation/LegalForm.h"
#include "Settings/views/SettingsCard.h"
#include "Store/StoreError.h"

#include <QVariant>
#include <expected>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tavolin {

class BrandsCard;
class Company;
class CompanyForm;
class PremiumAlertModifier;
class StoreContext;

// A card of the form that knows what its layout depends on.
class CompanyFormCard : public SettingsCard {
    Q_OBJECT
public:
    explicit CompanyFormCard(CompanyForm& form, QWidget* parent = nullptr);

    // What the rows depend on; a change lays the card out again.
    virtual QVariant shape() const = 0;
    // Whether the company has anything to show in this card.
    virtual bool isShown() const { return true; }
    // Lays the rows out for the current shape: `sectionTitle` first, then the rows.
    void build();
    bool isBuilt() const { return m_built; }
    // Follows the company without laying out again.
    virtual void refresh() { }
    // Lays out again when the shape changed since the last build, the focused field kept; a card
    // still waiting to be built is built later from the company as it is then.
    void rebuildIfChanged();

protected:
    virtual void fill() = 0;
    CompanyForm& m_form;

private:
    QVariant m_builtShape;
    bool m_built = false;
};

class CompanyForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardSpacing = 18;

    CompanyForm(Company& company, StoreContext& context, QWidget* parent = nullptr);

    Company& company() const { return m_company; }
    StoreContext& context() const { return m_context; }

    // After every write of a control: cards and lines follow the company.
    void edited();

    // Legal status: a choice waits for its confirmation.
    std::optional<LegalForm> pendingLegalForm() const { return m_pendingLegalForm; }
    void chooseLegalForm(LegalForm form);
    void confirmLegalForm();
    void cancelLegalForm();
    PremiumAlertModifier* statusConfirmation() const { return m_statusAlert; }

    // The language whose texts the default-conditions card edits.
    AppLanguage conditionsLanguage() const { return m_conditionsLanguage; }
    void setConditionsLanguage(AppLanguage language);

    // Logo: the file chosen in the dialog, checked and scaled; a refusal is said under the logo.
    void chooseLogoFile();
    bool importLogoFile(const QString& path);
    bool importLogoBytes(const QByteArray& bytes);
    QString logoError() const { return m_logoError; }

    // The guide to legal statuses and the chart of accounts, when the program has them.
    std::function<void(QWidget* parent)> showStatusGuide;
    std::function<void(QWidget* parent)> showAccountPlan;

    // Saves the store; a failure is shown over the window and the edits stay for the next save.
    std::expected<void, StoreError> save();

    // Brings the field of `field` into view and gives it the focus; false when the form has none.
    bool focusField(CompanyField field);
    // A control of the form by its name ("siren", "vatNumber"...), every card built first.
    QWidget* control(const QString& name);
    QLabel* missingLine() const { return m_missing; }
    BrandsCard* brandsCard();
    // Every card, built or still waiting.
    QList<CompanyFormCard*> cards() const { return m_cards; }
    // A card by its name, every card built first.
    CompanyFormCard* card(const QString& name);

    // The status and identity cards are built with the form; the cards below wait and are built one
    // by one, in order (the screen asks as the event loop turns).
    int waitingCards() const { return int(m_waiting.size()); }
    void buildNextCard();
    void buildAllCards();

    // Line fields bound to a text property of the company.
    using Getter = QString (Company::*)() const;
    using Setter = void (Company::*)(const QString&);
    QLineEdit* textField(const QString& name, const QString& placeholder, Getter get, Setter set);

Q_SIGNALS:
    // The legal form, the activity or the VAT franchise changed: what the window shows may follow.
    void regimeChanged();
    void focusRequested(QWidget* control);
    // Cards were built into the form while it is on screen: they must be put in place at once.
    void cardsBuilt();

private:
    void refreshMissingLine();
    void presentStatusConfirmation();
    // Builds the next card waiting and puts it at the end of the column; false when none waits.
    bool buildWaiting();

    Company& m_company;
    StoreContext& m_context;
    QList<CompanyFormCard*> m_cards;
    // The cards below the identity card, in order: each makes its card ready to be put in place.
    QList<std::function<QWidget*()>> m_waiting;
    BrandsCard* m_brands = nullptr;
    QWidget* m_missingRow = nullptr;
    QLabel* m_missing = nullptr;
    std::optional<LegalForm> m_pendingLegalForm;
    PremiumAlertModifier* m_statusAlert = nullptr; // the confirmation of the latest choice
    AppLanguage m_conditionsLanguage;
    QString m_logoError;
    QVariant m_regime;
};

} // namespace tavolin
