// A D-Bus daemon of the test's own (no service of the machine can be started on it) and a settings
// portal served on it from a thread of its own, so that the program may wait for the portal's answer.
#pragma once

#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace tavolin::testing {

class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                QStringLiteral("--config-file=") + fixturePath(QStringLiteral("private-session-bus.conf")),
                QStringLiteral("--address=unix:dir=") + m_folder.path()});
        if (!m_daemon.waitForStarted(5000)) return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) { }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateSessionBus()
    {
        for (const QString& name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
    bool isUp() const { return !m_address.isEmpty(); }
    // For a program started on it: its DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }
    // A new connection to the bus under `name`.
    QDBusConnection connect(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// org.freedesktop.portal.Settings with one value, "org.freedesktop.appearance" "color-scheme". It may
// also answer as a portal that fails does: late, with an error, never, or with a value of no meaning.
class FakeSettingsPortal : public QDBusVirtualObject {
public:
    enum class Answer { value, error, silence, nonsense };

    explicit FakeSettingsPortal(QDBusConnection connection)
        : m_connection(std::move(connection))
    {
        m_thread.start();
        moveToThread(&m_thread);
        m_connection.registerVirtualObject(path(), this);
        m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~FakeSettingsPortal() override
    {
        m_connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_connection.unregisterObject(path());
        m_thread.quit();
        m_thread.wait();
    }
    static QString path() { return QStringLiteral("/org/freedesktop/portal/desktop"); }

    // Changes the value and tells the listeners, as the portal does when the desktop switches.
    void setScheme(uint scheme)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_scheme = scheme;
        }
        QDBusMessage changed = QDBusMessage::createSignal(
            path(), QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(scheme));
        m_connection.send(changed);
    }
    void setSchemeQuietly(uint scheme)
    {
        QMutexLocker lock(&m_mutex);
        m_scheme = scheme;
    }
    int reads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }
    // How the next reads are answered; held, once `answerHeld` is called (a portal slow to start).
    void setAnswer(Answer answer, bool held = false)
    {
        QMutexLocker lock(&m_mutex);
        m_answer = answer;
        m_held = held;
    }
    // Sends the answers held so far, and the next ones at once.
    void answerHeld()
    {
        QList<std::pair<QDBusConnection, QDBusMessage>> held;
        {
            QMutexLocker lock(&m_mutex);
            m_held = false;
            held.swap(m_heldReplies);
        }
        for (auto& [connection, reply] : held)
            connection.send(reply);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != u"org.freedesktop.portal.Settings" || message.member() != u"Read")
            return false;
        const QList<QVariant> arguments = message.arguments();
        if (arguments.value(0).toString() != u"org.freedesktop.appearance"
            || arguments.value(1).toString() != u"color-scheme") {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                QStringLiteral("Requested setting not found")));
            return true;
        }
        uint scheme = 0;
        Answer answer = Answer::value;
        {
            QMutexLocker lock(&m_mutex);
            scheme = m_scheme;
            answer = m_answer;
            ++m_reads;
        }
        QDBusMessage reply;
        switch (answer) {
        case Answer::value:
            // Read answers a variant holding the value's variant.
            reply = message.createReply(
                QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)))));
            break;
        case Answer::error:
            reply = message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.Failed"), QStringLiteral("Not ready"));
            break;
        case Answer::silence:
            return true;
        case Answer::nonsense:
            reply = message.createReply(QVariant::fromValue(QDBusVariant(QStringLiteral("prefer-dark"))));
            break;
        }
        {
            QMutexLocker lock(&m_mutex);
            if (m_held) {
                m_heldReplies.append({connection, reply});
                return true;
            }
        }
        connection.send(reply);
        return true;
    }

private:
    QDBusConnection m_connection;
    QThread m_thread;
    mutable QMutex m_mutex;
    uint m_scheme = 0;
    int m_reads = 0;
    Answer m_answer = Answer::value;
    bool m_held = false;
    QList<std::pair<QDBusConnection, QDBusMessage>> m_heldReplies;
};

} // namespace tavolin::testing
