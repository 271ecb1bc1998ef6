/*
 * Has the user's systemd start the program with --reminders each day at 09:00, through a service
 * unit and a timer unit. install uses the units packaged beside the program when both are there,
 * and otherwise writes its own into the user's folder; it calls systemctl only when something
 * changed or the timer is not enabled. remove undoes this, disabling the timer before its files
 * go. No state is kept in memory: the files and the link in timers.target.wants tell what is set
 * up.
 */
#include "Documents/Messaging/ReminderTimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin::ReminderTimer {

namespace {

// One word of a systemd command line: quoted, with specifiers and variables kept literal.
QString execWord(const QString& word)
{
    // A backslash or quote gets a backslash before it, while "%" and "$" are doubled. The path
    // /opt/my app/100% becomes "/opt/my app/100%%", quotes included.
    QString quoted;
    for (const QChar character : word) {
        if (character == u'\\' || character == u'"')
            quoted += u'\\';
        else if (character == u'%' || character == u'$')
            quoted += character;
        quoted += character;
    }
    return u'"' + quoted + u'"';
}

// A real folder (not a link) of this user.
bool isOwnFolder(const QString& path)
{
    // lstat looks at the path itself, not at what a link points to. A missing path fails the call
    // and so counts as not the user's.
    struct stat status { };
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == geteuid();
}

bool isLink(const QString& path)
{
    // Also true for a link that leads nowhere, which QFileInfo::exists reports as missing. This is
    // why several checks below ask both.
    struct stat status { };
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::expected<bool, UnitsFailure> writeUnit(const QString& path, const QString& text)
{
    // Gives true when the file was written, false when it already held this text. A link is
    // refused, so that the text does not end up in a file elsewhere.
    if (isLink(path)) return std::unexpected(UnitsFailure{UnitsFailure::Kind::unitIsALink, path, {}});
    const QByteArray bytes = text.toUtf8();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) return false;
    // The text goes to a temporary file that takes the unit's place at commit, so a failed write
    // leaves the earlier unit whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return std::unexpected(UnitsFailure{UnitsFailure::Kind::writeFailed, path, file.errorString()});
    return true;
}

QString wantsLink(const QString& folder)
{
    // This is where systemctl puts the link when it enables the timer, following
    // WantedBy=timers.target in timerText. The two must agree, or isEnabled looks in the wrong
    // place.
    return QDir(folder).filePath(QStringLiteral("timers.target.wants/") + QString::fromLatin1(timerName));
}

// A link of timers.target.wants that leads nowhere (its unit was removed): systemd ignores it, but it
// would keep `systemctl enable` from making the right one.
bool removeDeadLink(const QString& folder)
{
    const QString link = wantsLink(folder);
    return isLink(link) && !QFileInfo::exists(link) && QFile::remove(link);
}

bool hasUnits(const QString& folder)
{
    for (const char* name : {timerName, serviceName}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path) || isLink(path)) return true;
    }
    return false;
}

} // namespace

QString serviceText(const QString& program)
{
    // A condition reads its path whole, with specifiers ("%") expanded.
    QString conditionPath = program;
    // Quotes would be read as part of the path here, so execWord does not fit and only "%" is
    // doubled.
    conditionPath.replace(u'%', QStringLiteral("%%"));
    // One arg call fills both places in a single pass, so a "%2" within the program's path is not
    // taken for a place to fill. If the program is no longer there, the condition makes systemd
    // skip the service instead of failing it.
    return QStringLiteral("[Unit]\n"
                          "Description=Tavolin reminders while the program is closed\n"
                          "ConditionFileIsExecutable=%1\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecStart=%2 --reminders\n")
        .arg(conditionPath, execWord(program));
}

QString timerText()
{
    // Persistent makes systemd run the service later when the machine was off at 09:00.
    return QStringLiteral("[Unit]\n"
                          "Description=Tavolin reminders at 09:00\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* 09:00:00\n"
                          "Persistent=true\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n");
}

QString userUnitFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("systemd/user"));
}

QString UnitsFailure::logText() const
{
    switch (kind) {
    case Kind::noConfigurationFolder:
        return QStringLiteral("no configuration folder");
    case Kind::cannotMakeFolder:
        return QStringLiteral("cannot make %1").arg(path);
    case Kind::notTheUsersFolder:
        return QStringLiteral("%1 is not a folder of this user").arg(path);
    case Kind::unitIsALink:
        return QStringLiteral("%1 is a link").arg(path);
    case Kind::writeFailed:
        break;
    }
    return reason;
}

std::expected<bool, UnitsFailure> writeUnits(const QString& folder, const QString& program)
{
    if (folder.isEmpty())
        return std::unexpected(UnitsFailure{UnitsFailure::Kind::noConfigurationFolder, {}, {}});
    // mkdir makes one level only, so the parent comes first: systemd, then systemd/user. The
    // configuration folder above them must already exist.
    const QString parent = QFileInfo(folder).path();
    for (const QString& path : {parent, folder}) {
        // A link that leads nowhere is not handed to mkdir; it goes on to the next check and is
        // reported as not the user's folder.
        if (!QFileInfo::exists(path) && !isLink(path)
            && !QDir().mkdir(path,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                    | QFile::ReadOther | QFile::ExeOther))
            return std::unexpected(UnitsFailure{UnitsFailure::Kind::cannotMakeFolder, path, {}});
        if (!isOwnFolder(path))
            return std::unexpected(UnitsFailure{UnitsFailure::Kind::notTheUsersFolder, path, {}});
    }
    const QDir units(folder);
    // The service is written first, so a failure here leaves no new timer without the service it
    // starts. The result is true when at least one of the two files changed.
    const auto service = writeUnit(units.filePath(QString::fromLatin1(serviceName)), serviceText(program));
    if (!service) return service;
    const auto timer = writeUnit(units.filePath(QString::fromLatin1(timerName)), timerText());
    if (!timer) return timer;
    return *service || *timer;
}

