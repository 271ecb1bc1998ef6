// Decoding the shop's orders and refunds, and the classification into sales, refunds, duplicates and
// skipped orders.
#include "Accounting/Bank/StripeImport.h"
#include "Shop/ShopAddress.h"
#include "Shop/ShopConnection.h"
#include "Shop/ShopImportPlanner.h"
#include "ShopTestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::wooOrder;
using tavolin::testing::wooRefund;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

WooOrder order(const QJsonObject& json)
{
    return *WooOrder::fromJson(json);
}

QJsonArray meta(std::initializer_list<std::pair<const char*, QJsonValue>> entries)
{
    QJsonArray array;
    for (const auto& [key, value] : entries)
        array.append(
            QJsonObject{{QStringLiteral("key"), QString::fromUtf8(key)}, {QStringLiteral("value"), value}});
    return array;
}

ShopConnection shop()
{
    ShopConnection connection;
    connection.address = QStringLiteral("https://shop.example.fr/Boutique");
    connection.importFrom = paris.startOfDay(QDate(2025, 1, 1));
    return connection;
}

Instant utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Instant::fromDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
}

} // namespace

TEST(WooRecords, DecodeTolerantly)
{
    QJsonObject json = wooOrder(1042);
    json.remove(QStringLiteral("number"));
    json.insert(QStringLiteral("total"), 12.5);
    json.insert(QStringLiteral("date_paid_gmt"), 0);
    json.insert(QStringLiteral("billing"), QJsonValue::Null);
    json.insert(QStringLiteral("meta_data"),
        QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("a")}}, QStringLiteral("plain")});
    json.insert(
        QStringLiteral("refunds"), QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("7")}}});
    const WooOrder decoded = order(json);
    EXPECT_EQ(decoded.number, QStringLiteral("1042"));
    EXPECT_EQ(decoded.total, QStringLiteral("12.5"));
    EXPECT_FALSE(decoded.datePaidGmt);
    EXPECT_EQ(decoded.billing, WooOrder::Billing{});
    EXPECT_TRUE(decoded.metaData.isEmpty());
    EXPECT_TRUE(decoded.refunds.isEmpty());

    json = wooOrder(5);
    json.insert(QStringLiteral("number"), 1042);
    json.insert(QStringLiteral("total"), 12);
    json.insert(QStringLiteral("billing"), QJsonObject{{QStringLiteral("company"), 3}});
    json.insert(QStringLiteral("meta_data"),
        meta({{"obj", QJsonObject{{QStringLiteral("a"), 1}}}, {"flag", true}, {"n", 3}}));
    const WooOrder second = order(json);
    EXPECT_EQ(second.number, QStringLiteral("1042"));
    EXPECT_EQ(second.total, QStringLiteral("12"));
    EXPECT_EQ(second.billing.company, QString());
    ASSERT_EQ(second.metaData.size(), 3);
    EXPECT_TRUE(second.metaData[0].value.isObject());
    EXPECT_TRUE(second.metaData[1].value.isBool());
    EXPECT_EQ(jsonText(second.metaData[2].value), QStringLiteral("3"));
    EXPECT_EQ(jsonText(QJsonValue(2.0)), QStringLiteral("2"));
    EXPECT_EQ(jsonText(QJsonValue(0.1)), QStringLiteral("0.1"));
    EXPECT_FALSE(jsonText(QJsonArray()));

    // An order whose id is text fails, and with it the whole page.
    QJsonObject bad = wooOrder(3);
    bad.insert(QStringLiteral("id"), QStringLiteral("12"));
    const auto page = decodeWooOrders(QJsonDocument(QJsonArray{wooOrder(1), bad}).toJson());
    ASSERT_FALSE(page);
    EXPECT_EQ(page.error().kind, ShopError::Kind::notJSON);
    EXPECT_FALSE(decodeWooOrders(QJsonDocument(wooOrder(1)).toJson()));
}

