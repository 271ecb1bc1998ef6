/*
 * Checks the accrual entries of receipts: the bank or cash account against the client, under the
 * group of the invoice they pay. Receipts whose sale is not in the input go to revenue instead,
 * and those that can't be valued give a warning and no entry. For a foreign invoice the client
 * line is cleared at the invoice's own value, and the gap to the euros received becomes an
 * exchange loss or gain. Letters look at the whole life of an invoice, including years before the
 * one being run.
 */
#include "BooksFixture.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// The dollars are the part of the invoice being cleared, the euros what arrived. Both are qint64,
// so the compiler won't notice if they are swapped.
Receipt dollarReceipt(const Sale& sale, Instant date, qint64 dollars, qint64 euros)
{
    Receipt made = receipt(date, euros, sale.id);
    made.documentCurrencyCents = dollars;
    return made;
}

} // namespace

TEST(BooksSettlements, AEuroInvoicePaidByTransferOrInCash)
{
    Input input = companyInput();
    const Sale sale = invoice(QStringLiteral("F-2025-0007"), day(2026, 2, 20), {documentLine(100000)});
    Receipt transfer = receipt(at(2026, 3, 10, 15), 120000, sale.id);
    transfer.reference = QStringLiteral(" VIR 123\t");
    transfer.recordedAt = at(2026, 3, 11, 8);
    input.sales = {sale};
    input.receipts = {transfer};
    Result result = runAccrual(input);
    const Entry& entry = onlyEntryOf(result, transfer.id);
    EXPECT_EQ(rawValue(entry.journal), QStringLiteral("BQ"));
    EXPECT_EQ(entry.date, at(2026, 3, 10, 15));
    EXPECT_EQ(entry.pieceRef, QStringLiteral("F-2025-0007"));
    // The piece cited is the invoice, with its number and date, while the entry keeps the date of
    // the receipt.
    EXPECT_EQ(entry.pieceDate, day(2026, 2, 20));
    // The entry takes its validation time from when the receipt was recorded, here the next
    // morning.
    EXPECT_EQ(entry.validatedAt, at(2026, 3, 11, 8));
    EXPECT_EQ(entry.label, QStringLiteral("Règlement F-2025-0007 - Dupont (VIR 123)"));
    EXPECT_EQ(
        describe(entry), QStringList({"512000 D 1200,00", "411000 C 1200,00 aux=CDUPONT let=F-2025-0007"}));
    EXPECT_EQ(entry.lines.at(1).letterGroup, QStringLiteral("411:") + Coding::uuidText(sale.id));
    // The receipt arrived at 15:00, but the letter date keeps the day alone.
    EXPECT_EQ(entry.lines.at(1).letterDate, day(2026, 3, 10));

    input.receipts.first().method = PaymentMethod::cash;
    // A reference of blanks counts as none, so the label loses its parentheses.
    input.receipts.first().reference = QStringLiteral("   ");
    result = runAccrual(input);
    const Entry& inCash = onlyEntryOf(result, transfer.id);
    EXPECT_EQ(rawValue(inCash.journal), QStringLiteral("CA"));
    EXPECT_EQ(inCash.lines.first().account, (Account{"530000", "Caisse"}));
    EXPECT_EQ(inCash.label, QStringLiteral("Règlement F-2025-0007 - Dupont"));
}

