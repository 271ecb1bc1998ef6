/*
 * Checks the zip handed to the accountant: which pieces it holds, how its files are named, what
 * its CSV list says and how it reaches the mail program. A test fills a store with documents,
 * expenses and payments, builds the export, passes it to AccountantPackage::write and opens the
 * result with the system's unzip, so the archive is judged by an independent reader. The selection
 * of pieces, the cleaning of names and the mailing are also tested alone, without a zip being
 * unpacked. The last test uses a store on disk, because it must save and reopen it.
 */
#include "Accounting/Export/AccountantPackage.h"

#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Installed.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "StoreOnFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// Same kind of company as for the export tests, since write needs an export that was built, and a
// company with an obstacle would get none.
class AccountantPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Lumière"));
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        company->setSiren(QStringLiteral("732829320"));
    }

    // Makes a document at 100,00 € before VAT, listed as 100,00, 20,00 and 120,00. Kind and status
    // are given as stored text, so a test can set a status directly without going through the
    // steps that lead to it.
    Document* document(const char* kind, const char* number, Instant issued, const char* status = "issued")
    {
        Document* made = context->create<Document>(QString::fromLatin1(kind));
        made->setStatusRaw(QString::fromLatin1(status));
        // A null number leaves the document unnumbered, as a draft is.
        if (number) made->setNumber(QString::fromLatin1(number));
        made->setIssueDate(issued);
        made->setIssuedAt(issued);
        made->setLines({documentLine(10000)});
        made->setVatEnabled(true);
        made->setCurrencyCode(QStringLiteral("EUR"));
        return made;
    }

    // The amount is 120,00 € with 20,00 € of VAT in it, which the list shows as
    // 100,00;20,00;120,00.
    Expense* expense(
        const QString& supplier, Instant date, const char* reference, const char* originalName = nullptr)
    {
        Expense* made = context->create<Expense>(date, 12000);
        made->setSupplier(supplier);
        made->setVatCents(2000);
        made->setReference(QString::fromLatin1(reference));
        // Without a file name the expense has no attachment and its column in the list stays
        // empty. The content comes from the reference alone, so two expenses with the same
        // reference get identical bytes and differ by their names.
        if (originalName)
            made->setAttachmentFileName(AttachmentFiles::storeAttachment(
                QByteArray("receipt of ") + reference, QString::fromLatin1(originalName), *context));
        return made;
    }

    // The package unzipped with the system's unzip: the files' paths and the list of pieces.
    std::pair<QStringList, QStringList> unzipped(const QByteArray& zip, const QString& title)
    {
        // The folder is deleted on return, so the function hands back paths as text and lines
        // already read.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("package.zip")));
        // EXPECT and not ASSERT, here and below: GoogleTest's ASSERT macros return without a
        // value, which a function returning a pair can't do.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(zip);
        file.close();
        QProcess unzip;
        unzip.setWorkingDirectory(folder.path());
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("package.zip")});
        EXPECT_TRUE(unzip.waitForFinished(30000));
        EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().constData();
        QStringList files;
        // The archive is expected to unpack into one folder bearing the title; the files are
        // looked for beneath it.
        QDir root(folder.filePath(title));
        // The empty name stands for the title folder itself. Files found there are listed bare,
        // the others with their folder, as in Factures/name.
        for (const QString& sub : {QString(), QStringLiteral("Factures"), QStringLiteral("Justificatifs")})
            for (const QString& name : QDir(root.filePath(sub)).entryList(QDir::Files, QDir::Name))
                files << (sub.isEmpty() ? name : sub + u'/' + name);
        QFile list(root.filePath(QStringLiteral("Pièces.csv")));
        EXPECT_TRUE(list.open(QIODevice::ReadOnly));
        const QByteArray bytes = list.readAll();
        // The UTF-8 byte order mark, by which spreadsheets recognise the encoding of the accents.
        // It is three bytes long, hence the mid(3) below.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        // The last line also ends with CR LF; skipping empty parts drops the blank that follows
        // it, so the number of lines is the header plus the pieces.
        return {files, QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)};
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
};

} // namespace

