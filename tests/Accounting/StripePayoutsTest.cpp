/*
 * Follows a Stripe export from text to stored receipts. StripeParser turns the rows into payouts,
 * either by grouping the lines of a reconciliation report or by taking each line of a simple
 * payout list as a net amount. StripeImport then records each payout as a payment and its fees as
 * an expense, skips payouts already present and takes out sales that a connected shop has
 * recorded. The parser tests work on rows alone; the import tests share a fixture with a new
 * in-memory store for each test.
 */
#include "../Office/OfficeTestSupport.h"
#include "Accounting/Bank/StripeImport.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

CSVTable csv(const char* text)
{
    return BankStatementParser::rows(QString::fromUtf8(text));
}

// Payout dates are compared as the start of the day in Paris, so the time of day in the report
// plays no part.
Instant parisDay(int year, int month, int day)
{
    return paris().startOfDay(QDate(year, month, day));
}

// A set, because the order in which a charge's identifiers were read does not matter.
QSet<QString> ids(std::initializer_list<const char*> list)
{
    QSet<QString> made;
    for (const char* id : list)
        made.insert(QString::fromLatin1(id));
    return made;
}

// A payout reconciliation report: payouts A, B, A, a line not paid out, a line in dollars.
const char* const report
    = "balance_transaction_id,created_utc,available_on_utc,currency,gross,fee,net,reporting_category,source_"
      "id,"
      "payment_intent_id,automatic_payout_id,automatic_payout_effective_at_utc\n"
      "txn_1,2025-03-01 09:00:00,2025-03-03 00:00:00,eur,100.00,-3.50,96.50,charge,ch_1,pi_1,po_A,2025-03-05 "
      "08:12:45\n"
      "txn_2,2025-03-02 09:00:00,2025-03-04 00:00:00,eur,50.00,-1.75,48.25,charge,ch_2,pi_2,po_B,2025-03-06 "
      "01:00:00\n"
      "txn_3,2025-03-02 10:00:00,2025-03-04 00:00:00,EUR,-20.00,0.00,-20.00,refund,re_3,,po_A,2025-03-07 "
      "02:00:00\n"
      "txn_4,2025-03-09 10:00:00,2025-03-11 00:00:00,eur,30.00,-1.00,29.00,charge,ch_4,pi_4,,\n"
      "txn_5,2025-03-02 10:00:00,2025-03-04 00:00:00,usd,70.00,-2.00,68.00,charge,ch_5,pi_5,po_A,2025-03-05 "
      "02:00:00\n";

} // namespace

TEST(StripeParser, TheReconciliationReportGroupsItsLinesByPayout)
{
    // Only txn_1 and txn_3 make up po_A: 10000 - 2000 = 8000 cents gross, and -350 + 0 = -350 in
    // fees. txn_4 has no payout and txn_5 is in dollars, so both are dropped, while "EUR" in
    // capitals is accepted.
    const auto payouts = StripeParser::parse(csv(report), paris());
    ASSERT_TRUE(payouts);
    ASSERT_EQ(payouts->size(), 2);
    const StripeSettlement& a = payouts->at(0);
    EXPECT_EQ(a.id, QStringLiteral("po_A"));
    EXPECT_EQ(a.grossCents, 8000);
    EXPECT_EQ(a.feeCents, -350);
    // The two lines of po_A are effective on 5 and 7 March; the later day is kept.
    EXPECT_EQ(a.date, parisDay(2025, 3, 7));
    EXPECT_FALSE(a.isNetOnly);
    ASSERT_EQ(a.charges.size(), 2);
    EXPECT_EQ(a.charges[0], (StripeCharge{ids({"ch_1", "pi_1"}), 10000, -350}));
    // The refund has no payment intent, and the empty cell adds no identifier to the set.
    EXPECT_EQ(a.charges[1], (StripeCharge{ids({"re_3"}), -2000, 0}));
    EXPECT_EQ(payouts->at(1).id, QStringLiteral("po_B"));
}

