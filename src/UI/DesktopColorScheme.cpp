/*
 * Tracks the desktop's light or dark preference from two sources and turns it into the
 * application's palette. start() asks the settings portal over D-Bus; GNOME's setting is read
 * through a gsettings process when the portal fails or stays silent past a timer. Each source is
 * pending, answered or failed. Answers pass through answer() to apply(), which signals changes,
 * and settle(), which signals once. The portal takes precedence: its first valid value stops the
 * gsettings processes. followDesktopColorScheme() feeds in the remembered value through assume()
 * before it connects its palette handler.
 */
#include "UI/DesktopColorScheme.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "UI/Palette.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <sys/prctl.h>

namespace tavolin {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");
const QString gnomeSchema = QStringLiteral("org.gnome.desktop.interface");

// Ends a process of ours without hearing from it again.
void stop(QProcess*& process, QObject* listener)
{
    if (!process) return;
    // Must come before the kill: waitForFinished() can emit finished() itself, and that would run
    // gnomeRead() for a process that is being given up.
    process->disconnect(listener);
    process->kill();
    // Blocks the caller for at most 200 ms, so the destructor, which stops two processes, can take
    // about 400 ms.
    process->waitForFinished(200);
    process->deleteLater();
    process = nullptr;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{ }

DesktopColorScheme::~DesktopColorScheme()
{
    stop(m_gnomeRead, this);
    stop(m_monitor, this);
}

std::optional<DesktopColorScheme::Preference> DesktopColorScheme::fromPortalValue(const QVariant& value)
{
    QVariant inner = value;
    // The variant may be wrapped more than once, so it is unwrapped until something other than a
    // QDBusVariant is left.
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // The portal gives an unsigned 32-bit number; a text that reads as a number is not one.
    if (inner.metaType() != QMetaType::fromType<uint>() && inner.metaType() != QMetaType::fromType<int>())
        return std::nullopt;
    bool number = false;
    const uint scheme = inner.toUInt(&number);
    if (!number) return std::nullopt;
    // Any other number, 3 for example, falls out of the switch to nullopt. portalAnswered() takes
    // that as a failure of the portal, while settingChanged() ignores it and keeps the current
    // preference.
    switch (scheme) {
    case 0:
        return Preference::none;
    case 1:
        return Preference::dark;
    case 2:
        return Preference::light;
    }
    return std::nullopt;
}

std::optional<DesktopColorScheme::Preference> DesktopColorScheme::fromGnomeText(const QString& text)
{
    // The quotes are part of the match and the position is not, so the same test serves the bare
    // value of "get" and the prefixed lines of "monitor".
    if (text.contains(QLatin1String("'prefer-dark'"))) return Preference::dark;
    if (text.contains(QLatin1String("'prefer-light'"))) return Preference::light;
    if (text.contains(QLatin1String("'default'"))) return Preference::none;
    return std::nullopt;
}

QString DesktopColorScheme::rawValue(Preference preference)
{
    switch (preference) {
    case Preference::dark:
        return QStringLiteral("dark");
    case Preference::light:
        return QStringLiteral("light");
    case Preference::none:
        break;
    }
    return QStringLiteral("none");
}

std::optional<DesktopColorScheme::Preference> DesktopColorScheme::fromRaw(const QString& raw)
{
    // Compares with rawValue() so that both directions share one spelling; a new preference has to
    // be added to this list as well. The match is exact: an empty text or "Dark" gives nullopt.
    for (const Preference preference : {Preference::none, Preference::dark, Preference::light})
        if (raw == rawValue(preference)) return preference;
    return std::nullopt;
}

void DesktopColorScheme::assume(Preference preference)
{
    // The sources are tested besides m_settled because answer() applies the preference before it
    // settles: a listener that calls assume() from preferenceChanged must not overwrite the
    // answer.
    if (m_settled || m_portal == Source::answered || m_gnome == Source::answered) return;
    apply(preference);
}

void DesktopColorScheme::start(const QString& gsettingsProgram, Patience patience)
{
    // Stored before the bus is tested, since portalFailed() can go straight to readGnome(), which
    // needs both. Without a bus and with an empty program name, settled() is emitted before
    // start() returns, so listeners should be connected earlier.
    m_gsettings = gsettingsProgram;
    m_patience = patience;
    if (!m_bus.isConnected()) {
        portalFailed();
        return;
    }
    // The slot's argument type is looked up by its name, which Qt knows only once registered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the value is read, so that a change made while the read is under way is
    // not missed.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(
        portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << schemeKey;
    // A portal started by this call, or busy, may answer late: GNOME's setting is read meanwhile, and
    // the portal's answer still counts when it comes.
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(read, patience.replyMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopColorScheme::portalAnswered);
    m_silence = new QTimer(this);
    m_silence->setSingleShot(true);
    connect(m_silence, &QTimer::timeout, this, &DesktopColorScheme::readGnome);
    // With the defaults, a portal that is silent for 500 ms gets GNOME's setting read beside it.
    // If it then answers after 3 seconds, within the 20000 ms, its value replaces GNOME's and the
    // monitor is stopped. An earlier answer or failure stops this timer.
    m_silence->start(patience.silenceMs);
}

void DesktopColorScheme::portalAnswered(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    // A change the portal signalled meanwhile is newer than this answer.
    if (m_portal == Source::answered) return;
    const QDBusMessage reply = call->reply();
    // An error or a timeout is not a ReplyMessage, and value(0) of an empty argument list is an
    // invalid variant; both end as nullopt and count as failure.
    const std::optional<Preference> preference = reply.type() == QDBusMessage::ReplyMessage
        ? fromPortalValue(reply.arguments().value(0))
        : std::nullopt;
    if (!preference) {
        portalFailed();
        return;
    }
    m_portal = Source::answered;
    answer(*preference);
}

void DesktopColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != appearanceGroup || key != schemeKey) return;
    if (const std::optional<Preference> preference = fromPortalValue(value.variant())) {
        m_portal = Source::answered;
        answer(*preference);
    }
}