// Each receipt clears half of the 1200,00 USD, worth 552,00 EUR at the invoice's rate. The first
// brought 540,00, so 12,00 is a loss debited to 656000; the second brought 560,00, so 8,00 is a
// gain credited to 756000.
TEST(BooksSettlements, ForeignInvoicesBookTheirExchangeDifferences)
{
    Input input = companyInput();
    Sale sale = invoice(QStringLiteral("F-2026-0003"), day(2026, 1, 15), {documentLine(100000)});
    sale.currency = QStringLiteral("USD");
    sale.vatEURCents = 18400; // 1 200,00 USD valued 1 104,00 EUR at the invoice's date
    const Receipt first = dollarReceipt(sale, day(2026, 2, 1), 60000, 54000);
    const Receipt second = dollarReceipt(sale, day(2026, 3, 1), 60000, 56000);
    input.sales = {sale};
    // The later receipt comes first, so the results can't depend on the order of the input.
    input.receipts = {second, first};
    Result result = runAccrual(input);
    EXPECT_EQ(describe(onlyEntryOf(result, first.id)),
        QStringList({"512000 D 540,00", "411000 C 552,00 aux=CDUPONT cur=-60000 USD let=F-2026-0003",
            "656000 D 12,00"}));
    EXPECT_EQ(onlyEntryOf(result, first.id).lines.at(2).label, QStringLiteral("Écart de change F-2026-0003"));
    EXPECT_EQ(describe(onlyEntryOf(result, second.id)),
        QStringList({"512000 D 560,00", "411000 C 552,00 aux=CDUPONT cur=-60000 USD let=F-2026-0003",
            "756000 C 8,00"}));
    EXPECT_TRUE(result.warnings.isEmpty());

    // Valued from its receipts, the invoice is cleared by exactly what arrived.
    input.sales.first().vatEURCents.reset();
    result = runAccrual(input);
    // The first receipt clears 540,00, the amount it brought in, and not 550,00, half of the total
    // of 1100,00. No exchange line is left.
    EXPECT_EQ(describe(onlyEntryOf(result, first.id)),
        QStringList({"512000 D 540,00", "411000 C 540,00 aux=CDUPONT cur=-60000 USD let=F-2026-0003"}));
}

// None of the receipts says how much of the foreign invoice it clears. For the sale with a known
// value the missing amount is reported; for the other, the sale's own lack of a value is.
TEST(BooksSettlements, ReceiptsThatCannotBeBookedAreReported)
{
    Input input = companyInput();
    Sale valued = invoice(QStringLiteral("F-2026-0004"), day(2025, 12, 1), {documentLine(100000)});
    valued.currency = QStringLiteral("USD");
    valued.vatEURCents = 18400;
    Sale unvalued = invoice(QStringLiteral("F-2025-0050"), day(2025, 11, 1), {documentLine(100000)});
    unvalued.currency = QStringLiteral("GBP");
    const Receipt withoutCurrency = receipt(day(2026, 2, 1), 50000, valued.id);
    const Receipt lastYearWithoutCurrency = receipt(day(2025, 12, 20), 50000, valued.id);
    const Receipt ofUnvalued = receipt(day(2026, 2, 2), 70000, unvalued.id);
    const Receipt ofUnvaluedLastYear = receipt(day(2025, 12, 2), 70000, unvalued.id);
    input.sales = {unvalued, valued};
    input.receipts = {withoutCurrency, lastYearWithoutCurrency, ofUnvalued, ofUnvaluedLastYear};
    const Result result = runAccrual(input);
    for (const Receipt& receipt : input.receipts)
        EXPECT_TRUE(entriesOf(result, receipt.id).isEmpty());
    // Two warnings for four receipts: those of December 2025 don't concern the 2026 run. Neither
    // does the unvalued sale itself, which is dated 2025 and so gets no warning of its own.
    ASSERT_EQ(result.warnings.size(), 2);
    EXPECT_EQ(result.warnings.at(0),
        (Warning{Warning::receiptWithoutCurrencyAmount, QStringLiteral("Facture F-2026-0004")}));
    EXPECT_EQ(result.warnings.at(1),
        (Warning{Warning::receiptOfUnconvertedSale, QStringLiteral("Facture F-2025-0050"),
            QStringLiteral("GBP")}));
    EXPECT_EQ(result.warnings.at(0).text(),
        QStringLiteral("Encaissement de Facture F-2026-0004 sans montant dans la devise de la facture : non "
                       "comptabilisé."));
}

