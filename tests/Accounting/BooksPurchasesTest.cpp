/*
 * Checks how purchases become accrual entries: the split between charge, deductible VAT and the
 * owner's part, the supplier's line, and the separate entry for the payment. The tests fill an
 * Input, run the builder on it and find the entries again by the purchase's id, so copies of a
 * purchase need ids of their own. Entries are compared as texts giving account, side and amount,
 * then the supplier's code after aux= and the letter after let=, and the order of the lines
 * counts. A letter appears once the supplier lines of a group cancel out, whether through a
 * payment or a reversing purchase.
 */
#include "BooksFixture.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// 120,00 with 20,00 of VAT, half of it professional. The space at the end of the label is
// deliberate: the expected entry labels are trimmed.
Purchase forfait(bool paid = true)
{
    Purchase made
        = purchase(day(2026, 3, 15), 12000, 2000, ExpenseCategory::telecom, QStringLiteral("Télécom Durand"));
    made.label = QStringLiteral("Forfait mobile ");
    made.professionalShareBP = 5000;
    made.isUnpaid = !paid;
    return made;
}

} // namespace

// Half of the net 100,00 goes to the charge and half of the VAT of 20,00 is deducted. The
// remaining 60,00 falls to the owner's account 108000, while the supplier is still owed the full
// 120,00.
TEST(BooksPurchases, AnIndividualsMixedUseExpenseAndItsPayment)
{
    Input input;
    input.isCompany = false;
    const Purchase expense = forfait();
    input.purchases = {expense};
    const Result result = runAccrual(input);
    const QList<const Entry*> entries = entriesOf(result, expense.id);
    ASSERT_EQ(entries.size(), 2);
    const Entry& invoice = *entries.at(0);
    EXPECT_EQ(rawValue(invoice.journal), QStringLiteral("AC"));
    EXPECT_EQ(invoice.origin, (Origin{Origin::purchase, expense.id}));
    EXPECT_EQ(invoice.label, QStringLiteral("Télécom Durand - Forfait mobile"));
    // Paid on the day: the two supplier lines are lettered with the purchase's code.
    const QString code = QStringLiteral("D20260315-") + Coding::uuidText(expense.id).left(4);
    EXPECT_EQ(describe(invoice),
        QStringList({"626000 D 50,00", "445660 D 10,00", "108000 D 60,00",
            "401000 C 120,00 aux=FTELECOMD let=" + code}));
    QStringList labels;
    for (const Line& line : invoice.lines)
        labels.append(line.label);
    EXPECT_EQ(labels,
        QStringList({"Télécom Durand - Forfait mobile", "Télécom Durand - Forfait mobile - TVA",
            "Télécom Durand - Forfait mobile - part personnelle", "Télécom Durand - Forfait mobile"}));
    // The auxiliary code FTELECOMD is an F and the first eight letters of the name, without accent
    // or space. The label keeps the name as written.
    EXPECT_EQ(invoice.lines.at(3).auxLabel, QStringLiteral("Télécom Durand"));
    // Without a reference of its own, the purchase is cited by its letter code.
    EXPECT_EQ(invoice.pieceRef, code);

    const Entry& payment = *entries.at(1);
    EXPECT_EQ(rawValue(payment.journal), QStringLiteral("BQ"));
    // Both entries carry the purchase's id, so the origin's kind is what tells the invoice from
    // its payment.
    EXPECT_EQ(payment.origin, (Origin{Origin::settlement, expense.id}));
    EXPECT_EQ(payment.label, QStringLiteral("Paiement Télécom Durand - Forfait mobile"));
    EXPECT_EQ(
        describe(payment), QStringList({"401000 D 120,00 aux=FTELECOMD let=" + code, "512000 C 120,00"}));
    EXPECT_EQ(payment.lines.at(0).letterGroup, QStringLiteral("401:") + Coding::uuidText(expense.id));
    EXPECT_EQ(payment.lines.at(1).label, QStringLiteral("Paiement Télécom Durand - Forfait mobile"));
}