void DesktopColorScheme::portalFailed()
{
    m_portal = Source::failed;
    if (m_silence) m_silence->stop();
    // GNOME's read may have failed already during the wait, which leaves no source to hope for.
    // Otherwise readGnome() starts the read, or does nothing if the silence timer has started it.
    if (m_gnome == Source::failed)
        settle();
    else
        readGnome();
}

void DesktopColorScheme::readGnome()
{
    // Both the timer and portalFailed() lead here; the flag lets one read through, and so at most
    // one monitor.
    if (std::exchange(m_gnomeAsked, true)) return;
    if (m_gsettings.isEmpty()) {
        gnomeFailed();
        return;
    }
    m_gnomeRead = new QProcess(this);
    connect(m_gnomeRead, &QProcess::finished, this, [this] { gnomeRead(true); });
    // A program that cannot be started emits no finished(), only this error. Other errors are left
    // alone, because a crash also emits finished() and would be handled twice.
    connect(m_gnomeRead, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) gnomeRead(false);
    });
    m_gnomeRead->start(m_gsettings, {QStringLiteral("get"), gnomeSchema, schemeKey});
    // A hung setting service is a failure too.
    QTimer::singleShot(m_patience.replyMs, m_gnomeRead, &QProcess::kill);
}

void DesktopColorScheme::gnomeRead(bool finished)
{
    // Cleared first, so that a stop() reached through answer() finds no process here. The object
    // stays valid for the reads below because deleteLater() waits for the event loop.
    QProcess* read = std::exchange(m_gnomeRead, nullptr);
    read->deleteLater();
    read->disconnect(this);
    // A read killed by the timeout does not end as NormalExit, so it takes the same failure path
    // as a non-zero exit code or an unknown value.
    const std::optional<Preference> preference
        = finished && read->exitStatus() == QProcess::NormalExit && read->exitCode() == 0
        ? fromGnomeText(QString::fromUtf8(read->readAllStandardOutput()))
        : std::nullopt;
    if (!preference) {
        gnomeFailed(); // no such setting here
        return;
    }
    m_gnome = Source::answered;
    // The portal answered first: it is the desktop's own word.
    if (m_portal == Source::answered) return;
    answer(*preference);
    m_monitor = new QProcess(this);
    // It ends with the program, also when the program is killed.
    m_monitor->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // One signal may bring several lines or only part of one: complete lines are handled in turn
    // and a partial one stays buffered. Changes go to apply() directly, since the first answer has
    // settled already.
    connect(m_monitor, &QProcess::readyReadStandardOutput, this, [this] {
        while (m_monitor->canReadLine())
            if (const std::optional<Preference> changed
                = fromGnomeText(QString::fromUtf8(m_monitor->readLine())))
                apply(*changed);
    });
    m_monitor->start(m_gsettings, {QStringLiteral("monitor"), gnomeSchema, schemeKey});
}

