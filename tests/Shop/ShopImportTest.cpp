// One import run against the simulated shop: what is written, what a second run writes (nothing),
// what a failure leaves (nothing), and the report's text.
#include "Foundation/AppLanguage.h"
#include "Foundation/ReceiptVAT.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Shop/ShopConnection.h"
#include "Shop/ShopImportPlanner.h"
#include "Shop/ShopImportService.h"
#include "ShopTestSupport.h"
#include "Store/StoreContext.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

using RunResult = std::expected<ShopImportReport, ShopImportFailure>;

// Each test gets its own shop, secrets and empty in-memory store, so nothing carries over between
// tests. The transport is built on the fixture's shop, which is why a test can add orders or
// change the page size after construction and still have the next run see it. The shop is declared
// before the transport because members are built in declaration order.
struct ImportFixture : ::testing::Test {
    ImportFixture()
        : transport(shop)
    {
        connection.name = QStringLiteral("Boutique de Léa");
        connection.address = QStringLiteral("https://shop.example.fr/boutique");
        // Lower bound of the import. The orders with an explicit date here fall in March 2025,
        // well after it, so the date does not filter them out.
        connection.importFrom = Calendar::current().startOfDay(QDate(2025, 1, 1));
        connection.brandID = QUuid::createUuid();
        // The connection starts out with the very key the simulated shop accepts, so a run
        // authenticates unless a test removes or replaces the secret.
        storeKey(shop.accepted);
    }

    // The secret is filed under an account derived from the connection's id, the same one the
    // import looks up; inserting again replaces the previous key.
    void storeKey(const ShopCredentials& credentials)
    {
        secrets.secrets.insert(ShopKeychain::account(connection.id), credentials.toJson());
    }

    // Turns the callback-style import into a returned value, so that a test reads as a sequence of
    // runs. Two calls in one test share the same store and shop, which is what the tests on
    // repeated runs rely on.
    RunResult run()
    {
        return *awaitResult<RunResult>([this](QObject* owner, std::function<void(RunResult)> done) {
            ShopImportService::run(connection, *context, owner, done, transport, secrets);
        });
    }

    // Sales and refunds are both payments, a refund having a negative amount, so this list holds
    // both. Its order is not relied on: callers sort it or look only at its size.
    QList<Payment*> receipts() { return context->fetch<Payment>(); }

    FakeShop shop;
    FakeTransport transport;
    MemorySecretStore secrets;
    ShopConnection connection;
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
};

// A shop with a transfer order, a Stripe order with its fee and a refund, and an unpaid order.
void stockShop(FakeShop& shop)
{
    shop.orders.append(wooOrder(101, QStringLiteral("40.00")));
    QJsonObject stripe = wooOrder(102, QStringLiteral("59.90"), QStringLiteral("2025-03-06T09:30:00"));
    stripe.insert(QStringLiteral("payment_method"), QStringLiteral("stripe"));
    // With no title, the notes of this receipt end after the invoice number, whereas those of
    // order 101 end with its payment method.
    stripe.insert(QStringLiteral("payment_method_title"), QString());
    // This id and the intent id in the metadata both end up after the bar in the import key,
    // giving "order:102|ch_1,pi_2".
    stripe.insert(QStringLiteral("transaction_id"), QStringLiteral("ch_1"));
    // Three metadata entries with separate effects: the fee becomes an expense of 114 cents, the
    // intent id joins the import key, and the invoice number takes the place of "Commande 102" as
    // the reference.
    stripe.insert(QStringLiteral("meta_data"),
        QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("_stripe_fee")},
                       {QStringLiteral("value"), QStringLiteral("1.14")}},
            QJsonObject{{QStringLiteral("key"), QStringLiteral("_stripe_intent_id")},
                {QStringLiteral("value"), QStringLiteral("pi_2")}},
            QJsonObject{{QStringLiteral("key"), QStringLiteral("_wcpdf_invoice_number")},
                {QStringLiteral("value"), QStringLiteral("F-2025-12")}}});
    // The order itself carries just a summary of its refunds, with a negative total. Its presence
    // is what makes the import ask for the refunds of 102, while 101, whose list is empty, causes
    // no such request.
    stripe.insert(QStringLiteral("refunds"),
        QJsonArray{
            QJsonObject{{QStringLiteral("id"), 900}, {QStringLiteral("total"), QStringLiteral("-10.00")}}});
    shop.orders.append(stripe);
    // The detailed refund states a positive amount, 10.00, which must be written as -1000 cents.
    // The blanks around the reason must be gone from the notes.
    shop.refunds.insert(102,
        QJsonArray{wooRefund(900, QStringLiteral("10.00"), QStringLiteral("2025-03-09T09:00:00"),
            QStringLiteral(" Taille "))});
    QJsonObject pending = wooOrder(103);
    pending.insert(QStringLiteral("status"), QStringLiteral("pending"));
    shop.orders.append(pending);
}

} // namespace