TEST_F(AccountantPackageTest, AFiscalYearPackageUnzipsIntoItsNamedFiles)
{
    ASSERT_TRUE(tavolin::testing::installed("unzip", "unzip"));
    // Issued in 2024 but paid in 2025: the payment brings it into this package.
    Document* lastYear = document("invoice", "F-2024-0009", day(2024, 12, 20), "paid");
    context->create<Payment>(day(2025, 1, 10), 12000)->setDocument(lastYear);
    // A payment of 0 dated before the real one. It must not count as the day of payment, which the
    // list gives as 10/01/2025.
    context->create<Payment>(day(2025, 1, 5), 0)->setDocument(lastYear);
    document("invoice", "F-2025-0001", day(2025, 2, 1), "cancelled");
    document("creditNote", "A-2025-0001", day(2025, 2, 3));
    // The quote, the draft and the superseded invoice below must appear neither among the files
    // nor in the list.
    document("quote", "D-2025-0001", day(2025, 2, 1));
    document("invoice", nullptr, day(2025, 2, 1), "draft");
    document("invoice", "F-2025-0002", day(2025, 2, 1), "superseded");
    // Two expenses alike in supplier, moment and reference, to force two attachments onto the same
    // file name. The upper-case JPG also shows that the extension is lowered.
    expense(QStringLiteral("Bureau/Vallée: Paris"), at(2025, 3, 4, 9), "FV-12", "Ticket.JPG");
    expense(QStringLiteral("Bureau/Vallée: Paris"), at(2025, 3, 4, 9), "FV-12", "scan.jpg");
    // No reference, so the list needs one made for it, beginning with D and the date. Like the
    // invoice, it enters 2025 through its payment.
    Expense* unpaidLastYear = expense(QStringLiteral("Orange"), day(2024, 12, 1), "");
    unpaidLastYear->setPaidDate(day(2025, 1, 3));
    // A payment tied to no document gets a line of its own in the list, with a reference beginning
    // with R and its date.
    Payment* counter = context->create<Payment>(day(2025, 5, 1), 3000);
    counter->setPayerName(QStringLiteral("Client au comptoir"));

    const FiscalYear year = calendarYear(2025);
    const auto built = AccountantExport::build(*context, *company, year, paris);
    ASSERT_TRUE(built) << qPrintable(built.error().text());
    const QString title = AccountantExport::title(year, paris);
    const auto zip = AccountantPackage::write(&*built, title, year, false, *company, *context, paris);
    ASSERT_TRUE(zip);
    const auto [files, lines] = unzipped(*zip, title);

    const QString orange = AccountantPackage::expensePieceRef(*unpaidLastYear, paris);
    EXPECT_TRUE(orange.startsWith(u"D20241201-"));
    // The FEC, its description, the list, two attachments and three PDFs: the two invoices and the
    // credit note.
    EXPECT_EQ(files.size(), 8) << qPrintable(files.join(u'\n'));
    EXPECT_TRUE(files.contains(u"732829320FEC20251231.txt"));
    EXPECT_TRUE(files.contains(u"Description du FEC.txt"));
    EXPECT_TRUE(files.contains(u"Pièces.csv"));
    // The slash and the colon can't stay in a file name and become hyphens; the list keeps the
    // supplier's name as typed.
    EXPECT_TRUE(files.contains(u"Justificatifs/FV-12 Bureau-Vallée- Paris.jpg"));
    // The second file of the same name gets -2 before its extension instead of replacing the
    // first.
    EXPECT_TRUE(files.contains(u"Justificatifs/FV-12 Bureau-Vallée- Paris-2.jpg"));
    EXPECT_EQ(files.filter(QStringLiteral("Factures/")).size(), 3);

    // The header and seven pieces in order of their own dates, not of payment: the expense of
    // 01/12/2024 comes before the invoice of 20/12/2024, though it was paid earlier by a week
    // only.
    ASSERT_EQ(lines.size(), 8) << qPrintable(lines.join(u'\n'));
    EXPECT_EQ(lines[0], u"Type;Date;Numéro;Tiers;HT;TVA;TTC;Payé le;Justificatif;Devise;Montant en devise");
    EXPECT_TRUE(
        lines[1].startsWith(u"Dépense;01/12/2024;" + orange + u";Orange;100,00;20,00;120,00;03/01/2025;;"));
    EXPECT_TRUE(lines[2].startsWith(u"Facture;20/12/2024;F-2024-0009;"));
    EXPECT_TRUE(lines[2].contains(u";100,00;20,00;120,00;10/01/2025;Factures/"));
    // The cancelled invoice stays listed, marked with the credit note that undid it.
    EXPECT_TRUE(lines[3].contains(u";annulée par avoir;"));
    EXPECT_TRUE(lines[4].startsWith(u"Avoir;03/02/2025;A-2025-0001;"));
    // A credit note counts negatively, so the columns can be added up; its payment date is empty.
    EXPECT_TRUE(lines[4].contains(u";-100,00;-20,00;-120,00;;"));
    EXPECT_TRUE(lines[5].startsWith(u"Dépense;04/03/2025;FV-12;Bureau/Vallée: Paris;"));
    EXPECT_TRUE(lines[5].contains(u";Justificatifs/FV-12 Bureau-Vallée- Paris.jpg;"));
    EXPECT_TRUE(lines[6].contains(u";Justificatifs/FV-12 Bureau-Vallée- Paris-2.jpg;"));
    EXPECT_TRUE(lines[7].startsWith(u"Recette sans facture;01/05/2025;R20250501-"));
}

