// The receipts book once an invoice is corrected by a credit note: each payment carries the VAT of what
// its invoice still owed when it came, so that the book's net and VAT, and every figure built on them,
// equal the invoice less its credit note, as the VAT return and the books count them. Read back from the
// store file and from the entities alike.
#include "Accounting/Declarations/DeclarationReports.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Accounting/Pieces/ReceiptsBookReader.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterControls.h"
#include "Dashboard/DashboardReader.h"
#include "Documents/Detail/PaymentEntry.h"
#include "Documents/Engine/DocumentState.h"
#include "FiguresOnBothRoads.h"
#include "PlainSpaces.h"

#include <QMap>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

void expectBook(StoreOnFile& file, const Book& expected)
{
    const Book shown = bookOf(file, 2025);
    EXPECT_EQ(shown.rows, expected.rows);
    EXPECT_EQ(shown.months, expected.months);
}

} // namespace

TEST(ReceiptsAfterACreditNote, TheBookAndWhatIsBuiltOnItCarryTheVATInvoicedLessTheCreditNote)
{
    StoreOnFile file;
    // A micro-entrepreneur registered for VAT, declaring every quarter.
    setLegalForm(*file.company, LegalForm::ei);
    setActivityCategory(*file.company, ActivityCategory::bicServices);
    file.company->setActivityStart(file.day(2024, 1, 1));
    file.company->setDeclarationPeriodRaw(QStringLiteral("quarterly"));
    ASSERT_TRUE(file.store().save());
    // 800,00 and 200,00 at 20 %, 500,00 at 10 %: 200,00 and 50,00 of VAT, 1 750,00 in all.
    const DocumentLine development = pricedLine(QStringLiteral("Développement"), 80000, 2000);
    const DocumentLine hosting = pricedLine(QStringLiteral("Hébergement"), 20000, 2000);
    Document* invoice = file.issued(DocumentKind::invoice, file.day(2025, 3, 3),
        {development, pricedLine(QStringLiteral("Formation"), 50000, 1000), hosting});
    file.pay(*invoice, 30000, file.day(2025, 3, 10));
    // Both 20 % lines credited: 1 200,00, nothing at 10 %.
    file.credit(*invoice, file.day(2025, 3, 15), QList{development, hosting});
    PaymentEntry rest(*invoice, file.store(), file.day(2025, 4, 2), file.calendar);
    EXPECT_EQ(rest.amountCents, 25000);
    ASSERT_TRUE(rest.confirm());
    ASSERT_EQ(status(*invoice), DocumentStatus::paid);

    // By hand. The payment of 10/03 carries its share of each rate of the 1 750,00 owed then:
    //   20 %: 300,00 × 200,00 / 1 750,00 = 34,2857 → 34,29; 10 %: 300,00 × 50,00 / 1 750,00 = 8,5714
    //   → 8,57; VAT 42,86, net 257,14.
    // Still owed: 165,71 of VAT at 20 % and 41,43 at 10 %, 1 450,00 in all; the credit note takes 200,00
    // of VAT at 20 % and 1 200,00 off it: −34,29 at 20 %, 41,43 at 10 %, 250,00 owed.
    // The payment of 02/04 settles those 250,00 whole: VAT 41,43 − 34,29 = 7,14, net 242,86.
    // Together: VAT 50,00 = 250,00 − 200,00, net 500,00 = 1 500,00 − 1 000,00, the invoice less its
    // credit note. Shared out on the invoice's full total instead, the second payment would carry
    // 250,00 × 250,00 / 1 750,00 = 35,71 of VAT and the year's net would be 471,43.
    const Book expected{{QStringLiteral("10/03 30000 TVA 4286"), QStringLiteral("02/04 25000 TVA 714")},
        {0, 0, 25714, 24286, 0, 0, 0, 0, 0, 0, 0, 0}};
    const QMap<QDate, qint64> quarters{{QDate(2025, 1, 1), 25714}, {QDate(2025, 4, 1), 24286},
        {QDate(2025, 7, 1), 0}, {QDate(2025, 10, 1), 0}};
    const Instant now = file.day(2025, 12, 31);
    const DeclarationRequest request = declarationRequest(*file.company, now, file.calendar);

    // From the file, as each screen's worker reads it on a first opening.
    file.reopen();
    ASSERT_TRUE(StoredPieces::readOffThread(file.store()));
    expectBook(file, expected);
    const auto sales = storedDeclarationSales(file.path());
    const auto purchases = storedDeclarationPurchases(file.path());
    ASSERT_TRUE(sales && purchases);
    const DeclarationFigures fromFile = declarationFigures(*sales, *purchases, request);
    EXPECT_EQ(declared(fromFile, file.calendar), quarters);
    const HeroFigures heroFromFile = heroOf(file, now);
    EXPECT_EQ(heroFromFile.netCents, 50000);
    EXPECT_EQ(heroFromFile.monthNetCents, expected.months);

    // From the entities, as the screens read them once the registers' rows are kept.
    file.reopen();
    readAsEntities(file);
    expectBook(file, expected);
    const DeclarationFigures fromEntities
        = declarationFigures(declarationSales(file.store()), declarationPurchases(file.store()), request);
    EXPECT_EQ(declared(fromEntities, file.calendar), quarters);
    EXPECT_EQ(heroOf(file, now), heroFromFile);

    // The cash journal's file, as the 2035 help writes it, carries the same VAT to the cent.
    const QStringList journal{
        QStringLiteral(
            "10/03/2025;Société Martin;Facture F-2025-0001;F-2025-0001;Virement;;100 %;300,00;;42,86"),
        QStringLiteral(
            "02/04/2025;Société Martin;Facture F-2025-0001;F-2025-0001;Virement;;100 %;250,00;;7,14")};
    for (const DeclarationFigures* figures : {&fromFile, &fromEntities}) {
        const QByteArray csv = DeclarationReports::cashJournalCSV(
            CashJournal::lines(figures->data, 2025, file.calendar), file.calendar);
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(plain(lines.mid(1, 2)), journal);
    }

    // The book's VAT is the VAT return's, payment by payment.
    for (const DeclarationFigures* figures : {&fromFile, &fromEntities}) {
        ASSERT_TRUE(figures->receipts);
        ASSERT_EQ(figures->receipts->size(), figures->data.receipts.size());
        for (qsizetype index = 0; index < figures->receipts->size(); ++index) {
            const ReceiptEntry& entry = figures->receipts->at(index);
            const auto real = std::find_if(figures->data.receipts.cbegin(), figures->data.receipts.cend(),
                [&entry](const RealReceipt& receipt) { return receipt.date == entry.date; });
            ASSERT_NE(real, figures->data.receipts.cend());
            qint64 vat = 0;
            for (const VATPart& part : real->vat)
                vat += part.vatCents;
            EXPECT_EQ(entry.vatCents, vat)
                << file.calendar.day(entry.date).toString(Qt::ISODate).toStdString();
        }
    }
}
