/*
 * Turns a shop's orders and refunds into receipts and expenses in the store, and words the outcome
 * for the user. A run advances through callbacks: the credentials are loaded, the orders fetched,
 * the refunds read for one order after another, and then `apply` classifies everything and writes
 * it within one change scope. The stages share a single `Run` object, kept alive by the callbacks
 * that capture it. The store is consulted twice, first to choose which refunds to fetch and again
 * in `apply`, so that the records are judged against the store as it stands when they are written.
 */
#include "Shop/ShopImportService.h"

#include "Foundation/ExpenseCategory.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Shop/ShopAddress.h"
#include "Shop/ShopConnection.h"
#include "Shop/WooCommerceClient.h"
#include "Store/StoreContext.h"

#include <QPointer>

namespace tavolin {

QString ShopImportFailure::message() const
{
    return std::visit(
        [](const auto& error) -> QString {
            using Error = std::decay_t<decltype(error)>;
            // Shop and keychain errors carry their own text, while store and money errors get it
            // from a free function. That call is qualified because the member `message` would
            // otherwise hide the free one.
            if constexpr (std::is_same_v<Error, ShopError> || std::is_same_v<Error, KeychainError>)
                return error.message();
            else
                return tavolin::message(error);
        },
        cause);
}

namespace ShopImportService {

namespace {

QString notes(const QString& host, const QString& orderNumber, const std::optional<QString>& invoice)
{
    // Order 12 with invoice F7 gives three parts joined by middle dots; without an invoice the
    // last part is left out.
    QStringList parts{L("Importée de la boutique %1").arg(host), L("commande n° %1").arg(orderNumber)};
    if (invoice) parts.append(L("facture de la boutique %1").arg(*invoice));
    return parts.join(QStringLiteral(" · "));
}

QString reference(const QString& orderNumber, const std::optional<QString>& invoice)
{
    // The shop's invoice number wins when there is one; otherwise order 12 gives "Commande 12".
    return invoice ? *invoice : L("Commande %1").arg(orderNumber);
}

} // namespace

// One pass over the payments fills both collections. The keys are limited to this shop's host, the
// payout dates are not: a Stripe payout record does not say here which shop's sales it holds.
Existing existingKeys(const ShopConnection& connection, StoreContext& context)
{
    // The closing colon ends the host, so "shop:abc:" does not also match the keys of a host
    // "abcd".
    const QString prefix = QStringLiteral("shop:") + ShopAddress::host(connection.address) + u':';
    const QString stripeImport = rawValue(PaymentSource::stripeImport);
    Existing existing;
    for (const Payment* payment : context.fetch<Payment>()) {
        const std::optional<QString> key = payment->importKey();
        // The payment ids behind the "|" are cut off, so a stored "shop:abc:order:5|p1,p2" is
        // known as "shop:abc:order:5" and still matches if the ids differ in a later run.
        if (key && key->startsWith(prefix)) existing.knownKeys.insert(ShopImportKey::bare(*key));
        if (payment->sourceRaw() == stripeImport) existing.stripePayoutDates.append(payment->date());
    }
    return existing;
}

std::expected<ShopImportReport, ShopImportFailure> apply(const QList<WooOrder>& orders,
    const QHash<qint64, QList<WooRefund>>& refunds, const ShopConnection& connection, StoreContext& context,
    const Calendar& calendar)
{
    // The keys are read again here, even after a run has already read them to pick the refunds,
    // because the store may have changed while the shop was answering.
    const Existing existing = existingKeys(connection, context);
    const ShopImportPlan plan = ShopImportPlanner::classify(
        orders, refunds, connection, existing.knownKeys, existing.stripePayoutDates, calendar);
    const QString host = ShopAddress::host(connection.address);
    const QString shopName = connection.displayName();
    const QString source = rawValue(PaymentSource::shopImport);
    // Under the franchise a sale holds no VAT, whatever the shop's settings.
    const QList<Company*> companies = context.fetch<Company>();
    // The first company decides. A store without a company counts as not registered, so its
    // receipts get no VAT values.
    const bool vatRegistered = !companies.isEmpty() && !companies.first()->vatFranchise();

    ShopImportReport report;
    report.duplicates = plan.duplicates;
    report.skipped = plan.skipped;
    // Opened before the first record is created, so that each return ahead of the commit,
    // including one for an overflowing sum, leaves the records of this run uncommitted.
    StoreContext::ChangeScope scope(context);
    for (const ShopSale& sale : plan.sales) {
        auto* receipt = context.create<Payment>(sale.date, sale.amountCents);
        receipt->setMethodRaw(rawValue(sale.method));
        receipt->setSourceRaw(source);
        // The payment ids are stored along with the key; `existingKeys` strips them again on the
        // next run.
        receipt->setImportKey(ShopImportKey::stored(sale.key, sale.paymentIDs));
        receipt->setPayerName(sale.payer);
        receipt->setLabel(L("Vente %1 — commande n° %2").arg(shopName, sale.orderNumber));
        receipt->setReference(reference(sale.orderNumber, sale.invoiceNumber));
        QString text = notes(host, sale.orderNumber, sale.invoiceNumber);
        if (!sale.methodTitle.isEmpty()) text += QStringLiteral(" · ") + sale.methodTitle;
        receipt->setNotes(text);
        receipt->setBrandID(connection.brandID);
        // Both values may be absent in the plan, when the shop states no VAT that can be used; the
        // empties are passed on as they are.
        if (vatRegistered) {
            receipt->setVatRateBP(sale.vatRateBP);
            receipt->setVatCents(sale.vatCents);
        }
        // The sum is checked because it could leave the range of the cents; the run then fails as
        // a whole. Fees stay out of it: a sale of 5000 cents with a fee of 145 adds 5000 here and
        // writes a separate expense of 145.
        const MoneyResult net = checkedAdd(report.netCents, sale.amountCents);
        if (!net) return std::unexpected(ShopImportFailure{net.error()});
        report.netCents = *net;
        ++report.sales;
        if (sale.feeCents > 0) {
            auto* fee = context.create<Expense>(sale.date, sale.feeCents);
            fee->setSupplier(QStringLiteral("Stripe"));
            fee->setLabel(L("Frais Stripe — commande n° %1 (%2)").arg(sale.orderNumber, shopName));
            fee->setCategoryRaw(rawValue(ExpenseCategory::bank));
            fee->setMethodRaw(rawValue(PaymentMethod::stripe));
            // Unlike the receipt, the expense does not fall back to the order number, which its
            // label already shows; without an invoice the reference is empty.
            fee->setReference(sale.invoiceNumber.value_or(QString()));
            fee->setBrandID(connection.brandID);
            ++report.fees;
        }
    }
    for (const ShopRefundEntry& refund : plan.refunds) {
        // The plan holds magnitudes, so the sign is set here: a refund of 1250 cents becomes a
        // receipt of -1250.
        auto* receipt = context.create<Payment>(refund.date, -refund.amountCents);
        receipt->setMethodRaw(rawValue(refund.method));
        receipt->setSourceRaw(source);
        receipt->setImportKey(ShopImportKey::stored(refund.key, refund.paymentIDs));
        receipt->setPayerName(refund.payer);
        receipt->setLabel(L("Remboursement %1 — commande n° %2").arg(shopName, refund.orderNumber));
        receipt->setReference(reference(refund.orderNumber, refund.invoiceNumber));
        QString text = notes(host, refund.orderNumber, refund.invoiceNumber);
        if (!refund.reason.isEmpty()) text += QStringLiteral(" · ") + L("Motif : %1").arg(refund.reason);
        receipt->setNotes(text);
        receipt->setBrandID(connection.brandID);
        if (vatRegistered) {
            receipt->setVatRateBP(refund.vatRateBP);
            // Negated like the amount, so that VAT and receipt have the same sign. When the refund
            // states no VAT, only the rate is set and the cents are left untouched.
            if (refund.vatCents) receipt->setVatCents(-*refund.vatCents);
        }
        // Subtracts the magnitude, so the net may fall below zero: sales of 3000 cents and refunds
        // of 5000 give -2000.
        const MoneyResult net = checkedSubtract(report.netCents, refund.amountCents);
        if (!net) return std::unexpected(ShopImportFailure{net.error()});
        report.netCents = *net;
        ++report.refunds;
    }
    if (!plan.sales.isEmpty() || !plan.refunds.isEmpty()) {
        // A refused save ends the scope uncommitted: none of the run's records stay for a later save.
        if (auto saved = context.save(); !saved) return std::unexpected(ShopImportFailure{saved.error()});
    }
    // Reached after a successful save, or when the plan held nothing to write.
    scope.commit();
    return report;
}

namespace {

// The stages of one run, kept alive by the answers it waits for.
struct Run {
    ShopConnection connection;
    // Not owned, like the transport below: both have to outlive the run.
    StoreContext* context;
    // Turns null when the owner is destroyed, which `readRefunds` checks before it goes on to
    // another request or to the store.
    QPointer<QObject> owner;
    std::function<void(std::expected<ShopImportReport, ShopImportFailure>)> done;
    ShopTransport* transport;
    // Empty until the credentials are loaded, since the client cannot be built without them.
    std::optional<WooCommerceClient> client;
    WooCommerceClient::Orders fetched;
    QList<qint64> pending; // orders whose refunds are still to read
    QHash<qint64, QList<WooRefund>> refunds;

