/*
 * Checks the accrual entries of invoices and credit notes. An invoice debits the client for the
 * total with VAT, then credits revenue, or the deposit account 419100, and the VAT, with one line
 * for each rate; a credit note swaps the sides. The tests put sales into an Input, run the year
 * and look up each entry by the sale's id. Letters depend on the whole group of an invoice, so the
 * client line stays without one until something cancels it.
 */
#include "BooksFixture.h"

using namespace tavolin;
using namespace tavolin::testing::books;

TEST(BooksSales, AnInvoiceAndItsCreditNote)
{
    Input input = companyInput();
    Sale sale = invoice(QStringLiteral("F-2025-0007"), at(2026, 2, 3, 9), {documentLine(100000)});
    // The validation is set nine hours after the sale so that the two can be told apart: the
    // entry's date and piece date follow the sale, validatedAt and recordedAt follow the
    // validation.
    sale.validatedAt = at(2026, 2, 3, 18);
    Sale credit = creditNote(QStringLiteral("A-2026-0001"), day(2026, 2, 10), sale);
    input.sales = {sale, credit};
    const Result result = runAccrual(input);
    const QString group = QStringLiteral("411:") + Coding::uuidText(sale.id);

    const Entry& entry = onlyEntryOf(result, sale.id);
    EXPECT_EQ(rawValue(entry.journal), QStringLiteral("VT"));
    EXPECT_EQ(entry.label, QStringLiteral("Facture F-2025-0007 - Dupont"));
    EXPECT_EQ(entry.pieceRef, QStringLiteral("F-2025-0007"));
    EXPECT_EQ(entry.date, at(2026, 2, 3, 9));
    EXPECT_EQ(entry.pieceDate, at(2026, 2, 3, 9));
    EXPECT_EQ(entry.validatedAt, at(2026, 2, 3, 18));
    EXPECT_EQ(entry.recordedAt, at(2026, 2, 3, 18));
    EXPECT_EQ(entry.origin, (Origin{Origin::sale, sale.id}));
    // Having a validatedAt does not make the entry itself validated.
    EXPECT_FALSE(entry.isValidated);
    // The credit note cancels the invoice: both client lines are lettered with its number.
    EXPECT_EQ(describe(entry),
        QStringList({"411000 D 1200,00 aux=CDUPONT let=F-2025-0007", "706000 C 1000,00", "445710 C 200,00"}));
    ASSERT_EQ(entry.lines.size(), 3);
    EXPECT_EQ(entry.lines.at(0).auxLabel, QStringLiteral("Dupont"));
    EXPECT_EQ(entry.lines.at(0).letterGroup, group);
    EXPECT_EQ(entry.lines.at(0).account.label, QStringLiteral("Clients"));
    EXPECT_EQ(entry.lines.at(1).label, QStringLiteral("Facture F-2025-0007 - Dupont"));
    EXPECT_EQ(entry.lines.at(2).label, QStringLiteral("Facture F-2025-0007 - Dupont - TVA 20 %"));
    // The group belongs to the client line; revenue lines are not lettered.
    EXPECT_TRUE(entry.lines.at(1).letterGroup.isEmpty());

    const Entry& reverse = onlyEntryOf(result, credit.id);
    EXPECT_EQ(reverse.label, QStringLiteral("Avoir A-2026-0001 - Dupont"));
    EXPECT_EQ(describe(reverse),
        QStringList({"411000 C 1200,00 aux=CDUPONT let=F-2025-0007", "706000 D 1000,00", "445710 D 200,00"}));
    // The credit note joins the group made from the invoice's id, not one from its own. Both lines
    // then sum to zero, 1200,00 against 1200,00, and get the invoice's number as their letter.
    EXPECT_EQ(reverse.lines.at(0).letterGroup, group);
    EXPECT_EQ(reverse.lines.at(0).letterDate, day(2026, 2, 10));
    EXPECT_TRUE(result.warnings.isEmpty());
}

// The deposit of 300,00 plus 60,00 of VAT is held on 419100 instead of revenue. The final invoice
// takes it back out and books the full 1000,00 as revenue, while VAT and client follow the net of
// 700,00: 140,00 and 840,00.
TEST(BooksSales, DepositAndFinalInvoices)
{
    Input input = companyInput();
    Sale deposit = invoice(QStringLiteral("F-2026-0001"), day(2026, 1, 10), {documentLine(30000)});
    deposit.invoiceType = InvoiceType::deposit;
    Sale final = invoice(
        QStringLiteral("F-2026-0002"), day(2026, 3, 10), {documentLine(100000), documentLine(-30000)});
    final.invoiceType = InvoiceType::final;
    // The deducted line is named by its id, so this has to come after the lines are in place.
    final.depositDeductions = {final.lines[1].id};
    input.sales = {deposit, final};
    const Result result = runAccrual(input);
    EXPECT_EQ(
        onlyEntryOf(result, deposit.id).label, QStringLiteral("Facture d'acompte F-2026-0001 - Dupont"));
    EXPECT_EQ(describe(onlyEntryOf(result, deposit.id)),
        QStringList({"411000 D 360,00 aux=CDUPONT", "419100 C 300,00 aux=CDUPONT", "445710 C 60,00"}));
    EXPECT_EQ(onlyEntryOf(result, final.id).label, QStringLiteral("Facture de solde F-2026-0002 - Dupont"));
    EXPECT_EQ(describe(onlyEntryOf(result, final.id)),
        QStringList({"411000 D 840,00 aux=CDUPONT", "419100 D 300,00 aux=CDUPONT", "706000 C 1000,00",
            "445710 C 140,00"}));
}