// Follows one import from the report's counters to the stored fields, then repeats it on the same
// store to show that import keys prevent a second copy.
TEST_F(ImportFixture, WritesSalesRefundsAndFeesOnceThenNothing)
{
    stockShop(shop);
    const RunResult first = run();
    ASSERT_TRUE(first) << first.error().message().toStdString();
    EXPECT_EQ(first->sales, 2);
    EXPECT_EQ(first->refunds, 1);
    EXPECT_EQ(first->fees, 1);
    // 40.00 + 59.90 - 10.00 gives 8990 cents. The Stripe fee of 114 cents is not deducted, since
    // it is recorded as an expense of its own.
    EXPECT_EQ(first->netCents, 4000 + 5990 - 1000);
    EXPECT_EQ(first->skipped, (QMap<ShopSkipReason, qint64>{{ShopSkipReason::unpaid, 1}}));
    EXPECT_EQ(shop.count(QStringLiteral("wc/v3/orders/102/refunds")), 1);
    EXPECT_EQ(shop.count(QStringLiteral("wc/v3/orders/101/refunds")), 0);

    QList<Payment*> written = receipts();
    ASSERT_EQ(written.size(), 3);
    // Sorting by key fixes the positions used below: "order:101", then "order:102", then
    // "refund:900", because "o" sorts before "r".
    std::sort(written.begin(), written.end(),
        [](Payment* a, Payment* b) { return *a->importKey() < *b->importKey(); });
    const Payment& transfer = *written[0];
    EXPECT_EQ(*transfer.importKey(), QStringLiteral("shop:shop.example.fr/boutique:order:101"));
    EXPECT_EQ(transfer.amountCents(), 4000);
    EXPECT_EQ(transfer.methodRaw(), QStringLiteral("transfer"));
    EXPECT_EQ(transfer.sourceRaw(), QStringLiteral("shopImport"));
    EXPECT_EQ(transfer.payerName(), QStringLiteral("Léa Martin"));
    EXPECT_EQ(transfer.label(), QStringLiteral("Vente Boutique de Léa — commande n° 101"));
    EXPECT_EQ(transfer.reference(), QStringLiteral("Commande 101"));
    EXPECT_EQ(transfer.notes(),
        QStringLiteral(
            "Importée de la boutique shop.example.fr/boutique · commande n° 101 · Virement bancaire"));
    EXPECT_EQ(transfer.brandID(), connection.brandID);
    const Payment& stripe = *written[1];
    EXPECT_EQ(*stripe.importKey(), QStringLiteral("shop:shop.example.fr/boutique:order:102|ch_1,pi_2"));
    EXPECT_EQ(stripe.reference(), QStringLiteral("F-2025-12"));
    EXPECT_EQ(stripe.notes(),
        QStringLiteral("Importée de la boutique shop.example.fr/boutique · commande n° 102 · facture de la "
                       "boutique F-2025-12"));
    const Payment& refund = *written[2];
    // The refund has its own id in the key but carries the payment ids of the order it belongs to.
    EXPECT_EQ(*refund.importKey(), QStringLiteral("shop:shop.example.fr/boutique:refund:900|ch_1,pi_2"));
    EXPECT_EQ(refund.amountCents(), -1000);
    EXPECT_EQ(refund.label(), QStringLiteral("Remboursement Boutique de Léa — commande n° 102"));
    EXPECT_TRUE(refund.notes().endsWith(QStringLiteral(" · Motif : Taille")));
    const QList<Expense*> fees = context->fetch<Expense>();
    ASSERT_EQ(fees.size(), 1);
    // The fee text "1.14" from the order's metadata, converted to cents.
    EXPECT_EQ(fees[0]->amountCents(), 114);
    EXPECT_EQ(fees[0]->supplier(), QStringLiteral("Stripe"));
    EXPECT_EQ(fees[0]->categoryRaw(), QStringLiteral("bank"));
    EXPECT_EQ(fees[0]->methodRaw(), QStringLiteral("stripe"));
    EXPECT_EQ(fees[0]->reference(), QStringLiteral("F-2025-12"));
    EXPECT_EQ(fees[0]->label(), QStringLiteral("Frais Stripe — commande n° 102 (Boutique de Léa)"));
    // The run must have saved what it wrote, without leaving that to its caller.
    EXPECT_FALSE(context->hasChanges());

    // The second run writes nothing and asks for no refunds: all of them are known, so only the two
    // orders are counted again as already there.
    shop.requests.clear();
    const RunResult second = run();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sales + second->refunds + second->fees, 0);
    EXPECT_EQ(second->duplicates, 2);
    EXPECT_EQ(receipts().size(), 3);
    EXPECT_EQ(context->fetch<Expense>().size(), 1);
    // The request log was emptied before this run; otherwise the refunds request of the first run
    // would still be counted.
    EXPECT_EQ(shop.count(QStringLiteral("wc/v3/orders/102/refunds")), 0);
}