TEST_F(AccountantPackageTest, AQuarterHoldsOnlyThePiecesDatedInIt)
{
    // Dated in the first quarter and paid in the second, like the expense below. Counted by
    // payment, both would enter the quarter.
    Document* lastQuarter = document("invoice", "F-2025-0001", day(2025, 3, 20), "paid");
    context->create<Payment>(day(2025, 4, 10), 12000)->setDocument(lastQuarter);
    Expense* paidLater = expense(QStringLiteral("Orange"), day(2025, 3, 1), "T-1");
    paidLater->setPaidDate(day(2025, 4, 2));
    expense(QStringLiteral("EDF"), day(2025, 5, 2), "E-1");
    const FiscalYear quarter{day(2025, 4, 1), day(2025, 6, 30)};
    // With true, only the date of the piece counts, which leaves EDF alone. The yearly package in
    // the test above passes false and does take in pieces paid within the period.
    const auto pieces = AccountantPackage::gather(*context, *company, quarter, true, paris);
    EXPECT_TRUE(pieces.documents.isEmpty());
    ASSERT_EQ(pieces.expenses.size(), 1);
    EXPECT_EQ(pieces.expenses[0]->supplier(), u"EDF");
    // Over the whole year the pieces that are both dated and paid in it are counted once each: one
    // document, two expenses.
    const auto year = AccountantPackage::gather(*context, *company, calendarYear(2025), false, paris);
    EXPECT_EQ(year.documents.size(), 1);
    EXPECT_EQ(year.expenses.size(), 2);
}

// Separators, including the colon and the backslash, become hyphens, control characters become
// spaces, and leading dots go. So ../../etc/passwd first reads ..-..-etc-passwd, then loses its
// first two dots. A name with nothing left, such as two dots, becomes a hyphen, while accents and
// inner dots are kept.
TEST(AccountantPackageNames, StoredTextBecomesABareFileName)
{
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("../../etc/passwd"), QStringLiteral("-..-etc-passwd")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")}, {QStringLiteral(".."), QStringLiteral("-")},
        {QStringLiteral("a\nb\tc"), QStringLiteral("a b c")},
        {QStringLiteral("C:\\x"), QStringLiteral("C--x")},
        {QStringLiteral("Reçu n°3.pdf"), QStringLiteral("Reçu n°3.pdf")}};
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(AccountantPackage::bareFileName(raw), expected) << qPrintable(raw);
}

