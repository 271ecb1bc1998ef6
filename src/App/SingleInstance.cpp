#include "App/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace tavolin {

namespace {
const QByteArray activateLine = "--activate";
// A sender is another process of the same user; these bounds keep a faulty one from filling memory.
constexpr qsizetype maximumLineLength = 4096;
constexpr int maximumLines = 64;
} // namespace

QString SingleInstance::defaultServerName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QStringLiteral("/tavolin.socket");
    return QStringLiteral("tavolin-%1").arg(getuid());
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
{ }

SingleInstance::~SingleInstance()
{
    if (m_server) m_server->close();
}

bool SingleInstance::sendToRunningInstance(
    const QList<ShortcutCommand>& commands, const QString& serverName, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray message = activateLine + '\n';
    for (const ShortcutCommand& command : commands)
        message += encode(command) + '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen()
{
    // Listening with access options replaces a socket file in place, so an instance that answers is
    // looked for first; a file that nobody answers on is left over from an instance that ended.
    {
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(500)) return false;
    }
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            socket->setProperty("lines", 0);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
                readFrom(socket);
                socket->deleteLater();
            });
            readFrom(socket);
        }
    });
    return true;
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    int lines = socket->property("lines").toInt();
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(maximumLineLength + 1).trimmed();
        if (++lines > maximumLines) {
            socket->abort();
            return;
        }
        if (line == activateLine)
            Q_EMIT activationRequested();
        else if (const std::optional<ShortcutCommand> command = decodeShortcutCommand(line))
            Q_EMIT commandReceived(*command);
    }
    if (socket->bytesAvailable() > maximumLineLength) socket->abort();
    socket->setProperty("lines", lines);
}

} // namespace tavolin
