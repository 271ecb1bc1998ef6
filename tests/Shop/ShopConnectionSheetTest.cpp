// The connection sheet: connecting through the shop's WordPress page (its answer coming through the
// desktop or pasted by hand), a typed key tested before it is kept, an existing shop edited or
// removed, and the secret service that refuses.
#include "Shop/views/ShopConnectionSheet.h"

#include "Foundation/DesktopLauncher.h"
#include "Model/Brand.h"
#include "Shop/ShopAuthorization.h"
#include "ShopTestSupport.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/FormControls.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Stands in for the desktop launcher, so that no browser starts during a test. It notes the
// address it was asked to open and answers as the test has told it to. The program name is
// ignored; the first argument is what counts.
class PageOpener final : public DesktopLauncher {
public:
    bool run(const QString&, const QStringList& arguments) override
    {
        // value(0) gives an empty string when there are no arguments, so such a call is noted as
        // an invalid address instead of crashing. StrictMode leaves a malformed address invalid,
        // where the default parsing mode would try to repair it.
        opened << QUrl(arguments.value(0), QUrl::StrictMode);
        return opens;
    }
    QList<QUrl> opened;
    // Read at the time of the call, so a test can change it between two attempts on the same
    // sheet.
    bool opens = true;
};

const QString shopHost = QStringLiteral("shop.example.fr");
const QString shopAddress = QStringLiteral("https://shop.example.fr/boutique");
// The spaces in the secret have to survive the trip through the query of the answer, since the
// credentials obtained are compared with this value.
const ShopCredentials appPassword{
    QStringLiteral("lea"), QStringLiteral("abcd EFGH 1234"), ShopCredentials::Kind::applicationPassword};

// Runs a real sheet against a fake shop, a secret store in memory and a store in memory. Members
// are destroyed in reverse order, so the sheet goes before the context, the secrets and the
// transport it was given.
struct SheetFixture : ::testing::Test {
    SheetFixture()
    {
        // Several tests read the sheet's height right after a click, with no wait, so a height
        // still moving would make them fail.
        SpringValue::setAnimationsEnabled(false);
        // The launcher is shared by the whole process. The previous one is kept and put back by
        // the destructor, otherwise later tests would open their pages in this fixture's recorder.
        previousLauncher = DesktopLauncher::setShared(opener);
        // These five orders are the ones counted in the "5 commande(s)" message of a successful
        // connection.
        for (int id = 1; id <= 5; ++id)
            shop.orders.append(wooOrder(id));
    }
    ~SheetFixture() override { DesktopLauncher::setShared(previousLauncher); }
    std::shared_ptr<DesktopLauncher> previousLauncher;

    ShopConnectionSheet& open(ShopConnection connection, bool isNew)
    {
        // A second call replaces the sheet: the new one is built, then the old one is destroyed,
        // and references returned earlier dangle. The results list is not emptied, so a test that
        // opens twice clears it itself.
        sheet = std::make_unique<ShopConnectionSheet>(
            std::move(connection), isNew, *context,
            [this](const ShopConnectionForm::Result& result) { results.append(result); }, nullptr, transport,
            secrets);
        sheet->show();
        return *sheet;
    }

    // Selecting everything first makes the insertion replace the old text instead of adding to it.
    // setText() would not do here, because it does not emit textEdited.
    void type(QLineEdit* field, const QString& text)
    {
        // As typed (or pasted): the field's edit signal runs, accents included.
        field->selectAll();
        field->insert(text);
    }

