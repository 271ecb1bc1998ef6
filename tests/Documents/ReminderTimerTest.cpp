// The user's timer of the reminders while the program is closed: the units the package ships, their
// enabling for the user through systemctl, the units an older release wrote into the user's folder,
// and what is left once the package is removed.
#include "Documents/Messaging/ReminderTimer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const QString timer = QString::fromLatin1(ReminderTimer::timerName);
const QString service = QString::fromLatin1(ReminderTimer::serviceName);

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    return !permissions || QFile::setPermissions(path, permissions);
}

QString shipped(const QString& name)
{
    return QStringLiteral(TAVOLIN_SOURCE_DIR "/resources/desktop/") + name;
}

// A user's home with the package installed under `usr/` (the program and the shipped units), the
// user's systemd running (its socket), and a systemctl that records how it is called.
struct Home {
    Home()
    {
        setup.userFolder = folder.filePath(QStringLiteral("config/systemd/user"));
        setup.program = folder.filePath(QStringLiteral("usr/bin/tavolin"));
        setup.systemctl = folder.filePath(QStringLiteral("bin/systemctl"));
        setup.managerSocket = folder.filePath(QStringLiteral("runtime/systemd/private"));
        const QFile::Permissions executable
            = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        EXPECT_TRUE(write(setup.program, "#!/bin/sh\n", executable));
        QDir().mkpath(packaged());
        for (const QString& unit : {timer, service})
            EXPECT_TRUE(QFile::copy(shipped(unit), packaged() + u'/' + unit)) << unit.toStdString();
        setup.packagedFolder = ReminderTimer::Setup::packagedFolderOf(setup.program);
        EXPECT_TRUE(write(setup.systemctl,
            QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n").arg(calls()).toUtf8(), executable));
        EXPECT_TRUE(write(setup.managerSocket, {}));
    }
    QString packaged() const { return folder.filePath(QStringLiteral("usr/lib/systemd/user")); }
    QString calls() const { return folder.filePath(QStringLiteral("systemctl.log")); }
    QString wants() const { return setup.userFolder + QStringLiteral("/timers.target.wants/") + timer; }
    QStringList systemctlCalls(qsizetype atLeast) const
    {
        // Enabling runs on its own: its call may land a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return contents(calls()).count('\n') >= atLeast; }, 10000));
        return QString::fromUtf8(contents(calls())).split(u'\n', Qt::SkipEmptyParts);
    }
    // Every call made so far, once each has ended. A call is started detached and has begun to run when
    // the program goes on: a stand-in still running is still to write its line, one ended has written it.
    QStringList settledCalls() const
    {
        const QByteArray standIn = QFile::encodeName(setup.systemctl);
        const auto running = [&] {
            for (const QString& pid :
                QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (pid.toInt() > 0
                    && contents(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains(standIn))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !running(); }, 10000)) << "a call of systemctl did not end";
        return QString::fromUtf8(contents(calls())).split(u'\n', Qt::SkipEmptyParts);
    }
    // As `systemctl --user enable` links the unit it finds.
    void linkAsEnabled(const QString& unitFolder) const
    {
        QDir().mkpath(QFileInfo(wants()).path());
        QFile::remove(wants());
        EXPECT_TRUE(QFile::link(unitFolder + u'/' + timer, wants()));
    }
    // What systemd would still run from the user's folder: a unit file, or a link that leads to one.
    QStringList runnable() const
    {
        QStringList found;
        QDirIterator it(setup.userFolder, QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (QFileInfo::exists(entry.absoluteFilePath())) found << entry.fileName();
        }
        return found;
    }

    QTemporaryDir folder;
    ReminderTimer::Setup setup;
};

const QByteArray olderService = "[Unit]\nDescription=Tavolin reminders while the program is closed\n\n"
                                "[Service]\nType=oneshot\nExecStart=\"/usr/bin/tavolin\" --reminders\n";

} // namespace

// The package ships the units the program would write for /usr/bin/tavolin: daily at nine, after a
// missed one at login, and never running a program that is gone.
TEST(ReminderTimer, TheShippedUnitsRunTheCheckDailyAtNineAndNothingOnceTheProgramIsGone)
{
    EXPECT_EQ(QString::fromUtf8(contents(shipped(service))),
        ReminderTimer::serviceText(QStringLiteral("/usr/bin/tavolin")));
    EXPECT_EQ(QString::fromUtf8(contents(shipped(timer))), ReminderTimer::timerText());

    const QString text = ReminderTimer::serviceText(QStringLiteral("/opt/mon dossier/100%/ta\"v$olin"));
    EXPECT_TRUE(text.contains(QStringLiteral("\nType=oneshot\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nConditionFileIsExecutable=/opt/mon dossier/100%%/ta\"v$olin\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nExecStart=\"/opt/mon dossier/100%%/ta\\\"v$$olin\" --reminders\n")));
    for (const char* line :
        {"\nOnCalendar=*-*-* 09:00:00\n", "\nPersistent=true\n", "\nWantedBy=timers.target\n"})
        EXPECT_TRUE(ReminderTimer::timerText().contains(QString::fromLatin1(line))) << line;
}

// The installed program enables the package's timer for its user: the units an older release wrote
// into the user's folder, and the link to them, go first. Once the package is removed, only a link
// that leads nowhere is left, which systemd ignores.
TEST(ReminderTimer, TheInstalledProgramEnablesThePackagesUnitsAndLeavesNothingThatRunsOnceRemoved)
{
    Home home;
    ASSERT_EQ(home.setup.packagedFolder, home.packaged());
    ASSERT_TRUE(write(home.setup.userFolder + u'/' + service, olderService));
    ASSERT_TRUE(write(home.setup.userFolder + u'/' + timer, ReminderTimer::timerText().toUtf8()));
    home.linkAsEnabled(home.setup.userFolder);
    ASSERT_TRUE(ReminderTimer::isEnabled(home.setup.userFolder));

    EXPECT_EQ(ReminderTimer::install(home.setup), ReminderTimer::Outcome::enabled);
    EXPECT_EQ(home.systemctlCalls(1), QStringList{QStringLiteral("--user enable --now ") + timer});
    EXPECT_EQ(home.runnable(), QStringList()) << "nothing of the older release is left to run";
    EXPECT_FALSE(QFileInfo(home.wants()).isSymLink()) << "the link to the older units is gone";

    // systemctl links the package's timer; the next plannings leave it be.
    home.linkAsEnabled(home.packaged());
    EXPECT_TRUE(ReminderTimer::isEnabled(home.setup.userFolder));
    EXPECT_EQ(ReminderTimer::install(home.setup), ReminderTimer::Outcome::enabled);
    EXPECT_EQ(home.settledCalls().size(), 1);
    EXPECT_EQ(home.runnable(), QStringList{timer}) << "the link to the package's timer";

    // apt remove: the program and its units go.
    ASSERT_TRUE(QDir(home.folder.filePath(QStringLiteral("usr"))).removeRecursively());
    EXPECT_TRUE(QFileInfo(home.wants()).isSymLink());
    EXPECT_FALSE(ReminderTimer::isEnabled(home.setup.userFolder));
    EXPECT_EQ(home.runnable(), QStringList());
    EXPECT_EQ(ReminderTimer::Setup::packagedFolderOf(home.setup.program), QString());
}

// Switching reminders off disables the timer; without the user's systemd the link goes by hand.
TEST(ReminderTimer, SwitchingOffDisablesTheTimerAndTakesOutItsLink)
{
    Home home;
    home.linkAsEnabled(home.packaged());
    ReminderTimer::remove(home.setup);
    EXPECT_EQ(home.systemctlCalls(1), QStringList{QStringLiteral("--user disable --now ") + timer});
    EXPECT_FALSE(QFileInfo(home.wants()).isSymLink());

    home.linkAsEnabled(home.packaged());
    QFile::remove(home.setup.managerSocket);
    ReminderTimer::remove(home.setup);
    EXPECT_FALSE(QFileInfo(home.wants()).isSymLink());
    EXPECT_EQ(home.settledCalls().size(), 1);
}

// A copy run from a build folder writes units of its own, which run nothing once it is gone; without
// systemctl or a running user manager nothing is written nor enabled, and the program says so.
TEST(ReminderTimer, ACopyFromElsewhereWritesItsOwnUnitsOnlyWhereTheUsersSystemdRuns)
{
    Home home;
    home.setup.packagedFolder.clear();
    home.setup.program = home.folder.filePath(QStringLiteral("build/tavolin"));
    ASSERT_TRUE(QDir().mkpath(home.folder.filePath(QStringLiteral("config"))));
    EXPECT_TRUE(ReminderTimer::canRunWhileClosed(home.setup));

    ReminderTimer::Setup noManager = home.setup;
    noManager.managerSocket = home.folder.filePath(QStringLiteral("runtime/absent"));
    ReminderTimer::Setup noSystemctl = home.setup;
    noSystemctl.systemctl.clear();
    for (const ReminderTimer::Setup& without : {noManager, noSystemctl}) {
        EXPECT_FALSE(ReminderTimer::canRunWhileClosed(without));
        EXPECT_EQ(ReminderTimer::install(without), ReminderTimer::Outcome::unavailable);
        EXPECT_FALSE(QFileInfo::exists(home.setup.userFolder));
    }
    EXPECT_EQ(home.settledCalls(), QStringList());

    EXPECT_EQ(ReminderTimer::install(home.setup), ReminderTimer::Outcome::enabled);
    EXPECT_EQ(home.systemctlCalls(1), QStringList{QStringLiteral("--user enable --now ") + timer});
    EXPECT_EQ(QString::fromUtf8(contents(home.setup.userFolder + u'/' + service)),
        ReminderTimer::serviceText(home.setup.program));
}

// The units are written only when changed, never through a link nor into a folder that is a link, and
// removing them removes a link itself, not what it points to.
TEST(ReminderTimer, TheUnitsAreWrittenInTheUsersOwnFolderOnly)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("config/systemd/user"));
    QDir().mkpath(home.filePath(QStringLiteral("config")));
    const QString program = QStringLiteral("/usr/bin/tavolin");
    EXPECT_EQ(ReminderTimer::writeUnits(folder, program), true);
    EXPECT_EQ(ReminderTimer::writeUnits(folder, program), false);
    EXPECT_EQ(ReminderTimer::writeUnits(folder, QStringLiteral("/usr/local/bin/tavolin")), true);
    EXPECT_TRUE(contents(QDir(folder).filePath(service)).contains("/usr/local/bin/tavolin"));
    EXPECT_FALSE(ReminderTimer::isEnabled(folder));
    EXPECT_TRUE(ReminderTimer::removeUnits(folder));
    EXPECT_FALSE(ReminderTimer::removeUnits(folder));

    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(write(QDir(elsewhere).filePath(QStringLiteral("target")), "theirs"));
    const QString timerPath = QDir(folder).filePath(timer);
    ASSERT_TRUE(QFile::link(QDir(elsewhere).filePath(QStringLiteral("target")), timerPath));
    EXPECT_FALSE(ReminderTimer::writeUnits(folder, program));
    EXPECT_TRUE(ReminderTimer::removeUnits(folder));
    EXPECT_FALSE(QFileInfo(timerPath).isSymLink());
    EXPECT_EQ(contents(QDir(elsewhere).filePath(QStringLiteral("target"))), "theirs");

    const QString linkedFolder = home.filePath(QStringLiteral("linked/systemd/user"));
    QDir().mkpath(home.filePath(QStringLiteral("linked")));
    ASSERT_TRUE(QFile::link(elsewhere, home.filePath(QStringLiteral("linked/systemd"))));
    EXPECT_FALSE(ReminderTimer::writeUnits(linkedFolder, program));
    EXPECT_FALSE(QFileInfo::exists(QDir(elsewhere).filePath(QStringLiteral("user"))));
}
