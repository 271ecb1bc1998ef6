// The desktop's settings portal as the walk's private session bus serves it: "org.freedesktop.appearance"
// "color-scheme" (0 no preference, 1 dark, 2 light) through Read and ReadAll, and SettingChanged when
// the walk switches the scheme. The walk writes the new value as a line on standard input; the portal
// prints "ready" once it owns its name and "scheme <value>" once each change is sent.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");

using Group = QMap<QString, QDBusVariant>;
using Groups = QMap<QString, Group>;

class SettingsPortal final : public QDBusVirtualObject {
public:
    explicit SettingsPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    { }

    void setScheme(uint scheme)
    {
        m_scheme = scheme;
        QDBusMessage changed
            = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        changed << appearance << schemeKey << QVariant::fromValue(QDBusVariant(scheme));
        m_bus.send(changed);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != settingsInterface) return false;
        const QList<QVariant> arguments = message.arguments();
        if (message.member() == u"Read" || message.member() == u"ReadOne") {
            if (arguments.value(0).toString() != appearance || arguments.value(1).toString() != schemeKey) {
                connection.send(
                    message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                        QStringLiteral("Requested setting not found")));
                return true;
            }
            // The older Read answers a variant that holds the value's variant, ReadOne the value's variant.
            const QVariant value = QVariant::fromValue(QDBusVariant(m_scheme));
            connection.send(message.createReply(
                message.member() == u"Read" ? QVariant::fromValue(QDBusVariant(value)) : value));
            return true;
        }
        if (message.member() == u"ReadAll") {
            Groups groups;
            const QStringList namespaces = arguments.value(0).toStringList();
            if (namespaces.isEmpty() || namespaces.contains(appearance)
                || namespaces.contains(QStringLiteral("")))
                groups.insert(appearance, Group{{schemeKey, QDBusVariant(m_scheme)}});
            connection.send(message.createReply(QVariant::fromValue(groups)));
            return true;
        }
        return false;
    }

private:
    QDBusConnection m_bus;
    uint m_scheme = 0;
};

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<Group>();
    qDBusRegisterMetaType<Groups>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    SettingsPortal portal(bus);
    if (!bus.isConnected() || !bus.registerVirtualObject(portalPath, &portal)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "settings portal: no session bus to serve on\n");
        return 1;
    }
    say("ready");
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char line[64];
        const ssize_t size = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (size <= 0) {
            QCoreApplication::quit(); // the walk is gone
            return;
        }
        line[size] = 0;
        bool number = false;
        const uint scheme = QByteArray(line).trimmed().toUInt(&number);
        if (!number) return;
        portal.setScheme(scheme);
        say("scheme " + QByteArray::number(scheme));
    });
    return application.exec();
}
