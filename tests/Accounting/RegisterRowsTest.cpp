/*
 * Checks how payments and expenses become register rows, and how those rows are then ordered,
 * totalled and written out as CSV and report tables. Tests that need entities create them in the
 * fixture's context and turn them into entries either directly or through a RegisterReader. Tests
 * of totals and files fill in plain entry values by hand, so they need no context. Amounts are
 * whole cents throughout, VAT is part of the amount, and a refund is a negative amount. The reader
 * test depends on the order of its steps: one reader is queried again after each change to the
 * same context.
 */
#include "../Documents/EngineFixture.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

class RegisterRowsTest : public EngineFixture { };

// Fields not set here keep the defaults of ReceiptEntry. With `vat` left at 0 the whole amount
// counts as net, which the total tests rely on.
ReceiptEntry entry(const Instant& date, qint64 amount, qint64 vat = 0)
{
    ReceiptEntry made;
    made.date = date;
    made.amountCents = amount;
    made.vatCents = vat;
    return made;
}

} // namespace

TEST_F(RegisterRowsTest, AReceiptRowTakesItsInvoiceNumberAndVATShare)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 1), 1000); // 12,00 € of which 2,00 € VAT
    const auto paid = DocumentWorkflow::recordPayment(*invoice, 500, day(2025, 3, 5), PaymentMethod::cheque,
        QStringLiteral("CHQ 12"), std::nullopt, *context);
    ASSERT_TRUE(paid);
    (*paid)->setPayerName(QStringLiteral("Société Martin"));
    const auto row = Registers::receiptEntry(**paid);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->invoiceNumber, *invoice->number());
    // The payment carries its proportion of the invoice's VAT: 500 × 200 / 1200 = 83.33, kept as
    // 83 whole cents.
    EXPECT_EQ(row->vatCents, 83);
    EXPECT_EQ(row->method, PaymentMethod::cheque);
    EXPECT_EQ(row->reference, QStringLiteral("CHQ 12"));

    // A draft without number still shares its VAT; VAT off or no document gives none.
    Document* unnumbered = draft(DocumentKind::invoice, day(2025, 3, 2), 1000);
    // Created straight in the context and linked by hand, without going through recordPayment as
    // above. It covers the draft's full 1200, so its share is the full 200 of VAT.
    auto* onDraft = context->create<Payment>(day(2025, 3, 6), 1200);
    onDraft->setDocument(unnumbered);
    EXPECT_EQ(Registers::receiptEntry(*onDraft)->invoiceNumber, QString());
    EXPECT_EQ(Registers::receiptEntry(*onDraft)->vatCents, 200);
    unnumbered->setVatEnabled(false);
    EXPECT_EQ(Registers::receiptEntry(*onDraft)->vatCents, 0);
    auto* alone = context->create<Payment>(day(2025, 3, 7), 4000);
    // Without a document there is no VAT rate to share, so the 4000 counts entirely as net.
    EXPECT_EQ(Registers::receiptEntry(*alone)->vatCents, 0);
    EXPECT_EQ(Registers::receiptEntry(*alone)->invoiceNumber, QString());
}

TEST_F(RegisterRowsTest, AnExpenseRowSaysWhetherAReceiptIsAttached)
{
    auto* expense = context->create<Expense>(day(2025, 4, 2), 4590);
    expense->setSupplier(QStringLiteral("Papeterie Dupont"));
    expense->setCategoryRaw(QStringLiteral("no such category"));
    EXPECT_FALSE(Registers::expenseEntry(*expense).hasAttachment);
    // A stored category that matches no known value is read as `other`, so the row is still
    // produced.
    EXPECT_EQ(Registers::expenseEntry(*expense).category, ExpenseCategory::other);
    expense->setAttachmentFileName(QString()); // present, though empty
    // Presence of the file name decides, not its content: an empty name that was set still counts
    // as an attachment.
    EXPECT_TRUE(Registers::expenseEntry(*expense).hasAttachment);
}