namespace {

// A tax line as WooCommerce sums one rate of an order or a refund.
QJsonObject taxLine(const QJsonValue& ratePercent, const QString& items, const QString& shipping)
{
    // The rate is passed as a raw JSON value because the tests give it both as a number, 20 or
    // 5.5, and as a string, "5.5"; the import has to read either form.
    return QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("rate_code"), QStringLiteral("FR-TVA-1")},
        {QStringLiteral("rate_id"), 1}, {QStringLiteral("label"), QStringLiteral("TVA")},
        {QStringLiteral("compound"), false}, {QStringLiteral("tax_total"), items},
        {QStringLiteral("shipping_tax_total"), shipping}, {QStringLiteral("rate_percent"), ratePercent}};
}

QJsonObject taxedOrder(qint64 id, const QString& total, const QString& tax, const QJsonArray& lines)
{
    QJsonObject order = wooOrder(id, total);
    order.insert(QStringLiteral("total_tax"), tax);
    order.insert(QStringLiteral("tax_lines"), lines);
    return order;
}

// What each receipt written holds of its VAT, by import key: rate, stated VAT, VAT it carries.
QStringList vatOf(const QList<Payment*>& receipts)
{
    QStringList made;
    for (const Payment* receipt : receipts) {
        // Takes the payment ids off the key, then drops the first two colon-separated parts, the
        // word "shop" and the address: "shop:shop.example.fr/boutique:order:301" becomes
        // "order:301".
        const QString key = ShopImportKey::bare(*receipt->importKey()).section(u':', 2);
        // Uses the stated VAT when there is one, and otherwise works it out from the amount and
        // rate: -1200 cents at 2000 basis points, tax included, hold -200.
        const auto vat = ReceiptVAT::total(receipt->amountCents(), receipt->vatRateBP(), receipt->vatCents());
        // A dash marks a rate or stated VAT that is absent, and -1 a total that could not be
        // given, which keeps it apart from a receipt whose VAT is 0.
        made.append(
            QStringLiteral("%1 %2 %3 %4")
                .arg(key, receipt->vatRateBP() ? QString::number(*receipt->vatRateBP()) : QStringLiteral("-"),
                    receipt->vatCents() ? QString::number(*receipt->vatCents()) : QStringLiteral("-"))
                .arg(vat ? *vat : -1));
    }
    // Sorting makes the result independent of the order in which the store returns receipts, so it
    // can be compared with a fixed list.
    made.sort();
    return made;
}

} // namespace

