// The first-run wizard: a welcome screen, then the company screen whose fields edit the company in
// place. Leaving it by any exit saves and marks onboarding as done.
#pragma once

#include "App/ShellStore.h"

#include <QDialog>
#include <functional>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace tavolin {

class UserDefaults;

class OnboardingDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetSize = 640;
    static constexpr int smallestHeight = 420;

    OnboardingDialog(ShellStore& store, UserDefaults& defaults, QWidget* parent = nullptr);

    int step() const;
    void goToCompanyStep();
    // Saves; on success marks onboarding done and closes. A failed save is shown and the wizard stays
    // open, with nothing marked.
    bool finish();

    // Shows the guide to legal statuses; the guide button is hidden while there is none.
    std::function<void(QWidget*)> showStatusGuide;
    QString lastSaveError() const { return m_lastSaveError; }

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeWelcomeStep();
    QWidget* makeCompanyStep();
    void rebuildForm();
    void edit(const std::function<void(CompanyProfile&)>& change);
    void fitToScreen();

    ShellStore& m_store;
    UserDefaults& m_defaults;
    CompanyProfile m_company;
    QStackedWidget* m_steps = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_formHost = nullptr;
    QVBoxLayout* m_formLayout = nullptr;
    QString m_lastSaveError;
};

} // namespace tavolin
