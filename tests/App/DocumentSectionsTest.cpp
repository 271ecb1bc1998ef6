/*
 * Exercises the quotes and invoices lists: creating a document from a button or a pending request,
 * selecting it, reporting a save that fails, and opening the recurring invoices. The fixture
 * builds each list through the router and hands them all the same navigation, store and defaults,
 * so two lists shown in one test see each other's selection and requests. Records are put in the
 * store first, then a list is shown, then the test clicks or sets a request and reads the result
 * from the store, the navigation and the list. One test runs the whole program instead, where
 * changing section replaces the screen.
 */
#include "App/RootView.h"
#include "App/SectionRouter.h"
#include "App/ShortcutActions.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/views/DocumentsView.h"
#include "Documents/views/RecurringSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using tavolin::testing::galleryFolder;

namespace {

// The quotes and invoices screens as the router builds them, over a store in memory.
struct DocumentSections : ::testing::Test {
    // The body runs once the members below are built, which is early enough because no screen
    // exists until show() is called.
    DocumentSections() { SpringValue::setAnimationsEnabled(false); }

    StoreContext& context() { return store.context(); }

    // The screen of the section, shown in a window of its own as the router gives it.
    DocumentsView* show(AppSection section)
    {
        auto* view = dynamic_cast<DocumentsView*>(
            makeSectionScreen(section, ScreenContext{navigation, store, defaults}));
        EXPECT_NE(view, nullptr);
        // The fixture owns the screen from here and keeps it until the test ends, so a list shown
        // earlier is still alive and reacting when a second one is opened.
        screens.emplace_back(view);
        view->resize(1100, 640);
        view->show();
        QApplication::processEvents();
        return view;
    }

    // Finds a button by its exact tooltip, so the text must be in the language the fixture sets.
    // The search covers the view's whole window, not just the view, and gives null when no button
    // matches; it serves for buttons other than the plus as well.
    static CircleIconButton* plusButton(const QWidget& view, const QString& help)
    {
        for (CircleIconButton* button : view.window()->findChildren<CircleIconButton*>())
            if (button->toolTip() == help) return button;
        return nullptr;
    }

    QList<Document*> documents(DocumentKind kind)
    {
        // The parameter hides the function of the same name, hence the qualified call.
        return context().fetch<Document>([kind](const Document& d) { return tavolin::kind(d) == kind; });
    }

    AppLanguage::Override french{AppLanguage::french};
    MemoryDefaults defaults;
    // Built from the defaults, so it has to be declared after them.
    AppNavigation navigation{{}, defaults};
    StoreShellStore store{tavolin::testing::storeFile()};
    // Declared last so that it is destroyed first: the screens go while the navigation, store and
    // defaults they were given still exist.
    std::vector<std::unique_ptr<QWidget>> screens;
};

} // namespace

