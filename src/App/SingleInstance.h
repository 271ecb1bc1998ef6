// One running instance per user: a later launch hands its command-line actions to it over a local
// socket and exits.
#pragma once

#include "App/ShortcutActions.h"

#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace tavolin {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // The user's socket: in the per-user runtime folder when the session has one.
    static QString defaultServerName();

    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands the commands to the running instance (an empty list only brings its window to the
    // front); false when no instance answers.
    static bool sendToRunningInstance(
        const QList<ShortcutCommand>& commands, const QString& serverName, int timeoutMs = 2000);

    // Starts listening, taking over a socket left behind by an instance that has ended; false when
    // another instance listens.
    bool listen();

Q_SIGNALS:
    void activationRequested();
    void commandReceived(const tavolin::ShortcutCommand& command);

private:
    void readFrom(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};

} // namespace tavolin
