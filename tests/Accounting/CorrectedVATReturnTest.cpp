// The VAT return of VAT due on receipts once documents are corrected: a credit note takes its VAT off the
// rates it touches, and a piece entered after a closure counts where the books put it, so that a closed
// month stays as it was filed. Read back from the store file and from the entities alike.
#include "Accounting/Books/Run.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Documents/Detail/PaymentEntry.h"
#include "Documents/Engine/DocumentState.h"
#include "FiguresOnBothRoads.h"
#include "Model/Expense.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The VAT the year's books put on 445710, rate by rate ("TVA 20 %"), credits positive.
QMap<QString, qint64> collectedInTheBooks(StoreOnFile& file)
{
    QMap<QString, qint64> byRate;
    const auto books = Accounting::run(file.store(), *file.company, file.year(2025), file.calendar);
    EXPECT_TRUE(books);
    if (!books) return byRate;
    for (const Accounting::Entry& entry : books->entries)
        for (const Accounting::Line& line : entry.lines)
            if (line.account.number == u"445710")
                byRate[line.label.section(QStringLiteral(" - "), -1).section(u' ', 1, 1)]
                    += line.creditCents - line.debitCents;
    return byRate;
}

} // namespace

TEST(CorrectedVATReturn, APaymentCarriesTheVATOfWhatItsInvoiceStillOwesAfterItsCreditNotes)
{
    StoreOnFile file;
    // 1 500,00 and 250,00 at 20 %, 400,00 at 10 %: 350,00 and 40,00 of VAT, 2 540,00 in all.
    Document* invoice = file.issued(DocumentKind::invoice, file.day(2025, 3, 3),
        {pricedLine(QStringLiteral("Développement"), 150000, 2000),
            pricedLine(QStringLiteral("Formation"), 40000, 1000),
            pricedLine(QStringLiteral("Hébergement"), 25000, 2000)});
    file.pay(*invoice, 100000, file.day(2025, 3, 10));
    // The hosting is credited, 300,00 with its VAT: nothing at 10 %.
    file.credit(
        *invoice, file.day(2025, 3, 15), QList{pricedLine(QStringLiteral("Hébergement"), 25000, 2000)});
    PaymentEntry rest(*invoice, file.store(), file.day(2025, 3, 20), file.calendar);
    EXPECT_EQ(rest.amountCents, 124000);
    ASSERT_TRUE(rest.confirm());
    EXPECT_EQ(status(*invoice), DocumentStatus::paid);
    file.reopen();

    const DateInterval year = DateInterval::year(2025, file.calendar);
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        // Once settled, the VAT invoiced less what the credit note took off, rate by rate.
        EXPECT_EQ(VATReturn::summary(year, data).collected,
            (QList<VATPart>{{2000, 150000, 30000}, {1000, 40000, 4000}}));
        // The payment made before the credit note keeps what it carried then: its month may be filed.
        ASSERT_EQ(data.receipts.size(), 2);
        const RealReceipt& first
            = data.receipts[0].amountCents == 100000 ? data.receipts[0] : data.receipts[1];
        EXPECT_EQ(first.vat, (QList<VATPart>{{1000, 15748, 1575}, {2000, 68898, 13780}}));
    }
    // The books' collected VAT is the same, whether booked at the invoice or as the money came in.
    const QMap<QString, qint64> collected{{QStringLiteral("20"), 30000}, {QStringLiteral("10"), 4000}};
    EXPECT_EQ(collectedInTheBooks(file), collected);
    setLegalForm(*file.company, LegalForm::eiReal);
    setActivityCategory(*file.company, ActivityCategory::bncSSI);
    ASSERT_EQ(accountingBasis(*file.company), AccountingBasis::cash);
    EXPECT_EQ(collectedInTheBooks(file), collected);
}

TEST(CorrectedVATReturn, AClosedMonthStaysAsFiledWhenALatePieceComes)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(rawValue(VATReturnPeriod::monthly));
    Document* june = file.issued(
        DocumentKind::invoice, file.day(2025, 6, 5), {pricedLine(QStringLiteral("Conseil"), 100000, 2000)});
    // Entered on the day it came, before the closure.
    file.pay(*june, 120000, file.day(2025, 6, 12))->setCreatedAt(file.at(2025, 6, 12, 15));
    // 58,30 at 20 % and 10,18 at 5,5 %: 11,66 and 0,56 of VAT.
    Document* late = file.issued(DocumentKind::invoice, file.day(2025, 6, 20),
        {pricedLine(QStringLiteral("Atelier"), 5830, 2000), pricedLine(QStringLiteral("Livret"), 1018, 550)});
    const QString lateNumber = *late->number();
    ASSERT_TRUE(file.store().save());
    ASSERT_TRUE(
        ClosureActions::close(*file.company, file.day(2025, 6, 30), file.at(2025, 7, 10, 10), file.store()));
    file.reopen();
    const auto month = [&file](int number) {
        return VATReturn::interval(2025, number, VATReturnPeriod::monthly, file.calendar);
    };
    const QList<RealAccountsData> filed = bothRoads(file, file.day(2025, 7, 11));
    ASSERT_EQ(filed.size(), 2);
    const VATReturn::Summary juneAsFiled = VATReturn::summary(month(6), filed[0]);
    EXPECT_EQ(juneAsFiled.collected, (QList<VATPart>{{2000, 100000, 20000}}));

    // Entered after the closure: the receipt of the 29th and a bill of the 20th, with 12,09 of VAT.
    file.pay(*file.document(lateNumber), 8070, file.day(2025, 6, 29));
    Expense* bill = file.store().create<Expense>(file.day(2025, 6, 20), 7254);
    bill->setSupplier(QStringLiteral("Bureau Vallée"));
    bill->setVatCents(1209);
    ASSERT_TRUE(file.store().save());
    file.reopen();
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 7, 21))) {
        EXPECT_EQ(VATReturn::summary(month(6), data), juneAsFiled);
        const VATReturn::Summary july = VATReturn::summary(month(7), data);
        EXPECT_EQ(july.collected, (QList<VATPart>{{2000, 5830, 1166}, {550, 1018, 56}}));
        EXPECT_EQ(july.deductibleOtherCents, 1209);
    }
}
