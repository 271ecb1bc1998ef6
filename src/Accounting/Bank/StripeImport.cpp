/*
 * Turns a Stripe report into receipts and fee expenses in the store. Bytes are decoded to text,
 * the text is cut into rows and parsed into payouts, and recordSettlements compares these with the
 * stored payments before creating anything. Stored import keys stop a payout from being recorded
 * twice, and the payment identifiers inside shop keys tell which charges to take out. The counts
 * gathered on the way become the message lines; a failure at any stage returns an error instead.
 */
#include "Accounting/Bank/StripeImport.h"

#include "Accounting/Bank/BankStatementImport.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/OutsideText.h"
#include "Foundation/PaymentMethod.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"

#include <QSet>

namespace tavolin {

namespace {

constexpr int shopSaleWindowDays = 14;

// The day a shop sale was paid and the last day a net-only payout may still carry it.
struct SaleWindow {
    // Both ends are included: a sale paid on 1 March covers payouts from 1 to 15 March.
    QDate first;
    QDate last;
};

// One common identifier is enough, since a report line may carry several for the same payment.
bool sharesAnID(const StripeCharge& charge, const QSet<QString>& shopIDs)
{
    for (const QString& id : charge.ids)
        if (shopIDs.contains(id)) return true;
    return false;
}

} // namespace

QStringList StripeImportSummary::messageLines(bool readNetOnly) const
{
    QStringList lines;
    lines.append(readNetOnly
            ? L("%1 versement(s) importé(s), %2 déjà présent(s). Attention : montants nets, frais inconnus.")
                  .arg(countText(imported), countText(alreadyPresent))
            : L("%1 versement(s) importé(s), %2 déjà présent(s).")
                  .arg(countText(imported), countText(alreadyPresent)));
    // This line and the next appear only when they have something to count; the first line is
    // always there, even with zeros.
    if (removedWhole + removedPartly > 0)
        lines.append(L("Ventes déjà comptées par une boutique connectée retirées : %1 versement(s) "
                       "entièrement, %2 en partie.")
                         .arg(countText(removedWhole), countText(removedPartly)));
    if (withheld > 0)
        lines.append(L("%1 versement(s) non importé(s) : ils peuvent contenir des ventes déjà comptées par "
                       "une boutique. Importez le rapport détaillé « Rapprochement des versements ».")
                         .arg(countText(withheld)));
    return lines;
}

// "shop:A|pi_1,ch_2" gives "pi_1" and "ch_2". A key of another origin, or one without a bar, gives
// an empty list, and empty items between commas are dropped.
QStringList shopPaymentIDs(const QString& importKey)
{
    if (!importKey.startsWith(QLatin1String("shop:"))) return {};
    const qsizetype bar = importKey.indexOf(u'|');
    if (bar < 0) return {};
    return importKey.mid(bar + 1).split(u',', Qt::SkipEmptyParts);
}

QString StripeImportError::message() const
{
    switch (kind) {
    case Kind::notText:
        return BankStatementImport::unreadableFileMessage();
    case Kind::unknownFormat:
        return tavolin::message(StripeParseError::unknownFormat);
    case Kind::store:
        // Leaves the switch for the store's own message; the `store` field has a meaning for this
        // kind alone.
        break;
    }
    return tavolin::message(store);
}

namespace StripeImport {

// This text is saved on the receipt and compared at the next import. With another format, payouts
// already recorded would look new and be recorded again.
QString importKey(const StripeSettlement& payout)
{
    return QStringLiteral("stripe:") + payout.id;
}

std::expected<StripeImportSummary, StoreError> recordSettlements(
    const QList<StripeSettlement>& payouts, StoreContext& context, const Calendar& calendar)
{
    // A failed read is learnt from the signal. Without it, a failure could pass for an empty
    // store, no key would be known and payouts would be recorded twice. The connection is cut
    // right after the fetch because the lambda refers to a local variable.
    bool readFailed = false;
    const QMetaObject::Connection watch
        = QObject::connect(&context, &StoreContext::readFailed, [&readFailed] { readFailed = true; });
    const QList<Payment*> stored = context.fetch<Payment>();
    QObject::disconnect(watch);
    if (readFailed) return std::unexpected(StoreError::readFailed);

    QSet<QString> knownKeys;
    QList<SaleWindow> shopSales;
    QSet<QString> shopIDs;
    for (const Payment* payment : stored) {
        const std::optional<QString> key = payment->importKey();
        if (key) knownKeys.insert(*key);
        // Keys are collected from all payments above, but only shop sales paid through Stripe can
        // overlap a payout.
        if (source(*payment) != PaymentSource::shopImport || payment->methodRaw() != u"stripe") continue;
        const QDate day = calendar.day(payment->date());
        // A sale without a valid day opens no window, yet its identifiers still count below.
        if (day.isValid()) shopSales.append({day, day.addDays(shopSaleWindowDays)});
        if (key)
            for (const QString& id : shopPaymentIDs(*key))
                shopIDs.insert(id);
    }
    const bool anyShopSale = !shopSales.isEmpty();

    StripeImportSummary summary;
    // Opened before the first creation, so that leaving without commit drops everything created
    // since.
    StoreContext::ChangeScope scope(context);
    // Taken by copy, because the amounts and charges are reduced below.
    for (StripeSettlement payout : payouts) {
        const QString key = importKey(payout);
        // Known before the import, or met earlier in the same file.
        if (knownKeys.contains(key)) {
            ++summary.alreadyPresent;
            continue;
        }
        // A net-only payout lists no charges, so a shop sale can't be taken out of it; dates are
        // all there is to compare. It is withheld rather than risk counting a sale twice.
        if (payout.isNetOnly && anyShopSale) {
            const QDate payoutDay = calendar.day(payout.date);
            bool mayHoldShopSale = false;
            for (const SaleWindow& sale : shopSales)
                if (sale.first <= payoutDay && payoutDay <= sale.last) mayHoldShopSale = true;
            if (mayHoldShopSale) {
                ++summary.withheld;
                continue;
            }
        }
        int takenOut = 0;
        if (!shopIDs.isEmpty()) {
            QList<StripeCharge> kept;
            for (const StripeCharge& charge : payout.charges) {
                if (charge.ids.isEmpty() || !sharesAnID(charge, shopIDs)) {
                    kept.append(charge);
                    continue;
                }
                // Both differences are computed before either is stored. If one overflows, the
                // charge stays in the payout and neither amount moves. For a payout of 15000 cents
                // with 265 of fees, a shop charge of 10000 and 170 leaves 5000 and 95.
                const MoneyResult gross = checkedSubtract(payout.grossCents, charge.grossCents);
                const MoneyResult fee = checkedSubtract(payout.feeCents, charge.feeCents);
                if (!gross || !fee) {
                    kept.append(charge);
                    continue;
                }
                payout.grossCents = *gross;
                payout.feeCents = *fee;
                ++takenOut;
            }
            payout.charges = kept;
        }
        if (takenOut > 0 && payout.grossCents == 0 && payout.feeCents == 0) {
            ++summary.removedWhole;
            continue;
        }
        // The receipt carries the gross amount and the fee becomes a separate expense, so their
        // difference is what reaches the bank.
        Payment* receipt = context.create<Payment>(payout.date, payout.grossCents);
        setMethod(*receipt, PaymentMethod::stripe);
        receipt->setSourceRaw(rawValue(PaymentSource::stripeImport));
        receipt->setImportKey(key);
        receipt->setPayerName(QStringLiteral("Clients Stripe"));
        receipt->setLabel(QStringLiteral("Ventes encaissées par Stripe — versement ") + payout.id);
        receipt->setReference(payout.id);
        QStringList notes;
        if (payout.isNetOnly)
            notes.append(
                QStringLiteral("Montant net : les frais Stripe ne sont pas connus (export simple)."));
        if (takenOut > 0)
            notes.append(QStringLiteral("Sans %1 opération(s) déjà comptée(s) par une boutique connectée.")
                             .arg(takenOut));
        receipt->setNotes(notes.join(u' '));
        const MoneyResult fee
            = payout.feeCents < 0 ? checkedSubtract(0, payout.feeCents) : MoneyResult(payout.feeCents);
        if (fee && *fee > 0) {
            Expense* expense = context.create<Expense>(payout.date, *fee);
            expense->setSupplier(QStringLiteral("Stripe"));
            expense->setLabel(QStringLiteral("Frais Stripe — versement ") + payout.id);
            expense->setCategoryRaw(rawValue(ExpenseCategory::bank));
            setPaymentMethod(*expense, PaymentMethod::stripe);
        }
        // The plain list may name a payout twice; from here on the second one counts as already
        // present.
        knownKeys.insert(key);
        ++summary.imported;
        if (takenOut > 0) ++summary.removedPartly;
    }
    // Commit comes only after a successful save: returning earlier leaves the scope uncommitted.
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return summary;
}

std::expected<QString, StripeImportError> importFile(
    const QByteArray& bytes, StoreContext& context, const Calendar& calendar)
{
    const OutsideText::Decoded decoded = OutsideText::decode(bytes);
    if (OutsideText::hasBinary(decoded.text))
        return std::unexpected(StripeImportError{StripeImportError::Kind::notText});
    return importText(decoded.text, context, calendar);
}

std::expected<QString, StripeImportError> importText(
    const QString& text, StoreContext& context, const Calendar& calendar)
{
    const CSVTable table = BankStatementParser::rows(text);
    const auto payouts = StripeParser::parse(table, calendar);
    if (!payouts) return std::unexpected(StripeImportError{StripeImportError::Kind::unknownFormat});
    const auto summary = recordSettlements(*payouts, context, calendar);
    if (!summary) return std::unexpected(StripeImportError::of(summary.error()));
    bool readNetOnly = false;
    for (const StripeSettlement& payout : *payouts)
        if (payout.isNetOnly) readNetOnly = true;
    return summary->messageLines(readNetOnly).join(u'\n');
}

} // namespace StripeImport

} // namespace tavolin