bool removeUnits(const QString& folder)
{
    if (folder.isEmpty() || !isOwnFolder(folder)) return false;
    bool removed = false;
    for (const char* name : {timerName, serviceName}) {
        // A link is removed itself, never what it points to.
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        // The removal stands to the left of "||" so that it runs for the second file even when the
        // first is already gone.
        if (QFileInfo::exists(path) || isLink(path)) removed = QFile::remove(path) || removed;
    }
    return removed;
}

bool isEnabled(const QString& folder)
{
    const QString link = wantsLink(folder);
    // A link whose unit has disappeared counts as not enabled, which makes install enable the
    // timer again.
    return isLink(link) && QFileInfo::exists(link);
}

Setup Setup::standard()
{
    Setup setup;
    setup.userFolder = userUnitFolder();
    setup.program = QCoreApplication::applicationFilePath();
    setup.packagedFolder = packagedFolderOf(setup.program);
    setup.systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without the variable the socket path stays empty, and canRunWhileClosed then answers no.
    if (!runtime.isEmpty()) setup.managerSocket = QDir(runtime).filePath(QStringLiteral("systemd/private"));
    return setup;
}

QString Setup::packagedFolderOf(const QString& program)
{
    if (program.isEmpty()) return {};
    // A program in /usr/bin gives /usr/lib/systemd/user. Both units must be there as files; with
    // only one, the result is empty and install writes its own.
    const QString folder
        = QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/../lib/systemd/user"));
    for (const char* name : {timerName, serviceName}) {
        if (!QFileInfo(QDir(folder).filePath(QString::fromLatin1(name))).isFile()) return {};
    }
    return folder;
}

bool canRunWhileClosed(const Setup& setup)
{
    // The socket's presence is taken as the sign that the user's systemd is running; no connection
    // is tried.
    return !setup.systemctl.isEmpty() && !setup.managerSocket.isEmpty()
        && QFileInfo::exists(setup.managerSocket);
}

Outcome install(const Setup& setup)
{
    if (setup.userFolder.isEmpty()) return Outcome::unavailable;
    bool changed = false;
    if (!setup.packagedFolder.isEmpty()) {
        // The package's units serve: those an older release wrote for the same program go, and the
        // link they left behind with them.
        changed = removeUnits(setup.userFolder);
        removeDeadLink(setup.userFolder);
    }
    // Asked before writing, so that no units are left where nothing would run them. The clearing
    // of the user's own units above is done in either case.
    if (!canRunWhileClosed(setup)) return Outcome::unavailable;
    if (setup.packagedFolder.isEmpty()) {
        const auto units = writeUnits(setup.userFolder, setup.program);
        if (!units) {
            qWarning(
                "reminders: the timer's units are not written: %s", qUtf8Printable(units.error().logText()));
            return Outcome::unavailable;
        }
        changed = *units;
    }
    // Enabling reloads the user's systemd, so a changed or removed unit takes effect too. It runs on its
    // own, the window going on meanwhile; systemctl tells its failure on standard error.
    if (changed || !isEnabled(setup.userFolder)) {
        // Must come before enabling, since a dead link would stand in the way of the new one.
        removeDeadLink(setup.userFolder);
        QProcess::startDetached(setup.systemctl,
            {QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"),
                QString::fromLatin1(timerName)});
    }
    // This answer does not wait for systemctl to finish: it says the timer was already enabled or
    // that enabling was asked for.
    return Outcome::enabled;
}

void remove(const Setup& setup)
{
    const QString& folder = setup.userFolder;
    // With neither link nor units there is nothing to undo, so a repeated call starts no process.
    if (folder.isEmpty() || (!isLink(wantsLink(folder)) && !hasUnits(folder))) return;
    const bool reachable = canRunWhileClosed(setup);
    // Disabling needs the unit still there; this happens only when reminders are switched off.
    if (reachable && isEnabled(folder)) {
        QProcess disable;
        disable.start(setup.systemctl,
            {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"),
                QString::fromLatin1(timerName)});
        // Waits, for at most 5 seconds, because the unit files are removed just below and
        // systemctl still needs them. If it fails or takes longer, the link is removed by hand.
        disable.waitForFinished(5000);
    }
    // Without the user's systemd the link is taken out by hand, as disabling would.
    if (isLink(wantsLink(folder))) QFile::remove(wantsLink(folder));
    // removeUnits stands first so that the files go even when systemd cannot be reached. The
    // reload follows only when a file was removed, so with packaged units alone there is none.
    if (removeUnits(folder) && reachable)
        QProcess::startDetached(setup.systemctl, {QStringLiteral("--user"), QStringLiteral("daemon-reload")});
}

} // namespace tavolin::ReminderTimer