TEST_F(ImportFixture, AnOrderCarriesTheVATItsShopStatesAndItsRefundsTakeItBack)
{
    // 100,00 of goods and 20,00 of shipping at 20 %: the shop's VAT of 18,33 and 1,67, summed by line.
    QJsonObject taxed = taxedOrder(301, QStringLiteral("120.00"), QStringLiteral("20.00"),
        {taxLine(20, QStringLiteral("18.33"), QStringLiteral("1.67"))});
    taxed.insert(QStringLiteral("refunds"),
        QJsonArray{
            QJsonObject{{QStringLiteral("id"), 950}, {QStringLiteral("total"), QStringLiteral("-24.00")}},
            QJsonObject{{QStringLiteral("id"), 951}, {QStringLiteral("total"), QStringLiteral("-12.00")}}});
    shop.orders.append(taxed);
    // A refund of items states its VAT; a refund of an amount alone states none.
    QJsonObject items = wooRefund(950, QStringLiteral("24.00"));
    // Tax included, 24.00 at 20 % would work out at 4.00 of VAT. The stated 3.99 differs by a cent
    // on purpose of comparison: the expected -399 can only come from the shop's own figure.
    items.insert(QStringLiteral("tax_lines"),
        QJsonArray{taxLine(20, QStringLiteral("-3.99"), QStringLiteral("0.00"))});
    // Refund 951 has no tax lines, so it takes the rate of order 301 and leaves the stated VAT
    // empty.
    shop.refunds.insert(301, QJsonArray{items, wooRefund(951, QStringLiteral("12.00"))});
    // Books at 5,5 % on an order of 10,55; an order of two rates; a shop that computes no tax.
    shop.orders.append(taxedOrder(302, QStringLiteral("10.55"), QStringLiteral("0.55"),
        {taxLine(QStringLiteral("5.5"), QStringLiteral("0.55"), QString())}));
    // One receipt holds a single rate, so an order mixing 20 % and 5.5 % is expected with neither
    // rate nor VAT, even though the shop states 3.88 in tax.
    shop.orders.append(taxedOrder(303, QStringLiteral("30.55"), QStringLiteral("3.88"),
        {taxLine(20, QStringLiteral("3.33"), QString()), taxLine(5.5, QStringLiteral("0.55"), QString())}));
    shop.orders.append(taxedOrder(304, QStringLiteral("40.00"), QStringLiteral("0.00"), {}));

    // The company's franchise setting decides whether receipts get any VAT. It is off for this
    // first run and turned on for the second, with the same orders.
    Company* company = context->create<Company>();
    company->setVatFranchise(false);
    ASSERT_TRUE(context->save());
    const RunResult result = run();
    ASSERT_TRUE(result) << result.error().message().toStdString();
    // Rates are in basis points, so 20 % reads 2000 and 5.5 % reads 550. For order 301, 18.33 on
    // goods plus 1.67 on shipping makes the stated 2000 cents.
    EXPECT_EQ(vatOf(receipts()),
        (QStringList{QStringLiteral("order:301 2000 2000 2000"), QStringLiteral("order:302 550 55 55"),
            QStringLiteral("order:303 - - 0"), QStringLiteral("order:304 - - 0"),
            QStringLiteral("refund:950 2000 -399 -399"), QStringLiteral("refund:951 2000 - -200")}));

    // Under the franchise the same orders hold no VAT.
    for (Payment* receipt : receipts())
        context->remove(receipt);
    // The receipts were removed first because their keys would make the next run count the orders
    // as already imported and write nothing. This save commits that removal along with the
    // setting.
    company->setVatFranchise(true);
    ASSERT_TRUE(context->save());
    ASSERT_TRUE(run());
    // Four orders and two refunds. Without this check, the loop below would also pass on an empty
    // list.
    ASSERT_EQ(receipts().size(), 6);
    for (const QString& line : vatOf(receipts()))
        EXPECT_TRUE(line.endsWith(QStringLiteral(" - - 0"))) << qPrintable(line);
}

// A run that cannot obtain a usable key must stop before its first request. The three cases are no
// entry, an entry that does not parse, and a keychain that fails.
TEST_F(ImportFixture, MissingOrUnreadableKeySendsNothing)
{
    stockShop(shop);
    secrets.secrets.clear();
    EXPECT_EQ(run().error(), ShopImportFailure{ShopError::of(ShopError::Kind::missingCredentials)});
    // An entry that is not JSON is reported exactly like a missing one, so both lead to the same
    // message.
    secrets.secrets.insert(ShopKeychain::account(connection.id), "pas du JSON");
    EXPECT_EQ(run().error(), ShopImportFailure{ShopError::of(ShopError::Kind::missingCredentials)});
    // A failure of the keychain itself is handed on with its kind and code, and is not turned into
    // missing credentials.
    secrets.failure = KeychainError{KeychainError::Kind::unavailable, 5};
    EXPECT_EQ(run().error(), ShopImportFailure{*secrets.failure});
    // The simulated shop logs requests before judging them, so an empty log means none arrived,
    // not merely that none succeeded.
    EXPECT_TRUE(shop.requests.isEmpty());
    EXPECT_TRUE(receipts().isEmpty());
}