TEST_F(DocumentSections, ThePlusButtonSavesANewDocumentUnderTheChosenBrandAndSelectsIt)
{
    context().create<Brand>(QStringLiteral("Atelier"));
    // The second of two brands is the one filtered on, so a quote that merely took the first brand
    // would fail the test.
    Brand* shop = context().create<Brand>(QStringLiteral("Boutique"));
    ASSERT_TRUE(context().save());
    DocumentsView* quotes = show(AppSection::quotes);
    quotes->setBrandFilter(shop->id());

    CircleIconButton* plus = plusButton(*quotes, QStringLiteral("Nouveau devis"));
    ASSERT_NE(plus, nullptr);
    plus->click();
    QApplication::processEvents();

    const QList<Document*> created = documents(DocumentKind::quote);
    ASSERT_EQ(created.size(), 1);
    const Document& quote = *created.first();
    EXPECT_EQ(status(quote), DocumentStatus::draft);
    EXPECT_EQ(quote.brandID(), shop->id());
    // No change left waiting shows that the click itself saved the document; the test has not
    // called save() since the brands.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(navigation.selectedDocumentID(), quote.id());
    EXPECT_EQ(quotes->selectedDocumentID(), quote.id());
    ASSERT_EQ(quotes->rows().size(), 1);
    EXPECT_EQ(quotes->rows().first(), &quote);
    quotes->grab().save(galleryFolder() + QStringLiteral("/documents-quotes-after-plus.png"));

    // The selection is the window's: set there it shows in the list, chosen in the list it goes there.
    quotes->setBrandFilter(std::nullopt);
    plus = plusButton(*quotes, QStringLiteral("Nouveau devis"));
    plus->click();
    // Read without running the event loop: the new selection must be in place by the time click()
    // returns. The next check rules out that it is still the first quote's.
    const QUuid second = *navigation.selectedDocumentID();
    EXPECT_NE(second, quote.id());
    EXPECT_EQ(quotes->rows().size(), 2);
    navigation.setSelectedDocumentID(quote.id());
    EXPECT_EQ(quotes->selectedDocumentID(), quote.id());
    quotes->setSelectedDocumentID(second);
    EXPECT_EQ(navigation.selectedDocumentID(), second);

    // The invoices list makes invoices, and a selected quote is not its document.
    DocumentsView* invoices = show(AppSection::invoices);
    // The list reports the window's selection even when it is a quote, which has no place among
    // the invoices; the click below then moves it to the new invoice.
    EXPECT_EQ(invoices->selectedDocumentID(), second);
    ASSERT_NE(plusButton(*invoices, QStringLiteral("Nouvelle facture")), nullptr);
    plusButton(*invoices, QStringLiteral("Nouvelle facture"))->click();
    ASSERT_EQ(documents(DocumentKind::invoice).size(), 1);
    EXPECT_EQ(navigation.selectedDocumentID(), documents(DocumentKind::invoice).first()->id());
    // Still two: the quotes list is alive beside this one and must not have reacted to its button.
    EXPECT_EQ(documents(DocumentKind::quote).size(), 2);
}

TEST_F(DocumentSections, ARequestForANewDocumentIsTakenOnceByTheListOfItsKind)
{
    navigation.setPendingNewDocument(DocumentKind::invoice);
    DocumentsView* quotes = show(AppSection::quotes);
    EXPECT_EQ(navigation.pendingNewDocument(), DocumentKind::invoice);
    EXPECT_EQ(context().count<Document>(), 0);

    // Raised before the list was shown: taken when it comes on screen.
    show(AppSection::invoices);
    EXPECT_EQ(navigation.pendingNewDocument(), std::nullopt);
    ASSERT_EQ(documents(DocumentKind::invoice).size(), 1);
    EXPECT_EQ(navigation.selectedDocumentID(), documents(DocumentKind::invoice).first()->id());

    // Raised while the list is shown: taken at once, by that list only.
    navigation.setPendingNewDocument(DocumentKind::quote);
    EXPECT_EQ(navigation.pendingNewDocument(), std::nullopt);
    ASSERT_EQ(documents(DocumentKind::quote).size(), 1);
    EXPECT_EQ(quotes->selectedDocumentID(), documents(DocumentKind::quote).first()->id());
    QApplication::processEvents();
    // One invoice and one quote. Counting after the event loop has run would reveal a request
    // taken a second time in a later turn.
    EXPECT_EQ(context().count<Document>(), 2);
}

