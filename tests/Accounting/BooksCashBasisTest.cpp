/*
 * Checks how receipts, refunds and paid expenses become ledger entries when the books follow the
 * date of payment. Invoices give no entry of their own here: they supply the proportion in which a
 * receipt is split between revenue and VAT. The tests fill an Input through the fixture's helpers,
 * pass it to runCash and compare the booked lines, written as account, side and amount. Where a
 * run gives several entries, they are looked up by the id of the receipt or purchase behind them.
 * Some tests change the same Input and run it again, so later expectations build on earlier
 * changes.
 */
#include "BooksFixture.h"

using namespace tavolin;
using namespace tavolin::testing::books;

TEST(BooksCashBasis, AReceiptCreditsRevenueAndVATInProportion)
{
    Input input = companyInput();
    // The invoice is 1 000,00 plus 200,00 of VAT, so a receipt of 600,00 is split as 600 ×
    // 1000/1200 = 500,00 of revenue and 100,00 of VAT.
    Sale sale = invoice(QStringLiteral("F-2026-0007"), day(2026, 2, 1), {documentLine(100000)});
    const Receipt half = receipt(day(2026, 3, 2), 60000, sale.id);
    input.sales = {sale};
    input.receipts = {half};
    Result result = runCash(input);
    ASSERT_EQ(result.entries.size(), 1); // no sales journal on the cash basis
    // This reference points into result, so it must not be used once result is assigned again
    // further down.
    const Entry& entry = result.entries.first();
    EXPECT_EQ(rawValue(entry.journal), QStringLiteral("BQ"));
    // The piece fields come from the invoice, while the payment fields below come from the
    // receipt.
    EXPECT_EQ(entry.pieceRef, QStringLiteral("F-2026-0007"));
    EXPECT_EQ(entry.pieceDate, day(2026, 2, 1));
    EXPECT_EQ(entry.label, QStringLiteral("Règlement F-2026-0007 - Dupont"));
    EXPECT_EQ(entry.nature, QStringLiteral("Prestations de services"));
    EXPECT_EQ(entry.clientID, QStringLiteral("Dupont"));
    EXPECT_EQ(entry.paymentDate, day(2026, 3, 2));
    EXPECT_EQ(entry.paymentMethod, PaymentMethod::transfer);
    EXPECT_EQ(entry.origin, (Origin{Origin::receipt, half.id}));
    EXPECT_EQ(describe(entry), QStringList({"512000 D 600,00", "706000 C 500,00", "445710 C 100,00"}));
    EXPECT_EQ(entry.lines.at(2).label, QStringLiteral("Règlement F-2026-0007 - Dupont - TVA 20 %"));
    // The receipt stays within the invoice, so no client account is touched: there is nothing to
    // letter and no auxiliary number to carry.
    for (const Line& line : entry.lines)
        EXPECT_TRUE(line.letterGroup.isEmpty() && line.auxNumber.isEmpty());

    // Two rates, the lower first; without VAT everything it settles is revenue, and what it pays beyond
    // the invoice's 1 000,00 is the client's, on its account until it goes back.
    input.sales.first().lines = {documentLine(50000, 550), documentLine(50000, 2000)};
    // This is exactly the invoice with its VAT, 500,00 + 27,50 + 500,00 + 100,00, so nothing is
    // left over for the client yet.
    input.receipts.first().amountCents = 112750;
    result = runCash(input);
    EXPECT_EQ(describe(result.entries.first()),
        QStringList({"512000 D 1127,50", "706000 C 1000,00", "445710 C 27,50", "445710 C 100,00"}));
    EXPECT_TRUE(result.entries.first().lines.at(2).label.endsWith(QStringLiteral("TVA 5,5 %")));
    // The receipt stays at 1 127,50 but the invoice drops to 1 000,00, which leaves 127,50 for
    // account 411000 under the client's auxiliary code.
    input.sales.first().vatEnabled = false;
    result = runCash(input);
    EXPECT_EQ(describe(result.entries.first()),
        QStringList({"512000 D 1127,50", "706000 C 1000,00", "411000 C 127,50 aux=CDUPONT"}));

    // A receipt of an invoice of the year before is no settlement to report on the cash basis.
    input.sales.first().date = day(2025, 12, 1);
    EXPECT_TRUE(runCash(input).warnings.isEmpty());
}

