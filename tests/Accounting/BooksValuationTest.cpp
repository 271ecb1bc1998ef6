/*
 * Checks how amounts are shared out in proportion and how sales are valued in euros for the books.
 * The proration tests fix the rounding, first of single quotients, then of totals split by weight,
 * then of whole sets of sales, deposit and VAT parts brought to a new total. The valuation tests
 * fill an Input with sales and receipts and look the results up by sale id. A sale whose euro
 * value can't be worked out has no entry in that map, so its absence is tested with contains.
 */
#include "Accounting/Books/Valuation.h"
#include "BooksFixture.h"

#include <limits>

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// The default comes to 1 200,00 USD with VAT at 20 %. No euro VAT is set, so a test has to add it,
// or receipts, before the sale can be valued.
Sale dollarInvoice(qint64 netCents = 100000)
{
    Sale sale = invoice(QStringLiteral("F-2026-0001"), day(2026, 2, 1), {documentLine(netCents)});
    sale.currency = QStringLiteral("USD");
    return sale;
}

// The receipt's own amount is in euros; the dollars it settles go beside it, and the two together
// give the rate.
Receipt dollarReceipt(const Sale& sale, qint64 dollars, qint64 euros)
{
    Receipt made = receipt(day(2026, 3, 1), euros, sale.id);
    made.documentCurrencyCents = dollars;
    return made;
}

} // namespace

TEST(BooksProration, RoundsHalfAwayFromZeroOn128Bits)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // 5 × 3 ÷ 4 is 3,75, hence 4, with the sign following the operands. A zero divisor gives 0.
    // The smallest value over -1 is one more than a qint64 holds, so it is capped too.
    const QList<std::tuple<qint64, qint64, qint64, qint64>> cases{
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {5, 3, 4, 4},
        {5, -3, 4, -4},
        {5, 3, -4, -4},
        {7, 7, 0, 0},
        {largest, largest, largest, largest}, // the product needs 126 bits
        {largest, 4, 2, largest}, // a quotient beyond 63 bits is capped
        {largest, largest, 1, 0}, // one beyond 64 bits is 0
        {100000, 18400, 20000, 92000},
        {std::numeric_limits<qint64>::min(), 1, -1, largest},
    };
    for (const auto& [a, b, c, expected] : cases)
        EXPECT_EQ(prorate(a, b, c), expected) << a << " × " << b << " ÷ " << c;
}

TEST(BooksProration, DistributionAddsUpToTheTotal)
{
    EXPECT_EQ(distribute(301, {100, 200}), (QList<qint64>{100, 201}));
    // Rounding each 0,67 alone would give 1, 1, 1, one cent too many.
    EXPECT_EQ(distribute(2, {7, 7, 7}), (QList<qint64>{0, 1, 1}));
    // Weights that cancel out give no proportion, so nothing is shared and the total is not
    // reached.
    EXPECT_EQ(distribute(1000, {5, -5}), (QList<qint64>{0, 0}));
    EXPECT_EQ(distribute(10, {}), QList<qint64>{});
    EXPECT_EQ(distribute(-100, {1, 3}), (QList<qint64>{-25, -75}));
}

TEST(BooksProration, ScaledPartsKeepVATProportionalAndTheTotalExact)
{
    const Parts deposit{0, 1, {{2000, 1, 1}}};
    // Going from 2 to 3 turns each 1 into 1,5: the VAT rounds to 2 and the deposit keeps the
    // remaining 1.
    EXPECT_EQ(deposit.scaled(3), (Parts{0, 1, {{2000, 2, 2}}}));
    // With no proportions to follow, the whole amount goes to sales.
    EXPECT_EQ((Parts{0, 0, {}}).scaled(500), (Parts{500, 0, {}}));
    const Parts invoiceParts{100000, 0, {{2000, 100000, 20000}}};
    const Parts scaled = invoiceParts.scaled(92000);
    EXPECT_EQ(scaled, (Parts{76667, 0, {{2000, 76667, 15333}}}));
    EXPECT_EQ(scaled.total(), 92000);
}

