#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentsView.h"
#include "Documents/views/IssuedContent.h"
#include "Documents/views/PaymentSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/Document.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Shell/ExportPresenter.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/KeyboardAccess.h"
#include "UI/NumberFields.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tavolin;

// In the window, a quote turned into an invoice from its detail screen takes the window to the invoices,
// where the new invoice is on screen; the quotes list that asked is gone by then.
namespace {

// The program over a store in memory, in French and without animations, with one client.
// Remembers what would have been opened.
struct RecordingLauncher final : DesktopLauncher {
    bool run(const QString&, const QStringList& arguments) override
    {
        opened.append(arguments.last());
        return true;
    }
    QStringList opened;
};

struct DocumentDetailWindow : ::testing::Test {
    AppLanguage::Override french{AppLanguage::french};
    struct NoAnimations {
        NoAnimations() { SpringValue::setAnimationsEnabled(false); }
    } noAnimations; // before the program is made
    tavolin::testing::ProgramOnFile program;
    TavolinApp& app = *program.app;
    StoreContext& context = program.context();
    Client* client = context.create<Client>(QStringLiteral("Société Martin"), true);

    // The company a document can be issued for, and a one-line document of the kind for the client.
    Company* makeCompany()
    {
        Company* company = context.create<Company>();
        company->setName(QStringLiteral("Atelier Durand"));
        company->setSiren(QStringLiteral("123456789"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        return company;
    }
    Document* makeDocument(DocumentKind kind)
    {
        Document* document = DocumentWorkflow::make(kind, client, std::nullopt, std::nullopt, context);
        DocumentLine line;
        line.label = QStringLiteral("Prestation de conseil");
        line.unitPriceCents = 90000;
        document->setLines({line});
        return document;
    }
};

} // namespace

TEST_F(DocumentDetailWindow, AQuoteTurnedIntoAnInvoiceOpensTheInvoicesOnTheNewInvoice)
{
    makeCompany();
    Document* quote = makeDocument(DocumentKind::quote);
    quote->setTitle(QStringLiteral("Audit du site"));
    ASSERT_TRUE(DocumentWorkflow::issue(*quote, Instant::now(), context));

    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    app.window()->resize(1400, 860);
    app.navigation()->setSection(AppSection::quotes);
    app.navigation()->setSelectedDocumentID(quote->id());
    QApplication::processEvents();
    auto* quotes = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(quotes, nullptr);
    ASSERT_NE(quotes->detailView(), nullptr);
    app.window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("window-quote-detail.png")));

    quotes->detailView()->convertToInvoice();
    QApplication::processEvents();
    EXPECT_EQ(app.navigation()->section(), AppSection::invoices);
    auto* invoices = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->kind(), DocumentKind::invoice);
    ASSERT_NE(invoices->detailView(), nullptr);
    Document& shown = invoices->detailView()->document();
    EXPECT_EQ(kind(shown), DocumentKind::invoice);
    EXPECT_EQ(shown.id(), app.navigation()->selectedDocumentID());
    EXPECT_EQ(status(*quote), DocumentStatus::invoiced);
    QTest::qWait(300);
    EXPECT_TRUE(tavolin::testing::workersSettle([&] {
        const IssuedContent* issued
            = invoices->detailView() ? invoices->detailView()->issuedContent() : nullptr;
        return issued && issued->isPreviewLoading();
    }));
    app.window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("window-invoice-from-quote.png")));
}