TEST(BooksCashBasis, ForeignReceiptsRefundsAndTinyShares)
{
    Input input = companyInput();
    Sale dollars = invoice(QStringLiteral("F-2026-0008"), day(2026, 2, 1), {documentLine(100000)});
    dollars.currency = QStringLiteral("USD");
    Receipt received = receipt(day(2026, 3, 2), 55200, dollars.id);
    received.documentCurrencyCents = 60000;
    // The revenue share, 10,00 × 5/6, is booked as 8,33 and the VAT as 1,67, so the two credits
    // still add up to the debit.
    Receipt noCurrency = receipt(day(2026, 3, 3), 1000, dollars.id);
    Sale small = invoice(QStringLiteral("F-2026-0009"), day(2026, 2, 1), {documentLine(100000)});
    const Receipt cent = receipt(day(2026, 3, 4), 1, small.id);
    // 120,00 paid back in cash of an invoice of 1 000,00 + 200,00 paid in full: 100,00 + 20,00 of it.
    Sale paidInFull = invoice(QStringLiteral("F-2026-0010"), day(2026, 2, 1), {documentLine(100000)});
    const Receipt whole = receipt(day(2026, 3, 2), 120000, paidInFull.id);
    // A negative amount swaps debit and credit but keeps the order of the lines, and payment in
    // cash moves the treasury line to 530000.
    const Receipt refund = receipt(day(2026, 3, 5), -12000, paidInFull.id, PaymentMethod::cash);
    input.sales = {dollars, small, paidInFull};
    input.receipts = {received, noCurrency, cent, whole, refund};
    const Result result = runCash(input);
    // The 600,00 dollars are half of the invoice's 1 200,00, hence 500,00 and 100,00 in currency;
    // the 552,00 euros follow the same 5/6 and 1/6. Currency amounts are negative on credit lines.
    EXPECT_EQ(describe(onlyEntryOf(result, received.id)),
        QStringList({"512000 D 552,00", "706000 C 460,00 cur=-50000 USD", "445710 C 92,00 cur=-10000 USD"}));
    // Without its amount in dollars a receipt is booked in euros only, and not reported.
    EXPECT_EQ(describe(onlyEntryOf(result, noCurrency.id)),
        QStringList({"512000 D 10,00", "706000 C 8,33", "445710 C 1,67"}));
    // The VAT share of one cent rounds to zero, and a zero line is left out rather than booked.
    EXPECT_EQ(describe(onlyEntryOf(result, cent.id)), QStringList({"512000 D 0,01", "706000 C 0,01"}));
    EXPECT_EQ(describe(onlyEntryOf(result, refund.id)),
        QStringList({"530000 C 120,00", "706000 D 100,00", "445710 D 20,00"}));
    EXPECT_TRUE(result.warnings.isEmpty());
}

TEST(BooksCashBasis, ReceiptsWithoutInvoice)
{
    Input input = companyInput();
    Receipt market = receipt(day(2026, 5, 1), 5000, std::nullopt, PaymentMethod::cash);
    // The id is fixed because the piece reference ends with its first four characters in capitals,
    // after an R and the receipt's date.
    market.id = uuid("{0c0ffee0-0000-4000-8000-000000000001}");
    market.payer = QStringLiteral("  Martin ");
    Receipt second = receipt(day(2026, 5, 2), 2000);
    second.label = QStringLiteral("Cours particulier");
    const Receipt lastYear = receipt(day(2025, 12, 31), 3000);
    input.receipts = {market, second, lastYear};
    // With no invoice to tell goods from services, this setting picks the revenue account: 707000
    // here, not the 706000 of the invoices above.
    input.defaultOperation = OperationCategory::goods;
    Result result = runCash(input);
    const Entry& entry = onlyEntryOf(result, market.id);
    EXPECT_EQ(rawValue(entry.journal), QStringLiteral("CA"));
    EXPECT_EQ(describe(entry), QStringList({"530000 D 50,00", "707000 C 50,00"}));
    EXPECT_EQ(entry.label, QStringLiteral("Recette sans facture - Martin"));
    EXPECT_EQ(entry.nature, QStringLiteral("Recette sans facture"));
    EXPECT_EQ(entry.clientID, QStringLiteral("Martin"));
    EXPECT_EQ(entry.pieceRef, QStringLiteral("R20260501-0C0F"));
    // The count is 2 because the receipt of 31 December 2025 falls outside the year that is run.
    // The warning concerns VAT: these receipts are booked wholly as revenue, and it goes away once
    // the business is not registered.
    EXPECT_EQ(result.warnings, (QList<Warning>{{Warning::receiptsWithoutInvoice, {}, {}, {}, 2}}));
    input.vatRegistered = false;
    EXPECT_TRUE(runCash(input).warnings.isEmpty());
}