TEST(RegisterTotals, PeriodOrderMonthsAndNetTotal)
{
    const Calendar paris = Calendar::inZone("Europe/Paris");
    const DateInterval year = DateInterval::year(2025, paris);
    const Instant start = year.start;
    // Deliberately out of order: the entry at year.end comes first, and two entries share 1 May
    // with amounts 300 and 400, so that an unstable sort could be noticed.
    const QList<ReceiptEntry> rows{entry(year.end, 100), entry(paris.startOfDay(QDate(2025, 5, 1)), 300),
        entry(start, 200), entry(paris.startOfDay(QDate(2025, 5, 1)), 400)};
    const QList<ReceiptEntry> sorted = Registers::sortEntriesByDate(rows, year);
    ASSERT_EQ(sorted.size(), 3); // the interval's end belongs to the next year
    EXPECT_EQ(sorted[0].amountCents, 200);
    EXPECT_EQ(sorted[1].amountCents, 300); // same instant: input order kept
    EXPECT_EQ(sorted[2].amountCents, 400);

    // Net is amount less VAT: January gives 1200 − 200 = 1000, and March 1000 − 1000 = 0. The 999
    // falls on the last day of 2024, and the 50 on the last second of 2025 in Paris, 86399 seconds
    // after midnight.
    const QList<ReceiptEntry> months{entry(paris.startOfDay(QDate(2025, 1, 31)), 1200, 200),
        entry(paris.startOfDay(QDate(2025, 3, 3)), 1200, 200),
        entry(paris.startOfDay(QDate(2025, 3, 20)), -1200, -200),
        entry(paris.startOfDay(QDate(2024, 12, 31)), 999),
        entry(paris.startOfDay(QDate(2025, 12, 31)).addingSeconds(86399), 50)};
    const auto totals = Registers::monthlyTotals(months, 2025, paris);
    ASSERT_TRUE(totals);
    EXPECT_EQ((*totals)[0], 1000);
    EXPECT_EQ((*totals)[2], 0); // a refund cancels its month
    EXPECT_EQ((*totals)[11], 50);
    EXPECT_EQ(*Registers::monthlyTotals(QList<ReceiptEntry>{}, 2025, paris), MonthlyTotals{});
    // netTotal has no year filter: the 999 of December 2024, absent from the monthly totals, is
    // counted here.
    EXPECT_EQ(Registers::netTotal(months), 1000 + 999 + 50);
    EXPECT_EQ(Registers::netTotal({}), 0);
    // Beyond 64 bits is an error, never a wrapped figure.
    const QList<ReceiptEntry> huge{entry(start, std::numeric_limits<qint64>::max()), entry(start, 1)};
    // The largest qint64 plus 1 overflows. Both entries fall in January, so the monthly sum fails
    // in the same way.
    EXPECT_FALSE(Registers::netTotal(huge));
    EXPECT_FALSE(Registers::monthlyTotals(huge, 2025, paris));
}

