/*
 * Asks the notification service for its description over the session bus and turns the reply, or
 * an error in its place, into a yes or no.
 */
#include "App/NotificationAccess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace tavolin {

void requestNotificationAccess(std::function<void(bool granted)> answer)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answer(false);
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("GetServerInformation"));
    // The watcher deletes itself once the reply is handled; being the connection's context too, it
    // takes the stored callback with it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [answer = std::move(answer)](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            answer(!done->isError());
        });
}

} // namespace tavolin