TEST(BooksPurchases, SharesOfChargeVATAndOwner)
{
    struct Case {
        bool isCompany;
        qint64 share;
        qint64 amount;
        qint64 vat;
        QStringList debits;
    };
    // A company ignores the share. For an individual, 3333 of 1000 with 167 of VAT gives 833 x
    // 0.3333 = 278 and 167 x 0.3333 = 56, and the owner takes the rest, 1000 - 278 - 56 = 666, so
    // rounding loses no cent. A share of -50 counts as 0 and one of 20000 as 10000.
    const QList<Case> cases{
        {true, 5000, 12000, 2000, {"626000 D 100,00", "445660 D 20,00"}},
        {false, 10000, 12000, 2000, {"626000 D 100,00", "445660 D 20,00"}},
        {false, 3333, 1000, 167, {"626000 D 2,78", "445660 D 0,56", "108000 D 6,66"}},
        {false, -50, 1000, 167, {"108000 D 10,00"}},
        {false, 20000, 1000, 167, {"626000 D 8,33", "445660 D 1,67"}},
    };
    for (const Case& test : cases) {
        Input input;
        input.isCompany = test.isCompany;
        Purchase expense = purchase(day(2026, 3, 15), test.amount, test.vat);
        expense.professionalShareBP = test.share;
        // Unpaid, so there is no payment entry and onlyEntryOf finds a single one.
        expense.isUnpaid = true;
        input.purchases = {expense};
        const Result result = runAccrual(input);
        // The comparison stops after the expected debits, which leaves out the supplier's credit
        // that follows them.
        EXPECT_EQ(describe(onlyEntryOf(result, expense.id)).mid(0, test.debits.size()), test.debits)
            << test.share << ' ' << test.isCompany;
    }
}

// With a share of 80 %, 160,00 of the 200,00 of VAT is deducted. The other 40,00 joins the cost of
// the asset, 1000,00 + 40,00 = 1040,00, and no line goes to the owner.
TEST(BooksPurchases, FixedAssetsKeepTheirNonDeductibleVAT)
{
    Input input;
    Purchase computer
        = purchase(day(2026, 4, 2), 120000, 20000, ExpenseCategory::hardware, QStringLiteral("Boutique"));
    computer.asset = FixedAssetKind::computer;
    computer.professionalShareBP = 8000;
    computer.reference = QStringLiteral(" FA-889 ");
    input.purchases = {computer};
    const Result result = runAccrual(input);
    const QList<const Entry*> entries = entriesOf(result, computer.id);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(describe(*entries.at(0)),
        QStringList({"218300 D 1040,00", "445620 D 160,00",
            "404000 C 1200,00 aux=FBOUTIQUE let=D20260402-" + Coding::uuidText(computer.id).left(4)}));
    // The trimmed reference becomes the piece reference of both entries, but the letter keeps the
    // code made from date and id.
    EXPECT_EQ(entries.at(0)->pieceRef, QStringLiteral("FA-889"));
    EXPECT_EQ(entries.at(1)->pieceRef, QStringLiteral("FA-889"));
    EXPECT_EQ(entries.at(1)->lines.at(0).account.number, QStringLiteral("404000"));
    // The supplier account of an asset is 404000, yet its group still starts with 401:, so the
    // prefix of a group is not the account number.
    EXPECT_TRUE(entries.at(1)->lines.at(0).letterGroup.startsWith(QStringLiteral("401:")));
}

TEST(BooksPurchases, UnpaidLatePaidAndVATPayments)
{
    Input input = companyInput();
    const Purchase unpaid = forfait(false);
    Purchase paidLater = forfait();
    paidLater.id = QUuid::createUuid();
    paidLater.paidDate = day(2027, 1, 20);
    // A VAT payment gets no purchase entry: its one entry goes straight from 445510 to the bank.
    // Unpaid, it therefore leaves nothing in the books.
    Purchase vat = purchase(day(2026, 4, 30), 150000, 0, ExpenseCategory::vatPayment, QStringLiteral("SIE"));
    Purchase unpaidVAT = vat;
    unpaidVAT.id = QUuid::createUuid();
    unpaidVAT.isUnpaid = true;
    Purchase refundVAT = vat;
    refundVAT.id = QUuid::createUuid();
    // A negative amount swaps the sides instead of giving negative figures: 445510 is credited and
    // the cash account debited.
    refundVAT.amountCents = -30000;
    refundVAT.method = PaymentMethod::cash;
    Purchase nothing = purchase(day(2026, 5, 1), 0, 0);
    input.purchases = {unpaid, paidLater, vat, unpaidVAT, refundVAT, nothing};

    Result result = runAccrual(input);
    EXPECT_EQ(describe(onlyEntryOf(result, unpaid.id)),
        QStringList({"626000 D 100,00", "445660 D 20,00", "401000 C 120,00 aux=FTELECOMD"}));
    // The 2026 run holds the invoice alone, as the payment is dated January 2027.
    EXPECT_EQ(onlyEntryOf(result, paidLater.id).origin.kind, Origin::purchase);
    const Entry& vatEntry = onlyEntryOf(result, vat.id);
    EXPECT_EQ(rawValue(vatEntry.journal), QStringLiteral("BQ"));
    EXPECT_EQ(vatEntry.origin.kind, Origin::settlement);
    EXPECT_EQ(describe(vatEntry), QStringList({"445510 D 1500,00", "512000 C 1500,00"}));
    EXPECT_EQ(vatEntry.lines.at(0).account.label, QStringLiteral("TVA à décaisser"));
    EXPECT_TRUE(entriesOf(result, unpaidVAT.id).isEmpty());
    EXPECT_EQ(
        describe(onlyEntryOf(result, refundVAT.id)), QStringList({"445510 C 300,00", "530000 D 300,00"}));
    EXPECT_TRUE(entriesOf(result, nothing.id).isEmpty());
    EXPECT_TRUE(result.warnings.isEmpty());

    // The payment of the next year is booked in that year, with the invoice's date as its piece date.
    result = runAccrual(input, 2027);
    const Entry& payment = onlyEntryOf(result, paidLater.id);
    EXPECT_EQ(payment.date, day(2027, 1, 20));
    EXPECT_EQ(payment.pieceDate, day(2026, 3, 15));
    // The last value is the count: one payment in 2027 settles a piece of an earlier year.
    EXPECT_EQ(result.warnings, (QList<Warning>{{Warning::priorYearSettlements, {}, {}, {}, 1}}));
}

