// The online shops panel: its cards, the import of a shop just connected, the report or the failure
// under a card, an edit that imports nothing, a removal that takes the key along.
#include "Shop/views/ShopConnectionsSection.h"

#include "Accounting/Bank/views/SalesImportView.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Model/Payment.h"
#include "Shop/views/ShopConnectionSheet.h"
#include "ShopTestSupport.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Places the panel in a window over a fake shop, with settings and secrets in memory. Tests play
// the part of the connection sheet by passing its result to handleSheetResult() themselves, which
// keeps them clear of the sheet's own steps.
struct SectionFixture : ::testing::Test {
    SectionFixture()
    {
        SpringValue::setAnimationsEnabled(false);
        // The two amounts add up to the total in the import report: 40.00 + 49.90 = 89.90.
        shop.orders.append(wooOrder(1, QStringLiteral("40.00")));
        shop.orders.append(wooOrder(2, QStringLiteral("49.90")));
        connection.name = QStringLiteral("Boutique de Léa");
        connection.address = QStringLiteral("https://shop.example.fr/boutique");
        connection.importFrom = Calendar::current().startOfDay(QDate(2025, 1, 1));
    }

    // The section inside a screen-like frame, so that its pictures look as the user sees them.
    ShopConnectionsSection& make()
    {
        frame = std::make_unique<PremiumBackground>();
        auto* column = new QVBoxLayout(frame.get());
        column->setContentsMargins(24, 24, 24, 24);
        // The frame owns the section as its Qt parent, so the plain pointer kept here is valid as
        // long as the frame. Connections saved in the defaults have to be there before this line
        // for their cards to be present when make() returns.
        section = new ShopConnectionsSection(*context, frame.get(), &defaults, transport, secrets);
        column->addWidget(section);
        column->addStretch(1);
        frame->resize(720, 520);
        frame->show();
        return *section;
    }

    // An index out of range gives a null pointer, which in() would then dereference, so tests
    // check the number of cards first.
    QWidget* card(int index) const { return section->cards().value(index); }
    template <typename T> T* in(int index, const QString& name) const
    {
        // Searches by object name and gives null when the card has no such child. Nothing is
        // remembered between calls, so a card rebuilt in the meantime is searched afresh.
        return card(index)->findChild<T*>(name);
    }
    void grab(const QString& name)
    {
        QCoreApplication::processEvents(); // the layout requests of the last change
        frame->grab().save(galleryPath(name));
    }

    FakeShop shop;
    FakeTransport transport{shop};
    MemorySecretStore secrets;
    MemoryDefaults defaults;
    ShopConnection connection = ShopConnection::makeNew();
    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    // Declared after the context, the defaults, the secrets and the transport, so the frame and
    // its section are destroyed before them.
    std::unique_ptr<QWidget> frame;
    ShopConnectionsSection* section = nullptr;
};

} // namespace

TEST_F(SectionFixture, ImportsANewShopAtOnceAndShowsTheReport)
{
    // Stays in force until the end of the test; the texts compared below are in French, with a
    // comma in the amount.
    AppLanguage::Override french(AppLanguage::french);
    ShopConnectionsSection& view = make();
    EXPECT_TRUE(view.emptyLabel()->isVisible());
    EXPECT_EQ(view.emptyLabel()->text(), QStringLiteral("Aucune boutique connectée."));
    grab(QStringLiteral("shop-section-empty.png"));

    QTest::mouseClick(view.connectButton(), Qt::LeftButton);
    ASSERT_NE(view.sheet(), nullptr);
    EXPECT_TRUE(view.sheet()->form().isNew());
    // The sheet is closed unused: what it would have handed back is passed on by hand below.
    view.sheet()->close();

    // The sheet saved a new shop (its key kept): the card comes, and its import starts at once.
    secrets.secrets.insert(ShopKeychain::account(connection.id), shop.accepted.toJson());
    view.handleSheetResult({ShopConnectionForm::Result::Kind::saved, connection});
    ASSERT_EQ(view.cards().size(), 1);
    EXPECT_FALSE(view.emptyLabel()->isVisible());
    // Checked with no wait, to catch the import after its start and before its end. The card must
    // already show it as running, with a status that still says the shop was never imported.
    EXPECT_EQ(view.importing(), connection.id);
    EXPECT_NE(in<QWidget>(0, QStringLiteral("importing")), nullptr);
    EXPECT_EQ(in<QLabel>(0, QStringLiteral("status"))->text(),
        QStringLiteral("shop.example.fr/boutique · jamais importée"));
    grab(QStringLiteral("shop-section-importing.png"));

    ASSERT_TRUE(waitUntil([&] { return !view.importing(); }));
    // One payment for each of the two orders.
    EXPECT_EQ(context->fetch<Payment>().size(), 2);
    // Read back from the defaults and not from the panel, to prove that the import date was really
    // saved.
    const QList<ShopConnection> stored = ShopConnection::loadAll(defaults);
    ASSERT_EQ(stored.size(), 1);
    ASSERT_TRUE(stored[0].lastImportAt.has_value());
    // The total is 40.00 + 49.90, written 89,90 with a no-break space before the euro sign; an
    // ordinary space would not match.
    EXPECT_EQ(view.message(connection.id),
        QStringLiteral("2 vente(s) et 0 remboursement(s) inscrits (89,90\u00a0€ au total), 0 frais Stripe en "
                       "dépense, 0 déjà présent(s)."));
    EXPECT_EQ(in<QLabel>(0, QStringLiteral("message"))->text(), view.message(connection.id));
    EXPECT_TRUE(in<QLabel>(0, QStringLiteral("status"))
                    ->text()
                    .startsWith(QStringLiteral("shop.example.fr/boutique · dernier import le ")));
    ASSERT_NE(in<QPushButton>(0, QStringLiteral("import")), nullptr);
    EXPECT_TRUE(in<QPushButton>(0, QStringLiteral("import"))->isEnabled());
    grab(QStringLiteral("shop-section-imported.png"));

    // Again: nothing new.
    QTest::mouseClick(in<QPushButton>(0, QStringLiteral("import")), Qt::LeftButton);
    // The shop still offers the same two orders. They are recognised and counted as already
    // imported, so the store keeps two payments instead of four.
    ASSERT_TRUE(waitUntil([&] { return !view.importing(); }));
    EXPECT_EQ(
        view.message(connection.id), QStringLiteral("Rien de nouveau : 2 écriture(s) déjà importée(s)."));
    EXPECT_EQ(context->fetch<Payment>().size(), 2);
}

