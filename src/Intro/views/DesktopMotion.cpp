#include "Intro/views/DesktopMotion.h"

#include "Foundation/TestHarness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

namespace tavolin {

namespace {

constexpr int portalTimeoutMs = 300;

// One setting of the desktop portal, unwrapped from the variants it comes in.
std::optional<QVariant> portalSetting(const QString& group, const QString& key)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.portal.Settings"),
        QStringLiteral("Read"));
    message << group << key;
    const QDBusMessage reply = bus.call(message, QDBus::Block, portalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    QVariant value = reply.arguments().constFirst();
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

bool desktopPrefersReducedMotion()
{
    if (isRunningTests()) return false;
    if (const std::optional<QVariant> reduced
        = portalSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("reduced-motion")))
        return reduced->toUInt() == 1;
    if (const std::optional<QVariant> animations
        = portalSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")))
        return !animations->toBool();
    const QString kdeGlobals
        = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
    if (!kdeGlobals.isEmpty()) {
        const QSettings settings(kdeGlobals, QSettings::IniFormat);
        const QVariant factor = settings.value(QStringLiteral("KDE/AnimationDurationFactor"));
        if (factor.isValid()) return factor.toDouble() == 0;
    }
    return false;
}

} // namespace tavolin