    // The answer WordPress sends for the page the sheet opened.
    QUrl answer(const QString& host, const QString& siteURL, const ShopCredentials& credentials) const
    {
        // Needs a page already opened, as last() must not be called on an empty list. The answer
        // belongs to the latest attempt; those for an earlier page have to be built before the
        // next one opens.
        const QUrlQuery page(opener->opened.last());
        // The success address is itself a value in the page's query, so it is decoded before being
        // parsed as an address of its own.
        const QUrl success(page.queryItemValue(QStringLiteral("success_url"), QUrl::FullyDecoded));
        QUrl url = success;
        url.setHost(host);
        // Starting from the query already in the success address keeps what the sheet put there;
        // the site and the credentials are added after it.
        QUrlQuery query(success);
        query.addQueryItem(QStringLiteral("site_url"), siteURL);
        query.addQueryItem(QStringLiteral("user_login"), credentials.key);
        query.addQueryItem(QStringLiteral("password"), credentials.secret);
        url.setQuery(query);
        return url;
    }

    void grab(const QString& name)
    {
        QCoreApplication::processEvents(); // the layout requests of the last change
        // The picture is there to be looked at. Nothing compares it, so a change of appearance
        // does not fail the test.
        sheet->grab().save(galleryPath(name));
    }

    // Declared before the transport, which is initialised with it.
    FakeShop shop;
    FakeTransport transport{shop};
    // Tests fill and read its map directly, and set its failure to make the service refuse.
    MemorySecretStore secrets;
    std::shared_ptr<PageOpener> opener = std::make_shared<PageOpener>();
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    std::unique_ptr<ShopConnectionSheet> sheet;
    // What the sheet has handed back through its callback; an empty list means that it has neither
    // saved nor removed anything.
    QList<ShopConnectionForm::Result> results;
};

} // namespace