TEST_F(ImportFixture, AFailureWritesNothingAndTheNextRunImportsEachOrderOnce)
{
    stockShop(shop);
    // With one order per page the three orders take three pages, so a failure on page 2 comes
    // after order 101 has already been received.
    shop.pageSize = 1;
    // The connection drops on the second page: nothing is written.
    transport.unreachable = [](const ShopRequest& request) {
        return QUrlQuery(request.url).queryItemValue(QStringLiteral("page")) == u"2";
    };
    const RunResult cut = run();
    ASSERT_FALSE(cut);
    EXPECT_EQ(std::get<ShopError>(cut.error().cause).kind, ShopError::Kind::network);
    // Order 101 was read successfully on page 1, yet it must not be stored, because the run as a
    // whole failed.
    EXPECT_TRUE(receipts().isEmpty());

    // A refunds answer that is no list fails the run the same way.
    transport.unreachable = {};
    // Only the refunds route is replaced; returning no value lets the shop answer as usual. The
    // body "{}" is valid JSON, but an object where an array is expected.
    shop.intercept = [](const ShopRequest& request) -> std::optional<ShopResponse> {
        if (request.url.toString().contains(QStringLiteral("refunds"))) return jsonResponse(200, "{}");
        return std::nullopt;
    };
    EXPECT_EQ(std::get<ShopError>(run().error().cause).kind, ShopError::Kind::notJSON);
    EXPECT_TRUE(receipts().isEmpty());

    shop.intercept = {};
    // Had a failed run left a receipt or a key behind, this run would skip that order as a
    // duplicate or the total would differ from three.
    ASSERT_TRUE(run());
    EXPECT_EQ(receipts().size(), 3);
    ASSERT_TRUE(run());
    EXPECT_EQ(receipts().size(), 3);
}

TEST_F(ImportFixture, AFailedSaveLeavesNoneOfTheRunsRecords)
{
    stockShop(shop);
    // A document tied to a client outside the store: every save fails while it is there.
    Client stranger(QStringLiteral("Hors du magasin"));
    Document* broken = context->create<Document>();
    broken->setClient(&stranger);
    const RunResult refused = run();
    ASSERT_FALSE(refused);
    // The failure's cause is a variant, and the store's refusal must arrive as a store error,
    // distinct from shop and keychain errors.
    EXPECT_TRUE(std::holds_alternative<StoreError>(refused.error().cause));
    EXPECT_TRUE(receipts().isEmpty());
    EXPECT_TRUE(context->fetch<Expense>().isEmpty());

    // The document was created before the run and is still used here, so undoing a failed import
    // must take back the run's own records and leave other pending objects alone. Detaching the
    // client lets the store save again.
    broken->setClient(nullptr);
    context->remove(broken);
    const RunResult retried = run();
    ASSERT_TRUE(retried);
    EXPECT_EQ(retried->sales, 2);
    EXPECT_EQ(receipts().size(), 3);
}

// Checks the lookup that decides what counts as already imported, directly and without a run. Four
// payments are set up, of which one key and one payout date must come back.
TEST_F(ImportFixture, KnownKeysBelongToThisShopOnly)
{
    auto* other = context->create<Payment>(Instant{}, 100);
    other->setImportKey(QStringLiteral("shop:other.example.fr:order:101"));
    auto* inText = context->create<Payment>(Instant{}, 100);
    // Contains this shop's whole key, but after another prefix. The match has to be made at the
    // start of the key, not anywhere in it.
    inText->setImportKey(QStringLiteral("bank:shop:shop.example.fr/boutique:order:101"));
    auto* mine = context->create<Payment>(Instant{}, 100);
    // The payment ids after the bar are dropped from the known key, so an order is recognised by
    // its number whatever payment ids were recorded with it.
    mine->setImportKey(QStringLiteral("shop:shop.example.fr/boutique:order:7|pi_1"));
    auto* payout = context->create<Payment>(Instant{42}, 100);
    // It has no import key and is found by its source alone; its date, 42, is what gets collected.
    // The other three payments lack this source.
    payout->setSourceRaw(QStringLiteral("stripeImport"));
    const ShopImportService::Existing existing = ShopImportService::existingKeys(connection, *context);
    EXPECT_EQ(existing.knownKeys, QSet<QString>{QStringLiteral("shop:shop.example.fr/boutique:order:7")});
    EXPECT_EQ(existing.stripePayoutDates, QList<Instant>{Instant{42}});
}