// The header of the section on screen sits in the window's bar, with its live subtitle; it leaves the bar
// with its screen, and the document's own header stays above the document.
TEST_F(DocumentDetailWindow, OnlyTheSectionOnScreenHasItsHeaderInTheWindowBar)
{
    Document* quote
        = DocumentWorkflow::make(DocumentKind::quote, client, std::nullopt, std::nullopt, context);
    ASSERT_TRUE(context.save());

    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    const auto barHeaders = [this] {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return app.window()->findChildren<WindowToolbarHeader*>();
    };
    const AppSection sections[]
        = {AppSection::clients, AppSection::contacts, AppSection::quotes, AppSection::invoices};
    for (const AppSection section : sections) {
        app.navigation()->setSection(section);
        const auto inBar = barHeaders();
        ASSERT_EQ(inBar.size(), 1) << rawValue(section).toStdString();
        const auto* header = app.window()->rootView()->currentScreen()->findChild<PremiumHeader*>();
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->inNavigationBar());
        EXPECT_EQ(header->toolbarHeader(), inBar.first());
        if (section == AppSection::contacts) {
            // The count in the bar follows the contacts saved while the list shows.
            EXPECT_EQ(inBar.first()->leading()->accessibleName(), QStringLiteral("Contacts, 0 contact(s)"));
            context.create<Contact>(QStringLiteral("Lea Petit"));
            ASSERT_TRUE(context.save());
            EXPECT_EQ(
                barHeaders().first()->leading()->accessibleName(), QStringLiteral("Contacts, 1 contact(s)"));
            app.window()->resize(1400, 860);
            QApplication::processEvents();
            app.window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("window-contacts.png")));
        }
    }

    // The list's subtitle follows the documents into the bar.
    app.navigation()->setSection(AppSection::quotes);
    app.navigation()->setSelectedDocumentID(quote->id());
    const auto inBar = barHeaders();
    ASSERT_EQ(inBar.size(), 1);
    EXPECT_TRUE(inBar.first()->leading()->accessibleName().startsWith(QStringLiteral("Devis, ")));
    auto* quotes = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(quotes, nullptr);
    // Shown with a change of section, the document's screen is made in a later turn.
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return quotes->detailView() != nullptr; }, 2000));
    for (const PremiumHeader* header : quotes->detailView()->findChildren<PremiumHeader*>())
        EXPECT_FALSE(header->inNavigationBar());
}

// "Exporter en PDF…" and "Exporter en Factur-X…" of a document open the window's save dialog, which
// writes the very PDF the preview shows.
TEST_F(DocumentDetailWindow, TheDocumentsExportsReachTheWindowsSaveDialog)
{
    Company* company = makeCompany();
    Document* invoice = makeDocument(DocumentKind::invoice);
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), context));

    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    app.navigation()->setSection(AppSection::invoices);
    app.navigation()->setSelectedDocumentID(invoice->id());
    QApplication::processEvents();
    auto* invoices = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(invoices, nullptr);
    ASSERT_NE(invoices->detailView(), nullptr);
    ExportPresenter* presenter = app.window()->exportPresenter();
    ASSERT_NE(presenter, nullptr);
    QTemporaryDir folder;

    invoices->detailView()->trigger(DetailBar::Action::exportPDF);
    QApplication::processEvents();
    ASSERT_NE(presenter->dialog(), nullptr);
    EXPECT_TRUE(presenter->dialog()->isVisible());
    EXPECT_EQ(presenter->dialog()->window(), presenter->dialog()); // a dialog of its own...
    EXPECT_EQ(presenter->dialog()->parentWidget(), app.window()); // ...over the window
    const QString pdfPath = folder.filePath(DocumentPDF::fileName(*invoice));
    presenter->save(pdfPath);
    QFile saved(pdfPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), *DocumentPDF::data(*invoice, *company));
    EXPECT_EQ(ExportCenter::shared().pending(), std::nullopt);
    // The save ends with where the file went, and the way to it.
    QApplication::processEvents();
    PremiumAlertCard* done = nullptr;
    for (PremiumAlertCard* card : app.window()->findChildren<PremiumAlertCard*>())
        if (card->request().title == QStringLiteral("Export terminé")) done = card;
    ASSERT_NE(done, nullptr);
    const QString said = done->request().message.value_or(QString()).remove(QChar(0x200b));
    EXPECT_TRUE(said.contains(QStringLiteral("« %1 »").arg(DocumentPDF::fileName(*invoice))))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder.path()))) << said.toStdString();
    EXPECT_EQ(done->confirmButton()->text(), QStringLiteral("Afficher dans le dossier"));
    EXPECT_EQ(done->cancelButton()->text(), QStringLiteral("OK"));
    app.window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("export-done.png")));
    auto launcher = std::make_shared<RecordingLauncher>();
    const auto previous = DesktopLauncher::setShared(launcher);
    done->confirmButton()->click();
    QApplication::processEvents();
    DesktopLauncher::setShared(previous);
    EXPECT_EQ(
        launcher->opened, QStringList{QString::fromLatin1(QUrl::fromLocalFile(folder.path()).toEncoded())});

    invoices->detailView()->trigger(DetailBar::Action::exportFacturX);
    QApplication::processEvents();
    ASSERT_TRUE(ExportCenter::shared().pending());
    EXPECT_TRUE(ExportCenter::shared().pending()->name.endsWith(QStringLiteral(" (Factur-X).pdf")));
    EXPECT_TRUE(presenter->dialog()->isVisible());
    // A save that fails is told over the window.
    presenter->save(folder.filePath(QStringLiteral("absent/x.pdf")));
    QApplication::processEvents();
    bool told = false;
    for (PremiumAlertHost* host : app.window()->findChildren<PremiumAlertHost*>())
        told = told
            || (host->center().current()
                && host->center().current()->title
                    == QStringLiteral("Le fichier n'a pas pu être enregistré"));
    for (PremiumAlertCard* card : app.window()->findChildren<PremiumAlertCard*>())
        told = told || card->request().title == QStringLiteral("Le fichier n'a pas pu être enregistré");
    EXPECT_TRUE(told);
    for (PremiumAlertCard* card : app.window()->findChildren<PremiumAlertCard*>())
        EXPECT_NE(card->request().title, QStringLiteral("Export terminé")) << "a failure is no export";
}