// A single sheet goes from the empty form to the saved shop, so the order of the steps matters:
// each relies on the state left by the one before.
TEST_F(SheetFixture, ConnectsThroughTheShopsPage)
{
    // Lets the check that follows the answer succeed with the password the answer carries.
    shop.accepted = appPassword;
    ShopConnectionSheet& view = open(ShopConnection::makeNew(), true);
    EXPECT_EQ(view.height(), ShopConnectionForm::compactHeight);
    EXPECT_EQ(view.header()->titleLabel()->fullText(), QStringLiteral("Connecter une boutique"));
    EXPECT_FALSE(view.connectButton()->isEnabled());
    EXPECT_FALSE(view.saveButton()->isEnabled());
    EXPECT_FALSE(view.details()->isVisible());
    grab(QStringLiteral("shop-sheet-new.png"));

    // Return in an empty field says what is wrong.
    QTest::keyClick(view.addressField(), Qt::Key_Return);
    ASSERT_TRUE(view.statusLine()->isVisible());
    EXPECT_TRUE(view.statusLabel()->text().startsWith(QStringLiteral("Adresse de la boutique illisible.")));

    type(view.addressField(), QStringLiteral("  Shop.Example.FR/boutique/wp-admin/ "));
    QTest::mouseClick(view.connectButton(), Qt::LeftButton);
    EXPECT_EQ(view.addressField()->text(), shopAddress);
    EXPECT_FALSE(view.statusLine()->isVisible());
    // The page does not open within the click, so the launcher's list is read once the sheet is
    // waiting. The assertion on its size then protects opened[0] from an empty list.
    ASSERT_TRUE(waitUntil([&] { return view.form().awaitingCallback(); }));
    ASSERT_EQ(opener->opened.size(), 1);
    const QUrlQuery page(opener->opened[0]);
    EXPECT_EQ(opener->opened[0].host(), shopHost);
    EXPECT_TRUE(page.queryItemValue(QStringLiteral("app_name"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("Tavolin \u2013 ")));
    EXPECT_TRUE(view.cancelButton()->isVisible());
    grab(QStringLiteral("shop-sheet-waiting.png"));

    // Answers that are not this attempt's, or not from this shop, are ignored: the sheet keeps waiting.
    QUrl stale = answer(QStringLiteral("connectee"), shopAddress, appPassword);
    // Just the etat item is changed. Host, site and password remain right, so this answer can be
    // turned down for its etat alone.
    QUrlQuery staleQuery(stale);
    staleQuery.removeAllQueryItems(QStringLiteral("etat"));
    staleQuery.addQueryItem(QStringLiteral("etat"), QStringLiteral("0123456789abcdef"));
    stale.setQuery(staleQuery);
    ShopCallbackInbox::shared().deliver(stale);
    // The reverse case: the etat is the right one, but the site named is another. The password
    // would be accepted by the fake shop, so the site has to be checked before the credentials are
    // used.
    ShopCallbackInbox::shared().deliver(
        answer(QStringLiteral("connectee"), QStringLiteral("https://evil.example.com"), appPassword));
    // There is no change to wait for here, so pending events are run to give a wrong reaction the
    // chance to show.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.form().awaitingCallback());
    EXPECT_FALSE(view.statusLine()->isVisible());
    EXPECT_FALSE(view.form().obtained());

    // Accepted although the host is in capitals and the /boutique folder is missing: comparing
    // whole addresses as text would turn this answer away.
    ShopCallbackInbox::shared().deliver(
        answer(QStringLiteral("connectee"), QStringLiteral("https://SHOP.example.fr"), appPassword));
    ASSERT_TRUE(waitUntil([&] { return !view.form().working(); }));
    EXPECT_EQ(view.form().obtained(), appPassword);
    EXPECT_EQ(
        view.statusLabel()->text(), QStringLiteral("Connexion réussie : 5 commande(s) dans la boutique."));
    EXPECT_FALSE(view.form().statusIsError());
    // The test has typed no name, so the sheet filled this one in by itself. It is also the name
    // found in the saved connection below.
    EXPECT_EQ(view.nameField()->text(), QStringLiteral("La Boutique de Léa"));
    EXPECT_EQ(view.height(), ShopConnectionForm::fullHeight);
    EXPECT_TRUE(view.details()->isVisible());
    EXPECT_TRUE(view.saveButton()->isEnabled());
    EXPECT_EQ(view.connectButton()->text(), QStringLiteral("Se reconnecter"));
    EXPECT_EQ(view.brandField(), nullptr); // fewer than two brands
    grab(QStringLiteral("shop-sheet-connected.png"));

    // A late answer after the connection is done does nothing.
    ShopCallbackInbox::shared().deliver(answer(QStringLiteral("connectee"), shopAddress,
        ShopCredentials{
            QStringLiteral("x"), QStringLiteral("y"), ShopCredentials::Kind::applicationPassword}));
    // That answer was built from the page last opened, so its etat and its site are right; it is
    // ignored because the attempt is over. Had it been taken, x and y would have replaced the
    // credentials.
    EXPECT_EQ(view.form().obtained(), appPassword);

    QTest::mouseClick(view.saveButton(), Qt::LeftButton);
    // Saving ends after the click has returned, so the result is waited for before results[0] is
    // read.
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results[0].kind, ShopConnectionForm::Result::Kind::saved);
    EXPECT_EQ(results[0].connection.address, shopAddress);
    EXPECT_EQ(results[0].connection.name, QStringLiteral("La Boutique de Léa"));
    // The credentials are looked up in the secret store under the account made from the
    // connection's id, and must come back from their JSON form equal to those obtained.
    EXPECT_EQ(
        ShopCredentials::fromJson(secrets.secrets.value(ShopKeychain::account(results[0].connection.id))),
        appPassword);
}

