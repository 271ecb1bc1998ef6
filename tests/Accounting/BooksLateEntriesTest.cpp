/*
 * Checks how period closures move, validate and order entries, then what a year's run contains and
 * how its warnings are worded. Purchases and sales are built in memory, run on the accrual basis,
 * and their entries found again by the id of the piece. A piece is late when its date falls in a
 * closed period and it was recorded after the closure was made; its entries then move to the first
 * open day. An entry counts as validated once a closure covers the day it is booked on.
 */
#include "BooksFixture.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// Books closed through 31/03/2026, the closure made on 05/04/2026 at 10:00.
const PeriodClosure march{day(2026, 3, 31), at(2026, 4, 5, 10)};

// The payment date stays 25 March even when another purchase date is given. Tests that vary the
// date mark the purchases unpaid.
Purchase expenseRecordedOn(Instant recordedAt, Instant date = day(2026, 3, 20))
{
    Purchase made = purchase(date, 12000, 2000);
    made.paidDate = day(2026, 3, 25);
    made.recordedAt = recordedAt;
    return made;
}

} // namespace

TEST(BooksLateEntries, APieceRecordedAfterTheClosureIsBookedAtTheFirstOpenDay)
{
    Input input = companyInput();
    input.closures = {march};
    // Recorded on 6 April, one day after the closure was made, for a purchase and a payment both
    // in March. The two entries therefore move to 1 April.
    const Purchase late = expenseRecordedOn(at(2026, 4, 6, 9));
    input.purchases = {late};
    Result result = runAccrual(input);
    QList<const Entry*> entries = entriesOf(result, late.id);
    ASSERT_EQ(entries.size(), 2);
    const Entry& invoice = *entries.at(0);
    EXPECT_EQ(invoice.date, day(2026, 4, 1));
    // Only the booking day moves: the piece keeps its real date.
    EXPECT_EQ(invoice.pieceDate, day(2026, 3, 20));
    EXPECT_EQ(invoice.label, QStringLiteral("Orange"));
    const Entry& payment = *entries.at(1);
    EXPECT_EQ(payment.date, day(2026, 4, 1));
    // The real payment day would be lost by the move, so it is written into the label of the entry
    // and of each of its lines.
    EXPECT_EQ(payment.label, QStringLiteral("Paiement Orange (date réelle 25/03/2026)"));
    for (const Line& line : payment.lines)
        EXPECT_EQ(line.label, QStringLiteral("Paiement Orange (date réelle 25/03/2026)"));
    for (const Entry* entry : entries) {
        EXPECT_FALSE(entry->isValidated);
        // No closure covers 1 April yet, so the entry stays provisional and carries the instant it
        // was recorded.
        EXPECT_EQ(entry->validatedAt, at(2026, 4, 6, 9));
    }
    // Lettered at its booked day.
    EXPECT_EQ(payment.lines.at(0).letterDate, day(2026, 4, 1));

    // A second closure made later covers it.
    input.closures.append({day(2026, 4, 30), at(2026, 5, 3, 8)});
    result = runAccrual(input);
    for (const Entry* entry : entriesOf(result, late.id)) {
        EXPECT_TRUE(entry->isValidated);
        // Validation takes the start of the day the closure was made, not its hour: 3 May at 8:00
        // gives 3 May at 0:00.
        EXPECT_EQ(entry->validatedAt, day(2026, 5, 3));
    }
    EXPECT_EQ(result.closures, input.closures);
}

TEST(BooksLateEntries, ValidationOfPiecesOnTimeAndProvisionalOnes)
{
    Input input = companyInput();
    input.closures = {march};
    const Purchase onTime = expenseRecordedOn(at(2026, 3, 30, 9));
    const Purchase january = expenseRecordedOn(at(2026, 4, 2, 9), day(2026, 1, 15));
    const Purchase afterwards = expenseRecordedOn(at(2026, 4, 12, 9), day(2026, 4, 10));
    const Purchase justBefore = expenseRecordedOn(at(2026, 4, 3, 9), day(2026, 4, 2));
    input.purchases = {onTime, january, afterwards, justBefore};
    for (Purchase& purchase : input.purchases)
        purchase.isUnpaid = true;
    const Result result = runAccrual(input);

    const Entry& covered = onlyEntryOf(result, onTime.id);
    EXPECT_EQ(covered.date, day(2026, 3, 20));
    EXPECT_TRUE(covered.isValidated);
    EXPECT_EQ(covered.validatedAt, day(2026, 4, 5));
    // Recorded after its period ended but before the closure was made: not late, covered.
    EXPECT_EQ(onlyEntryOf(result, january.id).date, day(2026, 1, 15));
    EXPECT_TRUE(onlyEntryOf(result, january.id).isValidated);
    EXPECT_EQ(onlyEntryOf(result, afterwards.id).validatedAt, at(2026, 4, 12, 9));
    EXPECT_FALSE(onlyEntryOf(result, afterwards.id).isValidated);
    // A provisional entry never carries a validation before the day of the latest closure.
    EXPECT_EQ(onlyEntryOf(result, justBefore.id).validatedAt, day(2026, 4, 5));
    EXPECT_EQ(provisionalEntryCount(result.entries), 2);

    // Covered entries come first, in the order of their validation.
    QStringList order;
    for (const Entry& entry : result.entries)
        order.append(entry.origin.id == onTime.id  ? "onTime"
                : entry.origin.id == january.id    ? "january"
                : entry.origin.id == justBefore.id ? "justBefore"
                                                   : "afterwards");
    // The two covered entries share the validation day of 5 April, and the one dated 15 January
    // comes first although it was recorded later. Of the provisional ones, 5 April comes before 12
    // April.
    EXPECT_EQ(order, QStringList({"january", "onTime", "justBefore", "afterwards"}));
}