TEST(ShopKeychain, SavesOverTheOldKeyOnlyOnceTheNewOneIsKept)
{
    MemorySecretStore store;
    const QUuid id = QUuid::createUuid();
    const ShopCredentials first{
        QStringLiteral("ck_1"), QStringLiteral("cs_1"), ShopCredentials::Kind::wooCommerceKey};
    const ShopCredentials second{
        QStringLiteral("lea"), QStringLiteral("pw"), ShopCredentials::Kind::applicationPassword};
    using Saved = std::expected<void, KeychainError>;
    using Loaded = std::expected<std::optional<ShopCredentials>, KeychainError>;
    const auto save = [&](const ShopCredentials& credentials) {
        return *awaitResult<Saved>([&](QObject* owner, std::function<void(Saved)> done) {
            ShopKeychain::save(credentials, id, owner, done, store);
        });
    };
    // The result has two levels: the outer one fails when the keychain does, and the inner one is
    // empty when no readable key is stored. Hence the double dereference below.
    const auto load = [&] {
        return *awaitResult<Loaded>([&](QObject* owner, std::function<void(Loaded)> done) {
            ShopKeychain::load(id, owner, done, store);
        });
    };
    ASSERT_TRUE(save(first));
    ASSERT_TRUE(save(second));
    // Both saves use the same id, so the second replaces the first instead of adding an entry.
    EXPECT_EQ(store.secrets.size(), 1);
    EXPECT_EQ(**load(), second);

    store.failure = KeychainError{KeychainError::Kind::failed, 7};
    // The error code 7 set above must appear in the message shown to the user.
    EXPECT_EQ(
        save(first).error().message(), QStringLiteral("Le trousseau n'a pas enregistré la clé (erreur 7)."));
    store.failure.reset();
    // The failed attempt to save the first key must leave the second one in place.
    EXPECT_EQ(**load(), second);

    // An entry without a kind has to stay readable, and is taken as a WooCommerce key.
    store.secrets.insert(ShopKeychain::account(id), R"({"key":"ck","secret":"cs"})");
    EXPECT_EQ((*load())->kind, ShopCredentials::Kind::wooCommerceKey);
    // Unreadable content loads as no key at all, not as a keychain error.
    store.secrets.insert(ShopKeychain::account(id), "%%%");
    EXPECT_EQ(*load(), std::nullopt);
    ShopKeychain::remove(id, store);
    EXPECT_TRUE(store.secrets.isEmpty());
    EXPECT_EQ(ShopKeychain::account(id), id.toString(QUuid::WithoutBraces).toUpper());
    // A key made of blanks alone counts as empty, even with a secret beside it.
    EXPECT_FALSE((ShopCredentials{QStringLiteral("  "), QStringLiteral("x"), {}}.isComplete()));
}

TEST(ShopImportReport, Text)
{
    // Held for the whole test, so that the expected French sentences do not depend on the language
    // of the machine.
    AppLanguage::Override french(AppLanguage::french);
    ShopImportReport report;
    report.sales = 2;
    report.refunds = 1;
    // Shown as 89,90 with a no-break space before the euro sign, which is why the expected text
    // spells it as an escape.
    report.netCents = 8990;
    report.fees = 2;
    EXPECT_EQ(ShopImportService::reportText(report),
        QStringLiteral("2 vente(s) et 1 remboursement(s) inscrits (89,90\u00A0€ au total), 2 frais Stripe en "
                       "dépense, 0 déjà présent(s)."));

    ShopImportReport nothing;
    nothing.duplicates = 5;
    // These two reasons add no line of their own: the text stays a single sentence about the
    // duplicates.
    nothing.skipped = {{ShopSkipReason::unpaid, 3}, {ShopSkipReason::beforeStart, 1}};
    EXPECT_EQ(ShopImportService::reportText(nothing),
        QStringLiteral("Rien de nouveau : 5 écriture(s) déjà importée(s)."));

    // Each of these two reasons does add a line, and so does the page limit. With the opening
    // sentence that makes four, the payout line coming before the free orders whatever order they
    // are listed in here.
    nothing.skipped = {{ShopSkipReason::free, 1}, {ShopSkipReason::coveredByStripePayout, 3}};
    nothing.reachedPageLimit = true;
    const QStringList lines = ShopImportService::reportText(nothing).split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("3 vente(s) Stripe non importée(s)")));
    EXPECT_EQ(lines[2], QStringLiteral("1 commande(s) gratuite(s), sans recette."));
    // The limit is written with a narrow no-break space between thousands, unlike the plain
    // no-break space used before the euro sign.
    EXPECT_TRUE(lines[3].contains(QStringLiteral("(10\u202F000)")));
}
