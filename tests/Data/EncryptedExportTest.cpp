// The password-protected export: sealed, opened again, unpacked by the system's tools, and what an
// opened file is named by its content.
#include "Data/Export/ExportService.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace tavolin {
namespace {

using namespace ExportService;

// Names of the export working folders in the temporary folder. A set, so that snapshots taken
// before and after a call compare whatever the listing order, and folders that were there already
// do not matter.
QSet<QString> workingFolders()
{
    const QStringList names = QDir(QDir::tempPath()).entryList({QStringLiteral("export-*")}, QDir::Dirs);
    return QSet<QString>(names.begin(), names.end());
}

// Waits up to 60 seconds, then gives the exit code with standard output followed by standard
// error, printed when a test fails. An empty folder leaves the tool in the test's own working
// directory.
std::pair<int, QString> run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(),
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

struct EncryptedFixture : ::testing::Test {
    std::unique_ptr<StoreContext> store = StoreContext::inMemory();
    WriteOptions options;

    void SetUp() override
    {
        // A fixed date, because the archive's top folder is named after it: the first test looks
        // for Tavolin 2026-12-15.
        options.now = Instant::fromDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc()));
        store->create<Company>()->setName(QStringLiteral("Atelier Durand"));
        Document* invoice = store->create<Document>();
        invoice->setStatusRaw(QStringLiteral("issued"));
        invoice->setNumber(QStringLiteral("F-2026-0001"));
        invoice->setCurrencyCode(QStringLiteral("EUR"));
    }
};

TEST_F(EncryptedFixture, OpensWithItsPasswordOnlyAndUnzipsWithTheSystemTools)
{
    const QSet<QString> before = workingFolders();
    const auto sealed = encryptedExport(*store, QStringLiteral("motdepasse"), options);
    ASSERT_TRUE(sealed) << qPrintable(message(sealed.error()));
    EXPECT_EQ(workingFolders(), before);
    EXPECT_TRUE(sealed->startsWith("TAVOLIN-CHIFFRE-1"));
    // The header's 17 characters are followed by 16 bytes, so these four start at 17 + 16 = 33;
    // they read 600 000, high byte first.
    EXPECT_EQ(sealed->mid(33, 4), QByteArray::fromHex("000927C0"));

    // The first differs from the right password only in the case of its last letter. The empty one
    // gives wrongPassword too, not passwordTooShort: the length rule applies when a file is made,
    // not when it is opened.
    for (const QString& wrong : {QStringLiteral("motdepassE"), QString()}) {
        const auto refused = decryptExport(*sealed, wrong);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().archiveError, EncryptedArchive::ArchiveError::wrongPassword);
    }
    const auto zip = decryptExport(*sealed, QStringLiteral("motdepasse"));
    ASSERT_TRUE(zip);
    EXPECT_EQ(payloadKind(*zip), PayloadKind::zipArchive);

    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("export.zip")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*zip);
    // Closing flushes QFile's buffer; unzip is another process and could otherwise find the
    // archive cut short.
    file.close();
    const auto [tested, testOutput] = run(QStringLiteral("unzip"), {QStringLiteral("-t"), file.fileName()});
    EXPECT_EQ(tested, 0) << qPrintable(testOutput);
    // No target folder is passed to unzip, so it unpacks into its working directory, here the
    // temporary folder where the next lines look.
    const auto [unpacked, output]
        = run(QStringLiteral("unzip"), {QStringLiteral("-q"), file.fileName()}, folder.path());
    EXPECT_EQ(unpacked, 0) << qPrintable(output);
    QFile data(QDir(folder.path()).filePath(QStringLiteral("Tavolin 2026-12-15/donnees.json")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_TRUE(data.readAll().contains("\"Atelier Durand"));
    EXPECT_TRUE(
        QFile::exists(QDir(folder.path())
                          .filePath(QStringLiteral("Tavolin 2026-12-15/Documents/Facture F-2026-0001.pdf"))));

    // Fresh salt and nonce every time.
    const auto again = encryptedExport(*store, QStringLiteral("motdepasse"), options);
    ASSERT_TRUE(again);
    EXPECT_NE(*again, *sealed);
}

TEST_F(EncryptedFixture, ShortPasswordIsRefusedBeforeAnythingIsWritten)
{
    const QSet<QString> before = workingFolders();
    // The limit is eight characters as a reader counts them. With the combining accent the
    // password is 8 code units but 7 characters; with the toned thumb it is 10 code units and 8
    // code points, still 7 characters, so counting either of those would let it through.
    struct Case {
        QString password;
        bool accepted;
    };
    // "é" written as e + combining accent, and a thumb with its skin tone, are one character each.
    const QList<Case> cases{
        {QStringLiteral("1234567"), false},
        {QStringLiteral("abcdef") + QStringLiteral("e\u0301"), false},
        {QStringLiteral("abcdef") + QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), false},
        {QStringLiteral("abcdefgh"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        const auto zip = zippedExport(*store, c.password, options);
        EXPECT_EQ(bool(zip), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(zip.error().archiveError, EncryptedArchive::ArchiveError::passwordTooShort);
        }
        // Checked for the accepted password as well: a finished export leaves no working folder
        // either.
        EXPECT_EQ(workingFolders(), before);
    }
}

TEST(DecryptedPayload, IsNamedByWhatItHolds)
{
    // The end record of an empty zip, 4 + 18 = 22 bytes, counts as a zip archive. The backup
    // header without its newline does not count as a backup, and empty bytes fall to other.
    struct Case {
        QByteArray bytes;
        PayloadKind kind;
        QString extension;
    };
    const QList<Case> cases{
        {QByteArray("PK\x03\x04rest", 8), PayloadKind::zipArchive, QStringLiteral("zip")},
        {QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), PayloadKind::zipArchive, QStringLiteral("zip")},
        {QByteArray("TAVOLIN-SAUVEGARDE-1\nx\x9c"), PayloadKind::backup, QStringLiteral("tavolinbackup")},
        {QByteArray("TAVOLIN-SAUVEGARDE-1"), PayloadKind::other, QStringLiteral("bin")},
        {QByteArray(), PayloadKind::other, QStringLiteral("bin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(payloadKind(c.bytes), c.kind);
        const PayloadName name = decryptedFileName(c.kind);
        EXPECT_EQ(name.extension, c.extension);
        EXPECT_TRUE(name.name.endsWith(u'.' + c.extension));
    }
    // A protected backup opens with its password and is offered as a backup, never as a zip archive.
    const auto sealed
        = EncryptedArchive::seal(QByteArray("TAVOLIN-SAUVEGARDE-1\n..."), QStringLiteral("secret-1"), 1000);
    ASSERT_TRUE(sealed);
    const auto opened = decryptExport(*sealed, QStringLiteral("secret-1"));
    ASSERT_TRUE(opened);
    // Only three dots follow the header, no real backup content, and the kind is still backup: the
    // header decides.
    EXPECT_EQ(payloadKind(*opened), PayloadKind::backup);
    // A file that is no container is told apart from a wrong password.
    const auto plain
        = decryptExport(QByteArray("PK\x03\x04 not sealed at all, only a zip archive"), QStringLiteral("x"));
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.error().archiveError, EncryptedArchive::ArchiveError::notAnArchive);
}

} // namespace
} // namespace tavolin
