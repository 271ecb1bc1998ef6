/*
 * Decides what a batch of WooCommerce orders adds to the books: sales, refunds, a count of
 * duplicates and a count of skipped orders by reason. ShopImportPlanner::classify filters the
 * orders, names each candidate with a ShopImportKey, compares it with the keys already known and
 * reads the remaining details through WooOrderReading. The plan is returned to the caller and
 * nothing is stored here. ordersWithNewRefunds builds the same refund keys, so both functions
 * agree on which refunds are new.
 */
#include "Shop/ShopImportPlanner.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/Trimming.h"
#include "Shop/ShopAddress.h"
#include "Shop/ShopConnection.h"

#include <QJsonObject>
#include <algorithm>

namespace tavolin {

QString rawValue(ShopSkipReason reason)
{
    switch (reason) {
    case ShopSkipReason::unpaid:
        return QStringLiteral("unpaid");
    case ShopSkipReason::foreignCurrency:
        return QStringLiteral("foreignCurrency");
    case ShopSkipReason::free:
        return QStringLiteral("free");
    case ShopSkipReason::leftToStripePayouts:
        return QStringLiteral("leftToStripePayouts");
    case ShopSkipReason::coveredByStripePayout:
        return QStringLiteral("coveredByStripePayout");
    case ShopSkipReason::beforeStart:
        return QStringLiteral("beforeStart");
    }
    return {};
}

template <> std::optional<ShopSkipReason> fromRaw<ShopSkipReason>(const QString& raw)
{
    return caseWithRawValue<ShopSkipReason>(raw);
}

// The compiler does not check this list against the enum: a reason added there needs an entry here
// and a text in rawValue.
template <> QList<ShopSkipReason> allCases<ShopSkipReason>()
{
    return {ShopSkipReason::unpaid, ShopSkipReason::foreignCurrency, ShopSkipReason::free,
        ShopSkipReason::leftToStripePayouts, ShopSkipReason::coveredByStripePayout,
        ShopSkipReason::beforeStart};
}

namespace {

// The value of the last metadata entry of that key: earlier entries of the key are not looked at.
const QJsonValue* lastMeta(const WooOrder& order, QStringView key)
{
    // The pointer returned leads into order.metaData, so it holds only while the order lives and
    // that list is unchanged.
    for (auto entry = order.metaData.crbegin(); entry != order.metaData.crend(); ++entry) {
        if (entry->key == key) return &entry->value;
    }
    return nullptr;
}

std::optional<QString> metaText(const WooOrder& order, QStringView key)
{
    const QJsonValue* value = lastMeta(order, key);
    return value ? jsonText(*value) : std::nullopt;
}

// A prefix test, so variants such as "stripe_sepa" count too. It decides whether an order has a
// Stripe fee and payment ids, and whether the payout rules of classify apply.
bool paidThroughStripe(const WooOrder& order)
{
    return order.paymentMethod.toLower().startsWith(QStringLiteral("stripe"));
}

// In lower case, since classify lowers the status before the lookup. A status not listed, a custom
// one included, goes on to the date test and still needs a paid or completed date.
const QSet<QString>& unpaidStatuses()
{
    static const QSet<QString> statuses{QStringLiteral("pending"), QStringLiteral("failed"),
        QStringLiteral("cancelled"), QStringLiteral("on-hold"), QStringLiteral("checkout-draft"),
        QStringLiteral("draft"), QStringLiteral("trash")};
    return statuses;
}

} // namespace

namespace ShopImportKey {

// The host keeps equal ids of two shops apart, and the middle word keeps order 12 and refund 12 of
// one shop apart. Keys from earlier imports are compared as text, so a change of format would make
// old sales look new.
QString order(const QString& host, qint64 id)
{
    return QStringLiteral("shop:") + host + QStringLiteral(":order:") + QString::number(id);
}

QString refund(const QString& host, qint64 id)
{
    return QStringLiteral("shop:") + host + QStringLiteral(":refund:") + QString::number(id);
}

// Key "k" with ids "a" and "b" becomes "k|a,b"; bare cuts at the first bar and gives "k" back.
QString stored(const QString& key, const QStringList& paymentIDs)
{
    return paymentIDs.isEmpty() ? key : key + u'|' + paymentIDs.join(u',');
}

QString bare(const QString& storedKey)
{
    const qsizetype bar = storedKey.indexOf(u'|');
    return bar < 0 ? storedKey : storedKey.left(bar);
}

} // namespace ShopImportKey

// True when a payout falls between the sale's day and the fourteenth day after it, both included:
// a sale on 3 March is covered by payouts from 3 to 17 March. An empty list covers nothing.
bool stripePayoutCovers(Instant saleDate, const QList<Instant>& payoutDates, const Calendar& calendar)
{
    const QDate saleDay = calendar.day(saleDate);
    if (!saleDay.isValid()) return false;
    const Instant start = calendar.startOfDay(saleDay);
    // Counted in calendar days, not in blocks of 24 hours, so a clock change inside the window
    // does not move its end.
    const Instant end = calendar.startOfDay(saleDay.addDays(14));
    return std::any_of(payoutDates.cbegin(), payoutDates.cend(), [&](Instant payout) {
        // Brought back to the start of its day: otherwise a payout on the afternoon of the last
        // day would fall after the end.
        const Instant payoutDay = calendar.startOfDay(payout);
        return payoutDay >= start && payoutDay <= end;
    });
}

// The first match wins, so an id that begins with "stripe" is Stripe even if it contains "paypal".
// Ids that match nothing become other.
PaymentMethod paymentMethodForGateway(const QString& gatewayID)
{
    const QString gateway = gatewayID.toLower();
    if (gateway.startsWith(QStringLiteral("stripe"))) return PaymentMethod::stripe;
    if (gateway.contains(QStringLiteral("paypal")) || gateway.startsWith(QStringLiteral("ppcp")))
        return PaymentMethod::paypal;
    if (gateway == u"bacs") return PaymentMethod::transfer;
    if (gateway == u"cheque") return PaymentMethod::cheque;
    if (gateway == u"cod") return PaymentMethod::cash;
    if (gateway == u"woocommerce_payments" || gateway == u"square_credit_card"
        || gateway == u"mollie_wc_gateway_creditcard")
        return PaymentMethod::card;
    return PaymentMethod::other;
}

namespace WooOrderReading {

// Tries the structured invoice data first, then the two plain keys in turn. An unusable value
// moves on to the next source and does not end the search.
std::optional<QString> invoiceNumber(const WooOrder& order)
{
    if (const QJsonValue* data = lastMeta(order, u"_wcpdf_invoice_number_data"); data && data->isObject()) {
        const QJsonObject object = data->toObject();
        QJsonValue member = object.value(QStringLiteral("formatted_number"));
        // The second spelling is tried only when the first is absent; one that is present but
        // empty leads on to the plain keys.
        if (member.isUndefined()) member = object.value(QStringLiteral("formattedNumber"));
        if (!member.isUndefined()) {
            const std::optional<QString> text = jsonText(member);
            if (text && !text->isEmpty()) return *text;
        }
    }
    for (const QStringView key : {QStringView(u"_wcpdf_invoice_number"), QStringView(u"_invoice_number")}) {
        const QJsonValue* value = lastMeta(order, key);
        // Booleans, objects, arrays and null are passed over.
        if (!value || !(value->isString() || value->isDouble())) continue;
        const QString text = trimmedSpacesAndTabs(jsonText(*value).value_or(QString()));
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

// Whatever cannot be established gives 0: another gateway, no fee entry, an unreadable amount or a
// fee in another currency. The sign is dropped, so -175 cents comes out as 175.
qint64 stripeFeeCents(const WooOrder& order)
{
    if (!paidThroughStripe(order)) return 0;
    const std::optional<QString> fee = metaText(order, u"_stripe_fee");
    if (!fee) return 0;
    const std::optional<qint64> cents = parseFileCents(*fee);
    if (!cents) return 0;
    const std::optional<QString> currency = metaText(order, u"_stripe_currency");
    // A missing or empty currency is taken as euros.
    if (currency && !currency->isEmpty() && currency->toUpper() != u"EUR") return 0;
    // The magnitude; the lowest 64-bit value has none and counts as no fee.
    if (*cents == std::numeric_limits<qint64>::min()) return 0;
    return *cents < 0 ? -*cents : *cents;
}

QStringList paymentIDs(const WooOrder& order)
{
    QStringList ids;
    if (!paidThroughStripe(order)) return ids;
    const QString candidates[]
        = {order.transactionId, metaText(order, u"_stripe_intent_id").value_or(QString()),
            metaText(order, u"_stripe_charge_id").value_or(QString())};
    for (const QString& candidate : candidates) {
        const QString id = trimmedSpacesAndTabs(candidate);
        // The bar and the comma are the separators of ShopImportKey::stored, so an id containing
        // one would blur the stored key. An id repeated in several fields is kept once, at its
        // first place.
        if (id.isEmpty() || ids.contains(id) || id.contains(u'|') || id.contains(u',')) continue;
        ids.append(id);
    }
    return ids;
}

// The company goes before the person's name. Blank parts are left out before joining, so a missing
// first name leaves no stray space.
QString payer(const WooOrder& order)
{
    const QString company = trimmedSpacesAndTabs(order.billing.company);
    if (!company.isEmpty()) return company;
    QStringList names;
    for (const QString& part : {order.billing.firstName, order.billing.lastName}) {
        const QString name = trimmedSpacesAndTabs(part);
        if (!name.isEmpty()) names.append(name);
    }
    if (!names.isEmpty()) return names.join(u' ');
    return L("Client de la boutique");
}

namespace {

// A magnitude; the lowest 64-bit value has none.
std::optional<qint64> magnitude(const std::optional<qint64>& cents)
{
    if (!cents || *cents == std::numeric_limits<qint64>::min()) return std::nullopt;
    return *cents < 0 ? -*cents : *cents;
}

// The tax of the lines, items and shipping together; none when one does not read as an amount.
std::optional<qint64> taxOf(const QList<WooTaxLine>& lines)
{
    // Signs are kept while adding and dropped by the caller afterwards: -200 and -40 give -240,
    // then 240. An empty text counts as zero, but an unreadable one voids the whole sum, which
    // would otherwise be too low.
    qint64 sum = 0;
    for (const WooTaxLine& line : lines)
        for (const QString& text : {line.taxTotal, line.shippingTaxTotal}) {
            if (text.isEmpty()) continue;
            const std::optional<qint64> cents = parseFileCents(text);
            if (!cents) return std::nullopt;
            const MoneyResult added = checkedAdd(sum, *cents);
            if (!added) return std::nullopt;
            sum = *added;
        }
    return sum;
}

} // namespace

// States a VAT only when the tax lines share one rate. With lines at "20", a tax of "10.00" and a
// total of "60.00", the result is rate 2000 and 1000 cents; lines at "20" and "5.5" give nothing,
// and so does an order without tax lines.
std::optional<StatedVAT> vat(const WooOrder& order)
{
    std::optional<qint64> rate;
    for (const WooTaxLine& line : order.taxLines) {
        // A percent read as cents is the rate in basis points: "5.5" is 550.
        const std::optional<qint64> percent
            = line.ratePercent ? parseFileCents(*line.ratePercent) : std::nullopt;
        if (!percent || *percent < 0 || (rate && *rate != *percent)) return std::nullopt;
        rate = percent;
    }
    const std::optional<qint64> tax = magnitude(parseFileCents(order.totalTax));
    const std::optional<qint64> total = magnitude(parseFileCents(order.total));
    // The rate is still unset here when there were no tax lines. A tax above the total cannot be
    // part of it, so it is refused.
    if (!rate || !tax || !total || *tax > *total) return std::nullopt;
    return StatedVAT{*rate, *tax};
}

// Expects the amount as a magnitude, as classify passes it. Without tax lines the answer is
// nothing and not 0, since the refund then states no VAT at all.
std::optional<qint64> refundVATCents(const WooRefund& refund, qint64 amountCents)
{
    if (refund.taxLines.isEmpty()) return std::nullopt;
    const std::optional<qint64> tax = magnitude(taxOf(refund.taxLines));
    if (!tax || *tax > amountCents) return std::nullopt;
    return tax;
}

} // namespace WooOrderReading

std::optional<Instant> wooDate(const std::optional<QString>& text)
{
    // The pattern fills exactly 19 characters, as in "2024-03-05T14:30:00". What follows, such as
    // fractions or a zone, is cut off and ignored.
    if (!text || text->size() < 19) return std::nullopt;
    QDateTime dateTime = QDateTime::fromString(text->left(19), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!dateTime.isValid()) return std::nullopt;
    // The text carries no zone and is parsed as local time. This marks the same clock reading as
    // UTC, where toUTC would shift it by the computer's offset.
    dateTime.setTimeZone(QTimeZone::utc());
    return Instant::fromDateTime(dateTime);
}

// The counterpart of wooDate: the conversion to UTC has to come first because the text names no
// zone. Fractions of a second are lost.
QString wooDateString(Instant instant)
{
    return instant.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

namespace ShopImportPlanner {

namespace {

// Blanks inside the text stay. For a text of blanks alone the first loop brings start up to end,
// the second does not run, and the result is empty.
QString trimmedReason(const QString& reason)
{
    qsizetype start = 0;
    qsizetype end = reason.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    while (start < end && blank(reason[start]))
        ++start;
    while (end > start && blank(reason[end - 1]))
        --end;
    return reason.mid(start, end - start);
}

} // namespace

// The tests run in a fixed order and the first that fails gives the one reason counted for the
// order. A skipped order's refunds are not looked at. A known order passes by the Stripe rules and
// still reaches its refunds, so a new refund of a sale already imported gets in.
ShopImportPlan classify(const QList<WooOrder>& orders, const QHash<qint64, QList<WooRefund>>& refunds,
    const ShopConnection& connection, const QSet<QString>& knownKeys, const QList<Instant>& stripePayoutDates,
    const Calendar& calendar)
{
    const QString host = ShopAddress::host(connection.address);
    // Taken back to the start of the day, so sales made earlier on the first day than the hour in
    // importFrom are included.
    const Instant startDay = calendar.startOfDay(connection.importFrom);
    ShopImportPlan plan;
    const auto skip = [&plan](ShopSkipReason reason) { ++plan.skipped[reason]; };

    QList<const WooOrder*> sorted;
    sorted.reserve(orders.size());
    for (const WooOrder& order : orders)
        sorted.append(&order);
    // Sorting by id gives the plan the same order whichever way the shop listed its orders.
    // Pointers spare copying the orders and stay valid because the list is not changed during the
    // call.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const WooOrder* a, const WooOrder* b) { return a->id < b->id; });

    for (const WooOrder* order : sorted) {
        if (unpaidStatuses().contains(order->status.toLower())) {
            skip(ShopSkipReason::unpaid);
            continue;
        }
        // The completion date stands in for a missing or unreadable payment date. With neither,
        // the order counts as unpaid whatever its status.
        std::optional<Instant> date = wooDate(order->datePaidGmt);
        if (!date) date = wooDate(order->dateCompletedGmt);
        if (!date) {
            skip(ShopSkipReason::unpaid);
            continue;
        }
        // An order that names no currency is taken as euros.
        if (!order->currency.isEmpty() && order->currency.toUpper() != u"EUR") {
            skip(ShopSkipReason::foreignCurrency);
            continue;
        }
        const std::optional<qint64> total = parseFileCents(order->total);
        // Zero, negative and unreadable totals are all counted under this reason.
        if (!total || *total < 1) {
            skip(ShopSkipReason::free);
            continue;
        }
        if (*date < startDay) {
            skip(ShopSkipReason::beforeStart);
            continue;
        }
        const QString key = ShopImportKey::order(host, order->id);
        // An exact comparison, so knownKeys must hold bare keys, without the payment ids that
        // ShopImportKey::stored appends.
        const bool known = knownKeys.contains(key);
        // A sale already imported is not put under these rules again: skipping it here would also
        // leave out its refunds.
        if (!known && paidThroughStripe(*order)) {
            if (connection.stripeSales == StripeSalesSource::stripePayouts) {
                skip(ShopSkipReason::leftToStripePayouts);
                continue;
            }
            if (stripePayoutCovers(*date, stripePayoutDates, calendar)) {
                skip(ShopSkipReason::coveredByStripePayout);
                continue;
            }
        }

        const std::optional<QString> invoice = WooOrderReading::invoiceNumber(*order);
        const QStringList ids = WooOrderReading::paymentIDs(*order);
        const PaymentMethod method = paymentMethodForGateway(order->paymentMethod);
        const QString payer = WooOrderReading::payer(*order);
        const std::optional<WooOrderReading::StatedVAT> vat = WooOrderReading::vat(*order);
        // Rate and VAT amount come from one reading, so a sale has both or neither. The rate is
        // reused for the refunds below.
        const std::optional<qint64> rate = vat ? std::optional(vat->rateBP) : std::nullopt;
        if (known)
            ++plan.duplicates;
        else
            plan.sales.append({key, order->number, *date, *total, WooOrderReading::stripeFeeCents(*order),
                method, order->paymentMethodTitle, payer, invoice, ids, rate,
                vat ? std::optional(vat->vatCents) : std::nullopt});

        // An order without an entry in the hash gives an empty list. This is a copy, so sorting it
        // leaves the caller's refunds as they were.
        QList<WooRefund> orderRefunds = refunds.value(order->id);
        std::stable_sort(orderRefunds.begin(), orderRefunds.end(),
            [](const WooRefund& a, const WooRefund& b) { return a.id < b.id; });
        for (const WooRefund& refund : orderRefunds) {
            const std::optional<qint64> cents = parseFileCents(refund.amount);
            // Refunds with no usable amount are left out without being counted among the skipped.
            // The lowest 64-bit value is refused because the negation below would overflow.
            if (!cents || *cents == 0 || *cents == std::numeric_limits<qint64>::min()) continue;
            const QString refundKey = ShopImportKey::refund(host, refund.id);
            if (knownKeys.contains(refundKey)) {
                ++plan.duplicates;
                continue;
            }
            // Shops may give the amount with either sign: -1250 and 1250 both become 1250. A
            // refund without a readable date takes the date of its order.
            const qint64 amount = *cents < 0 ? -*cents : *cents;
            // A refund takes back VAT at its order's rate, as much as it states where it does.
            plan.refunds.append({refundKey, order->number, wooDate(refund.dateCreatedGmt).value_or(*date),
                amount, method, payer, trimmedReason(refund.reason), invoice, ids, rate,
                rate ? WooOrderReading::refundVATCents(refund, amount) : std::nullopt});
        }
    }
    return plan;
}

// Needs just the refund ids listed on the orders, not the refunds themselves. Results keep the
// order of the input, and an order without refunds is left out. As in classify, knownKeys must
// hold bare keys.
QList<qint64> ordersWithNewRefunds(
    const QList<WooOrder>& orders, const QString& host, const QSet<QString>& knownKeys)
{
    QList<qint64> ids;
    for (const WooOrder& order : orders) {
        const bool anyNew = std::any_of(
            order.refunds.cbegin(), order.refunds.cend(), [&](const WooOrder::RefundStub& stub) {
                return !knownKeys.contains(ShopImportKey::refund(host, stub.id));
            });
        if (anyNew) ids.append(order.id);
    }
    return ids;
}

} // namespace ShopImportPlanner
} // namespace tavolin
