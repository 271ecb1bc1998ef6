#include "App/SectionRouter.h"

#include "App/AppNavigation.h"
#include "App/ShellLook.h"
#include "App/ShellStore.h"
#include "Foundation/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int placeholderSymbolSize = 56;
constexpr int placeholderSpacing = 10;
} // namespace

QWidget* makeSectionScreen(AppSection section, const ScreenContext& context)
{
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
    auto* screen = new QWidget;
    screen->setObjectName(QStringLiteral("screen-") + rawValue(section));
    auto* layout = new QVBoxLayout(screen);
    layout->setSpacing(placeholderSpacing);
    layout->addStretch();
    auto* symbol = new QLabel;
    symbol->setPixmap(ShellLook::symbolIcon(icon(section), color(section))
                          .pixmap(placeholderSymbolSize, placeholderSymbolSize));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);
    const CompanyProfile company = context.store.company();
    auto* heading = new QLabel(title(section, company.legalForm(), company.accountingBasis()));
    heading->setObjectName(QStringLiteral("placeholderTitle"));
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    auto* line = new QLabel(L("Cet écran arrive dans une prochaine version."));
    line->setAlignment(Qt::AlignCenter);
    line->setEnabled(false);
    layout->addWidget(line);
    layout->addStretch();
    return screen;
}

} // namespace tavolin
