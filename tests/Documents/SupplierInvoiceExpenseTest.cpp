/*
 * Checks how a supplier's electronic invoice becomes an expense. fill() copies its fields into an
 * Expense and decides, from the accounting basis and the day given as today, whether it is a bill
 * to pay; parse() supplies the invoice from XML in one test. existingExpense() then looks for an
 * expense that already records the same invoice. Most tests start from one sample invoice and
 * change what they are about.
 */
#include "Documents/EInvoicing/SupplierInvoiceExpense.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Model/Expense.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::EInvoiceReader;

namespace {
const Calendar paris = Calendar::inZone("Europe/Paris");

// 120,00 € including 20,00 € of VAT, issued on 2 March and due on 1 April 2026. The tests choose
// their "today" around that due date.
SupplierInvoice invoice()
{
    SupplierInvoice result;
    result.format = QStringLiteral("Factur-X");
    result.supplier = QStringLiteral("Imprimerie Martin");
    result.supplierSIREN = QStringLiteral("123456789");
    result.number = QStringLiteral("FA-42");
    result.issueDate = QDate(2026, 3, 2);
    result.dueDate = QDate(2026, 4, 1);
    result.totalCents = 12000;
    result.vatCents = 2000;
    return result;
}
} // namespace

TEST(SupplierInvoiceExpense, FillsAnExpenseAndMakesAFutureDueDateABillToPay)
{
    auto owned = std::make_unique<Expense>();
    Expense* expense = owned.get();
    // Set beforehand to show that fill() clears it when the expense turns out to be unpaid.
    expense->setPaidDate(Instant::now());
    // On 10 March the due date of 1 April is still ahead, so the expense becomes a bill to pay.
    fill(*expense, invoice(), true, AccountingBasis::cash, paris.startOfDay(QDate(2026, 3, 10)), paris);
    EXPECT_EQ(expense->supplier(), QStringLiteral("Imprimerie Martin"));
    EXPECT_EQ(expense->label(), QStringLiteral("Facture FA-42"));
    EXPECT_EQ(expense->date(), paris.startOfDay(QDate(2026, 3, 2)));
    EXPECT_EQ(expense->amountCents(), 12000);
    EXPECT_EQ(expense->vatCents(), 2000);
    EXPECT_EQ(expense->dueDate(), paris.startOfDay(QDate(2026, 4, 1)));
    EXPECT_TRUE(expense->isUnpaid());
    EXPECT_EQ(expense->paidDate(), std::nullopt);
    EXPECT_EQ(expense->notes(),
        QStringLiteral("Facture électronique Factur-X · SIREN 123456789 · dont TVA 20,00\u00A0€"));
}

TEST(SupplierInvoiceExpense, MicroBasisAndForeignCurrencyGoToTheNotes)
{
    SupplierInvoice foreign = invoice();
    foreign.currency = QStringLiteral("USD");
    Expense expense;
    // A marker value: finding 7 again afterwards proves that fill() leaves the VAT field alone on
    // the micro basis, where the VAT is only mentioned in the notes.
    expense.setVatCents(7);
    fill(expense, foreign, true, AccountingBasis::micro, paris.startOfDay(QDate(2026, 3, 10)), paris);
    EXPECT_EQ(expense.vatCents(), 7);
    // The due date is still ahead here too, yet it is written in the notes and not in the field,
    // so the expense is not unpaid.
    EXPECT_EQ(expense.dueDate(), std::nullopt);
    EXPECT_FALSE(expense.isUnpaid());
    EXPECT_EQ(expense.notes(),
        QStringLiteral("Facture électronique Factur-X · SIREN 123456789 · dont TVA "
                       "20,00\u00A0€ · montant en USD · échéance 01/04/2026"));
}

