/*
 * Drives the sales import screen on stores kept in files: the Stripe import from the button to the
 * saved receipts, the place of the shop section, and the list of online receipts. The screen reads
 * that list on a worker, so the tests wait for the worker before they count the final rows. A save
 * starts a new read, and the later tests check what is shown while it runs and once it has ended.
 * Whether a payment is listed depends on the method and source it was created with.
 */
#include "Accounting/Bank/views/SalesImportView.h"

#include "Accounting/Bank/BankStatementImport.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Settling.h"
#include "Shop/views/ShopConnectionsSection.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/ClampedText.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

TEST(SalesImportScreen, AStripePayoutReportBecomesReceiptsAndFees)
{
    // With no movement to wait for, labels and rows can be checked as soon as the workers have
    // settled.
    SpringValue::setAnimationsEnabled(false);
    auto context = tavolin::testing::storeFile();
    Payment* apple
        = context->create<Payment>(Instant::fromDateTime(QDateTime(QDate(2025, 2, 28), QTime(12, 0))), 31245);
    apple->setLabel(QStringLiteral("Ventes App Store — virement Apple"));
    apple->setMethodRaw(QStringLiteral("appStore"));
    // No method is set here, so this payment stays out of the online list: one row is expected
    // although the store holds two payments.
    context->create<Payment>(Instant::fromDateTime(QDateTime(QDate(2025, 2, 27), QTime(12, 0))), 5000)
        ->setLabel(QStringLiteral("Virement client"));
    ASSERT_TRUE(context->save());

    ShellLikeWindow shell(QSize(1100, 820));
    auto* view = new SalesImportView(*context, new ShopConnectionsSection(*context));
    // The view asks this function for the path at each click, so the test swaps the file between
    // clicks without a dialog.
    view->pickStripeFile = [] { return fixturePath(QStringLiteral("stripe-rapprochement.csv")); };
    shell.place(view);
    ASSERT_TRUE(workersSettle()); // the receipts read from the store file
    EXPECT_EQ(view->listedRows(), 1);

    auto* button = view->findChild<QPushButton*>(QStringLiteral("importStripe"));
    ASSERT_TRUE(button);
    button->click();
    ASSERT_TRUE(workersSettle()); // saved, the list is read from the file again
    EXPECT_EQ(view->message(), QStringLiteral("2 versement(s) importé(s), 0 déjà présent(s)."));
    EXPECT_TRUE(view->messageLabel()->isVisible());
    // The Apple receipt and the two payouts just imported; the client transfer is still left out.
    EXPECT_EQ(view->listedRows(), 3);
    // Newest first: the payouts of 42000 and 14900 cents stand ahead of the Apple receipt of
    // 31245.
    const QList<Payment*> online = SalesImportView::onlinePayments(*context);
    EXPECT_EQ(online.first()->label(), QStringLiteral("Ventes encaissées par Stripe — versement po_1ObD4"));
    EXPECT_EQ(online.first()->amountCents(), 42000);
    EXPECT_EQ(online[1]->amountCents(), 14900);
    // Each of the two payouts also brought an expense for its fees.
    EXPECT_EQ(context->count<Expense>(), 2);
    shell.window.grab().save(galleryPath(QStringLiteral("sales-import.png")));

    // The same file again: both payouts are recognised, so neither a row nor a receipt is doubled.
    button->click();
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(view->message(), QStringLiteral("0 versement(s) importé(s), 2 déjà présent(s)."));
    EXPECT_EQ(view->listedRows(), 3);

    // A refusal saves nothing and its message is there when the click returns, so no wait for the
    // workers follows.
    view->pickStripeFile = [] { return fixturePath(QStringLiteral("releve-latin1.csv")); };
    button->click();
    EXPECT_TRUE(view->message()->startsWith(QStringLiteral("Format Stripe non reconnu.")));

    // A file that is no text, and one far larger than any export, are refused before they are parsed.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("capture.csv"));
    const QString large = folder.filePath(QStringLiteral("export.csv"));
    {
        // The inner scope closes both files before the screen reads them, which also writes out
        // what QFile still buffers.
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(QSize(40, 40), Qt::red));
        QFile hole(large);
        ASSERT_TRUE(hole.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing the content; one byte over the limit must be
        // enough for a refusal.
        ASSERT_TRUE(hole.resize(BankStatementImport::maximumFileBytes + 1));
    }
    for (const auto& [path, message] : {std::pair{picture, QStringLiteral("Fichier illisible.")},
             std::pair{large, BankStatementImport::tooLargeMessage()}}) {
        // The path is copied into the function because the view keeps it after this turn of the
        // loop.
        view->pickStripeFile = [path] { return path; };
        button->click();
        EXPECT_EQ(view->message(), message);
    }
    EXPECT_EQ(view->listedRows(), 3);
}

