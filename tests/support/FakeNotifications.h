// The desktop's notification service, on a bus of the test's own: records each Notify and answers with a
// new id, and sends the service's signals as the desktop does when a notification is clicked or closed.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QVariant>

namespace tavolin::testing {

class FakeNotifications final : public QDBusVirtualObject {
public:
    explicit FakeNotifications(QDBusConnection bus)
        : bus(std::move(bus))
    { }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != u"Notify") return false;
        calls << message.arguments();
        connection.send(message.createReply(QVariant::fromValue(uint(calls.size()))));
        return true;
    }
    void emitSignal(const char* name, uint id, const QVariant& detail)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QString::fromLatin1(name));
        signal << id << detail;
        bus.send(signal);
    }
    // The summary and body of each notification asked for, in order.
    QStringList texts() const
    {
        QStringList shown;
        for (const QVariantList& call : calls)
            if (call.size() > 4) shown << call[3].toString() + u" | " + call[4].toString();
        return shown;
    }

    QDBusConnection bus;
    QList<QVariantList> calls;
};

} // namespace tavolin::testing