TEST(ShopClassification, PaidEuroOrdersInOrderOfId)
{
    QList<WooOrder> orders;
    for (qint64 id : {12, 3, 7})
        orders.append(order(wooOrder(id)));
    QJsonObject completed = wooOrder(20);
    completed.insert(QStringLiteral("date_paid_gmt"), QJsonValue::Null);
    completed.insert(QStringLiteral("date_completed_gmt"), QStringLiteral("2025-04-01T08:00:00.000Z"));
    orders.append(order(completed));
    QJsonObject held = wooOrder(21);
    held.insert(QStringLiteral("status"), QStringLiteral("on-hold"));
    orders.append(order(held));

    const ShopImportPlan plan = ShopImportPlanner::classify(orders, {}, shop(), {}, {}, paris);
    ASSERT_EQ(plan.sales.size(), 4);
    EXPECT_EQ(plan.sales[0].key, QStringLiteral("shop:shop.example.fr/boutique:order:3"));
    EXPECT_EQ(plan.sales[1].orderNumber, QStringLiteral("7"));
    EXPECT_EQ(plan.sales[2].orderNumber, QStringLiteral("12"));
    EXPECT_EQ(plan.sales[3].date, utc(2025, 4, 1, 8));
    EXPECT_EQ(plan.sales[0].amountCents, 1250);
    EXPECT_EQ(plan.sales[0].method, PaymentMethod::transfer);
    EXPECT_EQ(plan.sales[0].payer, QStringLiteral("Léa Martin"));
    EXPECT_EQ(plan.skipped, (QMap<ShopSkipReason, qint64>{{ShopSkipReason::unpaid, 1}}));
}

TEST(ShopClassification, SkipReasons)
{
    const struct {
        const char* field;
        QJsonValue value;
        std::optional<ShopSkipReason> reason;
    } cases[] = {
        {"currency", QStringLiteral("eur"), std::nullopt},
        {"currency", QString(), std::nullopt},
        {"currency", QStringLiteral("USD"), ShopSkipReason::foreignCurrency},
        {"total", QStringLiteral("0.00"), ShopSkipReason::free},
        {"total", QStringLiteral("0.004"), ShopSkipReason::free},
        {"total", QStringLiteral("0.005"), std::nullopt},
        {"total", QStringLiteral("12,50"), std::nullopt},
        {"total", QStringLiteral("-5"), ShopSkipReason::free},
        {"total", QStringLiteral("abc"), ShopSkipReason::free},
        {"status", QStringLiteral("Pending"), ShopSkipReason::unpaid},
        {"status", QStringLiteral("refunded"), std::nullopt},
        {"date_paid_gmt", QStringLiteral("2024-12-31T22:59:59"),
            ShopSkipReason::beforeStart}, // 23:59:59 in Paris
        {"date_paid_gmt", QStringLiteral("2024-12-31T23:00:00"), std::nullopt}, // midnight in Paris
        {"date_paid_gmt", QStringLiteral("le 5 mars"), ShopSkipReason::unpaid},
    };
    for (const auto& entry : cases) {
        QJsonObject json = wooOrder(1);
        json.insert(QString::fromUtf8(entry.field), entry.value);
        if (QByteArray(entry.field) == "currency" && entry.value == QStringLiteral("USD"))
            json.insert(QStringLiteral("total"), QStringLiteral("0"));
        const ShopImportPlan plan = ShopImportPlanner::classify({order(json)}, {}, shop(), {}, {}, paris);
        if (entry.reason) {
            EXPECT_TRUE(plan.sales.isEmpty()) << entry.field;
            EXPECT_EQ(plan.skipped, (QMap<ShopSkipReason, qint64>{{*entry.reason, 1}})) << entry.field;
        } else {
            EXPECT_EQ(plan.sales.size(), 1) << entry.field << " " << entry.value.toString().toStdString();
        }
    }
    QJsonObject halfCent = wooOrder(1, QStringLiteral("0.005"));
    EXPECT_EQ(
        ShopImportPlanner::classify({order(halfCent)}, {}, shop(), {}, {}, paris).sales[0].amountCents, 1);
}

