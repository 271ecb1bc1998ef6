// The backup written straight from the store's rows holds the text the entity path writes, to the byte,
// whatever the rows hold; what only the entity path knows how to refuse goes to it.
#include "Data/BackupRows.h"

#include "../Store/RawStore.h"
#include "BackupTestData.h"
#include "Data/BackupFile.h"
#include "Data/BackupService.h"
#include "Store/StoreContext.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The JSON text of a backup file, its moment and its digest (which follow from the moment) blanked.
QByteArray comparableText(const BackupResult<QByteArray>& file)
{
    // A failed backup gives an empty text, so a caller must check that the text it expects is not
    // empty: two failures would otherwise compare equal.
    if (!file) return {};
    const QByteArray text = inflatedText(*file);
    if (text.isEmpty()) return {};
    // Latin-1 maps each byte to one character and back, so the UTF-8 bytes of the file go through
    // the replacements unchanged and the comparison stays one of bytes.
    QString plain = QString::fromLatin1(text);
    // Anchored at the start, so the same key inside a row's data is not touched. The space in the
    // replacement keeps the 0 apart from the group number: "createdAt":812.5 becomes "createdAt":
    // 0.
    plain.replace(
        QRegularExpression(QStringLiteral("^(\\{\"appVersion\":\"[^\"]*\",\"createdAt\":)[-0-9.e+]+")),
        QStringLiteral("\\1 0"));
    plain.replace(QRegularExpression(QStringLiteral("\"contentSHA256\":\"[0-9a-f]{64}\"\\}$")),
        QStringLiteral("\"contentSHA256\":\"\"}"));
    return plain.toLatin1();
}

} // namespace

TEST(BackupRows, TheRowsGiveTheTextOfTheEntitiesToTheByte)
{
    QTemporaryDir folder;
    const QString path = unusualStore(folder.path());
    // Two levels of result: the outer one is empty when the rows are not written straight, the
    // inner one is the backup or its error. Both are checked before the bytes are used.
    const auto rows = BackupRows::encode(path, QStringLiteral("2.0"), {});
    ASSERT_TRUE(rows) << "the rows were not written straight";
    ASSERT_TRUE(*rows) << rows->error().message().toStdString();
    auto context = std::move(*StoreContext::open(path));
    const auto entities = BackupService::encodeSnapshot(*context, QStringLiteral("2.0"));
    ASSERT_TRUE(entities);
    const QByteArray expected = comparableText(entities);
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray written = comparableText(*rows);
    // Ends as the index of the first differing byte. The failure text then shows 240 bytes from
    // 120 before it, or from the start when the difference comes earlier.
    qsizetype same = 0;
    while (same < written.size() && same < expected.size() && written[same] == expected[same])
        ++same;
    // The common prefix alone is not enough: 105 bytes that begin with the 100 expected would give
    // 100 there too, and only the sizes would tell them apart.
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_EQ(same, expected.size()) << "from "
                                     << expected.mid(std::max<qsizetype>(0, same - 120), 240).toStdString()
                                     << "\nthe rows give "
                                     << written.mid(std::max<qsizetype>(0, same - 120), 240).toStdString();
    // The file reads, and the save sheet's road takes the rows.
    EXPECT_TRUE(BackupFormat::decode(**rows));
    EXPECT_EQ(comparableText(BackupService::encodeStoreFile(path, QStringLiteral("2.0"))), expected);
}

TEST(BackupRows, AValueThatDoesNotReadIsRefusedAsTheEntityPathRefusesIt)
{
    // Each statement spoils one value of one row in its own way: words where a number, flag, date,
    // identifier or reference belongs, JSON cut short, and valid JSON with a number for a name.
    const char* const cases[] = {
        "UPDATE \"Payment\" SET \"amountCents\" = 'douze' WHERE pk = 2",
        "UPDATE \"Client\" SET \"isArchived\" = 'oui' WHERE pk = 1",
        "UPDATE \"Document\" SET \"issueDate\" = 'hier' WHERE pk = 1",
        "UPDATE \"Memo\" SET \"id\" = 'pas un identifiant' WHERE pk = 2",
        "UPDATE \"Document\" SET \"lines\" = '[{\"label\":' WHERE pk = 2",
        "UPDATE \"Document\" SET \"clientSnapshot\" = '{\"name\":12}' WHERE pk = 1",
        "UPDATE \"Payment\" SET \"document\" = 'le premier' WHERE pk = 2",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
        {
            // The block closes this context before the raw statement runs, and the one opened
            // afterwards reads the spoiled value from the file.
            auto context = std::move(*StoreContext::open(path));
            fillStore(*context);
        }
        executeRaw(path, sql);
        // The outer result is empty: the rows' road declines and reports no error of its own.
        // encodeStoreFile must then end with the very error of the entity path.
        EXPECT_FALSE(BackupRows::encode(path, QString(), {}));
        auto context = std::move(*StoreContext::open(path));
        const auto expected = BackupService::encodeSnapshot(*context, QString());
        ASSERT_FALSE(expected);
        const auto refused = BackupService::encodeStoreFile(path, QString());
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind, expected.error().kind);
        EXPECT_EQ(refused.error().message(), expected.error().message());
    }
}
