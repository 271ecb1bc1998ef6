// A quote at several VAT rates with a discount line, invoiced as a deposit then a final invoice: the
// deposit carries each rate of the quote, the final invoice deducts it rate by rate, and the books
// take only the deduction as an advance. Read back from the store file.
#include "Accounting/Books/Run.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Documents/Detail/DocumentDetail.h"
#include "Model/DocumentRules.h"
#include "StoreOnFile.h"

#include <QMap>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// 150,05 at 10 %, 92,35 at 5,5 %, 49,95 at 20 % and a discount of 25,00 at 20 %: 267,35 net.
QList<DocumentLine> quoteLines()
{
    return {pricedLine(QStringLiteral("Pose"), 15005, 1000),
        pricedLine(QStringLiteral("Fournitures"), 9235, 550),
        pricedLine(QStringLiteral("Conseil"), 4995, 2000),
        pricedLine(QStringLiteral("Remise commerciale"), -2500, 2000)};
}

struct Invoiced {
    QString deposit;
    QString final;
};

// The quote, its 30 % deposit issued and paid in full, and its final invoice issued.
Invoiced invoiceTheQuote(StoreOnFile& file)
{
    Document* quote = file.issued(DocumentKind::quote, file.day(2025, 3, 3), quoteLines());
    const auto deposit = DocumentDetail::createDeposit(*quote, 3000, file.store());
    EXPECT_TRUE(deposit);
    Document* depositInvoice
        = file.store()
              .fetch<Document>([&](const Document& d) { return d.id() == deposit->document; })
              .value(0);
    depositInvoice->setIssueDate(file.day(2025, 3, 5));
    file.issue(depositInvoice);
    file.pay(*depositInvoice, *totalCents(*depositInvoice), file.day(2025, 3, 12));
    const auto converted = DocumentDetail::convertToInvoice(*quote, file.store());
    EXPECT_TRUE(converted);
    Document* final = file.store()
                          .fetch<Document>([&](const Document& d) { return d.id() == converted->document; })
                          .value(0);
    final->setIssueDate(file.day(2025, 4, 10));
    file.issue(final);
    return {*depositInvoice->number(), *final->number()};
}

// Each account's balance in the entry of a sale, debits positive.
QMap<QString, qint64> balances(const Accounting::Result& books, const QUuid& sale)
{
    QMap<QString, qint64> by;
    for (const Accounting::Entry& entry : books.entries) {
        if (entry.origin.kind != Accounting::Origin::sale || entry.origin.id != sale) continue;
        for (const Accounting::Line& line : entry.lines)
            by[line.account.number] += line.debitCents - line.creditCents;
    }
    return by;
}

QList<std::pair<qint64, qint64>> ratesAndPrices(const QList<DocumentLine>& lines)
{
    QList<std::pair<qint64, qint64>> made;
    for (const DocumentLine& line : lines)
        made.append({line.vatRateBP, line.unitPriceCents});
    return made;
}

} // namespace

TEST(DepositsAndDiscounts, OnlyTheDeductedDepositIsAnAdvanceAndTheDiscountLowersTheRevenue)
{
    StoreOnFile file;
    const Invoiced invoiced = invoiceTheQuote(file);
    file.reopen();
    const auto books = Accounting::run(file.store(), *file.company, file.year(2025), file.calendar);
    ASSERT_TRUE(books);
    // 80,21 deposited and 7,52 of VAT on it.
    EXPECT_EQ(balances(*books, file.document(invoiced.deposit)->id()),
        (QMap<QString, qint64>{{"411000", 8773}, {"419100", -8021}, {"445710", -752}}));
    // The quote's 267,35 is the revenue; 419100 takes back the 80,21 deposited, never the discount.
    EXPECT_EQ(balances(*books, file.document(invoiced.final)->id()),
        (QMap<QString, qint64>{{"411000", 20469}, {"419100", 8021}, {"706000", -26735}, {"445710", -1755}}));
}

TEST(DepositsAndDiscounts, TheDepositCarriesEachRateAndTheFinalInvoiceDeductsItRateByRate)
{
    StoreOnFile file;
    const Invoiced invoiced = invoiceTheQuote(file);
    file.reopen();
    // 30 % of each rate's net: 45,015 and 27,705 and 7,485, rounded, the cent left over taken off the
    // largest so that the deposit stays 30 % of 267,35: 80,21.
    const Document* deposit = file.document(invoiced.deposit);
    EXPECT_EQ(ratesAndPrices(deposit->lines()),
        (QList<std::pair<qint64, qint64>>{{1000, 4501}, {550, 2771}, {2000, 749}}));
    const Document* final = file.document(invoiced.final);
    EXPECT_EQ(ratesAndPrices(final->lines().mid(4)),
        (QList<std::pair<qint64, qint64>>{{1000, -4501}, {550, -2771}, {2000, -749}}));
    // No rate of the final invoice goes below nothing.
    EXPECT_EQ(*vatBreakdown(final->lines()),
        (QList<VATPart>{{550, 6464, 356}, {1000, 10504, 1050}, {2000, 1746, 349}}));

    // The deposit's payment declares its VAT at the quote's rates, from the file and from the entities.
    const DeclarationRequest request = declarationRequest(*file.company, file.day(2025, 6, 1), file.calendar);
    const DateInterval march = VATReturn::interval(2025, 3, VATReturnPeriod::monthly, file.calendar);
    const QList<VATPart> declared{{2000, 749, 150}, {1000, 4501, 450}, {550, 2771, 152}};
    const auto purchases = storedDeclarationPurchases(file.path());
    ASSERT_TRUE(purchases);
    const auto fromFile = storedDeclarationSales(file.path());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(
        VATReturn::summary(march, declarationFigures(*fromFile, *purchases, request).data).value().collected,
        declared);
    const DeclarationSales fromEntities = declarationSales(file.store());
    EXPECT_EQ(VATReturn::summary(march, declarationFigures(fromEntities, *purchases, request).data)
                  .value()
                  .collected,
        declared);
}
