#include "Documents/Messaging/ReminderTimer.h"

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
    struct stat status { };
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == geteuid();
}

bool isLink(const QString& path)
{
    struct stat status { };
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::expected<bool, QString> writeUnit(const QString& path, const QString& text)
{
    if (isLink(path)) return std::unexpected(QStringLiteral("%1 is a link").arg(path));
    const QByteArray bytes = text.toUtf8();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return std::unexpected(file.errorString());
    return true;
}

QString systemctl()
{
    return QStandardPaths::findExecutable(QStringLiteral("systemctl"));
}

} // namespace

QString serviceText(const QString& program)
{
    return QStringLiteral("[Unit]\n"
                          "Description=Tavolin reminders while the program is closed\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecStart=%1 --reminders\n")
        .arg(execWord(program));
}

QString timerText()
{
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

std::expected<bool, QString> writeUnits(const QString& folder, const QString& program)
{
    if (folder.isEmpty()) return std::unexpected(QStringLiteral("no configuration folder"));
    const QString parent = QFileInfo(folder).path();
    for (const QString& path : {parent, folder}) {
        if (!QFileInfo::exists(path) && !isLink(path)
            && !QDir().mkdir(path,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                    | QFile::ReadOther | QFile::ExeOther))
            return std::unexpected(QStringLiteral("cannot make %1").arg(path));
        if (!isOwnFolder(path))
            return std::unexpected(QStringLiteral("%1 is not a folder of this user").arg(path));
    }
    const QDir units(folder);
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
        if (QFileInfo::exists(path) || isLink(path)) removed = QFile::remove(path) || removed;
    }
    return removed;
}

bool isEnabled(const QString& folder)
{
    return isLink(
        QDir(folder).filePath(QStringLiteral("timers.target.wants/") + QString::fromLatin1(timerName)));
}

void install(const QString& folder, const QString& program)
{
    const auto written = writeUnits(folder, program);
    if (!written) {
        qWarning("reminders: the timer's units are not written: %s", qUtf8Printable(written.error()));
        return;
    }
    const QString command = systemctl();
    // Enabling reloads the user's systemd, so a changed unit takes effect too.
    if (!command.isEmpty() && (*written || !isEnabled(folder)))
        QProcess::startDetached(command,
            {QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"),
                QString::fromLatin1(timerName)});
}

void remove(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(timerName)))) return;
    const QString command = systemctl();
    if (!command.isEmpty()) {
        // Disabling needs the unit still there; this happens only when reminders are switched off.
        QProcess disable;
        disable.start(command,
            {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"),
                QString::fromLatin1(timerName)});
        disable.waitForFinished(5000);
    }
    removeUnits(folder);
    if (!command.isEmpty())
        QProcess::startDetached(command, {QStringLiteral("--user"), QStringLiteral("daemon-reload")});
}

} // namespace tavolin::ReminderTimer