void DesktopColorScheme::gnomeFailed()
{
    m_gnome = Source::failed;
    // While the portal is still pending nothing is settled; portalFailed() does it later if the
    // portal fails too.
    if (m_portal == Source::failed) settle();
}

void DesktopColorScheme::answer(Preference preference)
{
    if (m_portal == Source::answered) {
        if (m_silence) m_silence->stop();
        // One source: GNOME's setting, read meanwhile, says no more.
        stop(m_gnomeRead, this);
        stop(m_monitor, this);
    }
    // Applied before settling, so that a listener of settled() already reads the new preference.
    apply(preference);
    settle();
}

void DesktopColorScheme::settle()
{
    if (std::exchange(m_settled, true)) return;
    // Nobody answered: what was assumed from the last run may no longer hold.
    if (m_preference && m_portal != Source::answered && m_gnome != Source::answered) apply(Preference::none);
    Q_EMIT settled();
}

void DesktopColorScheme::apply(Preference preference)
{
    // An empty optional equals no preference, so the first value is signalled even when it is
    // Preference::none.
    if (preference == m_preference) return;
    m_preference = preference;
    Q_EMIT preferenceChanged(preference);
}

QPalette darkAppearancePalette()
{
    QPalette dark;
    const QColor window(30, 30, 32);
    const QColor base(40, 40, 42);
    const QColor button(50, 50, 52);
    // The last number is the alpha out of 255: 217 is about 85% white and 100 about 39%, so text
    // takes on some of the surface behind it.
    const QColor text(255, 255, 255, 217);
    const QColor faded(255, 255, 255, 100);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(46, 46, 48));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::PlaceholderText, faded);
    dark.setColor(QPalette::Button, button);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, button);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Light, QColor(70, 70, 72));
    dark.setColor(QPalette::Midlight, QColor(60, 60, 62));
    dark.setColor(QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(QPalette::Dark, QColor(20, 20, 22));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, Palette::blue());
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, Palette::blue().lighter(130));
    dark.setColor(QPalette::LinkVisited, Palette::violet().lighter(130));
    // setColor() without a group writes all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, faded);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    return dark;
}

void followDesktopColorScheme(QApplication& application, DesktopColorScheme& scheme, UserDefaults& defaults)
{
    const QPalette before = QApplication::palette();
    // Returning here also means that nothing is remembered in the defaults.
    if (before.color(QPalette::Window).lightnessF() < 0.5) return;
    if (const std::optional<DesktopColorScheme::Preference> remembered
        = DesktopColorScheme::fromRaw(defaults.value(SettingKeys::desktopColorScheme).toString()))
        scheme.assume(*remembered);
    const auto follow = [before](DesktopColorScheme::Preference preference) {
        QApplication::setPalette(
            preference == DesktopColorScheme::Preference::dark ? darkAppearancePalette() : before);
    };
    // `defaults` is captured by reference and must outlive this connection, which ends with the
    // scheme or the application. `before` is held by value, so going from dark to none brings back
    // the palette saved above.
    QObject::connect(&scheme, &DesktopColorScheme::preferenceChanged, &application,
        [follow, &defaults](DesktopColorScheme::Preference preference) {
            follow(preference);
            defaults.setValue(SettingKeys::desktopColorScheme, DesktopColorScheme::rawValue(preference));
        });
    // assume() ran before the handler was connected, so its signal reached nobody here; the
    // palette is set by hand, without writing the remembered value back.
    if (scheme.preference()) follow(*scheme.preference());
}

} // namespace tavolin