TEST(StripeParser, TitlesFormsAndRefusals)
{
    // A count of 0 means that the format was recognised but nothing was kept, which differs from
    // no value at all. In the full refund, 10 - 10 leaves a gross of 0, so the payout is dropped
    // although a fee of -1 remains.
    const struct {
        const char* name;
        const char* text;
        std::optional<int> payouts; // none: unknown format
    } cases[] = {
        {"titles in capitals and words",
            "Gross,Fee,Automatic Payout ID,Created (UTC)\n10,0,po_1,2025-03-01\n", 1},
        {"gross amount is not gross", "Gross Amount,Fee,Payout ID,Created\n10,0,po_1,2025-03-01\n",
            std::nullopt},
        {"a sale and its full refund",
            "gross,fee,payout_id,created\n10,-1,po_1,2025-03-01\n-10,0,po_1,2025-03-01\n", 0},
        {"an empty gross cell skips the line", "gross,fee,payout_id,created\n,-1,po_1,2025-03-01\n", 0},
        {"an empty fee cell counts as 0", "gross,fee,payout_id,created\n10,,po_1,2025-03-01\n", 1},
        {"titles only", "gross,fee,payout_id,created\n", 0},
        {"empty file", "", std::nullopt},
        {"payout list",
            "id,Amount,Currency,Arrival Date,Status\npo_1,\"1 234,56\",eur,2025-03-01,paid\n"
            "po_2,-12.50,eur,2025-03-02,PAID\npo_3,10,eur,2025-03-03,pending\npo_4,0,eur,2025-03-04,paid\n"
            "po_5,10,usd,2025-03-04,paid\n,10,eur,2025-03-04,paid\n",
            2},
        {"payout list without status", "id,Amount,Arrival Date\npo_1,10,2025-03-01\npo_1,10,2025-03-01\n", 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto payouts = StripeParser::parse(csv(each.text), paris());
        if (!each.payouts) {
            ASSERT_FALSE(payouts);
            EXPECT_EQ(payouts.error(), StripeParseError::unknownFormat);
            continue;
        }
        ASSERT_TRUE(payouts);
        // In the payout list, po_1 and the negative po_2 are kept, with "PAID" accepted in
        // capitals; the pending, zero, dollar and unnamed lines are dropped. Without a status
        // column every line counts as paid, and two equal lines stay two payouts.
        EXPECT_EQ(payouts->size(), *each.payouts);
    }
    // A space between thousands and a decimal comma are understood: "1 234,56" gives 123456 cents.
    // The payout is marked as net only, with a fee of 0 and no charges.
    const auto list
        = StripeParser::parse(csv("id,Amount,Arrival Date\npo_1,\"1 234,56\",2025-03-01\n"), paris());
    ASSERT_TRUE(list);
    EXPECT_EQ(
        list->first(), (StripeSettlement{QStringLiteral("po_1"), parisDay(2025, 3, 1), 123456, 0, true, {}}));
    // The effective date wins over the creation date, whatever their order.
    const auto dated = StripeParser::parse(csv("created_utc,gross,fee,automatic_payout_id,automatic_payout_"
                                               "effective_at_utc\n2025-03-01,10,0,po,2025-03-09\n"),
        paris());
    ASSERT_TRUE(dated);
    EXPECT_EQ(dated->first().date, parisDay(2025, 3, 9));
}

namespace {

// Googletest builds the fixture anew for each test, so no receipt passes from one test to the
// next.
class StripeImportTest : public ::testing::Test {
protected:
    // Gives the summary of the import, or the error's message after marking the test as failed, so
    // the caller can compare text in both cases.
    QString importText(const char* text)
    {
        const auto result = StripeImport::importFile(QByteArray(text), *context, paris());
        EXPECT_TRUE(result);
        return result ? *result : result.error().message();
    }

    // Records a sale of 100.00 € as a connected shop would. The end of the key holds the payment
    // identifiers that the import compares with those of a charge. It is saved at once, so the
    // import finds it in the store.
    Payment* shopSale(const Instant& date, const char* key)
    {
        auto* sale = context->create<Payment>(date, 10000);
        sale->setSourceRaw(QStringLiteral("shopImport"));
        sale->setMethodRaw(QStringLiteral("stripe"));
        sale->setImportKey(QString::fromLatin1(key));
        EXPECT_TRUE(context->save());
        return sale;
    }

    // Goes by the source and not the method, because shop sales also carry the method "stripe".
    QList<Payment*> stripeReceipts()
    {
        return context->fetch<Payment>(
            [](const Payment& payment) { return payment.sourceRaw() == u"stripeImport"; });
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
};

} // namespace

TEST_F(StripeImportTest, EachPayoutBecomesAReceiptAndItsFeesAnExpenseOnce)
{
    EXPECT_EQ(importText(report), QStringLiteral("2 versement(s) importé(s), 0 déjà présent(s)."));
    const QList<Payment*> receipts = stripeReceipts();
    ASSERT_EQ(receipts.size(), 2);
    const Payment* a = receipts.first();
    EXPECT_EQ(a->amountCents(), 8000);
    // The key holds the payout's id, which stays the same from one export to the next.
    EXPECT_EQ(a->importKey(), QStringLiteral("stripe:po_A"));
    EXPECT_EQ(a->methodRaw(), QStringLiteral("stripe"));
    EXPECT_EQ(a->payerName(), QStringLiteral("Clients Stripe"));
    EXPECT_EQ(a->label(), QStringLiteral("Ventes encaissées par Stripe — versement po_A"));
    EXPECT_EQ(a->reference(), QStringLiteral("po_A"));
    EXPECT_EQ(a->notes(), QString());
    const QList<Expense*> fees = context->fetch<Expense>();
    ASSERT_EQ(fees.size(), 2);
    // The report gives fees as negative amounts; the expense is stored as a positive one, -350
    // becoming 350.
    EXPECT_EQ(fees.first()->amountCents(), 350);
    EXPECT_EQ(fees.first()->supplier(), QStringLiteral("Stripe"));
    EXPECT_EQ(fees.first()->label(), QStringLiteral("Frais Stripe — versement po_A"));
    EXPECT_EQ(fees.first()->categoryRaw(), QStringLiteral("bank"));
    EXPECT_EQ(fees.first()->methodRaw(), QStringLiteral("stripe"));

    // The second import finds both payouts and adds neither a receipt nor an expense.
    EXPECT_EQ(importText(report), QStringLiteral("0 versement(s) importé(s), 2 déjà présent(s)."));
    EXPECT_EQ(stripeReceipts().size(), 2);
    EXPECT_EQ(context->count<Expense>(), 2);
}

TEST_F(StripeImportTest, SalesAShopAlreadyRecordedAreTakenOut)
{
    // These identifiers match txn_1, so its 10000 cents and its fee of -350 are taken out of po_A.
    // What remains is the refund of -2000, while po_B is untouched.
    shopSale(parisDay(2025, 3, 1), "shop:boutique|42|pi_1,ch_1");
    EXPECT_EQ(importText(report),
        QStringLiteral("2 versement(s) importé(s), 0 déjà présent(s).\nVentes déjà comptées par "
                       "une boutique connectée retirées : 0 versement(s) entièrement, 1 en partie."));
    const Payment* a = stripeReceipts().first();
    EXPECT_EQ(a->amountCents(), -2000);
    EXPECT_EQ(a->notes(), QStringLiteral("Sans 1 opération(s) déjà comptée(s) par une boutique connectée."));
    EXPECT_EQ(context->count<Expense>(), 1); // po_A has no fee left

    // A payout whose every line the shop counted is not recorded, and is examined again next time.
    const char* counted = "gross,fee,payout_id,created,charge_id\n10.00,-0.50,po_C,2025-03-08,ch_1\n";
    EXPECT_EQ(importText(counted),
        QStringLiteral("0 versement(s) importé(s), 0 déjà présent(s).\nVentes déjà comptées par "
                       "une boutique connectée retirées : 1 versement(s) entièrement, 0 en partie."));
    // If the first of these imports had recorded the payout, the second would report it as already
    // present and the two texts would differ.
    EXPECT_EQ(importText(counted), importText(counted));
}

TEST_F(StripeImportTest, NetOnlyPayoutsNearAShopSaleAreWithheld)
{
    // With no shop sale in the store yet, the net amount is recorded, with a warning that the fees
    // are unknown.
    EXPECT_EQ(StripeImport::importFile("id,Amount,Arrival Date\npo_1,96.50,2025-03-05\n", *context, paris())
                  .value(),
        QStringLiteral(
            "1 versement(s) importé(s), 0 déjà présent(s). Attention : montants nets, frais inconnus."));
    EXPECT_EQ(stripeReceipts().first()->notes(),
        QStringLiteral("Montant net : les frais Stripe ne sont pas connus (export simple)."));
    // An unknown fee must not turn into an expense of 0.
    EXPECT_EQ(context->count<Expense>(), 0);

    // A net payout lists no charges, so the sale's identifier cannot be looked for in it; its date
    // is what can be compared.
    shopSale(parisDay(2025, 3, 1), "shop:boutique|7|pi_9");
    // The dates try the edges around the sale of 1 March: the same day, 14 days later, 15 days
    // later and the day before. Two of the four payouts are recorded and two withheld.
    const QString text
        = importText("id,Amount,Arrival Date\npo_a,10,2025-03-01\npo_b,10,2025-03-15\npo_c,10,2025-03-16\n"
                     "po_d,10,2025-02-28\n");
    EXPECT_EQ(text,
        QStringLiteral(
            "2 versement(s) importé(s), 0 déjà présent(s). Attention : montants nets, frais "
            "inconnus.\n2 versement(s) non importé(s) : ils peuvent contenir des ventes déjà "
            "comptées par une boutique. Importez le rapport détaillé « Rapprochement des versements »."));
}

TEST_F(StripeImportTest, AFailedSaveLeavesNothingAndTheRetryRecordsEachPayoutOnce)
{
    {
        // Saves fail while this object lives; the end of the block brings normal saving back for
        // the retry.
        FailingSave failing(*context);
        const auto result = StripeImport::importFile(QByteArray(report), *context, paris());
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, StripeImportError::Kind::store);
        // The receipts and expenses already created in the context must be gone too. If they
        // stayed, the retry would take them for payouts already present.
        EXPECT_TRUE(stripeReceipts().isEmpty());
        EXPECT_EQ(context->count<Expense>(), 0);
    }
    EXPECT_EQ(importText(report), QStringLiteral("2 versement(s) importé(s), 0 déjà présent(s)."));
    EXPECT_EQ(stripeReceipts().size(), 2);
    // A bank statement's titles are refused with a kind of their own, distinct from the failed
    // save above.
    const auto unknown = StripeImport::importFile("Date;Libellé;Montant\n", *context, paris());
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().kind, StripeImportError::Kind::unknownFormat);
    EXPECT_TRUE(unknown.error().message().startsWith(QStringLiteral("Format Stripe non reconnu.")));
    // The empty entry between the two commas is dropped. A key that does not start with "shop:",
    // or has no part after a bar, gives no identifiers.
    EXPECT_EQ(shopPaymentIDs(QStringLiteral("shop:x|a,,b")),
        (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(shopPaymentIDs(QStringLiteral("stripe:x|a")).isEmpty());
    EXPECT_TRUE(shopPaymentIDs(QStringLiteral("shop:x")).isEmpty());
}
