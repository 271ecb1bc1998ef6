// A backup file that changed after it was written is refused as damaged, never restored as it reads.
#include "BackupTestData.h"
#include "Data/BackupFile.h"
#include "Data/BackupService.h"
#include "Foundation/EncryptedArchive.h"
#include "Store/StoreContext.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The file of a store that holds every property of every class.
QByteArray filledBackup()
{
    // Locals are destroyed in reverse order: the context goes first, and then the folder deletes
    // itself with the store inside. Only the bytes outlive the call.
    QTemporaryDir folder;
    auto context = StoreContext::open(folder.filePath(QStringLiteral("source.store")));
    // The ASSERT macros return without a value and cannot be used in a function that returns one.
    // A failure gives empty bytes instead, for the caller to check.
    if (!context) return {};
    fillStore(**context);
    const auto bytes = BackupService::encodeStore(**context, QStringLiteral("2.0"));
    return bytes ? *bytes : QByteArray();
}

// The document as its own plain form: two readings are the same data when these are equal.
QByteArray canonical(const BackupDocument& document)
{
    // Encoding afresh drops whatever differed merely in the file's own bytes, so what is compared
    // is the data that was read.
    const auto bytes = BackupFormat::encode(document);
    return bytes ? *bytes : QByteArray();
}

} // namespace

// Flips one bit at a time in a complete backup. Two outcomes are accepted, a refusal as damaged or
// a reading equal to the original, because a flip may land on a bit that has no bearing on the
// contents.
TEST(BackupIntegrity, AFlippedBitAnywhereIsRefusedAsDamagedOrChangesNothing)
{
    const QByteArray file = filledBackup();
    ASSERT_FALSE(file.isEmpty());
    const auto original = BackupFormat::decode(file);
    ASSERT_TRUE(original) << original.error().message().toStdString();
    const QByteArray expected = canonical(*original);

    // Bits spread over the whole file, and every bit of its end, where the digest's key is.
    QList<qint64> bits;
    const qint64 total = file.size() * 8;
    // The step keeps the run to about 400 readings whatever the file's size, and the + 1 keeps it
    // from being zero for a small file. With 10,000 bytes, total is 80,000, the step is 201 and
    // 398 bits are taken.
    for (qint64 bit = 3; bit < total; bit += total / 400 + 1)
        bits.append(bit);
    // The last 24 bytes add 192 bits. A bit already taken by the loop above is simply tried twice.
    for (qint64 bit = total - 24 * 8; bit < total; ++bit)
        bits.append(bit);
    int refused = 0;
    for (const qint64 bit : std::as_const(bits)) {
        QByteArray flipped = file;
        // bit / 8 picks the byte and bit % 8 the place in it, counted from the lowest: bit 11 is
        // in byte 1 with the mask 1 << 3 = 8. The exclusive or changes that bit and leaves the
        // other seven.
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
        const auto read = BackupFormat::decode(flipped);
        if (!read) {
            ++refused;
            // Bit 3 lies in the first byte of the header, so a header that is off by one bit must
            // also count as damaged and not as some other kind of file.
            EXPECT_EQ(read.error().kind, BackupError::damaged) << "bit " << bit;
        } else {
            EXPECT_EQ(canonical(*read), expected) << "bit " << bit << " changed the data it restores";
        }
    }
    // Keeps the test from passing on the harmless outcome alone. With 590 bits tried, 590 * 9 / 10
    // is 531, so at least 532 must be refused.
    EXPECT_GT(refused, bits.size() * 9 / 10);
}