// The same sheet goes through five setbacks in a row. Each has to leave it ready for another
// attempt, or the next step could not start.
TEST_F(SheetFixture, ConnectionFailuresAndGivingUp)
{
    ShopConnectionSheet& view = open(ShopConnection::makeNew(), true);
    type(view.addressField(), QStringLiteral("http://shop.example.fr"));
    // An address in plain http keeps the button off, yet Return still gives the reason. The
    // refusal comes before any work begins: no page has opened.
    EXPECT_FALSE(view.connectButton()->isEnabled());
    QTest::keyClick(view.addressField(), Qt::Key_Return);
    EXPECT_EQ(view.statusLabel()->text(), message(AddressError::insecure));
    EXPECT_TRUE(opener->opened.isEmpty());
    EXPECT_FALSE(view.form().working());

    // The user closes the page: nothing is said, nothing is obtained.
    type(view.addressField(), shopAddress);
    QTest::mouseClick(view.connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view.form().awaitingCallback(); }));
    EXPECT_EQ(view.height(), ShopConnectionForm::waitingHeight);
    QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(view.form().working());
    EXPECT_FALSE(view.form().awaitingCallback());
    EXPECT_FALSE(view.statusLine()->isVisible());
    EXPECT_TRUE(view.connectButton()->isEnabled());

    // Refused in WordPress: the answer on the reject address.
    QTest::mouseClick(view.connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view.form().awaitingCallback(); }));
    // Taken from the page of the second attempt, not from the one given up above. It is delivered
    // as it stands, with nothing added to its query.
    const QUrl reject(
        QUrlQuery(opener->opened.last()).queryItemValue(QStringLiteral("reject_url"), QUrl::FullyDecoded));
    ShopCallbackInbox::shared().deliver(reject);
    // Checked with no wait after deliver(), so the refusal has to be handled within that call.
    EXPECT_FALSE(view.form().working());
    EXPECT_EQ(view.statusLabel()->text(), QStringLiteral("Connexion refusée dans WordPress."));

    // No browser could show the page.
    opener->opens = false;
    QTest::mouseClick(view.connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !view.form().working(); }));
    EXPECT_TRUE(view.form().statusIsError());
    // With no page on screen no answer can come, so the sheet must not be left waiting for one.
    EXPECT_FALSE(view.form().awaitingCallback());

    // A site without WooCommerce.
    opener->opens = true;
    // insert() replaces the list under this key, leaving the site with the plain WordPress
    // namespace and none from WooCommerce.
    shop.index.insert(QStringLiteral("namespaces"), QJsonArray{QStringLiteral("wp/v2")});
    QTest::mouseClick(view.connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !view.form().working(); }));
    EXPECT_EQ(view.statusLabel()->text(), message(ConnectError::notWooCommerce));
    grab(QStringLiteral("shop-sheet-error.png"));
    // Covers all the failures above: none of them handed a connection back.
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(SheetFixture, TakesTheAnswerPastedByHand)
{
    shop.accepted = appPassword;
    ShopConnectionSheet& view = open(ShopConnection::makeNew(), true);
    type(view.addressField(), shopAddress);

    // Pasted while nothing waits for it: said, and nothing else.
    QTest::keyClick(view.addressField(), Qt::Key_Return);
    // Return in the address field starts the connection just as the button does.
    ASSERT_TRUE(waitUntil([&] { return view.form().awaitingCallback(); }));
    const QUrl good = answer(QStringLiteral("connectee"), shopAddress, appPassword);
    type(view.callbackField(),
        answer(QStringLiteral("connectee"), QStringLiteral("https://other.example.org"), appPassword)
            .toString());
    QTest::mouseClick(view.callbackButton(), Qt::LeftButton);
    // The same mismatch coming through the inbox is ignored in silence. Pasted by hand it gets a
    // message, and the attempt stays open for the right answer.
    EXPECT_EQ(view.statusLabel()->text(), message(ConnectError::otherSite));
    EXPECT_TRUE(view.form().awaitingCallback());

    // The fully encoded form keeps the spaces of the password as %20, so the pasted text has to be
    // decoded to give the credentials back.
    type(view.callbackField(), good.toString(QUrl::FullyEncoded));
    QTest::keyClick(view.callbackField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return view.form().obtained().has_value(); }));
    EXPECT_FALSE(view.form().statusIsError());
    EXPECT_FALSE(view.callbackField()->isVisible());
}

