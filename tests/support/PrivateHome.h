// A home of the process's own, as a fresh user account has one: the settings, data, cache and runtime
// folders of the desktop's conventions under one folder, and no session or system bus. The program then
// reads and writes its real settings file and store there, and reaches nothing of the user's own (their
// settings, their secret service, their notifications, their user manager).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace tavolin::testing {

// Points HOME and the XDG folders into `root`, which must exist. Call it before any application object
// exists: Qt reads some of them once.
inline void movePrivateHome(const QString& root)
{
    const QDir folder(root);
    const auto point = [&folder](const char* variable, const char* sub) {
        const QString path = folder.filePath(QString::fromLatin1(sub));
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
        return path;
    };
    point("HOME", "home");
    point("XDG_CONFIG_HOME", "home/.config");
    point("XDG_DATA_HOME", "home/.local/share");
    point("XDG_STATE_HOME", "home/.local/state");
    point("XDG_CACHE_HOME", "home/.cache");
    // The runtime folder is the user's own and closed to others, as the session's is.
    const QString runtime = point("XDG_RUNTIME_DIR", "runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A desktop without D-Bus: both buses' addresses lead to a socket that is not there, so that nothing
// reaches the machine's buses (and D-Bus never starts one of its own). A test that needs a bus starts
// one (PrivateSessionBus).
inline void leaveNoBus(const QString& root)
{
    const QByteArray nowhere
        = "unix:path=" + QFile::encodeName(QDir(root).filePath(QStringLiteral("no-bus")));
    qputenv("DBUS_SESSION_BUS_ADDRESS", nowhere);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", nowhere);
}

} // namespace tavolin::testing
