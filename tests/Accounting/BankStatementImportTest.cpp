/*
 * Takes bank statements from a file to the store: a CSV file is read into rows, the title row
 * gives the column mapping, and the rows from that title on are stored under an account name. The
 * tests start from an empty in-memory context and compare the summary's counts with what a fetch
 * then returns. Where a test imports twice, the order matters, because the second run is judged
 * against the lines the first one left in the context. Refused files are checked through the error
 * text that the reading step returns in place of a table.
 */
#include "Accounting/Bank/BankStatementImport.h"

#include "../Office/OfficeTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankTransaction.h"
#include "SpecialFiles.h"
#include "TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

class BankStatementImportTest : public ::testing::Test {
protected:
    // The file as the bank screen reads it: rows, title row, lines under the account.
    std::expected<BankImportSummary, StoreError> import(const CSVTable& rows, const QString& account)
    {
        const auto title = BankStatementParser::titleRow(rows);
        EXPECT_TRUE(title);
        // The table is cut so that the title row comes first. In the Latin-1 statement the title
        // is row 3, so rows 0 to 2 are dropped and do not count as unreadable lines.
        return BankStatementImport::importRows(
            rows.mid(title->index), title->mapping, account, *context, paris());
    }

    static CSVTable statement()
    {
        // A fixture that cannot be read fails the test here and gives an empty table, so the
        // missing value is not dereferenced.
        const auto table = BankStatementImport::readTable(fixturePath(QStringLiteral("releve-latin1.csv")));
        EXPECT_TRUE(table);
        return table ? table->rows : CSVTable();
    }

    QList<BankTransaction*> stored() { return context->fetch<BankTransaction>(); }

    // Held by pointer so that a test can swap in an empty store half-way. The helpers above read
    // the pointer at each call and so follow the swap.
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    const QString account = QStringLiteral("Compte professionnel");
};

} // namespace

TEST_F(BankStatementImportTest, ALatin1StatementImportedTwiceStoresEachLineOnce)
{
    const CSVTable rows = statement();
    const auto first = import(rows, account);
    ASSERT_TRUE(first);
    // The counts stand in the order of the message: imported, already stored, unreadable.
    EXPECT_EQ(*first, (BankImportSummary{8, 0, 2}));
    EXPECT_EQ(first->message(),
        QStringLiteral("8 mouvement(s) importé(s), 0 déjà présent(s), 2 ligne(s) illisible(s) ignorée(s)."));
    // Counts of a thousand and more are grouped by a narrow no-break space, U+202F, so 12500 reads
    // as 12 500 without breaking across lines.
    EXPECT_EQ((BankImportSummary{12500, 1040, 0}).message(),
        QStringLiteral("12\u202F500 mouvement(s) importé(s), 1\u202F040 déjà présent(s), 0 ligne(s) "
                       "illisible(s) ignorée(s)."));
    // The import saves its own work: the caller has nothing left to save.
    EXPECT_FALSE(context->hasChanges());

    const QList<BankTransaction*> movements = stored();
    // An assertion rather than an expectation, since the fixed positions used below need all eight
    // rows.
    ASSERT_EQ(movements.size(), 8);
    const BankTransaction* cafe = movements.last();
    EXPECT_EQ(cafe->label(), QStringLiteral("CB CAFÉ DU PORT 14/03"));
    EXPECT_EQ(cafe->amountCents(), -420);
    EXPECT_EQ(cafe->account(), account);
    // The day comes from the date column: the label says 14/03, the day of the card payment, while
    // the movement is dated 15/03.
    EXPECT_EQ(cafe->date(), paris().startOfDay(QDate(2025, 3, 15)));
    EXPECT_FALSE(cafe->isIgnored());
    EXPECT_EQ(movements[1]->amountCents(), 144000);
    // The two equal card payments of one day are two movements.
    EXPECT_EQ(movements[2]->label(), movements[3]->label());
    EXPECT_NE(movements[2]->fingerprint(), movements[3]->fingerprint());

    const auto second = import(rows, account);
    ASSERT_TRUE(second);
    // The two unreadable lines are counted again on the second run, because nothing about them was
    // stored that could make them known.
    EXPECT_EQ(*second, (BankImportSummary{0, 8, 2}));
    EXPECT_EQ(stored().size(), 8);
}

