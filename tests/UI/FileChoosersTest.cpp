// File choosers open in the folder last used for their kind of file, as the settings file keeps it
// from one start of the program to the next; else in the documents folder, else at home.
#include "UI/FileChoosers.h"

#include "Foundation/FileDefaults.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A home of its own, without a documents folder until a test makes one.
class ChooserFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        settingsPath = home.filePath(QStringLiteral("Tavolin.ini"));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    void writeSettings(const QByteArray& text)
    {
        QFile file(settingsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QByteArray settingsText()
    {
        QFile file(settingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedConfig;
    QString settingsPath;
};

} // namespace

TEST_F(ChooserFolders, OpenWhereTheLastFileOfTheirKindWasChosen)
{
    const QString receipts = home.filePath(QStringLiteral("Reçus 2026"));
    const QString statements = home.filePath(QStringLiteral("Banque"));
    ASSERT_TRUE(QDir().mkpath(receipts));
    ASSERT_TRUE(QDir().mkpath(statements));
    writeSettings("[lastFolders]\nreceipts=" + receipts.toUtf8() + "\n");
    {
        FileDefaults settings(settingsPath);
        EXPECT_EQ(FileChoosers::startFolder(FileKind::receipt, settings), receipts);
        // A kind never used opens at home while there is no documents folder.
        EXPECT_EQ(FileChoosers::startFolder(FileKind::statement, settings), home.path());
        FileChoosers::remember(
            FileKind::statement, statements + QStringLiteral("/relevé-mars.csv"), settings);
        // A folder chosen for a save is kept as it is.
        FileChoosers::remember(FileKind::pdf, statements, settings);
    }
    EXPECT_TRUE(settingsText().contains("statements="));

    // The next start reads the file through a settings object of its own.
    FileDefaults nextStart(settingsPath);
    EXPECT_EQ(FileChoosers::startFolder(FileKind::statement, nextStart), statements);
    EXPECT_EQ(FileChoosers::startFolder(FileKind::pdf, nextStart), statements);
    EXPECT_EQ(FileChoosers::startFolder(FileKind::receipt, nextStart), receipts);

    // A dialog opened by the program itself starts there too, and keeps the folder chosen in it.
    QFileDialog dialog;
    FileChoosers::prepare(dialog, FileKind::receipt, nextStart);
    EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(receipts).absolutePath());
    Q_EMIT dialog.fileSelected(statements + QStringLiteral("/ticket.pdf"));
    nextStart.sync();
    EXPECT_EQ(FileChoosers::startFolder(FileKind::receipt, FileDefaults(settingsPath)), statements);
}

TEST_F(ChooserFolders, FallBackToTheDocumentsFolderThenHome)
{
    // A folder kept in the settings that is gone since: never the program's working folder.
    writeSettings("[lastFolders]\nlogos=" + home.filePath(QStringLiteral("Disparu")).toUtf8() + "\n");
    FileDefaults settings(settingsPath);
    EXPECT_EQ(FileChoosers::startFolder(FileKind::logo, settings), home.path());
    EXPECT_NE(FileChoosers::startFolder(FileKind::logo, settings), QDir::currentPath());

    const QString documents = home.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(FileChoosers::startFolder(FileKind::logo, settings), documents);
    EXPECT_EQ(FileChoosers::startFolder(FileKind::backup, settings), documents);
}