TEST(ShopClassification, StripeSalesAndPayouts)
{
    QJsonObject json = wooOrder(9, QStringLiteral("50.00"), QStringLiteral("2025-03-05T10:00:00"));
    json.insert(QStringLiteral("payment_method"), QStringLiteral("stripe"));
    json.insert(QStringLiteral("transaction_id"), QStringLiteral("ch_C"));
    json.insert(QStringLiteral("meta_data"),
        meta({{"_stripe_fee", QStringLiteral("1.05")}, {"_stripe_charge_id", QStringLiteral("ch_C")},
            {"_stripe_intent_id", QStringLiteral("pi_P")}, {"_stripe_currency", QStringLiteral("EUR")}}));
    json.insert(QStringLiteral("refunds"),
        QJsonArray{
            QJsonObject{{QStringLiteral("id"), 30}, {QStringLiteral("total"), QStringLiteral("-5.00")}}});
    const WooOrder stripeOrder = order(json);
    const QHash<qint64, QList<WooRefund>> refunds{
        {9, {*WooRefund::fromJson(wooRefund(30, QStringLiteral("-5.00")))}}};

    ShopImportPlan plan = ShopImportPlanner::classify({stripeOrder}, refunds, shop(), {}, {}, paris);
    ASSERT_EQ(plan.sales.size(), 1);
    EXPECT_EQ(plan.sales[0].feeCents, 105);
    EXPECT_EQ(plan.sales[0].method, PaymentMethod::stripe);
    EXPECT_EQ(plan.sales[0].paymentIDs, (QStringList{QStringLiteral("ch_C"), QStringLiteral("pi_P")}));
    ASSERT_EQ(plan.refunds.size(), 1);
    EXPECT_EQ(plan.refunds[0].amountCents, 500);

    // A payout 14 days after the sale's day covers it; 15 days after, or the day before, does not.
    const Instant saleDay = paris.startOfDay(QDate(2025, 3, 5));
    for (const auto& [days, covered] : {std::pair{14, true}, std::pair{15, false}, std::pair{-1, false}}) {
        const Instant payout = paris.startOfDay(QDate(2025, 3, 5).addDays(days)).addingSeconds(3600);
        plan = ShopImportPlanner::classify({stripeOrder}, refunds, shop(), {}, {payout}, paris);
        EXPECT_EQ(plan.skipped.value(ShopSkipReason::coveredByStripePayout), covered ? 1 : 0) << days;
        EXPECT_EQ(stripePayoutCovers(saleDay, {payout}, paris), covered) << days;
    }

    ShopConnection payouts = shop();
    payouts.stripeSales = StripeSalesSource::stripePayouts;
    plan = ShopImportPlanner::classify({stripeOrder}, refunds, payouts, {}, {}, paris);
    EXPECT_TRUE(plan.sales.isEmpty());
    EXPECT_TRUE(plan.refunds.isEmpty());
    EXPECT_EQ(plan.skipped, (QMap<ShopSkipReason, qint64>{{ShopSkipReason::leftToStripePayouts, 1}}));

    // A known Stripe order is a duplicate whatever the choice; its new refunds are still recorded.
    const QSet<QString> known{ShopImportKey::order(QStringLiteral("shop.example.fr/boutique"), 9)};
    plan = ShopImportPlanner::classify({stripeOrder}, refunds, payouts, known, {}, paris);
    EXPECT_EQ(plan.duplicates, 1);
    EXPECT_EQ(plan.refunds.size(), 1);
    EXPECT_TRUE(plan.skipped.isEmpty());
}

TEST(ShopClassification, RefundsAreOrderedDatedAndCleaned)
{
    QJsonObject json = wooOrder(4);
    json.insert(QStringLiteral("refunds"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), 9}}, QJsonObject{{QStringLiteral("id"), 7}}});
    QJsonObject undated = wooRefund(9, QStringLiteral("-2.00"), {}, QStringLiteral("  Colis abîmé\n"));
    undated.remove(QStringLiteral("date_created_gmt"));
    const QHash<qint64, QList<WooRefund>> refunds{{4,
        {*WooRefund::fromJson(undated), *WooRefund::fromJson(wooRefund(7, QStringLiteral("1"))),
            *WooRefund::fromJson(wooRefund(8, QStringLiteral("0"))),
            *WooRefund::fromJson(wooRefund(10, QStringLiteral("x")))}}};
    const ShopImportPlan plan = ShopImportPlanner::classify({order(json)}, refunds, shop(), {}, {}, paris);
    ASSERT_EQ(plan.refunds.size(), 2);
    EXPECT_EQ(plan.refunds[0].key, QStringLiteral("shop:shop.example.fr/boutique:refund:7"));
    EXPECT_EQ(plan.refunds[1].reason, QStringLiteral("Colis abîmé"));
    EXPECT_EQ(plan.refunds[1].date, plan.sales[0].date);
    EXPECT_TRUE(plan.skipped.isEmpty());
}