TEST_F(SectionFixture, AFailedImportIsToldUnderItsShop)
{
    // The connection is saved without any key in the secret store, which is the failure wanted
    // here.
    ShopConnection::saveAll({connection}, defaults);
    ShopConnectionsSection& view = make();
    ASSERT_EQ(view.cards().size(), 1);
    QTest::mouseClick(in<QPushButton>(0, QStringLiteral("import")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !view.importing(); }));
    EXPECT_EQ(view.message(connection.id), ShopError::of(ShopError::Kind::missingCredentials).message());
    EXPECT_TRUE(in<QPushButton>(0, QStringLiteral("import"))->isEnabled());
    // A failed import must not leave a date behind, or the card would claim an import that never
    // took place.
    EXPECT_FALSE(ShopConnection::loadAll(defaults)[0].lastImportAt);
    // The missing key is noticed before the shop is contacted.
    EXPECT_TRUE(shop.requests.isEmpty());
    grab(QStringLiteral("shop-section-failed.png"));
}

TEST_F(SectionFixture, EditingImportsNothingAndRemovingTakesTheKey)
{
    ShopConnection other = ShopConnection::makeNew();
    other.address = QStringLiteral("https://autre.example.fr");
    // The second shop is there to show that editing and removing the first one leave it alone.
    ShopConnection::saveAll({connection, other}, defaults);
    secrets.secrets.insert(ShopKeychain::account(connection.id), shop.accepted.toJson());
    ShopConnectionsSection& view = make();
    ASSERT_EQ(view.cards().size(), 2);

    QTest::mouseClick(in<QWidget>(0, QStringLiteral("edit")), Qt::LeftButton);
    ASSERT_NE(view.sheet(), nullptr);
    EXPECT_FALSE(view.sheet()->form().isNew());
    view.sheet()->close();

    // The copy keeps the id, so saving it replaces the first entry: the name changes and the count
    // stays at two.
    ShopConnection renamed = connection;
    renamed.name = QStringLiteral("Nouvelle enseigne");
    view.handleSheetResult({ShopConnectionForm::Result::Kind::saved, renamed});
    // The same kind of result started an import in the first test, where the shop was new. For a
    // shop already listed it must not.
    EXPECT_FALSE(view.importing());
    EXPECT_EQ(ShopConnection::loadAll(defaults)[0].name, QStringLiteral("Nouvelle enseigne"));
    EXPECT_EQ(view.connections().size(), 2);

    view.handleSheetResult({ShopConnectionForm::Result::Kind::deleted, renamed});
    // Lets pending events run before the cards are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(view.cards().size(), 1);
    EXPECT_EQ(ShopConnection::loadAll(defaults), QList<ShopConnection>{other});
    // The key goes with the connection; otherwise it would stay in the secret store with no shop
    // left to use it.
    EXPECT_FALSE(secrets.secrets.contains(ShopKeychain::account(connection.id)));
}

TEST_F(SectionFixture, TheOnlineSalesScreenHostsThePanel)
{
    ShopConnection::saveAll({connection}, defaults);
    // The section is created without a parent and handed to the screen, with the fake transport
    // and the stores in memory, so that showing the screen reaches no real shop.
    SalesImportView screen(
        *context, new ShopConnectionsSection(*context, nullptr, &defaults, transport, secrets));
    screen.resize(900, 900);
    screen.show();
    // The cast gives null if the screen holds some other widget, and the assertion stops the test
    // before the pointer is used.
    auto* shops = qobject_cast<ShopConnectionsSection*>(screen.shopSection());
    ASSERT_NE(shops, nullptr);
    EXPECT_TRUE(shops->isVisible());
    EXPECT_EQ(shops->cards().size(), 1);
    QCoreApplication::processEvents();
    screen.grab().save(galleryPath(QStringLiteral("shop-sales-screen.png")));
}
