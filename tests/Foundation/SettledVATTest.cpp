#include "Foundation/SettledVAT.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::SettledVAT;

namespace {

Instant day(int number)
{
    return Instant{86400.0 * number};
}

// An invoice of `base` at 20 % (its VAT rounded once), and a part at 0 % when given.
Piece invoiceOf(qint64 base, qint64 zeroRated = 0, int date = 0)
{
    const qint64 vat = (base * 2000 + 5000) / 10000;
    Piece made{day(date), day(date), {{2000, base, vat}}, base + vat + zeroRated};
    if (zeroRated != 0) made.parts.prepend({0, zeroRated, 0});
    return made;
}

Paid paid(int date, qint64 amount, std::optional<qint64> inCurrency = std::nullopt)
{
    return {day(date), amount, inCurrency, -1};
}

} // namespace

TEST(SettledVAT, APaymentCarriesWhatItSettlesAndKeepsTheRestForTheClient)
{
    const Piece twelveHundred = invoiceOf(100000); // 1 000,00 + 200,00
    const Piece credited{day(5), day(5), {{2000, 20000, 4000}}, 24000}; // 200,00 + 40,00
    const struct {
        const char* what;
        Piece invoice;
        QList<Piece> creditNotes;
        QList<Paid> payments;
        QList<Carried> expected; // what each payment carries
    } cases[]{
        {"half paid: half the base and VAT", twelveHundred, {}, {paid(1, 60000)},
            {{{{2000, 50000, 10000}}, 0}}},
        {"the 0 % part is never kept: 110,00 of 100,00 + 20,00 + 100,00 at 0 %", invoiceOf(10000, 10000), {},
            {paid(1, 11000)}, {{{{2000, 5000, 1000}}, 0}}},
        {"a cent of 120,00 carries a VAT that rounds to 0", invoiceOf(10000), {}, {paid(1, 1)}, {{{}, 0}}},
        // 800,00 on 780,00 = 650,00 + 130,00: only what is owed is a sale, 20,00 is the client's.
        {"an overpayment carries the VAT owed and no more", invoiceOf(65000), {}, {paid(1, 80000)},
            {{{{2000, 65000, 13000}}, 2000}}},
        {"the same money paid as 780,00 then 20,00", invoiceOf(65000), {}, {paid(1, 78000), paid(2, 2000)},
            {{{{2000, 65000, 13000}}, 0}, {{}, 2000}}},
        {"refunding an overpayment takes back no VAT", invoiceOf(65000), {}, {paid(1, 80000), paid(2, -2000)},
            {{{{2000, 65000, 13000}}, 2000}, {{}, -2000}}},
        // 120,00 paid back of 1 200,00 paid in full at 20 %: 100,00 + 20,00, which it owes again.
        {"a refund of what was paid takes its sales and VAT back", twelveHundred, {},
            {paid(1, 120000), paid(2, -12000)}, {{{{2000, 100000, 20000}}, 0}, {{{2000, -10000, -2000}}, 0}}},
        // 1 200,00 paid in full, then a credit note of 240,00: the refund of those 240,00 takes back
        // the credit note's 200,00 + 40,00.
        {"a refund after a credit note takes back the credit note's share", twelveHundred, {credited},
            {paid(1, 120000), paid(7, -24000)}, {{{{2000, 100000, 20000}}, 0}, {{{2000, -20000, -4000}}, 0}}},
        // 600,00 paid, then the whole invoice credited: 600,00 of it was owed still, 600,00 goes back.
        {"a credit note beyond what is owed gives back the rest of it", twelveHundred,
            {{day(5), day(5), {{2000, 100000, 20000}}, 120000}}, {paid(1, 60000), paid(7, -60000)},
            {{{{2000, 50000, 10000}}, 0}, {{{2000, -50000, -10000}}, 0}}},
        {"paid back beyond all that was paid: no sale", twelveHundred, {}, {paid(1, -10000)}, {{{}, -10000}}},
        {"an invoice of nothing owes nothing: all is the client's", Piece{day(0), day(0), {}, 0}, {},
            {paid(1, 500)}, {{{}, 500}}},
        // 1 200,00 $ settled as 1 100,00 €: the euros carry the dollars' shares in that proportion,
        // 1 000 × 1 100 / 1 200 = 916,67 and 200 × 1 100 / 1 200 = 183,33.
        {"an invoice in another currency shares what was settled in it", twelveHundred, {},
            {paid(1, 110000, 120000)}, {{{{2000, 91667, 18333}}, 0}}},
    };
    for (const auto& c : cases) {
        const auto carried = SettledVAT::carried(Invoice{c.invoice, c.creditNotes, c.payments});
        ASSERT_TRUE(carried) << c.what;
        EXPECT_EQ(*carried, c.expected) << c.what;
    }
}

TEST(SettledVAT, PaymentsAndCreditNotesThatSettleTheInvoiceCarryItsVATLessTheCreditNotesToTheCent)
{
    // 1 000,00 at 20 % and 333,33 at 5,5 %: thirds of it do not share out evenly.
    const Piece invoice{day(0), day(0), {{550, 33333, 1833}, {2000, 100000, 20000}}, 155166};
    const Piece note{day(4), day(4), {{550, 11111, 611}, {2000, 0, 0}}, 11722};
    const QList<Paid> payments{paid(1, 51722), paid(3, 51722), paid(6, 40000)};
    const auto carried = SettledVAT::carried(Invoice{invoice, {note}, payments});
    ASSERT_TRUE(carried);
    qint64 reduced = 0;
    qint64 normal = 0;
    for (const Carried& each : *carried) {
        EXPECT_EQ(each.heldCents, 0);
        for (const VATPart& part : each.parts)
            (part.rateBP == 550 ? reduced : normal) += part.vatCents;
    }
    EXPECT_EQ(reduced, 1833 - 611);
    EXPECT_EQ(normal, 20000);
}

TEST(SettledVAT, AnInvoiceOfGoodsOrUnderTheOptionForDebitsIsDeclaredAtItsDateAndItsCreditNotesAtTheirs)
{
    const struct {
        OperationCategory category;
        bool vatOnDebits;
        bool dueOnIssue;
    } rules[]{
        {OperationCategory::services, false, false}, {OperationCategory::services, true, true},
        {OperationCategory::goods, false, true},
        {OperationCategory::mixed, false, true}, // declared whole, not partly late
    };
    for (const auto& rule : rules)
        EXPECT_EQ(dueOnIssue(rule.category, rule.vatOnDebits), rule.dueOnIssue)
            << qPrintable(rawValue(rule.category));

    Invoice invoice{invoiceOf(100000, 5000, 14), {{day(40), day(41), {{2000, 20000, 4000}}, 24000}}, {}};
    EXPECT_TRUE(issued(invoice).isEmpty()) << "services on receipts";
    invoice.vatDueOnIssue = true;
    const QList<Issued> expected{{day(14), day(14), {{2000, 100000, 20000}}, false},
        {day(40), day(41), {{2000, -20000, -4000}}, false}};
    EXPECT_EQ(issued(invoice), expected);
    // Its payments carry the VAT they hold all the same (the receipts book nets it), marked as declared.
    invoice.payments = {paid(20, 125000)};
    const auto carried = SettledVAT::carried(invoice);
    ASSERT_TRUE(carried);
    EXPECT_TRUE(carried->first().vatDueOnIssue);
    EXPECT_EQ(carried->first().parts, (QList<VATPart>{{2000, 100000, 20000}}));
}
