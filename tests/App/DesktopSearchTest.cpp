#include "App/RootView.h"
#include "App/SearchIndex.h"
#include "App/ShortcutActions.h"
#include "App/TavolinApp.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/views/ClientsView.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "UI/SpringValue.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace tavolin;

// What the desktop's search hands over reaches the window: a chosen record, or "more results".
TEST(DesktopSearch, TheProgramOpensWhatTheDesktopsSearchHandsOver)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    tavolin::testing::ProgramOnFile program;
    TavolinApp& app = *program.app;
    StoreContext& context = program.context();
    Client* dupuis = context.create<Client>(QStringLiteral("Atelier Dupuis"), true);
    Document* quote = context.create<Document>(QStringLiteral("quote"));
    quote->setClient(dupuis);
    ASSERT_TRUE(context.save());
    app.searchIndex().index(
        {{SearchIndex::documentIdentifier(quote->id()), SearchIndex::domain, QStringLiteral("text"),
             QStringLiteral("Devis Brouillon — Atelier Dupuis"), {}, {}},
            {SearchIndex::clientIdentifier(dupuis->id()), SearchIndex::domain, QStringLiteral("contact"),
                QStringLiteral("Atelier Dupuis"), {}, {}}});
    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    QApplication::processEvents();
    const auto screen = [&] { return app.window()->rootView()->currentScreen(); };

    // A client chosen: its section, searching its name so that it shows.
    app.perform({ShortcutAction::openItem, SearchIndex::clientIdentifier(dupuis->id())});
    QApplication::processEvents();
    auto* clients = qobject_cast<ClientsView*>(screen());
    ASSERT_NE(clients, nullptr);
    EXPECT_EQ(clients->searchField()->text(), QStringLiteral("Atelier Dupuis"));
    EXPECT_EQ(app.navigation()->pendingSearch(), QString());

    // "More results": the section of the best item found, its list searching the terms. The terms
    // name a client first, then only a quote.
    app.perform({ShortcutAction::search, QStringLiteral("  dupuis ")});
    QApplication::processEvents();
    clients = qobject_cast<ClientsView*>(screen());
    ASSERT_NE(clients, nullptr);
    EXPECT_EQ(clients->searchField()->text(), QStringLiteral("dupuis"));
    app.perform({ShortcutAction::search, QStringLiteral("devis dupuis")});
    QApplication::processEvents();
    auto* quotes = qobject_cast<DocumentsView*>(screen());
    ASSERT_NE(quotes, nullptr);
    EXPECT_EQ(quotes->kind(), DocumentKind::quote);
    EXPECT_EQ(quotes->filter().search, QStringLiteral("devis dupuis"));

    // Nothing found: the invoices, searching the terms all the same.
    app.perform({ShortcutAction::search, QStringLiteral("F-2031")});
    QApplication::processEvents();
    auto* invoices = qobject_cast<DocumentsView*>(screen());
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->kind(), DocumentKind::invoice);
    EXPECT_EQ(invoices->filter().search, QStringLiteral("F-2031"));
    EXPECT_EQ(app.navigation()->pendingSearch(), QString());
}
