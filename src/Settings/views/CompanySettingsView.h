// The company section: the form of the store's company under the header "Entreprise". It saves the
// store when it is left, and takes the window's requests to complete a field of the profile.
#pragma once

#include "Foundation/CompanyField.h"
#include "Settings/views/SettingsCard.h"

#include <QPointer>

namespace tavolin {

class AppNavigation;
class CompanyForm;
class StoreContext;

class CompanySettingsView : public SettingsScreen {
    Q_OBJECT
public:
    // With `navigation`, the screen takes its requests to complete a field, raised before it was
    // shown or while it is.
    explicit CompanySettingsView(
        StoreContext& context, AppNavigation* navigation = nullptr, QWidget* parent = nullptr);

    // None while the store holds no company yet (the start-up makes one at once).
    CompanyForm* form() const { return m_form; }
    bool focusField(CompanyField field);

Q_SIGNALS:
    // The legal form, the activity or the VAT franchise changed (the sidebar may follow).
    void regimeChanged();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void takeFieldRequest();

    StoreContext& m_context;
    QPointer<AppNavigation> m_navigation;
    CompanyForm* m_form = nullptr;
};

} // namespace tavolin