TEST(SalesImportScreen, TheShopSectionStandsBetweenTheCardsAndTheReceipts)
{
    auto context = tavolin::testing::storeFile();
    ShellLikeWindow shell(QSize(1100, 820));
    // The view takes a plain widget as its shop section, so a label is enough to check where it is
    // placed.
    auto* shops = new QLabel(QStringLiteral("Boutiques connectées"));
    auto* view = new SalesImportView(*context, shops);
    shell.place(view);
    ASSERT_TRUE(workersSettle()); // the receipts read from the store file
    EXPECT_EQ(view->shopSection(), shops);
    EXPECT_TRUE(view->isAncestorOf(shops));
    // Positions are compared in the view's own coordinates, as the widgets may sit in different
    // nested parents; mapTo needs the view to be an ancestor of the widget.
    const auto top = [view](QWidget* widget) { return widget->mapTo(view, QPoint()).y(); };
    const QList<QLabel*> labels = view->findChildren<QLabel*>();
    int cardsBottom = 0;
    // Starts at -1 so that a missing empty-list line fails the last check: the section's top would
    // have to be above -1.
    int emptyLine = -1;
    for (QLabel* label : labels) {
        if (label->text() == QStringLiteral("Stripe")) cardsBottom = top(label);
        if (label->text() == QStringLiteral("Aucune pour l'instant.")) emptyLine = top(label);
    }
    EXPECT_GT(top(shops), cardsBottom);
    EXPECT_LT(top(shops), emptyLine);
}

namespace {
// Creates the payment at noon on a day of March 2025 and leaves the saving to the caller. Method
// and source are plain ASCII codes, while the label holds accents and dashes and so has to be read
// as UTF-8.
Payment* payment(
    StoreContext& context, int day, qint64 cents, const char* method, const char* source, const char* label)
{
    Payment* made
        = context.create<Payment>(Instant::fromDateTime(QDateTime(QDate(2025, 3, day), QTime(12, 0))), cents);
    made->setMethodRaw(QString::fromLatin1(method));
    made->setSourceRaw(QString::fromLatin1(source));
    made->setLabel(QString::fromUtf8(label));
    return made;
}

// Keeps the order of the sales, so one comparison checks both the content and the sorting.
QStringList labels(const QList<OnlineSale>& sales)
{
    QStringList result;
    for (const OnlineSale& sale : sales)
        result.append(sale.label);
    return result;
}
// A store just opened lists its receipts once a worker has read them from the file.
void waitForTheList(const SalesImportView& view)
{
    // At most 400 turns of 5 ms, about two seconds. The loop then ends either way, and a read
    // still under way shows in the caller's checks.
    for (int turn = 0; turn < 400 && view.readingList(); ++turn)
        QTest::qWait(5);
    QApplication::processEvents();
}
} // namespace