TEST(BooksCashBasis, PaidExpensesAtTheirPaymentDate)
{
    Input input;
    // The private part of a mixed expense goes to the owner's account, 108000, in these books of a
    // business that is not a company.
    input.isCompany = false;
    Purchase mixed = purchase(day(2026, 3, 15), 12000, 2000);
    // The share is in basis points, so 5000 means 50 %.
    mixed.professionalShareBP = 5000;
    mixed.method = PaymentMethod::cash;
    Purchase computer = purchase(day(2026, 4, 2), 120000, 20000, ExpenseCategory::hardware);
    computer.asset = FixedAssetKind::computer;
    computer.paidDate = day(2026, 4, 20);
    Purchase vat = purchase(day(2026, 4, 30), 150000, 0, ExpenseCategory::vatPayment);
    Purchase unpaid = purchase(day(2026, 5, 1), 5000, 0);
    unpaid.isUnpaid = true;
    Purchase paidNextYear = purchase(day(2026, 12, 20), 5000, 0);
    paidNextYear.paidDate = day(2027, 1, 5);
    input.purchases = {mixed, computer, vat, unpaid, paidNextYear};
    Result result = runCash(input);

    const Entry& cash = onlyEntryOf(result, mixed.id);
    EXPECT_EQ(rawValue(cash.journal), QStringLiteral("CA"));
    EXPECT_EQ(cash.origin, (Origin{Origin::settlement, mixed.id}));
    EXPECT_EQ(cash.nature, QStringLiteral("Téléphone et internet"));
    // Of 120,00 paid, 20,00 is VAT. Half of the net 100,00 is expense, half of the VAT is
    // deductible, and the remaining 60,00 is private.
    EXPECT_EQ(describe(cash),
        QStringList({"626000 D 50,00", "445660 D 10,00", "108000 D 60,00", "530000 C 120,00"}));
    const Entry& asset = onlyEntryOf(result, computer.id);
    // The day of payment dates the entry, and the purchase's own date survives as the piece date.
    EXPECT_EQ(asset.date, day(2026, 4, 20));
    EXPECT_EQ(asset.paymentDate, day(2026, 4, 20));
    EXPECT_EQ(asset.pieceDate, day(2026, 4, 2));
    EXPECT_EQ(asset.nature, QStringLiteral("Immobilisation : Matériel informatique"));
    // An asset is debited to its own account, and its VAT goes to 445620 instead of the 445660
    // used for the expense above.
    EXPECT_EQ(describe(asset), QStringList({"218300 D 1000,00", "445620 D 200,00", "512000 C 1200,00"}));
    const Entry& treasury = onlyEntryOf(result, vat.id);
    EXPECT_EQ(treasury.nature, QStringLiteral("TVA reversée au Trésor"));
    // Paying VAT clears the debt on 445510; it is neither an expense nor a source of deductible
    // VAT.
    EXPECT_EQ(describe(treasury), QStringList({"445510 D 1500,00", "512000 C 1500,00"}));
    EXPECT_TRUE(entriesOf(result, unpaid.id).isEmpty());
    // Bought in December 2026 but paid in January 2027, this purchase is left out of the first
    // year and appears when 2027 is run.
    EXPECT_TRUE(entriesOf(result, paidNextYear.id).isEmpty());
    EXPECT_FALSE(entriesOf(runCash(input, 2027), paidNextYear.id).isEmpty());
}