// Sets files with a sound, wrong, misplaced or missing digest side by side, to fix when the digest
// is checked and which error the user gets.
TEST(BackupIntegrity, TheDigestIsCheckedFirstAndFilesWithoutOneStillRead)
{
    const QByteArray json = QJsonDocument(minimalDocument()).toJson(QJsonDocument::Compact);
    // The digest as the format states it: SHA-256 of the text before its key, as its last key.
    auto withDigest = [](const QByteArray& content, const QByteArray& digestOf) -> QByteArray {
        // chopped(1) takes off the closing brace, the digest is added as the last key, and the
        // brace is put back. For {"a":1} the hashed text is {"a":1 without the comma that follows.
        // Passing a different text as digestOf gives a digest that does not fit the content.
        return content.chopped(1) + ",\"contentSHA256\":\""
            + QCryptographicHash::hash(digestOf.chopped(1), QCryptographicHash::Sha256).toHex() + "\"}";
    };
    // On its own this record would be refused as badValue, a number where a text belongs. The
    // table expects damaged for it under an old digest, which shows that the digest is judged
    // before the values.
    const QByteArray badRecord = QByteArray(json).replace("\"memos\":[]", "\"memos\":[{\"title\":1}]");
    const QByteArray good = plainFile(withDigest(json, json));
    const QByteArray written = filledBackup();

    // An empty refusal means that the file must read.
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<BackupError::Kind> refusal;
    };
    // With a digest present, even one space after the end is refused, and a digest key anywhere
    // but last counts as damaged. The header with one letter changed is still known as a backup
    // that was harmed, whereas a file starting with PK is reported as something else.
    const QList<Case> cases = {
        {"an older file, without digest", plainFile(json), std::nullopt},
        {"a matching digest", good, std::nullopt},
        {"the digest's key elsewhere than last",
            plainFile(QByteArray(json).replace("{", "{\"contentSHA256\":\"x\",")), BackupError::damaged},
        {"content changed after the digest", plainFile(withDigest(badRecord, json)), BackupError::damaged},
        {"digest changed", plainFile(withDigest(json, json).replace("\"}", "0\"}")), BackupError::damaged},
        {"text after the digest", plainFile(withDigest(json, json) + " "), BackupError::damaged},
        {"digest cut short", plainFile(withDigest(json, json).chopped(5)), BackupError::damaged},
        {"truncated file", written.left(written.size() / 2), BackupError::damaged},
        {"last byte missing", written.chopped(1), BackupError::damaged},
        {"header damaged", QByteArray(written).replace("SAUVEGARDE", "SAUVEGARDF"), BackupError::damaged},
        {"another file", "PK\x03\x04" + written.mid(4), BackupError::notABackup},
    };
    for (const Case& test : cases) {
        const auto read = BackupFormat::decode(test.bytes);
        if (!test.refusal) {
            EXPECT_TRUE(read) << test.name << ": " << read.error().message().toStdString();
            continue;
        }
        ASSERT_FALSE(read) << test.name;
        EXPECT_EQ(read.error().kind, *test.refusal) << test.name;
    }
    // The user should learn that the backup was harmed, not that the wrong file was chosen, so
    // both the presence of one wording and the absence of the other are checked.
    const auto damaged = BackupFormat::decode(written.chopped(1));
    ASSERT_FALSE(damaged);
    EXPECT_TRUE(damaged.error().message().contains(QStringLiteral("endommagée")));
    EXPECT_FALSE(damaged.error().message().contains(QStringLiteral("n'est pas une sauvegarde")));
}

// Seals a complete backup, digest included, and reads it back through the password, then damages
// the sealed bytes to see which of the two checks answers.
TEST(BackupIntegrity, AProtectedBackupKeepsItsDigestInsideTheContainer)
{
    const QByteArray plain = filledBackup();
    ASSERT_FALSE(plain.isEmpty());
    const auto sealed = EncryptedArchive::seal(plain, QStringLiteral("correct horse"), 1000);
    ASSERT_TRUE(sealed);
    const auto read = BackupFormat::read(*sealed, QStringLiteral("correct horse"));
    ASSERT_TRUE(read) << read.error().message().toStdString();
    // Reading through the container must give the same data as reading the plain file directly.
    EXPECT_EQ(canonical(*read), canonical(*BackupFormat::decode(plain)));

    // Sealed damage: the container's own check refuses it.
    QByteArray flipped = *sealed;
    // Changes one bit of the byte in the middle of the container.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x10);
    const auto refused = BackupFormat::read(flipped, QStringLiteral("correct horse"));
    ASSERT_FALSE(refused);
    // The kind is archive and not damaged: the container refuses before any contents reach the
    // backup's own reader, even though the password is right.
    EXPECT_EQ(refused.error().kind, BackupError::archive);
}
