#include "App/SectionRouter.h"

#include "App/AppNavigation.h"
#include "App/ShellStore.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/Localization.h"
#include "Parties/views/CatalogView.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/ContactsView.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/SymbolIcon.h"

#include <QLabel>

namespace tavolin {

QWidget* makeSectionScreen(AppSection section, const ScreenContext& context)
{
    if (StoreContext* store = context.store.storeContext()) {
        switch (section) {
        case AppSection::clients:
            return new ClientsView(*store);
        case AppSection::catalog:
            return new CatalogView(*store);
        case AppSection::quotes:
        case AppSection::invoices: {
            auto* documents = new DocumentsView(
                section == AppSection::quotes ? DocumentKind::quote : DocumentKind::invoice, *store);
            documents->setNavigation(&context.navigation);
            return documents;
        }
        case AppSection::contacts: {
            auto* contacts = new ContactsView(*store);
            if (context.navigation.pendingNewContact()) {
                context.navigation.setPendingNewContact(false);
                contacts->createContact();
            }
            return contacts;
        }
        default:
            break;
        }
    }
    // Each case names the screen that takes its place; until then the section shows a placeholder.
    switch (section) {
    case AppSection::dashboard: // DashboardView
    case AppSection::forecast: // ForecastView
    case AppSection::tasks: // TasksView (consumes pendingNewTask)
    case AppSection::links: // LinksInfoView
    case AppSection::contacts: // ContactsView (consumes pendingNewContact)
    case AppSection::memos: // MemosView (consumes pendingNewMemo)
    case AppSection::quotes: // DocumentsView(quote) (consumes pendingNewDocument == quote)
    case AppSection::invoices: // DocumentsView(invoice) (consumes pendingNewDocument == invoice)
    case AppSection::time: // TimeView
    case AppSection::clients: // ClientsView
    case AppSection::catalog: // CatalogView
    case AppSection::receipts: // ReceiptsView
    case AppSection::expenses: // ExpensesView (consumes pendingNewExpense, pendingPayablesFilter)
    case AppSection::assets: // FixedAssetsView
    case AppSection::bank: // BankView
    case AppSection::sales: // SalesImportView
    case AppSection::declarations: // DeclarationsView
    case AppSection::settings: // CompanySettingsView
    case AppSection::preferences: // PreferencesView
    case AppSection::about: // AboutView
        return makePlaceholderScreen(section, context);
    }
    return makePlaceholderScreen(section, context);
}

QWidget* makePlaceholderScreen(AppSection section, const ScreenContext& context)
{
    const CompanyProfile company = context.store.company();
    auto* screen = new EmptyStateView(title(section, company.legalForm(), company.accountingBasis()),
        L("Cet écran arrive dans une prochaine version."), icon(section), color(section));
    screen->setObjectName(QStringLiteral("screen-") + rawValue(section));
    screen->titleLabel()->setObjectName(QStringLiteral("placeholderTitle"));
    return screen;
}

} // namespace tavolin
