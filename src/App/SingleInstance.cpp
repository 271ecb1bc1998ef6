#include "App/SingleInstance.h"

#include "Foundation/Trimming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>

namespace tavolin {

namespace {
const QByteArray activateLine = "--activate";
// A sender is another process of the same user; these bounds keep a faulty one from filling memory.
constexpr qsizetype maximumLineLength = 4096;
constexpr int maximumLines = 64;
const QString socketFileName = QStringLiteral("tavolin.socket");
} // namespace

bool SingleInstance::isPrivateFolder(const QString& path)
{
    struct stat info { };
    // lstat: a link planted in the folder's place is refused, wherever it points.
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<QString> SingleInstance::serverNameIn(const QString& runtimeFolder, const QString& ownFolder)
{
    if (isPrivateFolder(runtimeFolder)) return QDir(runtimeFolder).filePath(socketFileName);
    if (ownFolder.isEmpty()) return std::nullopt;
    // Made closed from the start; an existing folder is taken only as the rule says, never loosened.
    const QByteArray encoded = QFile::encodeName(ownFolder);
    if (!QFileInfo::exists(ownFolder)) {
        QDir().mkpath(QFileInfo(ownFolder).path());
        if (mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    }
    if (!isPrivateFolder(ownFolder)) return std::nullopt;
    return QDir(ownFolder).filePath(socketFileName);
}

std::optional<QString> SingleInstance::defaultServerName()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return serverNameIn(qEnvironmentVariable("XDG_RUNTIME_DIR"),
        cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("tavolin-instance")));
}

std::optional<uid_t> SingleInstance::peerUser(qintptr descriptor)
{
    struct ucred credentials { };
    socklen_t length = sizeof credentials;
    if (descriptor < 0 || getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return std::nullopt;
    return credentials.uid;
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
{ }

SingleInstance::~SingleInstance()
{
    if (!m_server) return;
    m_server->close();
    // The connections go with the server after this destructor: the end each signals as it closes
    // would reach an instance already gone.
    for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>())
        socket->disconnect();
}

bool SingleInstance::sendToRunningInstance(
    const QList<ShortcutCommand>& commands, const QString& serverName, int timeoutMs, uid_t user)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    // The commands may carry a shop's password: they go to an instance of this user only.
    if (peerUser(socket.socketDescriptor()) != user) {
        socket.abort();
        return false;
    }
    QByteArray message = activateLine + '\n';
    for (const ShortcutCommand& command : commands)
        message += encode(command) + '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::isRunning(const QString& serverName, int timeoutMs, uid_t user)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    const bool ours = peerUser(socket.socketDescriptor()) == user;
    socket.abort();
    return ours;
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
            if (peerUser(socket->socketDescriptor()) != acceptedUser) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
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
        const QByteArray line = trimmedAsciiWhitespace(socket->readLine(maximumLineLength + 1));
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