TEST(BooksSettlements, ReceiptsWithoutInvoiceGoToRevenue)
{
    Input input = companyInput();
    input.vatRegistered = true;
    Receipt market = receipt(day(2026, 5, 1), 5000);
    // The id is fixed because the piece reference ends in its first four characters, 1A2B.
    market.id = uuid("{1a2b3c4d-0000-4000-8000-000000000001}");
    market.label = QStringLiteral(" Vente marché ");
    market.payer = QStringLiteral("Martin\t");
    Receipt second = receipt(day(2026, 5, 2), 3000, QUuid::createUuid()); // its sale is not in the books
    // This receipt has a reference but no label or payer, so the reference is cited as the piece
    // and the entry falls back on a general label.
    second.reference = QStringLiteral("CHQ 55");
    const Receipt refund = receipt(day(2026, 5, 3), -2000);
    const Receipt nothing = receipt(day(2026, 5, 4), 0);
    const Receipt lastYear = receipt(day(2025, 5, 4), 1000);
    input.receipts = {market, second, refund, nothing, lastYear};
    Result result = runAccrual(input);

    const Entry& entry = onlyEntryOf(result, market.id);
    EXPECT_EQ(entry.label, QStringLiteral("Vente marché - Martin"));
    EXPECT_EQ(entry.pieceRef, QStringLiteral("R20260501-1A2B"));
    EXPECT_EQ(describe(entry), QStringList({"512000 D 50,00", "706000 C 50,00"}));
    EXPECT_EQ(entry.lines.at(1).label, QStringLiteral("Vente marché - Martin"));
    EXPECT_EQ(onlyEntryOf(result, second.id).pieceRef, QStringLiteral("CHQ 55"));
    EXPECT_EQ(onlyEntryOf(result, second.id).label, QStringLiteral("Recette sans facture"));
    // A refund keeps the same two accounts with their sides swapped.
    EXPECT_EQ(describe(onlyEntryOf(result, refund.id)), QStringList({"512000 C 20,00", "706000 D 20,00"}));
    EXPECT_TRUE(entriesOf(result, nothing.id).isEmpty());
    // The count of 3 covers market, second and refund. The receipt of zero and the one of 2025 are
    // left out.
    EXPECT_EQ(result.warnings, (QList<Warning>{{Warning::receiptsWithoutInvoice, {}, {}, {}, 3}}));
    EXPECT_EQ(result.warnings.first().text(),
        QStringLiteral("3 recettes sans facture : portées en produit pour leur montant, sans TVA (à vérifier "
                       "par le cabinet)."));

    input.defaultOperation = OperationCategory::goods;
    // The warning concerns VAT left out of the revenue, so without VAT registration it disappears,
    // though the receipts are still booked.
    input.vatRegistered = false;
    result = runAccrual(input);
    EXPECT_EQ(onlyEntryOf(result, market.id).lines.at(1).account.number, QStringLiteral("707000"));
    EXPECT_TRUE(result.warnings.isEmpty());
}

TEST(BooksSettlements, PartialPaymentsLetterOnlyOnceTheInvoiceIsSettled)
{
    Input input = companyInput();
    const Sale sale = invoice(QStringLiteral("F-2025-0090"), day(2025, 12, 10), {documentLine(100000)});
    const Receipt first = receipt(day(2026, 1, 15), 60000, sale.id);
    const Receipt second = receipt(day(2026, 2, 20), 60000, sale.id);
    input.sales = {sale};
    // The two payments of 600,00 add up to the invoice's 1200,00, VAT included, and both fall in
    // the following year.
    input.receipts = {first, second};

    // In 2025 only the invoice is there: nothing to letter.
    Result result = runAccrual(input, 2025);
    EXPECT_EQ(describe(onlyEntryOf(result, sale.id)).first(), QStringLiteral("411000 D 1200,00 aux=CDUPONT"));

    result = runAccrual(input, 2026);
    EXPECT_TRUE(entriesOf(result, sale.id).isEmpty());
    // The invoice has no entry in this run, yet it counts toward the balance of the group. Both
    // payments take the date of the second, when the total reached zero.
    for (const Receipt& receipt : {first, second}) {
        const Line& client = onlyEntryOf(result, receipt.id).lines.at(1);
        EXPECT_EQ(client.letter, QStringLiteral("F-2025-0090"));
        EXPECT_EQ(client.letterDate, day(2026, 2, 20));
    }
    // Both settle an invoice of the year before.
    EXPECT_EQ(result.warnings, (QList<Warning>{{Warning::priorYearSettlements, {}, {}, {}, 2}}));

    // Overpaid: the group no longer balances.
    input.receipts.append(receipt(day(2026, 3, 1), 100, sale.id));
    // One euro too much leaves the group at 1201,00 against 1200,00, so even the first payment
    // loses the letter it had in the run before.
    result = runAccrual(input, 2026);
    EXPECT_TRUE(onlyEntryOf(result, first.id).lines.at(1).letter.isEmpty());
}