// Windows-1252 and Latin-1 differ only in the bytes 0x80 to 0x9F, where the first has letters and
// signs such as Œ, ’, – and €, and the second has control characters. The same file therefore
// gives two sets of labels, which must still lead to one set of fingerprints.
TEST_F(BankStatementImportTest, ASpreadsheetsWindows1252StatementKeepsItsLettersAndFindsTheLinesStoredBefore)
{
    const QString path = fixturePath(QStringLiteral("releve-windows1252.csv"));
    const auto table = BankStatementImport::readTable(path);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->encoding, OutsideText::Encoding::windows1252);
    const auto importAsReadNow = [&] {
        const auto title = BankStatementParser::titleRow(table->rows);
        EXPECT_TRUE(title);
        // The encoding goes along with the rows here, unlike in the fixture's helper. It tells the
        // import that the labels may have been stored under another reading.
        return BankStatementImport::importRows(
            table->rows.mid(title->index), title->mapping, account, *context, paris(), table->encoding);
    };
    const auto fresh = importAsReadNow();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, (BankImportSummary{3, 0, 0}));
    // The values are copied out, since the movements belong to the context that is replaced
    // further down.
    QStringList labels;
    QList<qint64> amounts;
    for (const BankTransaction* movement : stored()) {
        labels.append(movement->label());
        amounts.append(movement->amountCents());
    }
    EXPECT_EQ(labels,
        (QStringList{QStringLiteral("CB L’ŒUVRE – CŒUR 01/04"),
            QStringLiteral("RESTAURANT DU PORT 12,50 € TTC"), QStringLiteral("VIR “ACOMPTE” DUPONT SARL")}));
    EXPECT_EQ(amounts, (QList<qint64>{-2390, -1250, 60000}));

    // Stored by a release that read the file as Latin-1: the same statement imported again finds
    // every line, whose fingerprints were made of those labels.
    context = StoreContext::inMemory();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // This path decodes as Latin-1 by hand and passes no encoding, which leaves the store as the
    // earlier reading would have.
    const auto before = import(BankStatementParser::rows(QString::fromLatin1(file.readAll())), account);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->imported, 3);
    const auto again = importAsReadNow();
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, (BankImportSummary{0, 3, 0}));
}