// The same purchase as in the first test. With no closure it cannot be late: it keeps its dates
// and plain labels, and stays provisional.
TEST(BooksLateEntries, WithoutClosureNothingMoves)
{
    Input input = companyInput();
    const Purchase late = expenseRecordedOn(at(2026, 4, 6, 9));
    input.purchases = {late};
    const Result result = runAccrual(input);
    for (const Entry* entry : entriesOf(result, late.id)) {
        EXPECT_FALSE(entry->isValidated);
        EXPECT_FALSE(entry->label.contains(QStringLiteral("date réelle")));
        EXPECT_EQ(entry->validatedAt, at(2026, 4, 6, 9));
    }
    EXPECT_EQ(entriesOf(result, late.id).at(1)->date, day(2026, 3, 25));
}

TEST(BooksRun, TheYearsEntriesInValidationOrderAndItsWarnings)
{
    Input input = companyInput();
    const Sale lastDay
        = invoice(QStringLiteral("F-2026-0100"), at(2026, 12, 31, 23, 30), {documentLine(1000)});
    Sale dayBefore = invoice(QStringLiteral("F-2025-0100"), at(2025, 12, 31, 12), {documentLine(1000)});
    dayBefore.validatedAt = at(2026, 1, 2, 9); // numbered late, still in 2025's books
    const Sale morning = invoice(QStringLiteral("F-2026-0001"), at(2026, 2, 1, 10), {documentLine(1000)});
    // Same instant as the invoice it settles, to fix the order of ties: the sale must come before
    // its payment.
    Receipt sameInstant = receipt(at(2026, 2, 1, 10), 1200, morning.id);
    input.sales = {dayBefore, morning, lastDay};
    input.receipts = {sameInstant};
    // The second asset dates from 1 January 2027, just outside the year, so a single warning is
    // expected.
    input.looseAssets = {{QStringLiteral("Vélo « cargo » : rouge"), day(2026, 6, 1)},
        {QStringLiteral("Camion"), day(2027, 1, 1)}};
    const Result result = runAccrual(input);

    QStringList order;
    for (const Entry& entry : result.entries)
        order.append(QStringLiteral("%1 %2").arg(rawValue(entry.journal), entry.pieceRef));
    EXPECT_EQ(order, QStringList({"VT F-2026-0001", "BQ F-2026-0001", "VT F-2026-0100"}));
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_EQ(result.warnings.first().text(),
        QStringLiteral("Immobilisation « Vélo « cargo » : rouge » sans dépense d'achat : non comptabilisée "
                       "(enregistrez la facture d'achat dans les dépenses)."));

    // The same store gives the same books.
    const Result again = runAccrual(input);
    ASSERT_EQ(again.entries.size(), result.entries.size());
    for (qsizetype i = 0; i < again.entries.size(); ++i)
        EXPECT_EQ(again.entries.at(i), result.entries.at(i));
    EXPECT_EQ(again.warnings, result.warnings);

    // The micro basis keeps no double-entry books, so the same input gives no entries.
    EXPECT_TRUE(Accounting::run(input, AccountingBasis::micro, calendarYear(2026), paris).entries.isEmpty());
}

// Only a count of one takes the singular, and zero takes the plural. Verbs and possessives must
// agree as well as nouns, so whole sentences are compared.
TEST(BooksRun, WarningTextsCountInWords)
{
    const QList<std::pair<Warning, QString>> cases{
        {Warning{Warning::receiptsWithoutInvoice, {}, {}, {}, 1},
            QStringLiteral(
                "1 recette sans facture : portée en produit pour son montant, sans TVA (à vérifier par le "
                "cabinet).")},
        {Warning{Warning::receiptsWithoutInvoice, {}, {}, {}, 0},
            QStringLiteral(
                "0 recettes sans facture : portées en produit pour leur montant, sans TVA (à vérifier par "
                "le cabinet).")},
        {Warning{Warning::priorYearSettlements, {}, {}, {}, 1},
            QStringLiteral("1 règlement porte sur une pièce d'un exercice antérieur : les soldes d'ouverture "
                           "(à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.")},
        {Warning{Warning::priorYearSettlements, {}, {}, {}, 12},
            QStringLiteral(
                "12 règlements portent sur des pièces d'un exercice antérieur : les soldes d'ouverture "
                "(à-nouveaux) ne sont pas dans le FEC, le cabinet les reprend.")},
    };
    // The language must be set before text() is called in the loop, as that is where the sentence
    // is built.
    const AppLanguage::Override french(AppLanguage::french);
    for (const auto& [warning, text] : cases)
        EXPECT_EQ(warning.text(), text);
    EXPECT_EQ(journalFromRaw(QStringLiteral("AC")), Journal::purchases);
    // An unknown code gives no journal at all instead of a default one.
    EXPECT_EQ(journalFromRaw(QStringLiteral("ca")), std::nullopt);
}