TEST(BooksPurchases, ACancellingPurchaseJoinsTheGroupOfTheOneItCancels)
{
    Input input = companyInput();
    Purchase original = purchase(day(2026, 3, 15), 12000, 2000);
    original.reference = QStringLiteral("F-77");
    original.isUnpaid = true;
    Purchase reversal = original;
    reversal.id = QUuid::createUuid();
    reversal.date = day(2026, 4, 1);
    reversal.amountCents = -12000;
    reversal.vatCents = -2000;
    // The reversal is listed first, so the group must come from the purchase it cancels and not
    // from the order of the input.
    input.purchases = {reversal, original};
    const Result result = runAccrual(input);
    const Line& supplier = onlyEntryOf(result, original.id).lines.last();
    const Line& cancelling = onlyEntryOf(result, reversal.id).lines.last();
    EXPECT_EQ(describe(onlyEntryOf(result, reversal.id)),
        QStringList(
            {"626000 C 100,00", "445660 C 20,00", "401000 D 120,00 aux=FORANGE let=" + supplier.letter}));
    EXPECT_EQ(cancelling.letterGroup, supplier.letterGroup);
    EXPECT_EQ(supplier.letter, QStringLiteral("D20260315-") + Coding::uuidText(original.id).left(4));
    // The two lines cancel out on the date of the later one, which becomes the letter date of
    // both.
    EXPECT_EQ(supplier.letterDate, day(2026, 4, 1));
}

// Two purchases of 15 March share the first four characters 1A2B, so both codes grow to twelve,
// taken from the id without its dashes. The one of 14 March starts alike but keeps four, since its
// date already sets it apart.
TEST(BooksPurchases, PurchaseCodesTellApartPurchasesOfOneDay)
{
    Input input = companyInput();
    Purchase first = purchase(day(2026, 3, 15), 1000, 0);
    first.id = uuid("{1a2b0000-1111-4000-8000-000000000001}");
    Purchase second = purchase(day(2026, 3, 15), 1000, 0);
    second.id = uuid("{1a2b0000-2222-4000-8000-000000000002}");
    Purchase otherDay = purchase(day(2026, 3, 14), 1000, 0);
    otherDay.id = uuid("{1a2b0000-3333-4000-8000-000000000003}");
    input.purchases = {first, second, otherDay};
    const Builder builder(input, AccountingBasis::accrual, paris);
    EXPECT_EQ(builder.purchaseLetters().value(first.id), QStringLiteral("D20260315-1A2B00001111"));
    EXPECT_EQ(builder.purchaseLetters().value(second.id), QStringLiteral("D20260315-1A2B00002222"));
    EXPECT_EQ(builder.purchaseLetters().value(otherDay.id), QStringLiteral("D20260314-1A2B"));
    EXPECT_EQ(builder.letterCode(QStringLiteral("401:") + Coding::uuidText(otherDay.id)),
        QStringLiteral("D20260314-1A2B"));
    // The id belongs to a purchase, but the prefix 411: asks for a sale. A group that can't be
    // resolved comes back unchanged, as do the malformed ones below.
    const QString unknownSale = QStringLiteral("411:") + Coding::uuidText(first.id);
    EXPECT_EQ(builder.letterCode(unknownSale), unknownSale);
    EXPECT_EQ(builder.letterCode(QStringLiteral("401:pas-un-id")), QStringLiteral("401:pas-un-id"));
    EXPECT_EQ(builder.letterCode(QStringLiteral(":")), QStringLiteral(":"));
}
