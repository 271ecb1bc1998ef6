/*
 * Checks that ChosenFile::read returns the whole content of a regular file within a size limit and
 * a typed failure for anything else. Ordinary files, a link, a missing path and the special files
 * of the test support go into one table, and a single loop reads each with a limit of 16 bytes.
 */
#include "Foundation/ChosenFile.h"

#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace tavolin;

namespace {

// The file is closed when `file` goes out of scope, so the bytes are on disk before the returned
// path is read.
QString written(const QTemporaryDir& folder, const char* name, const QByteArray& bytes)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(ChosenFile, OnlyARegularFileIsReadAndNeverPastTheLimit)
{
    const tavolin::testing::SpecialFiles special;
    QTemporaryDir folder;
    const QString receipt = written(folder, "ticket.pdf", QByteArray(10, 'x'));
    const QString link = folder.filePath(QStringLiteral("lien.pdf"));
    ASSERT_TRUE(QFile::link(receipt, link));
    struct Case {
        const char* what;
        QString path;
        std::optional<ChosenFileFailure::Kind> refused;
    };
    // The limit is inclusive: 16 bytes are read, 17 are refused as too large. A link is judged by
    // the file it leads to.
    std::vector<Case> cases{
        {"a file within the limit", receipt, std::nullopt},
        {"a link to such a file", link, std::nullopt},
        {"a file at the limit", written(folder, "juste.pdf", QByteArray(16, 'x')), std::nullopt},
        {"a file past the limit", written(folder, "gros.pdf", QByteArray(17, 'x')),
            ChosenFileFailure::tooLarge},
        {"nothing there", folder.filePath(QStringLiteral("absent.pdf")), ChosenFileFailure::unreadable},
    };
    for (const auto& [what, path] : special.all())
        cases.push_back({what, path, ChosenFileFailure::notAFile});
    for (const Case& c : cases) {
        const auto read = ChosenFile::read(c.path, 16);
        // An assertion, because the lines below take either the error or the value and need to
        // know which one is there.
        ASSERT_EQ(read.has_value(), !c.refused) << c.what;
        if (c.refused) {
            EXPECT_EQ(read.error().kind, *c.refused) << c.what;
            // The system's own words come with an unreadable file and stay empty for the other
            // refusals.
            EXPECT_EQ(read.error().systemWords.isEmpty(), c.refused != ChosenFileFailure::unreadable)
                << c.what;
        } else {
            EXPECT_EQ(*read, QByteArray(QFileInfo(c.path).size(), 'x')) << c.what;
        }
    }
}