TEST_F(DocumentSections, AFailedSaveIsShownAndLeavesNoNewDocument)
{
    // A record that the store refuses to write makes every save fail.
    Client outsider(QStringLiteral("Hors du magasin"));
    // The client it is given was never created in the context, which is what the store refuses.
    // Being an invoice, this record stays out of the counts of quotes below.
    Document* broken = context().create<Document>(QStringLiteral("invoice"));
    broken->setClient(&outsider);
    DocumentsView* quotes = show(AppSection::quotes);

    plusButton(*quotes, QStringLiteral("Nouveau devis"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(documents(DocumentKind::quote).isEmpty());
    EXPECT_EQ(navigation.selectedDocumentID(), std::nullopt);
    auto* alert = quotes->findChild<PremiumAlertModifier*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isPresented());
    EXPECT_EQ(alert->request().title, QStringLiteral("Le document n'a pas pu être créé"));
    EXPECT_EQ(alert->request().message, message(StoreError::referenceOutsideStore));
    quotes->grab().save(galleryFolder() + QStringLiteral("/documents-quotes-create-failed.png"));

    // The menu command's request is consumed and fails the same way, leaving nothing behind.
    navigation.setPendingNewDocument(DocumentKind::quote);
    // The request is cleared although the save failed, so it cannot be tried again by the next
    // quotes list.
    EXPECT_EQ(navigation.pendingNewDocument(), std::nullopt);
    EXPECT_TRUE(documents(DocumentKind::quote).isEmpty());
    // Drops the invoice that points to the local client before that client goes out of scope; the
    // context outlives both.
    context().rollback();
}

TEST(ShellWindowDocuments, TheNewQuoteCommandOpensTheQuotesWithANewSelectedDraft)
{
    // Set before the program is made, since this test does not use the fixture.
    SpringValue::setAnimationsEnabled(false);
    tavolin::testing::ProgramOnFile program;
    TavolinApp& app = *program.app;
    StoreContext& context = program.context();
    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    QApplication::processEvents();

    app.perform(ShortcutCommand{ShortcutAction::newQuote, {}});
    QApplication::processEvents();
    EXPECT_EQ(app.navigation()->section(), AppSection::quotes);
    EXPECT_EQ(app.navigation()->pendingNewDocument(), std::nullopt);
    const QList<Document*> all = context.fetch<Document>();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(kind(*all.first()), DocumentKind::quote);
    auto* screen = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->selectedDocumentID(), all.first()->id());

    // From the quotes to a new invoice: the old list does not take the request.
    app.perform(ShortcutCommand{ShortcutAction::newInvoice, {}});
    QApplication::processEvents();
    EXPECT_EQ(context.count<Document>(), 2);
    // Asked for again because the change of section put another screen in place of the quotes
    // list.
    screen = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->kind(), DocumentKind::invoice);
    ASSERT_EQ(screen->rows().size(), 1);
    EXPECT_EQ(screen->selectedDocumentID(), screen->rows().first()->id());

    // A list on its way out takes no request: this one waits for the next invoices list.
    app.navigation()->setSection(AppSection::quotes);
    // Set with no turn of the event loop after the change of section, so the invoices list has had
    // no chance to be cleared away by a later event.
    app.navigation()->setPendingNewDocument(DocumentKind::invoice);
    EXPECT_EQ(app.navigation()->pendingNewDocument(), DocumentKind::invoice);
    EXPECT_EQ(context.count<Document>(), 2);
}

TEST_F(DocumentSections, TheRecurringButtonOfTheInvoicesOpensTheListOfRecurringInvoices)
{
    DocumentsView* invoices = show(AppSection::invoices);
    CircleIconButton* recurring = plusButton(*invoices, QStringLiteral("Factures récurrentes"));
    ASSERT_NE(recurring, nullptr);
    recurring->click();
    QApplication::processEvents();
    const auto sheets = invoices->window()->findChildren<RecurringListSheet*>();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets.first()->isVisible());
    sheets.first()->reject();
    QApplication::processEvents();
    // processEvents() does not carry out deletions deferred with deleteLater() at this level, so
    // they are delivered explicitly before checking that the sheet is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(invoices->window()->findChildren<RecurringListSheet*>().isEmpty());

    // The quotes have no recurrence.
    DocumentsView* quotes = show(AppSection::quotes);
    // The invoices list is still open with its button, but the search stays within the window of
    // the quotes.
    EXPECT_EQ(plusButton(*quotes, QStringLiteral("Factures récurrentes")), nullptr);
}