TEST(BooksSales, RevenueAccountsAndRateTexts)
{
    Input input = companyInput();
    Sale goods = invoice(QStringLiteral("F-1"), day(2026, 1, 1), {documentLine(1000)});
    goods.operation = OperationCategory::goods;
    Sale mixed = invoice(QStringLiteral("F-2"), day(2026, 1, 1), {documentLine(1000)});
    // A mixed sale goes to the same account as services, 706000.
    mixed.operation = OperationCategory::mixed;
    // The rates are basis points, given out of order on purpose: the VAT lines come out from the
    // lowest to the highest. Their texts drop trailing zeros, so 550 reads 5,5 and 105 reads 1,05.
    Sale rates = invoice(QStringLiteral("F-3"), day(2026, 1, 1),
        {documentLine(10000, 550), documentLine(10000, 210), documentLine(10000, 105),
            documentLine(10000, 850), documentLine(10000, 1234)});
    input.sales = {goods, mixed, rates};
    const Result result = runAccrual(input);
    EXPECT_EQ(
        onlyEntryOf(result, goods.id).lines.at(1).account, (Account{"707000", "Ventes de marchandises"}));
    EXPECT_EQ(onlyEntryOf(result, mixed.id).lines.at(1).account.number, QStringLiteral("706000"));
    QStringList suffixes;
    // The five lines share one revenue line, so the VAT starts at index 2, after client and
    // revenue. The label contains " - " more than once, hence the last section.
    for (const Line& line : onlyEntryOf(result, rates.id).lines.mid(2))
        suffixes.append(line.label.section(QStringLiteral(" - "), -1));
    EXPECT_EQ(suffixes, QStringList({"TVA 1,05 %", "TVA 2,1 %", "TVA 5,5 %", "TVA 8,5 %", "TVA 12,34 %"}));
}

TEST(BooksSales, ForeignSalesCarryTheirCurrencyOrAreWarnedAbout)
{
    Input input = companyInput();
    Sale valued = invoice(QStringLiteral("F-2026-0008"), day(2026, 2, 1), {documentLine(100000)});
    valued.currency = QStringLiteral("USD");
    // The euro VAT sets the rate for the whole invoice: 184,00 EUR for 200,00 USD is 0.92, so
    // 1000,00 USD becomes 920,00 and 1200,00 becomes 1104,00. The currency amounts are signed,
    // positive for a debit and negative for a credit.
    valued.vatEURCents = 18400;
    Sale unvalued = invoice(QStringLiteral("F-2026-0009"), day(2026, 2, 2), {documentLine(100000)});
    unvalued.currency = QStringLiteral("USD");
    Sale lastYear = unvalued;
    lastYear.id = QUuid::createUuid();
    lastYear.number = QStringLiteral("F-2025-0100");
    lastYear.date = day(2025, 6, 1);
    Sale zero = invoice(QStringLiteral("F-2026-0010"), day(2026, 2, 3), {documentLine(0)});
    input.sales = {lastYear, valued, unvalued, zero};
    const Result result = runAccrual(input);
    EXPECT_EQ(describe(onlyEntryOf(result, valued.id)),
        QStringList({"411000 D 1104,00 aux=CDUPONT cur=120000 USD", "706000 C 920,00 cur=-100000 USD",
            "445710 C 184,00 cur=-20000 USD"}));
    EXPECT_TRUE(entriesOf(result, unvalued.id).isEmpty());
    EXPECT_TRUE(entriesOf(result, zero.id).isEmpty());
    // One warning for four sales: lastYear lies outside the year being run and zero has nothing to
    // book, so neither is reported.
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_EQ(result.warnings.first(),
        (Warning{Warning::unconverted, QStringLiteral("Facture F-2026-0009"), QStringLiteral("USD")}));
    EXPECT_EQ(result.warnings.first().text(),
        QStringLiteral(
            "Facture F-2026-0009 en USD sans montant en euros connu (ni TVA en euros, ni encaissement) : "
            "non comptabilisée."));
}

// All three share a date, so the number decides, and A- sorts before F-. Dupont and SARL Dupont
// lead to the same code, which forces a suffix on one of them; the credit note gets the same code
// as the invoice it cancels.
TEST(BooksSales, SalesArePostedInDateAndNumberOrderAndCodedByParty)
{
    Input input = companyInput();
    Sale second = invoice(QStringLiteral("F-2026-0002"), day(2026, 1, 5), {documentLine(1000)});
    Sale first = invoice(
        QStringLiteral("F-2026-0001"), day(2026, 1, 5), {documentLine(1000)}, QStringLiteral("SARL Dupont"));
    first.client.since = day(2019, 1, 1);
    Sale credit = creditNote(QStringLiteral("A-2026-0001"), day(2026, 1, 5), second);
    input.sales = {second, credit, first};
    const Result result = runAccrual(input);
    QStringList order;
    for (const Entry& entry : result.entries)
        order.append(entry.pieceRef + u' ' + entry.lines.first().auxNumber);
    // The older party keeps the plain code.
    EXPECT_EQ(order, QStringList({"A-2026-0001 CDUPONT2", "F-2026-0001 CDUPONT", "F-2026-0002 CDUPONT2"}));
}