TEST_F(SheetFixture, TestsATypedKeyBeforeKeepingIt)
{
    ShopConnectionSheet& view = open(ShopConnection::makeNew(), true);
    type(view.addressField(), shopAddress);
    QTest::mouseClick(view.modeLink(), Qt::LeftButton);
    EXPECT_EQ(view.height(), ShopConnectionForm::typedKeyHeight);
    EXPECT_TRUE(view.keyField()->isVisible());
    EXPECT_EQ(view.modeLink()->text(), QStringLiteral("Revenir à la connexion simple"));
    // A key made of spaces counts as missing: the button stays off even though the secret is
    // filled in.
    type(view.keyField(), QStringLiteral("   "));
    type(view.secretField(), QStringLiteral("cs_secret"));
    EXPECT_FALSE(view.testButton()->isEnabled());
    grab(QStringLiteral("shop-sheet-typed-key.png"));

    // A wrong key: the test says so, and saving tests it again rather than keeping it.
    type(view.keyField(), QStringLiteral(" ck_wrong "));
    EXPECT_TRUE(view.testButton()->isEnabled());
    EXPECT_TRUE(view.details()->isVisible()); // ready before any test
    QTest::mouseClick(view.testButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !view.form().working(); }));
    EXPECT_TRUE(view.form().statusIsError());
    EXPECT_TRUE(view.statusLabel()->text().startsWith(QStringLiteral("La boutique refuse la clé d'API.")));
    QTest::mouseClick(view.saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !view.form().working(); }));
    // A refused key must leave no trace on either side: no connection handed back, no entry in the
    // secret store.
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(secrets.secrets.isEmpty());

    // Switching modes clears the status line and keeps the typed fields.
    QTest::mouseClick(view.modeLink(), Qt::LeftButton);
    EXPECT_FALSE(view.statusLine()->isVisible());
    QTest::mouseClick(view.modeLink(), Qt::LeftButton);
    // The text comes back with its outer spaces, exactly as typed; neither the test nor the change
    // of mode rewrites the field.
    EXPECT_EQ(view.keyField()->text(), QStringLiteral(" ck_wrong "));

    // The right key, saved without a separate test: it is tested, then kept.
    type(view.keyField(), QStringLiteral("ck_reader"));
    type(view.nameField(), QStringLiteral("   "));
    QTest::mouseClick(view.saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results[0].connection.name, QStringLiteral("shop.example.fr/boutique"));
    EXPECT_EQ(
        ShopCredentials::fromJson(secrets.secrets.value(ShopKeychain::account(results[0].connection.id))),
        shop.accepted);
}

