// The tax administration's own FEC test tool run on files the program writes, under Xvfb.
#include "Accounting/Books/Run.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"
#include "BooksFixture.h"
#include "Documents/Detail/PaymentEntry.h"
#include "Installed.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "StoreOnFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// A year of a small business: sales paid and unpaid, a dollar invoice, sales without invoice with
// VAT and without, expenses, and an expense recorded after the closure of its month.
Input yearOfPieces(bool company)
{
    Input input = companyInput();
    input.isCompany = company;
    Sale first = invoice(QStringLiteral("F-2025-0001"), day(2025, 2, 10), {documentLine(100000)},
        QStringLiteral("Société Lumière – « Atelier »"));
    Sale second = invoice(QStringLiteral("F-2025-0002"), day(2025, 5, 12),
        {documentLine(45000), documentLine(5000, 1000)}, QStringLiteral("Łukasz Wróbel"));
    Sale dollars = invoice(
        QStringLiteral("F-2025-0003"), day(2025, 6, 3), {documentLine(200000)}, QStringLiteral("Acme Inc."));
    dollars.currency = QStringLiteral("USD");
    dollars.vatEURCents = 36800;
    Receipt paidFirst = receipt(day(2025, 3, 1), 120000, first.id);
    Receipt paidDollars = receipt(day(2025, 7, 1), 225000, dollars.id, PaymentMethod::card);
    paidDollars.documentCurrencyCents = 240000;
    Receipt cash = receipt(day(2025, 8, 14), 3000, std::nullopt, PaymentMethod::cash);
    cash.reference = QStringLiteral("Vente au comptoir");
    // A sale without invoice at its own rate, and the refund of part of it.
    Receipt market = receipt(day(2025, 9, 6), 12000, std::nullopt, PaymentMethod::cash);
    market.label = QStringLiteral("Marché du samedi");
    market.vatRateBP = 2000;
    Receipt refunded = receipt(day(2025, 9, 20), -2400);
    refunded.vatRateBP = 2000;
    input.sales = {first, second, dollars};
    input.receipts = {paidFirst, paidDollars, cash, market, refunded};
    Purchase phone = purchase(day(2025, 1, 20), 6000, 1000);
    Purchase late
        = purchase(day(2025, 3, 20), 24000, 4000, ExpenseCategory::other, QStringLiteral("Bureau Vallée"));
    late.recordedAt = at(2025, 4, 10, 9);
    late.paidDate = day(2025, 3, 25);
    input.purchases = {phone, late};
    input.closures = {{day(2025, 3, 31), at(2025, 4, 5, 10)}};
    return input;
}

// What the checker runs on: its runner would install these itself as root, never as a user.
::testing::AssertionResult toolRuntimeInstalled()
{
    using tavolin::testing::installed;
    for (const auto& result :
        {installed("perl", "perl"), installed("Xvfb", "xvfb"), installed("pdftotext", "poppler-utils")})
        if (!result) return result;
    const struct {
        const char* module;
        const char* package;
    } modules[]{{"Tk", "perl-tk"}, {"DBI", "libdbi-perl"}, {"DBD::SQLite", "libdbd-sqlite3-perl"},
        {"XML::Simple", "libxml-simple-perl"}, {"Net::LDAP", "libnet-ldap-perl"},
        {"PDF::API2", "libpdf-api2-perl"}, {"PDF::Table", "libpdf-table-perl"}};
    for (const auto& [module, package] : modules) {
        const auto result = tavolin::testing::installedModule(
            QStringLiteral("perl"), {u"-M" + QString::fromLatin1(module), QStringLiteral("-e1")}, package);
        if (!result) return result;
    }
    return ::testing::AssertionSuccess();
}

// The tool's verdict on a FEC file: 0 is a file it accepts.
void expectAccepted(
    const QString& script, const QByteArray& bytes, const FiscalYear& year, const char* regime)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(FEC::fileName(QStringLiteral("732 829 320"), year.end, paris));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(script, {QStringLiteral("-r"), QString::fromLatin1(regime), path});
    ASSERT_TRUE(tool.waitForFinished(600000)) << regime;
    const QString output = QString::fromUtf8(tool.readAll());
    // 1 is a refusal, 2 no verdict (the checker could not run): both fail.
    EXPECT_EQ(tool.exitCode(), 0) << regime << "\n" << qPrintable(output);
}