TEST(AccountantPackageMail, TheZipGoesToTheMailProgramOrNowhere)
{
    // The documents' fake desktop: the mail program takes drafts as told.
    struct Launcher : DesktopLauncher {
        bool mailProgram = true;
        // The answer given for a program other than xdg-email. It stays false, so no other way of
        // opening the zip can succeed.
        bool opens = false;
        QList<QStringList> drafts;
        bool run(const QString& program, const QStringList& arguments) override
        {
            if (program == u"xdg-email") {
                // A draft is recorded only when the mail program accepts it, so the size of the
                // list tells how many were really composed.
                if (mailProgram) drafts << arguments;
                return mailProgram;
            }
            return opens;
        }
    } launcher;
    QTemporaryDir base;
    const QString title = QStringLiteral("Tavolin – exercice 2025 – pour l'expert-comptable");
    const auto taken = AccountantPackage::mail(
        "zip", title, QStringLiteral("Sujet"), QStringLiteral("Corps"), launcher, base.path());
    EXPECT_TRUE(taken.composed);
    ASSERT_EQ(launcher.drafts.size(), 1);
    const QStringList& arguments = launcher.drafts.first();
    EXPECT_EQ(arguments.value(arguments.indexOf(QStringLiteral("--subject")) + 1), u"Sujet");
    // The value follows its flag in the argument list, hence the index plus one.
    const QString attachment = arguments.value(arguments.indexOf(QStringLiteral("--attach")) + 1);
    EXPECT_TRUE(attachment.endsWith(title + u".zip")) << qPrintable(attachment);
    QFile file(attachment);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must still be there after mail() returns, since a mail program reads the attachment
    // in its own time.
    EXPECT_EQ(file.readAll(), "zip");
    // The zip holds a company's accounts, so the folder around it must grant no reading to the
    // group or to others.
    EXPECT_EQ(
        QFileInfo(QFileInfo(attachment).absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
        QFile::Permissions());

    // Neither the mail program nor anything else takes the zip now; the caller must get a message
    // to show.
    launcher.mailProgram = false;
    const auto refused = AccountantPackage::mail(
        "zip", title, QStringLiteral("Sujet"), QStringLiteral("Corps"), launcher, base.path());
    EXPECT_FALSE(refused.composed);
    EXPECT_FALSE(refused.message.isEmpty());
}

// An invoice settled by a credit note and a payment together is paid on the list of pieces, also in a
// store an older release left with the invoice partly paid.
TEST_F(AccountantPackageTest, AnInvoiceSettledWithACreditNoteIsListedAsPaid)
{
    ASSERT_TRUE(tavolin::testing::installed("unzip", "unzip"));
    // A store on disk in place of the fixture's, so that the list is made from what was saved and
    // read back.
    tavolin::testing::StoreOnFile file;
    using tavolin::testing::pricedLine;
    QStringList numbers;
    for (const bool olderRelease : {false, true}) {
        // 990,12 € at 20 % is 1188,144 €, so 1188,14 € with VAT. The credit note takes off 312,00
        // € and the payment below 876,14 €, which leaves exactly 0.
        Document* invoice = file.issued(DocumentKind::invoice, file.day(2025, 2, 3 + int(olderRelease)),
            {pricedLine(QStringLiteral("Refonte"), 99012, 2000)});
        file.credit(*invoice, file.day(2025, 2, 10), QList{pricedLine(QStringLiteral("Pages"), 26000, 2000)});
        file.pay(*invoice, 87614, file.day(2025, 2, 20 + int(olderRelease)));
        // Written over the status the payment gave, to imitate the older store; the list must then
        // find out by itself that nothing is due.
        if (olderRelease) invoice->setStatusRaw(QStringLiteral("partiallyPaid"));
        // The numbers are kept as text because the documents are looked up again only after the
        // store is reopened.
        numbers << *invoice->number();
    }
    ASSERT_TRUE(file.store().save());
    file.reopen();

    const FiscalYear year = file.year(2025);
    const auto built = AccountantExport::build(file.store(), *file.company, year, paris);
    ASSERT_TRUE(built) << qPrintable(built.error().text());
    const QString title = AccountantExport::title(year, paris);
    const auto zip
        = AccountantPackage::write(&*built, title, year, false, *file.company, file.store(), paris);
    ASSERT_TRUE(zip);
    const QStringList lines = unzipped(*zip, title).second;
    for (qsizetype index = 0; index < numbers.size(); ++index) {
        // The semicolons around the number make the whole column match, not a part of a longer
        // number.
        const auto line = std::find_if(lines.cbegin(), lines.cend(),
            [&](const QString& l) { return l.contains(u';' + numbers[index] + u';'); });
        ASSERT_NE(line, lines.cend()) << qPrintable(numbers[index]);
        // The turns paid on different days, so index 0 expects 20/02/2025 and index 1 expects
        // 21/02/2025.
        EXPECT_TRUE(line->contains(QStringLiteral(";%1/02/2025;").arg(20 + index))) << qPrintable(*line);
    }
}
