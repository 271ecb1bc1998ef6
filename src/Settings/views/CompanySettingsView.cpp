#include "Settings/views/CompanySettingsView.h"

#include "Accounting/Export/views/AccountPlanView.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Settings/views/CompanyForm.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/AutoSave.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"

#include <QHideEvent>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tavolin {

CompanySettingsView::CompanySettingsView(StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : SettingsScreen(
        new PremiumHeader(L("Entreprise"), L("Ces informations figurent sur vos devis et factures"),
            QStringLiteral("briefcase.fill"), Palette::gray()),
        parent)
    , m_context(context)
    , m_navigation(navigation)
{
    setObjectName(QStringLiteral("screen-settings"));
    const QList<Company*> companies = context.fetch<Company>();
    if (companies.isEmpty()) {
        // Only for a moment: the start-up makes the company record.
        header()->hide();
        auto* busy = new QProgressBar;
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setMaximumWidth(160);
        column()->insertWidget(0, busy, 0, Qt::AlignCenter);
        return;
    }
    m_form = new CompanyForm(*companies.first(), context);
    // The chart of accounts opens over the window; the accounting card counts the replacements
    // again once it is closed.
    m_form->showAccountPlan = [form = m_form](QWidget* parent) {
        auto* sheet
            = new AccountPlanView(form->company(), form->context(), parent ? parent->window() : nullptr);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        connect(sheet, &QDialog::finished, form, &CompanyForm::edited);
        sheet->open();
    };
    addCard(m_form);
    // The cards below the first screenful come once it is painted, each put in place at once.
    connect(m_form, &CompanyForm::cardsBuilt, this, [this] { layOutColumn(m_form); });
    for (int card = 0; card < m_form->waitingCards(); ++card)
        addLater([form = m_form] { form->buildNextCard(); });
    // What leaving saves, saved as the typing pauses too.
    new AutoSave(*m_form, [this] {
        if (m_context.hasChanges()) m_form->save();
    });
    connect(m_form, &CompanyForm::regimeChanged, this, &CompanySettingsView::regimeChanged);
    connect(m_form, &CompanyForm::focusRequested, this, [this](QWidget* control) {
        // Once the rows laid out again have their place.
        QMetaObject::invokeMethod(
            this, [this, control = QPointer<QWidget>(control)] { reveal(control); }, Qt::QueuedConnection);
    });
    if (m_navigation) {
        connect(m_navigation, &AppNavigation::pendingRequestsChanged, this,
            &CompanySettingsView::takeFieldRequest);
        // A request raised before the screen existed waits until the screen is in its window.
        QMetaObject::invokeMethod(this, &CompanySettingsView::takeFieldRequest, Qt::QueuedConnection);
    }
}

void CompanySettingsView::takeFieldRequest()
{
    if (!m_navigation) return;
    const std::optional<CompanyField> field = m_navigation->pendingCompanyField();
    if (!field) return;
    m_navigation->setPendingCompanyField(std::nullopt);
    focusField(*field);
}

bool CompanySettingsView::focusField(CompanyField field)
{
    return m_form && m_form->focusField(field);
}

void CompanySettingsView::hideEvent(QHideEvent* event)
{
    SettingsScreen::hideEvent(event);
    // Leaving the section saves what was typed; a failure is said over the window, which outlives
    // this screen, and the edits stay in the store's context for the next save.
    if (m_form && !event->spontaneous() && m_context.hasChanges()) {
        const auto saved = m_context.save();
        // A window going away (the program quitting) has no one left to tell.
        QWidget* over = window();
        if (!saved && over && over->isVisible())
            showFailure(over, L("Les réglages de l'entreprise n'ont pas pu être enregistrés"),
                message(saved.error()));
    }
}

} // namespace tavolin