TEST(SupplierInvoiceExpense, APastDueDateOrACreditNoteIsNoBillToPay)
{
    Expense late;
    // One day after the due date. With false as the third argument the invoice's VAT is not
    // recorded either, and the field stays at zero.
    fill(late, invoice(), false, AccountingBasis::accrual, paris.startOfDay(QDate(2026, 4, 2)), paris);
    EXPECT_FALSE(late.isUnpaid());
    EXPECT_EQ(late.vatCents(), 0);

    SupplierInvoice credit = invoice();
    credit.isCreditNote = true;
    credit.totalCents = -12000;
    Expense refund;
    // On 1 March the due date lies ahead, so it is being a credit note that keeps this from
    // becoming a bill to pay.
    fill(refund, credit, true, AccountingBasis::cash, paris.startOfDay(QDate(2026, 3, 1)), paris);
    EXPECT_FALSE(refund.isUnpaid());
    EXPECT_EQ(refund.label(), QStringLiteral("Avoir FA-42"));
}

// A supplier's credit note gives VAT back: read and recorded, it lowers the deductible VAT.
TEST(SupplierInvoiceExpense, ACreditNoteReadFromItsFileTakesItsVATBack)
{
    // The amounts in the file are positive and type code 381 marks a credit note. The signs are
    // turned on the way to the expense: 120.00 ends as -12000 cents and 20.00 as -2000.
    const QByteArray xml = QByteArrayLiteral(
        "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\""
        " xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100\">"
        "<rsm:ExchangedDocument><ram:ID>AV-7</ram:ID><ram:TypeCode>381</ram:TypeCode></rsm:ExchangedDocument>"
        "<rsm:SupplyChainTradeTransaction><ram:ApplicableHeaderTradeAgreement><ram:SellerTradeParty>"
        "<ram:Name>Imprimerie Martin</ram:Name></ram:SellerTradeParty></ram:ApplicableHeaderTradeAgreement>"
        "<ram:ApplicableHeaderTradeSettlement><ram:InvoiceCurrencyCode>EUR</ram:InvoiceCurrencyCode>"
        "<ram:SpecifiedTradeSettlementHeaderMonetarySummation><ram:LineTotalAmount>100.00</"
        "ram:LineTotalAmount>"
        "<ram:TaxBasisTotalAmount>100.00</ram:TaxBasisTotalAmount><ram:TaxTotalAmount>20.00</"
        "ram:TaxTotalAmount>"
        "<ram:GrandTotalAmount>120.00</ram:GrandTotalAmount>"
        "</ram:SpecifiedTradeSettlementHeaderMonetarySummation></ram:ApplicableHeaderTradeSettlement>"
        "</rsm:SupplyChainTradeTransaction></rsm:CrossIndustryInvoice>");
    const auto credit = parse(xml);
    ASSERT_TRUE(credit.has_value());
    Expense refund;
    fill(refund, *credit, true, AccountingBasis::cash, paris.startOfDay(QDate(2026, 3, 1)), paris);
    EXPECT_EQ(refund.amountCents(), -12000);
    EXPECT_EQ(refund.vatCents(), -2000);
}

TEST(SupplierInvoiceExpense, FindsAnExpenseAlreadyRecorded)
{
    // The first has the right label but another supplier. The second matches by supplier, whatever
    // the case, and by the number in a label written in another language. The third carries the
    // number only in its reference.
    Expense other, byLabel, byReference;
    other.setSupplier(QStringLiteral("Autre"));
    other.setLabel(QStringLiteral("Facture FA-42"));
    byLabel.setSupplier(QStringLiteral("IMPRIMERIE MARTIN"));
    byLabel.setLabel(QStringLiteral("Invoice FA-42"));
    byReference.setSupplier(QStringLiteral("imprimerie martin"));
    byReference.setReference(QStringLiteral("FA-42"));
    // Two expenses match, and the one that comes first in the list is returned.
    EXPECT_EQ(existingExpense(invoice(), {&other, &byLabel, &byReference}), &byLabel);
    EXPECT_EQ(existingExpense(invoice(), {&other, &byReference}), &byReference);
    EXPECT_EQ(existingExpense(invoice(), {&other}), nullptr);
}
