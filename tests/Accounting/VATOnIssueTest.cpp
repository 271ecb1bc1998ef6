// The VAT of goods, and of services under the option for débits, falls due when the invoice is issued:
// declared in the period of its date, paid or not, and taken back in the period of its credit note;
// services without the option stay on receipts. Made as a user makes the pieces, read back from the store
// file and from the entities.
#include "Accounting/Declarations/VATReturnCardModel.h"
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "FiguresOnBothRoads.h"
#include "PlainSpaces.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

TEST(VATOnIssue, GoodsAndTheOptionForDebitsAreDeclaredInThePeriodOfTheInvoiceAndItsCreditNote)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(rawValue(VATReturnPeriod::monthly));
    const auto invoiceOf = [&file](const Instant& date, qint64 price, const char* category) {
        Document* draft
            = file.draft(DocumentKind::invoice, date, {pricedLine(QStringLiteral("Ligne"), price, 2000)});
        if (category) draft->setOperationCategoryRaw(QString::fromLatin1(category));
        return file.issue(draft);
    };
    // Goods of 500,00 + 100,00 invoiced on 14/01, paid on 10/02.
    Document* goods = invoiceOf(file.day(2025, 1, 14), 50000, "LB");
    file.pay(*goods, 60000, file.day(2025, 2, 10));
    // Services of 1 000,00 + 200,00 under the option for débits on 20/01, never paid.
    file.company->setVatOnDebits(true);
    Document* debits = invoiceOf(file.day(2025, 1, 20), 100000, nullptr);
    EXPECT_TRUE(debits->vatOnDebits());
    file.company->setVatOnDebits(false);
    // Services of 300,00 + 60,00 on receipts, invoiced on 21/01 and paid on 05/02.
    Document* services = invoiceOf(file.day(2025, 1, 21), 30000, nullptr);
    file.pay(*services, 36000, file.day(2025, 2, 5));
    // The débits invoice credited of 100,00 + 20,00 on 12/02; goods of 200,00 + 40,00 on 25/02, unpaid;
    // goods and services together, 100,00 + 20,00 on 27/02, unpaid.
    file.credit(*debits, file.day(2025, 2, 12), QList{pricedLine(QStringLiteral("Ligne"), 10000, 2000)});
    invoiceOf(file.day(2025, 2, 25), 20000, "LB");
    invoiceOf(file.day(2025, 2, 27), 10000, "LBPS");
    ASSERT_TRUE(file.store().save());
    file.reopen();

    // By hand. January: the goods' 500,00 + 100,00 and the débits' 1 000,00 + 200,00, paid or not; the
    // services of the 21st wait for their payment. February: those services' 300,00 + 60,00 as paid, the
    // goods of the 25th's 200,00 + 40,00 and the mixed invoice's 100,00 + 20,00 as invoiced, less the
    // credit note's 100,00 + 20,00; the goods' payment of the 10th adds nothing, declared in January.
    const auto month = [&file](int number) {
        return VATReturn::interval(2025, number, VATReturnPeriod::monthly, file.calendar);
    };
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        const VATReturn::Summary january = VATReturn::summary(month(1), data);
        EXPECT_EQ(january.collected, (QList<VATPart>{{2000, 150000, 30000}}));
        EXPECT_EQ(january.onIssueVATCents, 30000);
        const VATReturn::Summary february = VATReturn::summary(month(2), data);
        EXPECT_EQ(february.collected, (QList<VATPart>{{2000, 50000, 10000}}));
        EXPECT_EQ(february.onIssueVATCents, 4000);
        EXPECT_EQ(february.mixedInvoices, 1);
        EXPECT_EQ(plain(*VATReturnCardModel::onIssueLine(february)),
            QStringLiteral("dont TVA due à la date des factures et avoirs (biens, option pour les débits) "
                           "40,00 € · 1 facture mixte (biens et services) déclarée en entier à sa date"));
        EXPECT_EQ(VATReturn::summary(DateInterval::year(2025, file.calendar), data).collected,
            (QList<VATPart>{{2000, 200000, 40000}}));
    }
    // The VAT card says it under February's lines, and how such invoices are declared under the periods.
    const QList<RealAccountsData> roads = bothRoads(file, file.day(2025, 12, 31));
    ASSERT_FALSE(roads.isEmpty());
    VATReturnCard card(roads.first(), VATReturnPeriod::monthly, nullptr, file.day(2025, 12, 31));
    card.resize(620, card.sizeHint().height());
    card.show();
    const QStringList texts = plain(card.texts());
    EXPECT_TRUE(
        texts.contains(plain(*VATReturnCardModel::onIssueLine(VATReturn::summary(month(2), roads.first())))))
        << qPrintable(texts.join(u'\n'));
    EXPECT_TRUE(texts.contains(plain(VATReturnCardModel::onIssueNote())));
    card.grab().save(galleryPath(QStringLiteral("vat-card-on-issue.png")));

    // The receipts book still takes the VAT out of the goods' payment: its sales are 500,00.
    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows,
            (QStringList{QStringLiteral("05/02 36000 TVA 6000"), QStringLiteral("10/02 60000 TVA 10000")}));
        EXPECT_EQ(book.months[1], 80000);
    }
}
