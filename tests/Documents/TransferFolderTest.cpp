/*
 * Checks the folders through which files are handed to other programs: who may read them, which
 * names are accepted, and what gets deleted. Each test works under its own temporary base, which
 * is passed to the calls that find or delete folders, so the user's real folders are not involved.
 * Results are asserted before use, since the calls return either a path or an error.
 */
#include "Documents/Messaging/TransferFolder.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Keeps the group and other bits and drops the owner's; an empty set therefore means that nobody
// but the owner has rights through the mode.
QFileDevice::Permissions otherBits(const QString& path)
{
    return QFileInfo(path).permissions()
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace

TEST(TransferFolder, SendingFilesArePrivateAndEachSendingHasItsOwnFolder)
{
    QTemporaryDir base;
    const auto first = TransferFolder::sendingFolder(base.path());
    const auto second = TransferFolder::sendingFolder(base.path());
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith(QStringLiteral("envoi-")));
    EXPECT_EQ(otherBits(*TransferFolder::root(base.path())), QFileDevice::Permissions());
    EXPECT_EQ(otherBits(*first), QFileDevice::Permissions());

    const auto file = TransferFolder::writeFile(*first, QStringLiteral("F-2026-0001.pdf"), "%PDF-1.7");
    ASSERT_TRUE(file);
    EXPECT_EQ(otherBits(*file), QFileDevice::Permissions());
    // The check above says nothing about the owner, who must still be able to read the file.
    EXPECT_TRUE(QFileInfo(*file).permissions().testFlag(QFileDevice::ReadOwner));
    // Written again under the same name, the file is replaced whole and nothing of the writing stays.
    ASSERT_TRUE(TransferFolder::writeFile(*first, QStringLiteral("F-2026-0001.pdf"), "%PDF-2.0 again"));
    // Hidden files are listed too, so a temporary file left behind under a dot name would make
    // this fail.
    EXPECT_EQ(
        QDir(*first).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("F-2026-0001.pdf")});
    QFile written(*file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF-2.0 again"));
    EXPECT_EQ(otherBits(*file), QFileDevice::Permissions());

    // Names that climb out, go into a subfolder, are empty or are absolute: each must be refused,
    // as the name is joined to a folder.
    for (const char* name : {"../evil.pdf", "sub/x.pdf", "", "..", "/etc/x.pdf"})
        EXPECT_EQ(TransferFolder::writeFile(*first, QString::fromUtf8(name), "x").error(),
            TransferError::invalidName)
            << name;

    TransferFolder::remove(*first, base.path());
    EXPECT_FALSE(QFileInfo::exists(*first));
    // Nothing outside the root goes, whatever the name.
    QDir(base.path()).mkdir(QStringLiteral("envoi-outside"));
    // This folder has the right prefix but lies beside the root, so the prefix alone must not be
    // enough for deletion.
    TransferFolder::remove(QDir(base.path()).filePath(QStringLiteral("envoi-outside")), base.path());
    EXPECT_TRUE(QFileInfo::exists(QDir(base.path()).filePath(QStringLiteral("envoi-outside"))));

    // A negative age makes even a folder created a moment ago count as stale, which spares the
    // test a wait.
    TransferFolder::removeStale(std::chrono::seconds(-60), base.path());
    EXPECT_FALSE(QFileInfo::exists(*second));
}

TEST(TransferFolder, TheSharingFolderIsEmptiedAtEachRun)
{
    QTemporaryDir base;
    const QUuid id = QUuid::createUuid();
    const auto folder = TransferFolder::sharingFolder(id, base.path());
    ASSERT_TRUE(folder);
    EXPECT_EQ(QFileInfo(*folder).fileName(),
        QStringLiteral("partage-") + id.toString(QUuid::WithoutBraces).toUpper());
    ASSERT_TRUE(TransferFolder::writeFile(*folder, QStringLiteral("D-2026-0001.pdf"), "old"));
    // The same id leads back to the same folder, so the file of the earlier run has to be gone.
    const auto again = TransferFolder::sharingFolder(id, base.path());
    ASSERT_TRUE(again);
    EXPECT_TRUE(QDir(*again).isEmpty());
}

TEST(TransferFolder, ARootThatIsALinkIsRefused)
{
    QTemporaryDir base;
    QTemporaryDir elsewhere;
    // The link takes the root's name before the first call, so the code meets it where it would
    // otherwise create a folder.
    ASSERT_TRUE(
        QFile::link(elsewhere.path(), QDir(base.path()).filePath(QStringLiteral("tavolin-transfer"))));
    EXPECT_EQ(TransferFolder::sendingFolder(base.path()).error(), TransferError::unsafeFolder);
    // The refusal must come before anything is created through the link.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}