// An invoice clicked in a window whose pane is narrower than the wide layout: its screen is built in
// the narrow layout at once, the share copy is the preview's drawing written by a worker, and the
// payment sheet over it records a payment that the screen and the list then show.
TEST_F(DocumentDetailWindow, AnInvoiceOpensInItsPanesLayoutAndRecordsAPaymentFromItsSheet)
{
    Company* company = makeCompany();
    Document* invoice = makeDocument(DocumentKind::invoice);
    invoice->setTitle(QStringLiteral("Refonte du site"));
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), context));

    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    app.window()->resize(1200, 800);
    app.navigation()->setSection(AppSection::invoices);
    QApplication::processEvents();
    auto* invoices = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
    ASSERT_NE(invoices, nullptr);

    app.navigation()->setSelectedDocumentID(invoice->id());
    DocumentDetailView* detail = invoices->detailView();
    ASSERT_NE(detail, nullptr);
    QTemporaryDir shares;
    detail->setTransferBase(shares.path());
    ASSERT_NE(detail->issuedContent(), nullptr);
    // Before the screen has been laid out: built for the pane it is in.
    EXPECT_TRUE(detail->issuedContent()->isNarrow());
    const auto settled = [&] {
        return tavolin::testing::workersSettle(
            [&] { return detail->issuedContent()->isPreviewLoading() || detail->writesShareFile(); });
    };
    ASSERT_TRUE(settled());
    ASSERT_LT(detail->width(), DocumentDetailView::narrowWidth);
    EXPECT_TRUE(detail->issuedContent()->isNarrow());
    EXPECT_GE(detail->issuedContent()->previewCard()->height(), 520);
    // Below the preview, the cards' column is as tall as its cards: nothing of them is cut off.
    const QWidget* payments = detail->issuedContent()->paymentsCard();
    const auto* column
        = qobject_cast<const QScrollArea*>(payments->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(column, nullptr);
    EXPECT_LE(payments->mapTo(column->widget(), QPoint(0, payments->height())).y(), column->height());
    EXPECT_EQ(column->verticalScrollBar()->maximum(), 0);
    ASSERT_TRUE(detail->shareFile());
    EXPECT_TRUE(detail->shareFile()->startsWith(shares.path()));
    QFile copy(*detail->shareFile());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), *DocumentPDF::data(*invoice, *company));
    ASSERT_NE(detail->menu(), nullptr);
    QStringList entries;
    for (const QAction* action : detail->menu()->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("Afficher dans le dossier")));
    app.window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("window-invoice-narrow.png")));

    detail->trigger(DetailBar::Action::recordPayment);
    auto* sheet = detail->findChild<PaymentSheet*>();
    ASSERT_NE(sheet, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(sheet->isVisible());
    sheet->grab().save(tavolin::testing::galleryPath(QStringLiteral("window-invoice-payment-sheet.png")));
    // Typed as a user types it, over the balance the field offers.
    AmountField* amount = sheet->amountField();
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("300,00"));
    sheet->confirmButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(invoice->payments().size(), 1);
    EXPECT_EQ(status(*invoice), DocumentStatus::partiallyPaid);
    EXPECT_EQ(invoices->detailView(), detail); // the screen stays, with the payment in its cards
    ASSERT_TRUE(settled());
    EXPECT_EQ(
        detail->issuedContent()->paymentsCard()->findChildren<QWidget*>(QStringLiteral("paymentRow")).size(),
        1);
    // The copy follows the document as it prints now.
    ASSERT_TRUE(detail->shareFile());
    QFile after(*detail->shareFile());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), *DocumentPDF::data(*invoice, *company));
    app.window()->grab().save(
        tavolin::testing::galleryPath(QStringLiteral("window-invoice-paid-in-part.png")));
}

