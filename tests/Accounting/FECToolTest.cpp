// The tax administration's own FEC test tool run on files the program writes. It needs Perl/Tk and
// Xvfb; without them the test is skipped.
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"

#include "BooksFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// A year of a small business: sales paid and unpaid, a dollar invoice, expenses, and an expense
// recorded after the closure of its month.
Input yearOfPieces(bool company)
{
    Input input = companyInput();
    input.isCompany = company;
    Sale first = invoice(QStringLiteral("F-2025-0001"), day(2025, 2, 10), {documentLine(100000)},
        QStringLiteral("Société Lumière – « Atelier »"));
    Sale second = invoice(QStringLiteral("F-2025-0002"), day(2025, 5, 12), {documentLine(45000), documentLine(5000, 1000)},
        QStringLiteral("Łukasz Wróbel"));
    Sale dollars = invoice(QStringLiteral("F-2025-0003"), day(2025, 6, 3), {documentLine(200000)},
        QStringLiteral("Acme Inc."));
    dollars.currency = QStringLiteral("USD");
    dollars.vatEURCents = 36800;
    Receipt paidFirst = receipt(day(2025, 3, 1), 120000, first.id);
    Receipt paidDollars = receipt(day(2025, 7, 1), 225000, dollars.id, PaymentMethod::card);
    paidDollars.documentCurrencyCents = 240000;
    Receipt cash = receipt(day(2025, 8, 14), 3000, std::nullopt, PaymentMethod::cash);
    cash.reference = QStringLiteral("Vente au comptoir");
    input.sales = {first, second, dollars};
    input.receipts = {paidFirst, paidDollars, cash};
    Purchase phone = purchase(day(2025, 1, 20), 6000, 1000);
    Purchase late = purchase(day(2025, 3, 20), 24000, 4000, ExpenseCategory::other, QStringLiteral("Bureau Vallée"));
    late.recordedAt = at(2025, 4, 10, 9);
    late.paidDate = day(2025, 3, 25);
    input.purchases = {phone, late};
    input.closures = {{day(2025, 3, 31), at(2025, 4, 5, 10)}};
    return input;
}

bool toolRuntimePresent()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return false;
    QProcess perl;
    perl.start(QStringLiteral("perl"), {QStringLiteral("-MTk"), QStringLiteral("-e1")});
    return perl.waitForFinished(30000) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
}

} // namespace

TEST(FECTool, TheTaxAdministrationsCheckerAcceptsOurFiles)
{
    const QString script = tavolin::testing::sharedPath(QStringLiteral("validation/fec-checker/run-fec-check.sh"));
    if (!QFile::exists(script)) GTEST_SKIP() << "no FEC checker at " << qPrintable(script);
    if (!toolRuntimePresent()) GTEST_SKIP() << "the FEC checker needs Perl/Tk and Xvfb";

    const struct {
        AccountingBasis basis;
        bool company;
        const char* regime;
    } cases[] {{AccountingBasis::accrual, true, "BIC"}, {AccountingBasis::cash, false, "BNCT"}};
    for (const auto& test : cases) {
        const FiscalYear year = calendarYear(2025);
        const Result books = Builder(yearOfPieces(test.company), test.basis, paris).run(year);
        ASSERT_GT(books.entries.size(), 4) << test.regime;
        const QByteArray bytes = Latin9::encodeLossy(FEC::text(books.entries, test.basis, paris));
        // What the tool leaves out (balance, numbering, dates of the year) our own check sees.
        EXPECT_TRUE(FEC::validate(bytes, test.basis, year, paris).isEmpty()) << test.regime;

        QTemporaryDir folder;
        const QString path = folder.filePath(FEC::fileName(QStringLiteral("732 829 320"), year.end, paris));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(script, {QStringLiteral("-r"), QString::fromLatin1(test.regime), path});
        ASSERT_TRUE(tool.waitForFinished(600000)) << test.regime;
        const QString output = QString::fromUtf8(tool.readAll());
        if (tool.exitCode() == 2) GTEST_SKIP() << "the FEC checker gave no verdict: " << qPrintable(output);
        EXPECT_EQ(tool.exitCode(), 0) << test.regime << "\n" << qPrintable(output);
    }
}
