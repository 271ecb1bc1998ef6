// Money that goes back to a client: a refund recorded from the credit note that owes it, and an
// overpayment, the client's money until it goes back. Each is made through the functions the screens
// call, then read back from the store file and from the entities: the books' accounts, the VAT return of
// the refund's period and of the year, the receipts book.
#include "Documents/Detail/IssuedSummary.h"
#include "Documents/Detail/PaymentEntry.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "FiguresOnBothRoads.h"
#include "PlainSpaces.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

QList<VATPart> collected(const RealAccountsData& data, const DateInterval& interval)
{
    return VATReturn::summary(interval, data).collected;
}

DateInterval month(StoreOnFile& file, int number)
{
    return VATReturn::interval(2025, number, VATReturnPeriod::monthly, file.calendar);
}

// The entry a payment of `amount` made in the books, as "account D|C amount" lines.
QStringList entryOf(const Accounting::Result& books, qint64 amount, const Instant& date)
{
    for (const Accounting::Entry& entry : books.entries) {
        if (entry.origin.kind != Accounting::Origin::receipt || entry.date != date) continue;
        QStringList lines;
        qint64 bank = 0;
        for (const Accounting::Line& line : entry.lines) {
            if (line.account.number.startsWith(u"51") || line.account.number.startsWith(u"53"))
                bank += line.debitCents - line.creditCents;
            lines.append(
                QStringLiteral("%1 %2 %3")
                    .arg(line.account.number, line.debitCents ? QStringLiteral("D") : QStringLiteral("C"))
                    .arg(line.debitCents ? line.debitCents : line.creditCents));
        }
        if (bank == amount) return lines;
    }
    return {};
}

void useTheCashBasis(StoreOnFile& file)
{
    setLegalForm(*file.company, LegalForm::eiReal);
    setActivityCategory(*file.company, ActivityCategory::bncSSI);
    ASSERT_EQ(accountingBasis(*file.company), AccountingBasis::cash);
    ASSERT_TRUE(file.store().save());
}

} // namespace