TEST_F(BankStatementImportTest, AFileThatIsNoTextOrTooLargeIsRefusedBeforeItIsParsed)
{
    QTemporaryDir folder;
    // Writes a small file and returns its path. The file object closes when the lambda returns, so
    // the bytes are on disk before anything reads them.
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QByteArray random(4096, Qt::Uninitialized);
    // A fixed seed gives the same bytes at each run, so a failure can be repeated.
    QRandomGenerator generator(20250402);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // A statement pasted into a word processor, saved in its own format: text inside, NULs around it.
    QByteArray document
        = QByteArray("\xD0\xCF\x11\xE0", 4) + QByteArray(60, '\0') + "Date;Libell\xE9;Montant\r\n";
    const QString large = folder.filePath(QStringLiteral("grand.csv"));
    {
        // A hole on disk: only its size is ever looked at.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused.
        ASSERT_TRUE(file.resize(BankStatementImport::maximumFileBytes + 1));
    }
    const std::pair<QString, QString> refused[] = {
        {write("aleatoire.csv", random), QStringLiteral("Fichier illisible.")},
        {write("document.csv", document), QStringLiteral("Fichier illisible.")},
        {large,
            QStringLiteral("Ce fichier dépasse 10 Mo, bien plus qu'une année de relevés : exportez une "
                           "période plus courte.")},
        {folder.filePath(QStringLiteral("absent.csv")), QStringLiteral("Fichier illisible.")},
    };
    // A device, a pipe or a folder is refused before anything is read from it.
    const tavolin::testing::SpecialFiles special;
    std::vector<std::pair<QString, QString>> refusedUnread(std::begin(refused), std::end(refused));
    for (const auto& [what, path] : special.all())
        refusedUnread.push_back({path,
            QStringLiteral("Ce n'est pas un fichier ordinaire : choisissez un fichier CSV enregistré sur le "
                           "disque.")});
    for (const auto& [path, message] : refusedUnread) {
        const auto table = BankStatementImport::readTable(path);
        // The path is printed on failure, since one loop covers all the refused files.
        ASSERT_FALSE(table) << path.toStdString();
        EXPECT_EQ(table.error(), message) << path.toStdString();
    }
    // Just within the limit, a long statement still reads.
    QByteArray longest("Date;Libell\xC3\xA9;Montant\n");
    const QByteArray line("01/04/2025;CB BOULANGERIE DU PORT;-4,20\n");
    // Stops when one more line would pass the limit, so the file ends less than one line short of
    // it.
    while (longest.size() + line.size() <= BankStatementImport::maximumFileBytes)
        longest += line;
    const auto table = BankStatementImport::readTable(write("longue.csv", longest));
    ASSERT_TRUE(table);
    // A line takes 40 bytes, so 200,000 rows stand for 8,000,000 bytes: the table was read nearly
    // to the end of the file and not cut early.
    EXPECT_GT(table->rows.size(), 200'000);
}

TEST_F(BankStatementImportTest, AnOverlappingStatementAddsOnlyItsNewLines)
{
    const CSVTable rows = statement();
    ASSERT_TRUE(import(rows, account));
    CSVTable later = rows.mid(3, 4); // the title row and three lines already stored
    later.append(QStringList{QStringLiteral("01/04/2025"), QStringLiteral("VIR SEPA RECU /DE LUMEN"),
        QString(), QStringLiteral("250,00")});
    const auto result = import(later, account);
    ASSERT_TRUE(result);
    // Known and new lines are told apart one by one: three are found in the store, the fourth is
    // added, and 8 + 1 makes the 9 below.
    EXPECT_EQ(*result, (BankImportSummary{1, 3, 0}));
    EXPECT_EQ(stored().size(), 9);
    // The same statement under another account is another account's statement.
    const auto elsewhere = import(rows, QStringLiteral("Compte épargne"));
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->imported, 8);
}

TEST_F(BankStatementImportTest, AFailedSaveLeavesNothingAndTheRetryStoresEachLineOnce)
{
    const CSVTable rows = statement();
    {
        // Saves fail for as long as this object lives. The inner block ends it before the retry.
        FailingSave failing(*context);
        const auto result = import(rows, account);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), StoreError::referenceOutsideStore);
        // The context must drop the movements it had created, or the retry would find them and
        // count them as already stored.
        EXPECT_TRUE(stored().isEmpty());
    }
    const auto retry = import(rows, account);
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->imported, 8);
    EXPECT_EQ(stored().size(), 8);
}

TEST_F(BankStatementImportTest, TheAccountNameAndTheUnreadableFile)
{
    MemoryDefaults defaults;
    EXPECT_EQ(BankStatementImport::accountName(defaults), QStringLiteral("Compte professionnel"));
    BankStatementImport::setAccountName(defaults, QStringLiteral("Qonto"));
    EXPECT_EQ(BankStatementImport::accountName(defaults), QStringLiteral("Qonto"));
    // An empty name is kept as a choice and does not bring back the default.
    BankStatementImport::setAccountName(defaults, QString());
    EXPECT_EQ(BankStatementImport::accountName(defaults), QString());
    EXPECT_FALSE(BankStatementImport::readTable(QStringLiteral("/nonexistent/releve.csv")));
    // A table of titles only imports nothing.
    const auto titles = import(
        {QStringList{QStringLiteral("Date"), QStringLiteral("Libellé"), QStringLiteral("Montant")}}, account);
    ASSERT_TRUE(titles);
    // The title row itself is not counted as unreadable.
    EXPECT_EQ(*titles, (BankImportSummary{0, 0, 0}));
}