// A payment recorded by keys from the invoice's screen: once the sheet is gone the focus is back on the
// button that opened it, or, the invoice paid and that button gone, on what its screen offers next,
// never elsewhere in the window (the list's first pill).
TEST_F(DocumentDetailWindow, AfterAPaymentTheFocusIsBackWhereTheUserWas)
{
    makeCompany();
    const struct {
        const char* typed;
        bool buttonStays;
    } cases[] = {{"300,00", true}, {"1080,00", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        Document* invoice = makeDocument(DocumentKind::invoice);
        ASSERT_TRUE(DocumentWorkflow::issue(*invoice, Instant::now(), context));
        ASSERT_TRUE(context.save());
        app.showMainWindow();
        app.window()->rootView()->animateSections = false;
        app.window()->resize(1200, 800);
        ASSERT_TRUE(tavolin::testing::showActive(*app.window()));
        app.navigation()->setSection(AppSection::invoices);
        app.navigation()->setSelectedDocumentID(invoice->id());
        auto* invoices = qobject_cast<DocumentsView*>(app.window()->rootView()->currentScreen());
        ASSERT_NE(invoices, nullptr);
        DocumentDetailView* detail = nullptr;
        QAbstractButton* record = nullptr;
        // The invoice's screen shown, with its button.
        ASSERT_TRUE(tavolin::testing::waitUntil([&] {
            detail = invoices->detailView();
            if (!detail || &detail->document() != invoice) return false;
            for (QWidget* stop : tabOrder(app.window()))
                if (auto* button = qobject_cast<QAbstractButton*>(stop);
                    button && button->text() == u"Enregistrer un paiement" && detail->isAncestorOf(button))
                    record = button;
            return record != nullptr;
        }));
        record->setFocus(Qt::TabFocusReason);
        tavolin::testing::pressKey(Qt::Key_Space);
        PaymentSheet* sheet = nullptr;
        ASSERT_TRUE(tavolin::testing::waitUntil(
            [&] { return (sheet = detail->findChild<PaymentSheet*>()) != nullptr; }));
        ASSERT_TRUE(tavolin::testing::showActive(*sheet));
        sheet->amountField()->setFocus(Qt::TabFocusReason);
        sheet->amountField()->selectAll();
        QTest::keyClicks(sheet->amountField(), QString::fromLatin1(each.typed));
        tavolin::testing::pressKey(Qt::Key_Return);
        ASSERT_TRUE(tavolin::testing::waitUntil([&] { return !detail->findChild<PaymentSheet*>(); }));
        // The window active again, as the desktop makes it when the sheet goes.
        ASSERT_TRUE(tavolin::testing::showActive(*app.window()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(detail->isAncestorOf(focus)) << focus->metaObject()->className();
        auto* button = qobject_cast<QAbstractButton*>(focus);
        EXPECT_EQ(button && button->text() == u"Enregistrer un paiement", each.buttonStays);
        EXPECT_EQ(status(*invoice), each.buttonStays ? DocumentStatus::partiallyPaid : DocumentStatus::paid);
    }
}