TEST(Refunds, ARefundFromTheCreditNoteTakesBackItsShareInTheBooksTheReturnsAndTheReceiptsBook)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(rawValue(VATReturnPeriod::monthly));
    // 1 000,00 + 200,00 of VAT, paid in full in January.
    Document* invoice = file.issued(
        DocumentKind::invoice, file.day(2025, 1, 6), {pricedLine(QStringLiteral("Conseil"), 100000, 2000)});
    file.pay(*invoice, 120000, file.day(2025, 1, 15));
    // A credit note of 200,00 + 40,00 in February: the client is owed 240,00.
    Document* note = file.credit(
        *invoice, file.day(2025, 2, 3), QList{pricedLine(QStringLiteral("Remise"), 20000, 2000)});
    ASSERT_TRUE(note);
    ASSERT_TRUE(DocumentDetail::refundable(*note, file.store()));
    EXPECT_EQ(refundableCents(*invoice, file.store()), 24000);
    EXPECT_EQ(plain(IssuedSummary::paidText(*invoice)),
        QStringLiteral("Payé 1 200,00 € · avoirs 240,00 € · à rembourser 240,00 €"));

    // Recorded from the credit note's detail: the sheet starts with what the credit note owes.
    PaymentEntry refund(
        *note, file.store(), file.day(2025, 3, 10), file.calendar, PaymentEntry::Kind::refund);
    EXPECT_EQ(&refund.invoice(), invoice);
    EXPECT_EQ(refund.amountCents, 24000);
    refund.method = PaymentMethod::transfer;
    const auto recorded = refund.confirm();
    ASSERT_TRUE(recorded) << qPrintable(recorded.error().message());
    EXPECT_EQ((*recorded)->amountCents(), -24000);
    EXPECT_EQ((*recorded)->document(), invoice);
    EXPECT_EQ((*recorded)->label(), QStringLiteral("Remboursement de l'avoir ") + *note->number());
    EXPECT_EQ(status(*invoice), DocumentStatus::paid);
    EXPECT_EQ(openCents(*invoice, file.store()), 0);
    EXPECT_EQ(plain(IssuedSummary::paidText(*invoice)),
        QStringLiteral("Payé 960,00 € · avoirs 240,00 € · reste 0,00 €"));
    EXPECT_FALSE(DocumentDetail::refundable(*note, file.store()));
    // Nothing is left to give back: a second refund is refused, and leaves nothing behind.
    EXPECT_EQ(DocumentWorkflow::recordRefund(
                  *note, 100, file.day(2025, 3, 11), PaymentMethod::transfer, {}, std::nullopt, file.store())
                  .error(),
        WorkflowError::nothingToRefund);
    EXPECT_EQ(invoice->payments().size(), 2);
    file.reopen();

    // By hand: January collects 1 000,00 + 200,00; the credit note moves nothing in February, the money
    // being already in; March's refund takes back 200,00 + 40,00. The year: 800,00 + 160,00, the
    // invoice less its credit note.
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        EXPECT_EQ(collected(data, month(file, 1)), (QList<VATPart>{{2000, 100000, 20000}}));
        EXPECT_TRUE(collected(data, month(file, 2)).isEmpty());
        EXPECT_EQ(collected(data, month(file, 3)), (QList<VATPart>{{2000, -20000, -4000}}));
        EXPECT_EQ(
            collected(data, DateInterval::year(2025, file.calendar)), (QList<VATPart>{{2000, 80000, 16000}}));
    }
    // The receipts book: the refund is a negative line; the months' net are 1 000,00 and −200,00.
    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows,
            (QStringList{
                QStringLiteral("15/01 120000 TVA 20000"), QStringLiteral("10/03 -24000 TVA -4000")}));
        EXPECT_EQ(book.months, (MonthlyTotals{100000, 0, -20000, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    // The accrual books: 411 debited 1 200,00 by the invoice, credited by the payment and the credit
    // note, debited 240,00 by the refund: nothing left. 706 is 1 000,00 less 200,00, 445710 200,00 less
    // 40,00; the bank 1 200,00 less the 240,00 given back.
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("411000")), 0);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -80000);
        EXPECT_EQ(balances.value(QStringLiteral("445710")), -16000);
        EXPECT_EQ(balances.value(QStringLiteral("512000")), 96000);
        EXPECT_EQ(entryOf(books, -24000, file.day(2025, 3, 10)),
            (QStringList{QStringLiteral("512000 C 24000"), QStringLiteral("411000 D 24000")}));
    }
    // On the cash basis the refund takes back the sales and the VAT of what it gives back.
    useTheCashBasis(file);
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        EXPECT_EQ(entryOf(books, -24000, file.day(2025, 3, 10)),
            (QStringList{QStringLiteral("512000 C 24000"), QStringLiteral("706000 D 20000"),
                QStringLiteral("445710 D 4000")}));
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -80000);
        EXPECT_EQ(balances.value(QStringLiteral("445710")), -16000);
    }
}

TEST(Refunds, AnOverpaymentCarriesTheVATOwedAndTheRestIsTheClientsUntilItGoesBack)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(rawValue(VATReturnPeriod::monthly));
    // 650,00 + 130,00 = 780,00, paid 800,00.
    Document* invoice = file.issued(
        DocumentKind::invoice, file.day(2025, 3, 3), {pricedLine(QStringLiteral("Atelier"), 65000, 2000)});
    file.pay(*invoice, 80000, file.day(2025, 3, 10));
    const QString number = *invoice->number();
    EXPECT_EQ(status(*invoice), DocumentStatus::paid);
    ASSERT_TRUE(DocumentDetail::refundable(*invoice, file.store()));
    // Refused beyond what was paid in excess, with the figure the user may give back.
    EXPECT_EQ(DocumentWorkflow::recordPayment(*invoice, -2001, file.day(2025, 3, 12), PaymentMethod::transfer,
                  {}, std::nullopt, file.store())
                  .error(),
        WorkflowError::refundLimit(2000, QStringLiteral("EUR")));
    file.reopen();

    // By hand: March declares 650,00 + 130,00, not 800,00 × 130 / 780 = 133,33 on a base of 666,67.
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31)))
        EXPECT_EQ(collected(data, month(file, 3)), (QList<VATPart>{{2000, 65000, 13000}}));
    // The book shows the 800,00 received; its month's sales are 650,00.
    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows, QStringList{QStringLiteral("10/03 80000 TVA 13000")});
        EXPECT_EQ(book.months[2], 65000);
    }
    // Accrual: the 20,00 is a credit of the client on 411.
    for (const Accounting::Result& books : booksOfTheYear(file, 2025))
        EXPECT_EQ(balancesOf(books.entries).value(QStringLiteral("411000")), -2000);

    // Given back from the invoice's detail: the 20,00 were never a sale, no VAT goes back.
    PaymentEntry refund(*file.document(number), file.store(), file.day(2025, 3, 20), file.calendar,
        PaymentEntry::Kind::refund);
    EXPECT_EQ(refund.amountCents, 2000);
    ASSERT_TRUE(refund.confirm());
    file.reopen();
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31)))
        EXPECT_EQ(collected(data, month(file, 3)), (QList<VATPart>{{2000, 65000, 13000}}));
    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows,
            (QStringList{QStringLiteral("10/03 80000 TVA 13000"), QStringLiteral("20/03 -2000 TVA 0")}));
        EXPECT_EQ(book.months[2], 65000);
    }
    for (const Accounting::Result& books : booksOfTheYear(file, 2025))
        EXPECT_EQ(balancesOf(books.entries).value(QStringLiteral("411000")), 0);
    // On the cash basis the 20,00 waits on the client's account, then leaves it.
    useTheCashBasis(file);
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        EXPECT_EQ(entryOf(books, 80000, file.day(2025, 3, 10)),
            (QStringList{QStringLiteral("512000 D 80000"), QStringLiteral("706000 C 65000"),
                QStringLiteral("445710 C 13000"), QStringLiteral("411000 C 2000")}));
        EXPECT_EQ(entryOf(books, -2000, file.day(2025, 3, 20)),
            (QStringList{QStringLiteral("512000 C 2000"), QStringLiteral("411000 D 2000")}));
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -65000);
        EXPECT_EQ(balances.value(QStringLiteral("411000")), 0);
    }
}