TEST_F(RegisterRowsTest, TheReaderRereadsOnlyWhatChanged)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 1), 1000);
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 600, day(2025, 3, 5), PaymentMethod::transfer, {}, std::nullopt, *context));
    // Created second but dated a month before the other payment, so creation order and date order
    // differ.
    auto* later = context->create<Payment>(day(2025, 2, 1), 300);
    RegisterReader& reader = RegisterReader::of(*context);
    auto receipts = reader.receipts();
    ASSERT_TRUE(receipts);
    ASSERT_EQ(receipts->size(), 2);
    EXPECT_EQ(receipts->at(0).payment, later); // earliest first
    EXPECT_EQ(receipts->at(1).entry.vatCents, 100);

    // The invoice's VAT switched off reaches the receipt through the document's revision.
    invoice->setVatEnabled(false);
    // The payment itself was not touched; its share drops from 600 × 200 / 1200 = 100 to 0 because
    // its invoice changed. A reader that watched payments alone would still return 100.
    EXPECT_EQ(reader.receipts()->at(1).entry.vatCents, 0);
    later->setAmountCents(350);
    EXPECT_EQ(reader.receipts()->at(0).entry.amountCents, 350);
    later->setDate(day(2025, 4, 1)); // a new date puts it in its place
    EXPECT_EQ(reader.receipts()->at(1).payment, later);
    context->remove(later);
    EXPECT_EQ(reader.receipts()->size(), 1);

    auto* expense = context->create<Expense>(day(2025, 1, 1), 100);
    context->create<Expense>(day(2025, 6, 1), 200);
    EXPECT_EQ(reader.expenses().size(), 2);
    EXPECT_EQ(reader.expenses().first().entry.amountCents, 200); // latest first
    expense->markUnpaid();
    // Expenses run from latest to earliest, the reverse of receipts, so the January one just
    // marked is the last.
    EXPECT_TRUE(reader.expenses().last().isUnpaid);
}

TEST(RegisterFiles, CSVTextQuotesOnlyWhatMustBeQuoted)
{
    // A semicolon, a double quote, a carriage return or a line feed each force quoting, and inner
    // quotes are doubled. Outer spaces alone do not, and are kept. Every row, the last included,
    // ends with CRLF.
    const QString text = Registers::ledgerCSVText({QStringLiteral("A"), QStringLiteral("B")},
        {{QStringLiteral("Dupont; fils"), QStringLiteral("dit \"le grand\"")},
            {QStringLiteral(" espace "), QStringLiteral("ligne\r\nsuite")},
            {QStringLiteral("a\rb"), QStringLiteral("c\nd")}});
    EXPECT_EQ(text,
        QStringLiteral("A;B\r\n\"Dupont; fils\";\"dit \"\"le grand\"\"\"\r\n espace "
                       ";\"ligne\r\nsuite\"\r\n\"a\rb\";\"c\nd\"\r\n"));
    const QByteArray empty = Registers::ledgerCSVData({QStringLiteral("Date")}, {});
    // The bytes start with the UTF-8 byte order mark, which the text form above lacks. The literal
    // is split because the D of "Date" is a hexadecimal digit and would be read as part of the
    // \xBF escape.
    EXPECT_EQ(empty,
        QByteArray("\xEF\xBB\xBF"
                   "Date\r\n"));
}

TEST(RegisterFiles, AmountsAndDatesInTheRegistersFrenchForms)
{
    EXPECT_EQ(Registers::csvAmount(123456), QStringLiteral("1234,56"));
    EXPECT_EQ(Registers::csvAmount(5), QStringLiteral("0,05"));
    EXPECT_EQ(Registers::csvAmount(-1250), QStringLiteral("-12,50"));
    // The smallest qint64 has no positive counterpart in 64 bits, so formatting cannot simply
    // negate the value and print it.
    EXPECT_EQ(
        Registers::csvAmount(std::numeric_limits<qint64>::min()), QStringLiteral("-92233720368547758,08"));
    // Unlike the CSV form, the table groups thousands with a narrow no-break space and puts a
    // no-break space before the euro sign.
    EXPECT_EQ(Registers::tableAmount(123456), QStringLiteral("1\u202F234,56\u00A0€"));
    const Calendar paris = Calendar::inZone("Europe/Paris");
    // 23:30 on 31 December in Paris is still that day there.
    const Instant lateEvening = paris.startOfDay(QDate(2024, 12, 31)).addingSeconds(23.5 * 3600);
    EXPECT_EQ(Registers::csvDate(lateEvening, paris), QStringLiteral("31/12/2024"));
    // Midnight in Paris on 5 March is 23:00 UTC on the 4th, so a date formatted in UTC would be a
    // day early.
    EXPECT_EQ(Registers::csvDate(paris.startOfDay(QDate(2025, 3, 5)), paris), QStringLiteral("05/03/2025"));
}

