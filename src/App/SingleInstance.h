// One running instance per user: a later launch hands its command-line actions to it over a local
// socket and exits. The socket lies in a folder only the user can reach, and each side checks that
// the other runs as the same user before anything passes.
#pragma once

#include "App/ShortcutActions.h"

#include <QObject>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

class QLocalServer;
class QLocalSocket;

namespace tavolin {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // The user's socket: in the session's runtime folder when it is the user's own and closed to
    // others, else in a folder of the user's cache made for it with the same rule. None when neither
    // can be had (the program then runs on its own, handing nothing over).
    static std::optional<QString> defaultServerName();
    // The same from the folders given: `runtimeFolder` may be empty; `ownFolder` is made (0700) when
    // missing.
    static std::optional<QString> serverNameIn(const QString& runtimeFolder, const QString& ownFolder);
    // Whether a folder is a real folder (not a link) owned by this user with no access for others.
    static bool isPrivateFolder(const QString& path);
    // The user id of the process at the other end of a connected local socket; none when unknown.
    static std::optional<uid_t> peerUser(qintptr descriptor);

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands the commands to the running instance (an empty list only brings its window to the
    // front), once it is known to run as `user`; false when no such instance answers.
    static bool sendToRunningInstance(const QList<ShortcutCommand>& commands, const QString& serverName,
        int timeoutMs = 2000, uid_t user = getuid());

    // Whether an instance of `user` listens, without handing it anything (it does not come forward).
    static bool isRunning(const QString& serverName, int timeoutMs = 2000, uid_t user = getuid());

    // Starts listening, taking over a socket left behind by an instance that has ended; false when
    // another instance listens.
    bool listen();

    // Connections from processes of any other user are dropped unread.
    uid_t acceptedUser = getuid();

Q_SIGNALS:
    void activationRequested();
    void commandReceived(const tavolin::ShortcutCommand& command);

private:
    void readFrom(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};

} // namespace tavolin