TEST(BooksValuation, EuroSalesAtTheirAmounts)
{
    Input input;
    Sale plain = invoice(QStringLiteral("F-1"), day(2026, 1, 1), {documentLine(100000)});
    Sale empty = invoice(QStringLiteral("F-2"), day(2026, 1, 1), {});
    Sale deposit = invoice(QStringLiteral("F-3"), day(2026, 1, 1), {documentLine(30000)});
    // A deposit's net amount belongs in the second part, not in sales.
    deposit.invoiceType = InvoiceType::deposit;
    input.sales = {plain, empty, deposit};
    const auto values = valuations(input);
    EXPECT_EQ(values.value(plain.id), (Valuation{{100000, 0, {{2000, 100000, 20000}}}, 120000, true}));
    EXPECT_EQ(values.value(empty.id), (Valuation{{0, 0, {}}, 0, true}));
    EXPECT_EQ(values.value(deposit.id), (Valuation{{0, 30000, {{2000, 30000, 6000}}}, 36000, true}));
}

TEST(BooksValuation, ForeignSalesFromTheirEuroVATTheirCreditedInvoiceOrTheirReceipts)
{
    Sale known = dollarInvoice();
    known.vatEURCents = 18400;
    Sale twoRates = dollarInvoice();
    twoRates.lines = {documentLine(500, 2000), documentLine(2000, 1000)}; // VAT 100 and 200
    twoRates.vatEURCents = 301;
    Sale fromReceipts = dollarInvoice();
    Sale fullyPaid = dollarInvoice();
    Sale unknown = dollarInvoice();
    Sale zeroReceipt = dollarInvoice();
    Sale creditOfKnown = creditNote(QStringLiteral("A-1"), day(2026, 3, 1), known);
    creditOfKnown.lines = {documentLine(50000)};
    Sale creditOfUnknown = creditNote(QStringLiteral("A-2"), day(2026, 3, 1), unknown);
    Sale creditWithoutInvoice = creditNote(QStringLiteral("A-3"), day(2026, 3, 1), unknown);
    creditWithoutInvoice.creditedInvoiceID.reset();
    Sale euroInvoice = invoice(QStringLiteral("F-9"), day(2026, 1, 1), {documentLine(100000)});
    Sale dollarCreditOfEuroInvoice = creditNote(QStringLiteral("A-4"), day(2026, 3, 1), euroInvoice);
    dollarCreditOfEuroInvoice.currency = QStringLiteral("USD");

    Input input;
    // Credit notes first: they are still valued from the invoices they credit.
    input.sales = {creditOfKnown, creditOfUnknown, creditWithoutInvoice, dollarCreditOfEuroInvoice, known,
        twoRates, fromReceipts, fullyPaid, unknown, zeroReceipt, euroInvoice};
    // The receipt for unknown carries no dollar amount and the one for zeroReceipt carries 0, so
    // neither yields a rate.
    input.receipts = {dollarReceipt(fromReceipts, 50000, 46000), dollarReceipt(fullyPaid, 70000, 64000),
        dollarReceipt(fullyPaid, 50000, 47123), receipt(day(2026, 3, 1), 50000, unknown.id),
        dollarReceipt(zeroReceipt, 0, 50000)};
    const auto values = valuations(input);

    EXPECT_EQ(values.value(known.id), (Valuation{{92000, 0, {{2000, 92000, 18400}}}, 120000, true}));
    // VAT of 200 and 100 in dollars, 3,01 € of VAT in all: 201 and 100.
    EXPECT_EQ(values.value(twoRates.id).euros.vat, (QList<VATPart>{{1000, 2007, 201}, {2000, 502, 100}}));

    const Valuation partly = values.value(fromReceipts.id);
    EXPECT_EQ(partly.euros.total(), 110400); // 1 200,00 USD at the receipt's rate of 0,92
    EXPECT_FALSE(partly.atInvoiceDate);
    EXPECT_EQ(values.value(fullyPaid.id).euros.total(), 111123); // exactly the euros received
    EXPECT_FALSE(values.contains(unknown.id));
    EXPECT_FALSE(values.contains(zeroReceipt.id));

    const Valuation credited = values.value(creditOfKnown.id);
    EXPECT_EQ(credited.euros.total(), 55200); // 600,00 USD at the invoice's 1 104,00 / 1 200,00
    EXPECT_EQ(credited.ttcCurrency, 60000);
    EXPECT_TRUE(credited.atInvoiceDate);
    EXPECT_FALSE(values.contains(creditOfUnknown.id));
    EXPECT_FALSE(values.contains(creditWithoutInvoice.id));
    // The credited invoice is worth 1 200,00 in its own currency and in euros, so the rate is 1.
    EXPECT_EQ(values.value(dollarCreditOfEuroInvoice.id).euros.total(), 120000);
}