// The books of 2025 of a store, as a company keeps them on the accrual basis and a sole trader on the
// cash basis: each year's books looked at by `look`, then by our own check and the tool.
void expectStoreBooksAccepted(const QString& script, tavolin::testing::StoreOnFile& file,
    const std::function<void(const Result&, const char*)>& look = {})
{
    const FiscalYear year = file.year(2025);
    const struct {
        LegalForm form;
        ActivityCategory activity;
        AccountingBasis basis;
        const char* regime;
    } cases[]{{LegalForm::sasu, ActivityCategory::bicServices, AccountingBasis::accrual, "BIC"},
        {LegalForm::eiReal, ActivityCategory::bncSSI, AccountingBasis::cash, "BNCT"}};
    for (const auto& test : cases) {
        setLegalForm(*file.company, test.form);
        setActivityCategory(*file.company, test.activity);
        const auto books = Accounting::run(file.store(), *file.company, year, paris);
        ASSERT_TRUE(books) << test.regime;
        if (look) look(*books, test.regime);
        const QByteArray bytes = Latin9::encodeLossy(FEC::text(books->entries, test.basis, paris));
        EXPECT_TRUE(FEC::validate(bytes, test.basis, year, paris).isEmpty()) << test.regime;
        expectAccepted(script, bytes, year, test.regime);
    }
}

} // namespace

TEST(FECTool, TheTaxAdministrationsCheckerAcceptsOurFiles)
{
    const QString script
        = tavolin::testing::fixturePath(QStringLiteral("third_party/fec-checker/run-fec-check.sh"));
    ASSERT_TRUE(QFileInfo(script).isExecutable()) << qPrintable(script);
    ASSERT_TRUE(toolRuntimeInstalled());

    const struct {
        AccountingBasis basis;
        bool company;
        const char* regime;
    } cases[]{{AccountingBasis::accrual, true, "BIC"}, {AccountingBasis::cash, false, "BNCT"}};
    for (const auto& test : cases) {
        const FiscalYear year = calendarYear(2025);
        const Result books = Builder(yearOfPieces(test.company), test.basis, paris).run(year);
        ASSERT_GT(books.entries.size(), 4) << test.regime;
        const QByteArray bytes = Latin9::encodeLossy(FEC::text(books.entries, test.basis, paris));
        // What the tool leaves out (balance, numbering, dates of the year) our own check sees.
        EXPECT_TRUE(FEC::validate(bytes, test.basis, year, paris).isEmpty()) << test.regime;

        expectAccepted(script, bytes, year, test.regime);
    }
}

