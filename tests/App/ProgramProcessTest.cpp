// The program itself, started as the desktop starts it, on a store and a data folder of its own:
// the start-up upkeep saves what it changes, receipt files of an older release are imported once,
// and the desktop's SIGTERM and the terminal's SIGINT end the program as its Quit command does.
#include "../Store/LegacyStore.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::Database;

namespace {

const QString oldWording = QStringLiteral("Pas d'escompte pour paiement anticipé.");
const QString newWording = QStringLiteral("Escompte pour paiement anticipé : néant");

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tavolin"));
}

// A user's folders: data (the store and "Justificatifs"), settings of someone who has seen the intro,
// and a runtime folder of its own (the program's single-instance socket lies there).
struct UserFolders {
    UserFolders()
    {
        QDir().mkpath(dataFolder());
        QDir().mkpath(folder.filePath(QStringLiteral("config/Tavolin")));
        QFile settings(folder.filePath(QStringLiteral("config/Tavolin/Tavolin.ini")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nintroSeen=true\nonboardingDone=true\n");
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString dataFolder() const { return folder.filePath(QStringLiteral("data/Tavolin")); }
    QString storePath() const { return dataFolder() + QStringLiteral("/Zurevi.store"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tavolin.upkeep.info=true"));
        return environment;
    }

    QTemporaryDir folder;
};

// The program, started and ended by a signal once its start-up upkeep is over.
struct ProgramRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    bool upkeepDone = false;
};

ProgramRun runUntilUpkeepThenSignal(const UserFolders& folders, int signal)
{
    QProcess program;
    program.setProcessEnvironment(folders.environment());
    program.start(programPath(), {});
    ProgramRun run;
    if (!program.waitForStarted(10000)) return run;
    QByteArray output;
    QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
        output += program.readAllStandardError();
        run.upkeepDone = output.contains("start-up upkeep done");
    });
    (void)QTest::qWaitFor([&] { return run.upkeepDone || program.state() != QProcess::Running; }, 60000);
    ::kill(pid_t(program.processId()), signal);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitCode();
    run.exitStatus = program.exitStatus();
    return run;
}

} // namespace

TEST(Program, TheUpkeepIsSavedAndSigtermOrSigintEndTheProgramAsQuitDoes)
{
    ASSERT_TRUE(QFileInfo(programPath()).isExecutable())
        << "build the program first: " << programPath().toStdString();
    UserFolders folders;
    // A store of the first version, with the former discount wording and a receipt kept as a file.
    ASSERT_TRUE(tavolin::testing::writeLegacyStore(folders.storePath(), 1));
    {
        Database store(folders.storePath());
        ASSERT_TRUE(store.execute(QStringLiteral("UPDATE Company SET discountText = '%1'")
                                      .arg(QString(oldWording).replace(u'\'', QStringLiteral("''")))));
        ASSERT_TRUE(store.execute(QStringLiteral("UPDATE Expense SET attachmentFileName = 'recu.pdf', "
                                                 "attachmentOriginalName = 'Reçu.pdf' WHERE pk = 1")));
    }
    QDir().mkpath(folders.dataFolder() + QStringLiteral("/Justificatifs"));
    QFile receipt(folders.dataFolder() + QStringLiteral("/Justificatifs/recu.pdf"));
    ASSERT_TRUE(receipt.open(QIODevice::WriteOnly));
    receipt.write("%PDF-1.4 reçu");
    receipt.close();

    const ProgramRun first = runUntilUpkeepThenSignal(folders, SIGTERM);
    EXPECT_TRUE(first.upkeepDone);
    EXPECT_EQ(first.exitStatus, QProcess::NormalExit) << "SIGTERM ends the program as Quit does";
    EXPECT_EQ(first.exitCode, 0);
    {
        Database store(folders.storePath(), SQLITE_OPEN_READONLY);
        EXPECT_EQ(
            store.rows(QStringLiteral("SELECT discountText FROM Company")).value(0).value(0), newWording);
        const auto attachments
            = store.rows(QStringLiteral("SELECT fileName, originalName, data FROM Attachment"));
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0][0], QStringLiteral("recu.pdf"));
        EXPECT_EQ(attachments[0][1], QStringLiteral("Reçu.pdf"));
        EXPECT_EQ(attachments[0][2].toByteArray(), QByteArray("%PDF-1.4 reçu"));
    }

    // Started again, the program finds the receipt already in the store.
    const ProgramRun second = runUntilUpkeepThenSignal(folders, SIGINT);
    EXPECT_TRUE(second.upkeepDone);
    EXPECT_EQ(second.exitStatus, QProcess::NormalExit) << "SIGINT ends the program as Quit does";
    EXPECT_EQ(second.exitCode, 0);
    Database store(folders.storePath(), SQLITE_OPEN_READONLY);
    EXPECT_EQ(store.rows(QStringLiteral("SELECT count(*) FROM Attachment")).value(0).value(0), qint64(1));
}