TEST_F(SheetFixture, EditsAndRemovesAStoredShop)
{
    // Two brands are needed for the brand field to exist; with fewer the sheet has none, as the
    // first test checks.
    Brand* first = context->create<Brand>(QStringLiteral("Atelier"));
    context->create<Brand>(QStringLiteral("Boutique"));
    ShopConnection stored = ShopConnection::makeNew();
    stored.name = QStringLiteral("Ma boutique");
    stored.address = shopAddress;
    // Put in place before the sheet opens, because the sheet reads the key of an existing shop
    // from the store.
    secrets.secrets.insert(ShopKeychain::account(stored.id), shop.accepted.toJson());

    // The connection is passed by copy, so the edits below leave this one as it was and it can
    // serve again for the removal.
    ShopConnectionSheet& view = open(stored, false);
    EXPECT_EQ(view.height(), ShopConnectionForm::fullHeight);
    EXPECT_EQ(view.header()->titleLabel()->fullText(), QStringLiteral("Ma boutique"));
    ASSERT_NE(view.removeButton(), nullptr);
    ASSERT_NE(view.brandField(), nullptr);
    // The stored key arrives later than the sheet itself, so it is waited for before the save
    // button is checked.
    ASSERT_TRUE(waitUntil([&] { return view.form().stored().has_value(); }));
    EXPECT_TRUE(view.saveButton()->isEnabled());

    // The title follows the name; the Stripe choice swaps its explanation.
    type(view.nameField(), QStringLiteral("Boutique de Léa"));
    EXPECT_EQ(view.header()->titleLabel()->fullText(), QStringLiteral("Boutique de Léa"));
    const QString before = view.stripeExplanation()->text();
    view.stripeChoice()->select(int(StripeSalesSource::stripePayouts));
    EXPECT_NE(view.stripeExplanation()->text(), before);
    EXPECT_TRUE(view.stripeExplanation()->text().startsWith(QStringLiteral("La boutique laisse de côté")));
    view.form().setBrandID(first->id());
    grab(QStringLiteral("shop-sheet-existing.png"));

    // Another shop's address takes readiness away; the saved one gives it back.
    type(view.addressField(), QStringLiteral("https://autre.example.fr"));
    EXPECT_FALSE(view.saveButton()->isEnabled());
    // The saved address without its scheme and with a slash at the end. It is recognised as the
    // same shop, so the comparison is made on cleaned addresses and not on the text typed.
    type(view.addressField(), QStringLiteral("shop.example.fr/boutique/"));
    EXPECT_TRUE(view.saveButton()->isEnabled());

    QTest::mouseClick(view.saveButton(), Qt::LeftButton);
    // No wait here, unlike when a new shop is saved: with its key already stored, the edit has to
    // be handed back within the click.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].connection.name, QStringLiteral("Boutique de Léa"));
    EXPECT_EQ(results[0].connection.stripeSales, StripeSalesSource::stripePayouts);
    EXPECT_EQ(results[0].connection.brandID, first->id());
    EXPECT_EQ(results[0].connection.address, shopAddress);

    // Removal asks first; confirming hands back the id.
    results.clear();
    // Destroys the first sheet, so view must not be used from here on.
    ShopConnectionSheet& again = open(stored, false);
    QTest::mouseClick(again.removeButton(), Qt::LeftButton);
    ASSERT_TRUE(again.removalAlert()->isPresented());
    again.grab().save(galleryPath(QStringLiteral("shop-sheet-remove.png")));
    // Closing the alert without confirming must remove nothing, hence the empty results checked
    // next.
    again.removalAlert()->setPresented(false);
    EXPECT_TRUE(results.isEmpty());
    // Confirms through the form directly instead of clicking in the alert, which is already
    // closed.
    again.form().confirmRemoval();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].kind, ShopConnectionForm::Result::Kind::deleted);
    EXPECT_EQ(results[0].connection.id, stored.id);
}

TEST_F(SheetFixture, WithoutASecretServiceNothingIsSavedAndTheUserIsTold)
{
    // Set before the sheet opens and never lifted, so the secret store refuses for the whole test.
    secrets.failure = KeychainError{KeychainError::Kind::unavailable, 1};
    ShopConnectionSheet& view = open(ShopConnection::makeNew(), true);
    type(view.addressField(), shopAddress);
    QTest::mouseClick(view.modeLink(), Qt::LeftButton);
    type(view.keyField(), shop.accepted.key);
    type(view.secretField(), shop.accepted.secret);
    QTest::mouseClick(view.testButton(), Qt::LeftButton);
    // Testing the key depends on the shop alone and succeeds without the secret service. The
    // failure can then come from the saving step and from nothing earlier.
    ASSERT_TRUE(waitUntil([&] { return view.form().obtained().has_value(); }));
    QTest::mouseClick(view.saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view.form().statusIsError(); }));
    EXPECT_EQ(view.statusLabel()->text(), secrets.failure->message());
    // Nothing is handed back when the key could not be kept, as the shop would then be listed
    // without the key its imports need. The sheet stays open with the message.
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(view.isVisible());
    grab(QStringLiteral("shop-sheet-no-secret-service.png"));
}