    void fail(ShopImportFailure failure) { done(std::unexpected(std::move(failure))); }

    // Handles one order per call and is called again by each answer, so the requests follow one
    // another. With orders 7 and 9 pending, the first call asks for 7, the second for 9, and the
    // third finds the list empty and applies the import.
    static void readRefunds(std::shared_ptr<Run> run)
    {
        if (!run->owner) return;
        if (run->pending.isEmpty()) {
            std::expected<ShopImportReport, ShopImportFailure> report
                = apply(run->fetched.orders, run->refunds, run->connection, *run->context);
            // `apply` does not see how the orders were fetched, so the page limit is added to its
            // report afterwards.
            if (report) report->reachedPageLimit = run->fetched.reachedPageLimit;
            return run->done(std::move(report));
        }
        const qint64 orderID = run->pending.takeFirst();
        // Uses the route that answered for the orders, which spares a new search for a working one
        // with each order.
        run->client->refunds(orderID, run->fetched.route, run->owner,
            [run, orderID](std::expected<QList<WooRefund>, ShopError> refunds) {
                // One failed answer ends the whole run. Nothing has been written by then, so the
                // next run starts afresh.
                if (!refunds) return run->fail({refunds.error()});
                run->refunds.insert(orderID, *refunds);
                readRefunds(run);
            });
    }
};

} // namespace

void run(const ShopConnection& connection, StoreContext& context, QObject* owner,
    std::function<void(std::expected<ShopImportReport, ShopImportFailure>)> done, ShopTransport& transport,
    SecretStore& secrets)
{
    // The connection is copied, so changes made to it while the run waits do not reach this run.
    auto state = std::make_shared<Run>(
        Run{connection, &context, owner, std::move(done), &transport, {}, {}, {}, {}});
    ShopKeychain::load(
        connection.id, owner,
        [state](std::expected<std::optional<ShopCredentials>, KeychainError> loaded) {
            if (!loaded) return state->fail({loaded.error()});
            // Two levels are opened here: the outer one held a keychain failure, the inner one is
            // empty when no credentials are stored. Incomplete credentials are treated like
            // missing ones.
            if (!*loaded || !(*loaded)->isComplete())
                return state->fail({ShopError::of(ShopError::Kind::missingCredentials)});
            state->client.emplace(state->connection.address, **loaded, *state->transport);
            state->client->orders(state->connection.importFrom, state->owner,
                [state](std::expected<WooCommerceClient::Orders, ShopError> orders) {
                    if (!orders) return state->fail({orders.error()});
                    state->fetched = std::move(*orders);
                    // Only orders listing a refund not yet recorded cost a request.
                    const Existing existing = existingKeys(state->connection, *state->context);
                    state->pending = ShopImportPlanner::ordersWithNewRefunds(state->fetched.orders,
                        ShopAddress::host(state->connection.address), existing.knownKeys);
                    Run::readRefunds(state);
                });
        },
        secrets);
}

QString reportText(const ShopImportReport& report)
{
    QStringList lines;
    // The fees need no test of their own, because `apply` writes a fee only together with a sale.
    if (report.sales != 0 || report.refunds != 0) {
        const QString net = NumberFormats::currencyText(
            report.netCents, QStringLiteral("EUR"), AppLanguage::current().locale());
        lines.append(L("%1 vente(s) et %2 remboursement(s) inscrits (%3 au total), %4 frais Stripe en "
                       "dépense, %5 déjà présent(s).")
                         .arg(countText(report.sales), countText(report.refunds), net, countText(report.fees),
                             countText(report.duplicates)));
    } else {
        lines.append(
            L("Rien de nouveau : %1 écriture(s) déjà importée(s).").arg(countText(report.duplicates)));
    }
    // By the reasons' raw values, which is alphabetical; unpaid and earlier orders are expected.
    QList<std::pair<QString, ShopSkipReason>> reasons;
    // The raw value comes first in each pair and so decides the sort; the map itself is ordered by
    // the enum's declaration, which differs.
    for (auto entry = report.skipped.cbegin(); entry != report.skipped.cend(); ++entry)
        reasons.append({rawValue(entry.key()), entry.key()});
    std::sort(reasons.begin(), reasons.end());
    for (const auto& [raw, reason] : reasons) {
        const QString count = countText(report.skipped.value(reason));
        switch (reason) {
        case ShopSkipReason::coveredByStripePayout:
            lines.append(
                L("%1 vente(s) Stripe non importée(s) : un versement Stripe déjà importé les contient sans "
                  "doute. Choisissez qui compte ces ventes dans la fiche de la boutique.")
                    .arg(count));
            break;
        case ShopSkipReason::foreignCurrency:
            lines.append(L("%1 commande(s) dans une autre devise que l'euro, non importée(s).").arg(count));
            break;
        case ShopSkipReason::free:
            lines.append(L("%1 commande(s) gratuite(s), sans recette.").arg(count));
            break;
        case ShopSkipReason::leftToStripePayouts:
            lines.append(
                L("%1 vente(s) payée(s) par Stripe laissée(s) à l'import des versements Stripe.").arg(count));
            break;
        // These two stay counted in the report but get no line. They are listed rather than caught
        // by a default, so that the compiler can point out a reason added later.
        case ShopSkipReason::unpaid:
        case ShopSkipReason::beforeStart:
            break;
        }
    }
    // The factor 100 is the page size that `WooCommerceClient::orders` asks for, and the two have
    // to change together: a limit of 20 pages would read as 2000 orders.
    if (report.reachedPageLimit)
        lines.append(
            L("La boutique a plus de commandes qu'un import n'en lit (%1) : les suivantes n'ont pas été "
              "lues. Avancez la date de début dans la fiche de la boutique, puis importez de nouveau.")
                .arg(countText(WooCommerceClient::defaultMaxPages * 100)));
    return lines.join(u'\n');
}

} // namespace ShopImportService
} // namespace tavolin
