/*
 * Derives from the records what they do not store: the split of a sale into revenue, advances and
 * VAT, the names of pieces and journals, payment dates and the sentences of warnings. The
 * functions change nothing in what they read, and where an amount, a date or a journal cannot be
 * given they return an empty optional rather than a made-up value. Journal codes are written in
 * one place and read back by searching the list of journals, which keeps both directions in
 * agreement.
 */
#include "Accounting/Books/Records.h"

#include "Foundation/Localization.h"

namespace tavolin::Accounting {

// One failed step, be it the net total, the VAT breakdown or the final sum, gives up the whole
// split, so no partial amounts come out.
std::optional<Parts> Sale::documentParts() const
{
    const MoneyResult net = netTotalCents(lines);
    if (!net) return std::nullopt;
    Parts parts;
    switch (invoiceType) {
    case InvoiceType::standard:
        parts.revenue = *net;
        break;
    case InvoiceType::deposit:
        parts.advances = *net;
        break;
    case InvoiceType::final: {
        // The deposits it deducts; a discount line is no advance.
        for (const DocumentLine& line : lines) {
            if (!depositDeductions.contains(line.id)) continue;
            const MoneyResult lineNet = line.netCents();
            if (lineNet && *lineNet < 0) parts.advances += *lineNet; // bounded by the checked total
        }
        // The advances are negative here, so subtracting them puts the deposits back into revenue:
        // work of 100000 less a deposit of 30000 has a net of 70000, which gives advances of
        // -30000 and revenue of 100000.
        parts.revenue = *net - parts.advances;
        break;
    }
    }
    if (vatEnabled) {
        const auto breakdown = vatBreakdown(lines);
        if (!breakdown) return std::nullopt;
        for (const VATPart& part : *breakdown) {
            if (part.vatCents != 0) parts.vat.append(part);
        }
    }
    // Parts that each fit in 64 bits can have a total that does not, so the sum is made in 128
    // bits; the round trip through qint64 then shows whether it was cut.
    __int128 total = __int128(parts.revenue) + parts.advances;
    for (const VATPart& part : std::as_const(parts.vat))
        total += part.vatCents;
    if (total != __int128(qint64(total))) return std::nullopt;
    return parts;
}

QString Sale::piece() const
{
    QString word;
    // Tested before the type because a credit note carries the type of the invoice it credits: one
    // on a deposit invoice must still read "Avoir".
    if (isCreditNote) {
        word = QStringLiteral("Avoir");
    } else {
        switch (invoiceType) {
        case InvoiceType::standard:
            word = QStringLiteral("Facture");
            break;
        case InvoiceType::deposit:
            word = QStringLiteral("Facture d'acompte");
            break;
        case InvoiceType::final:
            word = QStringLiteral("Facture de solde");
            break;
        }
    }
    return word + u' ' + number;
}

std::optional<Instant> Purchase::paymentDate() const
{
    // The unpaid flag wins over a payment date that the record may still hold.
    if (isUnpaid) return std::nullopt;
    return paidDate.value_or(date);
}

QString rawValue(Journal journal)
{
    switch (journal) {
    case Journal::sales:
        return QStringLiteral("VT");
    case Journal::purchases:
        return QStringLiteral("AC");
    case Journal::bank:
        return QStringLiteral("BQ");
    case Journal::cash:
        return QStringLiteral("CA");
    case Journal::miscellaneous:
        return QStringLiteral("OD");
    }
    return {};
}

QList<Journal> allJournals()
{
    return {Journal::sales, Journal::purchases, Journal::bank, Journal::cash, Journal::miscellaneous};
}

std::optional<Journal> journalFromRaw(const QString& raw)
{
    // The search goes through rawValue, so the codes need no second table. The match is
    // case-sensitive, and a journal left out of allJournals could be written but not read back.
    for (Journal journal : allJournals()) {
        if (rawValue(journal) == raw) return journal;
    }
    return std::nullopt;
}

QString Warning::text() const
{
    switch (kind) {
    case unconverted:
        // Passing both texts to one arg call replaces the markers in a single pass, so a "%2"
        // inside the piece is not taken for the currency's place.
        return L(
            "%1 en %2 sans montant en euros connu (ni TVA en euros, ni encaissement) : non comptabilisée.")
            .arg(piece, currency);
    case receiptWithoutCurrencyAmount:
        return L("Encaissement de %1 sans montant dans la devise de la facture : non comptabilisé.")
            .arg(piece);
    case receiptsWithoutInvoice:
        // The singular has its own sentence because several words change with the number; a count
        // of 0 would take the plural.
        if (count == 1)
            return L("1 recette sans facture : portée en produit pour son montant, sans TVA (à vérifier par "
                     "le cabinet).");
        return L("%1 recettes sans facture : portées en produit pour leur montant, sans TVA (à vérifier par "
                 "le cabinet).")
            .arg(QString::number(count));
    case assetWithoutPurchase:
        return L("Immobilisation « %1 » sans dépense d'achat : non comptabilisée (enregistrez la facture "
                 "d'achat dans les dépenses).")
            .arg(label);
    case priorYearSettlements:
        if (count == 1)
            return L("1 règlement porte sur une pièce d'un exercice antérieur : les soldes d'ouverture "
                     "(à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.");
        return L("%1 règlements portent sur des pièces d'un exercice antérieur : les soldes d'ouverture "
                 "(à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.")
            .arg(QString::number(count));
    case receiptOfUnconvertedSale:
        return L("Encaissement de %1 en %2 non comptabilisé : la facture n'a pas de montant en euros connu "
                 "(ni TVA en euros, ni encaissement avec son montant en devise).")
            .arg(piece, currency);
    case amountsOutOfRange:
        return L("%1 : montants trop grands pour être calculés, pièce non comptabilisée.").arg(piece);
    }
    return {};
}

qsizetype provisionalEntryCount(const QList<Entry>& entries)
{
    // The flag is tested rather than validatedAt, because dateLate gives provisional entries a
    // validation day too.
    return std::count_if(
        entries.begin(), entries.end(), [](const Entry& entry) { return !entry.isValidated; });
}

} // namespace tavolin::Accounting
