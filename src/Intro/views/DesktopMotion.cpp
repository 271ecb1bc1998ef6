/*
 * Finds out once whether the desktop wants less motion and keeps the answer for later callers. The
 * first use of either public function creates the shared MotionQuestion, which sends one portal
 * call at a time and moves on only when a reply brings no usable value. With no setting left, or
 * no session bus, KDE's file decides. Each route ends in give(), which whenDesktopMotionKnown
 * waits for through the answered signal.
 */
#include "Intro/views/DesktopMotion.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSettings>
#include <QStandardPaths>

namespace tavolin {

namespace {

// Applies to each call, so two silent settings can take 600 ms before KDE's file is read.
constexpr int portalTimeoutMs = 300;

// One setting of the desktop portal, unwrapped from the variants it comes in.
std::optional<QVariant> portalValue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    QVariant value = reply.arguments().constFirst();
    // The value may sit in a variant inside another one; the loop peels off however many there
    // are.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<bool> kdeReducesMotion()
{
    const QString kdeGlobals
        = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
    if (kdeGlobals.isEmpty()) return std::nullopt;
    // allowed(settings): KDE's own settings file, read as KDE wrote it; none of this program's keys
    const QSettings settings(kdeGlobals, QSettings::IniFormat);
    const QVariant factor = settings.value(QStringLiteral("KDE/AnimationDurationFactor"));
    if (!factor.isValid()) return std::nullopt;
    return factor.toDouble() == 0;
}

// Asks the portal's settings one after the other, each answer awaited by the event loop: a portal that
// is slow or missing holds nothing up.
class MotionQuestion final : public QObject {
    Q_OBJECT
public:
    static MotionQuestion& shared()
    {
        static MotionQuestion* question = [] {
            // The application object is the parent and deletes the question, so shared() is for
            // use only while that object lives.
            auto* made = new MotionQuestion(QCoreApplication::instance());
            made->ask();
            return made;
        }();
        return *question;
    }
    std::optional<bool> answer() const { return m_answer; }

Q_SIGNALS:
    void answered(bool reduce);

private:
    using QObject::QObject;

    struct Setting {
        QString group;
        QString key;
        std::function<std::optional<bool>(const QVariant&)> reduces;
    };

    void ask()
    {
        // Order is priority. Both functions return a value for whatever they are given, so the
        // first setting the portal answers decides: a reduced-motion of 0 gives false and GNOME's
        // switch is not asked.
        m_settings = {
            {QStringLiteral("org.freedesktop.appearance"), QStringLiteral("reduced-motion"),
                [](const QVariant& value) { return std::optional<bool>(value.toUInt() == 1); }},
            {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                [](const QVariant& value) { return std::optional<bool>(!value.toBool()); }},
        };
        askNext();
    }

    void askNext()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (m_settings.isEmpty() || !bus.isConnected()) {
            give(kdeReducesMotion().value_or(false));
            return;
        }
        // Taken off the list before the call, so each setting is asked once and the chain ends.
        const Setting setting = m_settings.takeFirst();
        QDBusMessage read = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        read << setting.group << setting.key;
        auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read, portalTimeoutMs), this);
        connect(
            call, &QDBusPendingCallWatcher::finished, this, [this, setting](QDBusPendingCallWatcher* done) {
                // Deleted later because this runs inside the watcher's own signal; its reply is
                // still read below.
                done->deleteLater();
                if (const std::optional<QVariant> value = portalValue(done->reply()))
                    if (const std::optional<bool> reduces = setting.reduces(*value)) {
                        give(*reduces);
                        return;
                    }
                askNext();
            });
    }

    void give(bool reduce)
    {
        // Stored before the signal, so a slot that asks again already finds the answer.
        m_answer = reduce;
        Q_EMIT answered(reduce);
    }

    QList<Setting> m_settings;
    std::optional<bool> m_answer;
};

} // namespace

std::optional<bool> desktopReducesMotion()
{
    return MotionQuestion::shared().answer();
}

void whenDesktopMotionKnown(QObject* context, std::function<void(bool reduce)> then)
{
    // Without a session bus the answer is given while shared() creates the question, before anyone
    // can connect; hence answer() is checked first.
    MotionQuestion& question = MotionQuestion::shared();
    if (const std::optional<bool> known = question.answer()) {
        then(*known);
        return;
    }
    // The slot has to cut its own connection, which exists only once connect() has returned; the
    // shared holder is filled afterwards and read when the signal comes.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &question, &MotionQuestion::answered, context, [connection, then = std::move(then)](bool reduce) {
            QObject::disconnect(*connection);
            then(reduce);
        });
}

} // namespace tavolin

#include "DesktopMotion.moc"