// A micro-entrepreneur under the franchise: what a client paid beyond the invoice is no turnover, in the
// receipts book, its declarations or the home screen, and giving it back takes none off.
TEST(Refunds, AnOverpaymentIsNoTurnoverOfAMicroEntrepreneur)
{
    StoreOnFile file;
    setLegalForm(*file.company, LegalForm::ei);
    setActivityCategory(*file.company, ActivityCategory::bicServices);
    file.company->setActivityStart(file.day(2024, 1, 1));
    file.company->setDeclarationPeriodRaw(QStringLiteral("quarterly"));
    file.company->setVatFranchise(true);
    ASSERT_TRUE(file.store().save());
    // 780,00 without VAT, paid 800,00 on 10/03; the 20,00 given back on 02/04.
    Document* invoice = file.issued(
        DocumentKind::invoice, file.day(2025, 3, 3), {pricedLine(QStringLiteral("Atelier"), 78000, 2000)});
    ASSERT_FALSE(invoice->vatEnabled());
    file.pay(*invoice, 80000, file.day(2025, 3, 10));
    PaymentEntry refund(
        *invoice, file.store(), file.day(2025, 4, 2), file.calendar, PaymentEntry::Kind::refund);
    EXPECT_EQ(refund.amountCents, 2000);
    ASSERT_TRUE(refund.confirm());
    const Instant now = file.day(2025, 12, 31);
    const QMap<QDate, qint64> quarters{
        {QDate(2025, 1, 1), 78000}, {QDate(2025, 4, 1), 0}, {QDate(2025, 7, 1), 0}, {QDate(2025, 10, 1), 0}};

    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows,
            (QStringList{QStringLiteral("10/03 80000 TVA 0"), QStringLiteral("02/04 -2000 TVA 0")}));
        EXPECT_EQ(book.months, (MonthlyTotals{0, 0, 78000, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    // The declarations and the home screen as a first opening reads them from the file, then from the
    // entities.
    file.reopen();
    const DeclarationRequest request = declarationRequest(*file.company, now, file.calendar);
    const auto sales = storedDeclarationSales(file.path());
    const auto purchases = storedDeclarationPurchases(file.path());
    ASSERT_TRUE(sales && purchases);
    EXPECT_EQ(declared(declarationFigures(*sales, *purchases, request), file.calendar), quarters);
    EXPECT_EQ(heroOf(file, now).netCents, 78000);
    readAsEntities(file);
    EXPECT_EQ(declared(declarationFigures(
                           declarationSales(file.store()), declarationPurchases(file.store()), request),
                  file.calendar),
        quarters);
    EXPECT_EQ(heroOf(file, now).netCents, 78000);
}