// The same on the books of corrected documents, made as a user makes them in a store file: a final
// invoice that deducts its deposit and gives a discount, an invoice partly credited, and a bill entered
// after the closure of its month.
TEST(FECTool, TheCheckerAcceptsTheBooksOfCorrectedDocuments)
{
    const QString script
        = tavolin::testing::fixturePath(QStringLiteral("third_party/fec-checker/run-fec-check.sh"));
    ASSERT_TRUE(toolRuntimeInstalled());
    tavolin::testing::StoreOnFile file;
    using tavolin::testing::pricedLine;
    Document* quote = file.issued(DocumentKind::quote, file.day(2025, 3, 3),
        {pricedLine(QStringLiteral("Pose"), 150000, 1000), pricedLine(QStringLiteral("Conseil"), 40000, 2000),
            pricedLine(QStringLiteral("Remise commerciale"), -2500, 2000)});
    Document* deposit = *DocumentWorkflow::createDeposit(*quote, 3000, file.store());
    deposit->setIssueDate(file.day(2025, 3, 5));
    file.issue(deposit);
    file.pay(*deposit, *totalCents(*deposit), file.day(2025, 3, 12));
    Document* final = *DocumentWorkflow::convertToInvoice(*quote, file.store());
    final->setIssueDate(file.day(2025, 4, 10));
    file.issue(final);
    Document* credited = file.issued(DocumentKind::invoice, file.day(2025, 5, 6),
        {pricedLine(QStringLiteral("Développement"), 150000, 2000),
            pricedLine(QStringLiteral("Hébergement"), 25000, 2000)});
    file.credit(
        *credited, file.day(2025, 5, 20), QList{pricedLine(QStringLiteral("Hébergement"), 25000, 2000)});
    file.pay(*credited, *totalCents(*credited) - 30000, file.day(2025, 6, 2))
        ->setCreatedAt(file.at(2025, 6, 2, 9));
    ASSERT_TRUE(file.store().save());
    ASSERT_TRUE(
        ClosureActions::close(*file.company, file.day(2025, 6, 30), file.at(2025, 7, 10, 10), file.store()));
    Expense* late = file.store().create<Expense>(file.day(2025, 6, 20), 7254);
    late->setSupplier(QStringLiteral("Bureau Vallée"));
    late->setVatCents(1209);
    ASSERT_TRUE(file.store().save());
    file.reopen();

    expectStoreBooksAccepted(script, file, [&file](const Result& books, const char* regime) {
        // The bill of the 20th is booked on the first day left open.
        const bool lateBooked
            = std::any_of(books.entries.cbegin(), books.entries.cend(), [&](const Entry& e) {
                  return e.date == file.day(2025, 7, 1) && e.pieceDate == file.day(2025, 6, 20);
              });
        EXPECT_TRUE(lateBooked) << regime;
    });
}

// Money that went back to clients: a refund recorded from a credit note of an invoice paid in full, and
// an invoice overpaid, its excess left on the client's account and then given back from the invoice;
// beside them a receipt without invoice that carries its VAT.
TEST(FECTool, TheCheckerAcceptsRefundsAndOverpayments)
{
    const QString script
        = tavolin::testing::fixturePath(QStringLiteral("third_party/fec-checker/run-fec-check.sh"));
    ASSERT_TRUE(toolRuntimeInstalled());
    tavolin::testing::StoreOnFile file;
    using tavolin::testing::pricedLine;
    Document* refunded = file.issued(
        DocumentKind::invoice, file.day(2025, 1, 6), {pricedLine(QStringLiteral("Conseil"), 100000, 2000)});
    file.pay(*refunded, 120000, file.day(2025, 1, 15));
    Document* note = file.credit(
        *refunded, file.day(2025, 2, 3), QList{pricedLine(QStringLiteral("Remise"), 20000, 2000)});
    ASSERT_TRUE(note);
    ASSERT_TRUE(
        PaymentEntry(*note, file.store(), file.day(2025, 2, 10), file.calendar, PaymentEntry::Kind::refund)
            .confirm());
    Document* overpaid = file.issued(
        DocumentKind::invoice, file.day(2025, 3, 3), {pricedLine(QStringLiteral("Atelier"), 65000, 2000)});
    file.pay(*overpaid, 80000, file.day(2025, 3, 10));
    PaymentEntry excess(
        *overpaid, file.store(), file.day(2025, 4, 2), file.calendar, PaymentEntry::Kind::refund);
    excess.method = PaymentMethod::cash;
    ASSERT_TRUE(excess.confirm());
    // A second overpayment stays the client's at the year's end.
    Document* kept = file.issued(
        DocumentKind::invoice, file.day(2025, 5, 5), {pricedLine(QStringLiteral("Atelier"), 10000, 2000)});
    file.pay(*kept, 15000, file.day(2025, 5, 12));
    // And a market sale of 120,00 at 20 %, without invoice.
    Payment* market = file.store().create<Payment>(file.day(2025, 6, 7), 12000);
    market->setLabel(QStringLiteral("Marché"));
    market->setVatRateBP(2000);
    ASSERT_TRUE(file.store().save());
    file.reopen();

    expectStoreBooksAccepted(script, file);
}