TEST(ShopClassification, Readers)
{
    const struct {
        const char* gateway;
        PaymentMethod method;
    } gateways[] = {{"Stripe_SEPA", PaymentMethod::stripe}, {"ppcp-gateway", PaymentMethod::paypal},
        {"paypal_express", PaymentMethod::paypal}, {"BACS", PaymentMethod::transfer},
        {"cheque", PaymentMethod::cheque}, {"cod", PaymentMethod::cash},
        {"woocommerce_payments", PaymentMethod::card}, {"", PaymentMethod::other}};
    for (const auto& entry : gateways)
        EXPECT_EQ(paymentMethodForGateway(QString::fromUtf8(entry.gateway)), entry.method) << entry.gateway;

    QJsonObject json = wooOrder(1);
    json.insert(QStringLiteral("meta_data"),
        meta({{"_wcpdf_invoice_number_data", QJsonObject{{QStringLiteral("formatted_number"), QString()}}},
            {"_wcpdf_invoice_number", QStringLiteral(" F-12 ")}}));
    EXPECT_EQ(WooOrderReading::invoiceNumber(order(json)), QStringLiteral("F-12"));
    json.insert(QStringLiteral("meta_data"), meta({{"_wcpdf_invoice_number", 1024}}));
    EXPECT_EQ(WooOrderReading::invoiceNumber(order(json)), QStringLiteral("1024"));
    json.insert(QStringLiteral("meta_data"),
        meta({{"_wcpdf_invoice_number_data",
                  QJsonObject{{QStringLiteral("formatted_number"), QStringLiteral("FA-2025-7")}}},
            {"_wcpdf_invoice_number", QStringLiteral("ignored")}}));
    EXPECT_EQ(WooOrderReading::invoiceNumber(order(json)), QStringLiteral("FA-2025-7"));

    json.insert(QStringLiteral("payment_method"), QStringLiteral("stripe"));
    json.insert(QStringLiteral("transaction_id"), QStringLiteral("ch|1"));
    json.insert(QStringLiteral("meta_data"),
        meta({{"_stripe_fee", QStringLiteral("0.80")}, {"_stripe_currency", QStringLiteral("usd")}}));
    EXPECT_EQ(WooOrderReading::stripeFeeCents(order(json)), 0);
    EXPECT_TRUE(WooOrderReading::paymentIDs(order(json)).isEmpty());

    json.insert(QStringLiteral("billing"),
        QJsonObject{{QStringLiteral("company"), QStringLiteral(" Atelier Nord ")}});
    EXPECT_EQ(WooOrderReading::payer(order(json)), QStringLiteral("Atelier Nord"));
    json.insert(QStringLiteral("billing"), QJsonObject{{QStringLiteral("first_name"), QStringLiteral(" ")}});
    EXPECT_EQ(WooOrderReading::payer(order(json)), QStringLiteral("Client de la boutique"));

    const QString key = ShopImportKey::order(QStringLiteral("shop.example.fr"), 3);
    EXPECT_EQ(shopPaymentIDs(key + QStringLiteral("|pi_P,,ch_C")),
        (QStringList{QStringLiteral("pi_P"), QStringLiteral("ch_C")}));
    EXPECT_TRUE(shopPaymentIDs(key).isEmpty());
    EXPECT_TRUE(shopPaymentIDs(QStringLiteral("bank:1|x")).isEmpty());
    EXPECT_EQ(wooDateString(utc(2025, 3, 5, 14, 7, 9)), QStringLiteral("2025-03-05T14:07:09"));
}

TEST(ShopClassification, OrdersWithNewRefunds)
{
    QJsonObject withStubs = wooOrder(1);
    withStubs.insert(QStringLiteral("refunds"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), 5}}, QJsonObject{{QStringLiteral("id"), 6}}});
    const QList<WooOrder> orders{order(withStubs), order(wooOrder(2))};
    const QString host = QStringLiteral("shop.example.fr");
    EXPECT_EQ(ShopImportPlanner::ordersWithNewRefunds(orders, host, {}), QList<qint64>{1});
    EXPECT_EQ(ShopImportPlanner::ordersWithNewRefunds(orders, host, {ShopImportKey::refund(host, 5)}),
        QList<qint64>{1});
    EXPECT_TRUE(ShopImportPlanner::ordersWithNewRefunds(
        orders, host, {ShopImportKey::refund(host, 5), ShopImportKey::refund(host, 6)})
                    .isEmpty());
}