TEST(RegisterFiles, TheTwoRegisterFilesAndTables)
{
    AppLanguage::Override english(AppLanguage::english); // the files stay French
    const Calendar paris = Calendar::inZone("Europe/Paris");
    ReceiptEntry receipt = entry(paris.startOfDay(QDate(2025, 3, 5)), 120000, 20000);
    receipt.payer = QStringLiteral("Société Martin");
    receipt.nature = QStringLiteral("Facture F-2025-0001");
    receipt.invoiceNumber = QStringLiteral("F-2025-0001");
    receipt.method = PaymentMethod::transfer;
    ReceiptEntry refund = entry(paris.startOfDay(QDate(2025, 3, 9)), -1250);
    refund.reference = QStringLiteral("REMB-4");
    refund.method = PaymentMethod::card;
    // The refund has no payer, nature or invoice number; their fields stay empty between
    // separators so that the later columns keep their places.
    EXPECT_EQ(Registers::receiptsCSV({receipt, refund}, paris),
        QByteArray("\xEF\xBB\xBF")
            + QStringLiteral("Date;Client;Nature;Facture;Référence;Mode de règlement;Montant\r\n"
                             "05/03/2025;Société Martin;Facture F-2025-0001;F-2025-0001;;Virement;1200,00\r\n"
                             "09/03/2025;;;;REMB-4;Carte bancaire;-12,50\r\n")
                  .toUtf8());
    const auto table = Registers::receiptsReportTable({receipt, refund},
        QStringLiteral("Livre des recettes 2025"), QStringLiteral("Recettes encaissées"), paris);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->columns.size(), 6);
    EXPECT_EQ(table->rows[1][3], QStringLiteral("REMB-4")); // the reference stands in for a missing invoice
    // The total is of amounts with VAT included: 1200,00 − 12,50 = 1187,50, with the 200,00 of VAT
    // not deducted.
    EXPECT_EQ(table->totals->last(), QStringLiteral("1\u202F187,50\u00A0€"));
    const auto none = Registers::receiptsReportTable({}, QStringLiteral("T"), QStringLiteral("S"), paris);
    EXPECT_TRUE(none->rows.isEmpty());
    // An empty register still has its totals row, showing zero.
    EXPECT_EQ(none->totals->last(), QStringLiteral("0,00\u00A0€"));

    ExpenseEntry expense;
    expense.date = paris.startOfDay(QDate(2025, 4, 2));
    expense.supplier = QStringLiteral("Dupont; fils");
    expense.label = QStringLiteral("Ramette");
    expense.category = ExpenseCategory::office;
    expense.method = PaymentMethod::card;
    expense.amountCents = 4590;
    expense.hasAttachment = true;
    // Skips the three bytes of the byte order mark before decoding.
    const QString csv = QString::fromUtf8(Registers::expensesCSV({expense}, paris).mid(3));
    // The category label is taken from tableRow, so this checks that the CSV and the table use the
    // same label without fixing its wording.
    EXPECT_EQ(csv,
        QStringLiteral("Date;Fournisseur;Objet;Catégorie;Mode de règlement;Justificatif;Montant\r\n"
                       "02/04/2025;\"Dupont; fils\";Ramette;%1;Carte bancaire;oui;45,90\r\n")
            .arg(Registers::tableRow(expense, paris)[3]));
    const auto expenses
        = Registers::expensesReportTable({expense}, QStringLiteral("T"), QStringLiteral("S"), paris);
    double widths = 0;
    for (const auto& column : expenses->columns)
        widths += column.width;
    // Column widths are fractions of the whole table and must add up to 1; the tolerance absorbs
    // floating-point rounding.
    EXPECT_NEAR(widths, 1.0, 1e-9);
    EXPECT_EQ(expenses->rows[0], Registers::tableRow(expense, paris));
    EXPECT_EQ(expenses->rows[0][5], QStringLiteral("oui"));
}