// The list read from the file, before any payment is read into the context, is the one the payments
// give once read; and after an edit, a save or a new payment, the screen shows what is there now.
TEST(SalesImportScreen, TheOnlineReceiptsReadFromTheFileAreTheStoresOwnAndFollowEachSave)
{
    SpringValue::setAnimationsEnabled(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        // This context is closed at the end of the block, so the ones opened below start from the
        // file alone.
        auto written = StoreContext::open(path);
        ASSERT_TRUE(written);
        payment(**written, 3, 31245, "appStore", "appStoreImport", "Ventes App Store — mars")
            ->setNotes(QStringLiteral("Relevé Apple"));
        payment(**written, 9, 42000, "stripe", "stripeImport", "Versement Stripe po_1");
        payment(**written, 7, 5600, "card", "shopImport", "Commande n° 1042");
        // A manual transfer is no online receipt and must be missing below. The days are written
        // as 3, 9, 7, 8, so the newest-first order cannot come from the order of creation.
        payment(**written, 8, 9900, "transfer", "manual", "Virement client");
        ASSERT_TRUE((*written)->save());
    }
    const QStringList newestFirst{QStringLiteral("Versement Stripe po_1"), QStringLiteral("Commande n° 1042"),
        QStringLiteral("Ventes App Store — mars")};

    auto fromFile = StoreContext::open(path);
    ASSERT_TRUE(fromFile);
    // Revision 0 shows that no payment has been read into this context yet, so the list has to
    // come from the file.
    ASSERT_EQ((*fromFile)->revision(Payment::staticKind), 0u);
    const QList<OnlineSale> read = SalesImportView::listedSales(**fromFile);
    EXPECT_EQ(labels(read), newestFirst);
    auto fromEntities = StoreContext::open(path);
    ASSERT_TRUE(fromEntities);
    (*fromEntities)->fetch<Payment>();
    ASSERT_NE((*fromEntities)->revision(Payment::staticKind), 0u);
    // Compares whole sales, not just labels: both ways of building the list must agree in each
    // compared field.
    EXPECT_EQ(SalesImportView::listedSales(**fromEntities), read);
    EXPECT_EQ(read.last().notes, QStringLiteral("Relevé Apple"));
    EXPECT_EQ(read.last().amountCents, 31245);

    StoreContext& context = **fromFile;
    ShellLikeWindow shell(QSize(1100, 820));
    auto* view = new SalesImportView(context, new ShopConnectionsSection(context));
    shell.place(view);
    waitForTheList(*view);
    EXPECT_EQ(view->listedRows(), 3);

    // The first one is the newest, of 9 March. This edit and the new payment of 10 March stay
    // unsaved until the save below.
    Payment* stripe = SalesImportView::onlinePayments(context).first();
    stripe->setLabel(QStringLiteral("Versement Stripe po_1 (corrigé)"));
    payment(context, 10, 1500, "appStore", "appStoreImport", "Ventes App Store — avoir");
    // Saved, the store's file holds them as they are: the list is read from it again on a worker,
    // held here so that the reading is seen under way whatever the machine's speed.
    auto held = std::make_unique<HeldWorkers>();
    ASSERT_TRUE(context.save());
    // Lets the view react to the save; the held workers keep the read from ending before the next
    // check.
    QApplication::processEvents();
    EXPECT_TRUE(view->readingList());
    // Releases the workers so that the read can finish.
    held.reset();
    waitForTheList(*view);
    EXPECT_EQ(view->listedRows(), 4);
    EXPECT_EQ(labels(SalesImportView::listedSales(context)),
        QStringList(
            {QStringLiteral("Ventes App Store — avoir"), QStringLiteral("Versement Stripe po_1 (corrigé)"),
                QStringLiteral("Commande n° 1042"), QStringLiteral("Ventes App Store — mars")}));
    QStringList shown;
    for (const ClampedText* text : view->findChildren<ClampedText*>()) {
        // Texts hidden in the view are skipped, so a row no longer shown cannot count as an old
        // label on screen.
        if (text->isVisibleTo(view)) shown.append(text->text());
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Versement Stripe po_1 (corrigé)")));
    // The list is searched for the whole string, so the corrected label, which begins the same
    // way, does not match.
    EXPECT_FALSE(shown.contains(QStringLiteral("Versement Stripe po_1")));
}

// A store just opened: its online receipts are read from the file on a worker, the list empty until
// they are in; a receipt saved while the worker reads is listed, and the read that ends after it does
// not put the older list back.
TEST(SalesImportScreen, TheReceiptsOfAStoreJustOpenedComeFromAWorkerAndAChangeMeanwhileStays)
{
    SpringValue::setAnimationsEnabled(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    // Sets the method but no source: the method "stripe" is enough for a payment to be listed.
    const auto stripe = [](StoreContext& context, int day, qint64 cents) {
        Payment* payment = context.create<Payment>(
            Instant::fromDateTime(QDateTime(QDate(2025, 3, day), QTime(12, 0))), cents);
        payment->setLabel(QStringLiteral("Versement Stripe %1").arg(day));
        payment->setMethodRaw(QStringLiteral("stripe"));
    };
    {
        auto made = StoreContext::open(path);
        ASSERT_TRUE(made);
        stripe(**made, 1, 1000);
        stripe(**made, 2, 2000);
        (*made)->create<Payment>(Instant::fromDateTime(QDateTime(QDate(2025, 3, 3), QTime(12, 0))), 5000);
        // The payment of 3 March has no method, so three saved payments give two rows.
        ASSERT_TRUE((*made)->save());
    }
    // The unchanged pass comes first because the other one saves a fourth payment into the same
    // file, which would make the count three for a pass after it.
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile);
        auto opened = StoreContext::open(path);
        ASSERT_TRUE(opened);
        StoreContext& context = **opened;
        ShellLikeWindow shell(QSize(1100, 820));
        auto* view = new SalesImportView(context, new ShopConnectionsSection(context));
        shell.place(view);
        // Checked without a wait, while the first read is still under way.
        EXPECT_TRUE(view->readingList());
        EXPECT_EQ(view->listedRows(), 0);
        if (changedMeanwhile) {
            stripe(context, 4, 4000);
            ASSERT_TRUE(context.save());
        }
        waitForTheList(*view);
        EXPECT_FALSE(view->readingList());
        EXPECT_EQ(view->listedRows(), changedMeanwhile ? 3 : 2);
        // The list asked of the store directly must agree with the rows on screen.
        EXPECT_EQ(SalesImportView::listedSales(context).size(), changedMeanwhile ? 3 : 2);
    }
}
