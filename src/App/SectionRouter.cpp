#include "App/SectionRouter.h"

#include "Accounting/Bank/views/BankView.h"
#include "Accounting/Bank/views/SalesImportView.h"
#include "Accounting/Declarations/views/DeclarationsView.h"
#include "Accounting/Declarations/views/StatusGuideView.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/FixedAssetsView.h"
#include "Accounting/views/ReceiptsView.h"
#include "App/ShellStore.h"
#include "Dashboard/views/DashboardView.h"
#include "Dashboard/views/ForecastView.h"
#include "Documents/Lists/DocumentList.h"
#include "Documents/views/CatalogView.h"
#include "Documents/views/DocumentsView.h"
#include "Documents/views/RecurringSheet.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Office/views/LinksInfoView.h"
#include "Office/views/MemosView.h"
#include "Office/views/TasksView.h"
#include "Office/views/TimeView.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/ContactsView.h"
#include "Settings/views/AboutView.h"
#include "Settings/views/CompanySettingsView.h"
#include "Settings/views/PreferencesView.h"
#include "Shell/AppNavigation.h"
#include "Shop/views/ShopConnectionsSection.h"
#include "Store/StoreContext.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/SymbolIcon.h"

#include <QLabel>

namespace tavolin {

namespace {

// A new document of the list's kind, selected once saved; a failed save is shown and leaves nothing.
void createDocument(
    DocumentsView& view, const std::optional<QUuid>& brand, AppNavigation& navigation, StoreContext& store)
{
    const WorkflowResult<Document*> created = DocumentList::createDocument(view.kind(), brand, store);
    if (!created) {
        showFailure(&view, L("Le document n'a pas pu être créé"), created.error().message());
        return;
    }
    navigation.setSelectedDocumentID((*created)->id());
}

// The list of a section takes the terms of a search from outside the window while its section is
// shown, whether asked before it was made or while it is.
void takePendingSearch(QWidget* list, AppNavigation& navigation, AppSection section,
    const std::function<void(const QString&)>& search)
{
    const auto consume = [&navigation, section, search] {
        if (navigation.pendingSearch().isEmpty() || navigation.section() != section) return;
        const QString terms = navigation.pendingSearch();
        navigation.setPendingSearch({});
        search(terms);
    };
    QObject::connect(&navigation, &AppNavigation::pendingRequestsChanged, list, consume);
    QMetaObject::invokeMethod(list, consume, Qt::QueuedConnection);
}

// The list shows the window's selected document and selects through it; it takes the window's
// request for a new document of its kind, whether raised before it was shown or while it is.
DocumentsView* makeDocumentsView(DocumentKind kind, AppNavigation& navigation, StoreContext& store)
{
    auto* view = new DocumentsView(kind, store);
    view->setNavigation(&navigation); // the detail screen moves the selection and the section
    QObject::connect(view, &DocumentsView::createRequested, view,
        [view, &navigation, &store](DocumentKind, const std::optional<QUuid>& brand) {
            createDocument(*view, brand, navigation, store);
        });
    QObject::connect(view, &DocumentsView::recurringRequested, view, [view, &store] {
        auto* sheet = new RecurringListSheet(store, view->window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
    });
    const auto consumePendingNewDocument = [view, &navigation, &store] {
        if (navigation.pendingNewDocument() != view->kind()) return;
        navigation.setPendingNewDocument(std::nullopt);
        createDocument(*view, view->filter().brand, navigation, store);
    };
    QObject::connect(&navigation, &AppNavigation::pendingRequestsChanged, view, consumePendingNewDocument);
    // A request raised before the list existed waits until the list is in its window.
    QMetaObject::invokeMethod(view, consumePendingNewDocument, Qt::QueuedConnection);
    takePendingSearch(view, navigation,
        kind == DocumentKind::quote ? AppSection::quotes : AppSection::invoices,
        [view](const QString& terms) { view->setSearch(terms); });
    return view;
}

} // namespace

QWidget* makeSectionScreen(AppSection section, const ScreenContext& context)
{
    if (StoreContext* store = context.store.storeContext()) {
        switch (section) {
        case AppSection::dashboard:
            return new DashboardView(*store, context.navigation);
        case AppSection::clients: {
            auto* view = new ClientsView(*store);
            takePendingSearch(view, context.navigation, AppSection::clients,
                [view](const QString& terms) { view->setSearch(terms); });
            // A client opened from elsewhere: its row takes the focus once it shows.
            AppNavigation& navigation = context.navigation;
            QObject::connect(
                &navigation, &AppNavigation::recordOpened, view, [view, &navigation](const QUuid& id) {
                    if (navigation.takeFocusRequest(id)) view->focusClient(id);
                });
            return view;
        }
        case AppSection::catalog:
            return new CatalogView(*store);
        case AppSection::quotes:
            return makeDocumentsView(DocumentKind::quote, context.navigation, *store);
        case AppSection::invoices:
            return makeDocumentsView(DocumentKind::invoice, context.navigation, *store);
        case AppSection::contacts:
            // The screen serves "Nouveau contact" once shown, and again each time the command is chosen.
            return new ContactsView(*store, &context.navigation);
        case AppSection::receipts:
            return new ReceiptsView(*store, &context.navigation);
        case AppSection::expenses:
            // Serves "Nouvelle dépense" and the bills-to-pay request once shown, and again each time.
            return new ExpensesView(*store, &context.navigation);
        case AppSection::assets:
            return new FixedAssetsView(*store);
        // The tasks and memos screens serve "Nouvelle tâche" and "Nouveau mémo" the same way.
        case AppSection::tasks:
            return new TasksView(*store, &context.navigation);
        case AppSection::memos:
            return new MemosView(*store, &context.navigation);
        case AppSection::links:
            return new LinksInfoView(*store, &context.defaults);
        case AppSection::time:
            return new TimeView(*store, &context.navigation);
        case AppSection::settings: {
            // The screen brings forward the field a message sent the user to complete.
            auto* screen = new CompanySettingsView(*store, &context.navigation);
            ShellStore* shell = &context.store;
            QObject::connect(
                screen, &CompanySettingsView::regimeChanged, shell, [shell] { shell->companyEdited(); });
            return screen;
        }
        case AppSection::preferences:
            return new PreferencesView(*store, &context.navigation,
                context.preferences ? *context.preferences : PreferencesServices{});
        case AppSection::bank:
            return new BankView(*store, context.defaults);
        case AppSection::forecast:
            return new ForecastView(*store, context.defaults);
        case AppSection::sales:
            return new SalesImportView(
                *store, new ShopConnectionsSection(*store, nullptr, &context.defaults));
        case AppSection::declarations:
            return new DeclarationsView(*store);
        default:
            break;
        }
    }
    if (section == AppSection::about) {
        StoreContext* store = context.store.storeContext();
        return new AboutView(
            &context.navigation, [store](QWidget* over) { StatusGuideView::present(over, store); });
    }
    // Every other section needs an open store: without one (the store failed to open, or is being
    // replaced) it shows a stand-in until a store is there.
    return makePlaceholderScreen(section, context);
}

QWidget* makePlaceholderScreen(AppSection section, const ScreenContext& context)
{
    const CompanyProfile company = context.store.company();
    auto* screen = new EmptyStateView(title(section, company.legalForm(), company.accountingBasis()),
        L("Cet écran s'affiche dès que vos données sont ouvertes."), icon(section), color(section));
    screen->setObjectName(QStringLiteral("screen-") + rawValue(section));
    screen->titleLabel()->setObjectName(QStringLiteral("placeholderTitle"));
    return screen;
}

} // namespace tavolin
