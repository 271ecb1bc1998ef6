#include "Accounting/Bank/views/SalesImportView.h"

#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Shop/views/ShopConnectionsSection.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

TEST(SalesImportScreen, AStripePayoutReportBecomesReceiptsAndFees)
{
    SpringValue::setAnimationsEnabled(false);
    auto context = StoreContext::inMemory();
    Payment* apple = context->create<Payment>(Instant::fromDateTime(QDateTime(QDate(2025, 2, 28), QTime(12, 0))), 31245);
    apple->setLabel(QStringLiteral("Ventes App Store — virement Apple"));
    apple->setMethodRaw(QStringLiteral("appStore"));
    context->create<Payment>(Instant::fromDateTime(QDateTime(QDate(2025, 2, 27), QTime(12, 0))), 5000)
        ->setLabel(QStringLiteral("Virement client"));
    ASSERT_TRUE(context->save());

    ShellLikeWindow shell(QSize(1100, 820));
    auto* view = new SalesImportView(*context, new ShopConnectionsSection(*context));
    view->pickStripeFile = [] { return fixturePath(QStringLiteral("stripe-rapprochement.csv")); };
    shell.place(view);
    QApplication::processEvents();
    EXPECT_EQ(view->listedRows(), 1);

    auto* button = view->findChild<QPushButton*>(QStringLiteral("importStripe"));
    ASSERT_TRUE(button);
    button->click();
    QApplication::processEvents();
    EXPECT_EQ(view->message(), QStringLiteral("2 versement(s) importé(s), 0 déjà présent(s)."));
    EXPECT_TRUE(view->messageLabel()->isVisible());
    EXPECT_EQ(view->listedRows(), 3);
    const QList<Payment*> online = SalesImportView::onlinePayments(*context);
    EXPECT_EQ(online.first()->label(), QStringLiteral("Ventes encaissées par Stripe — versement po_1ObD4"));
    EXPECT_EQ(online.first()->amountCents(), 42000);
    EXPECT_EQ(online[1]->amountCents(), 14900);
    EXPECT_EQ(context->count<Expense>(), 2);
    shell.window.grab().save(galleryPath(QStringLiteral("sales-import.png")));

    button->click();
    QApplication::processEvents();
    EXPECT_EQ(view->message(), QStringLiteral("0 versement(s) importé(s), 2 déjà présent(s)."));
    EXPECT_EQ(view->listedRows(), 3);

    view->pickStripeFile = [] { return fixturePath(QStringLiteral("releve-latin1.csv")); };
    button->click();
    EXPECT_TRUE(view->message()->startsWith(QStringLiteral("Format Stripe non reconnu.")));
}

TEST(SalesImportScreen, TheShopSectionStandsBetweenTheCardsAndTheReceipts)
{
    auto context = StoreContext::inMemory();
    ShellLikeWindow shell(QSize(1100, 820));
    auto* shops = new QLabel(QStringLiteral("Boutiques connectées"));
    auto* view = new SalesImportView(*context, shops);
    shell.place(view);
    QApplication::processEvents();
    EXPECT_EQ(view->shopSection(), shops);
    EXPECT_TRUE(view->isAncestorOf(shops));
    const auto top = [view](QWidget* widget) { return widget->mapTo(view, QPoint()).y(); };
    const QList<QLabel*> labels = view->findChildren<QLabel*>();
    int cardsBottom = 0;
    int emptyLine = -1;
    for (QLabel* label : labels) {
        if (label->text() == QStringLiteral("Stripe")) cardsBottom = top(label);
        if (label->text() == QStringLiteral("Aucune pour l'instant.")) emptyLine = top(label);
    }
    EXPECT_GT(top(shops), cardsBottom);
    EXPECT_LT(top(shops), emptyLine);
}
