#include "UI/DesktopColorScheme.h"

#include "UI/Palette.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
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

// Long enough for a running portal, short enough that a hung one does not hold the window back: a
// later answer still applies.
constexpr int firstReadPatienceMs = 400;
constexpr int gsettingsPatienceMs = 1000;

} // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{ }

DesktopColorScheme::~DesktopColorScheme()
{
    if (m_monitor) {
        m_monitor->disconnect(this);
        m_monitor->kill();
        m_monitor->waitForFinished(200);
    }
}

std::optional<DesktopColorScheme::Preference> DesktopColorScheme::fromPortalValue(const QVariant& value)
{
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    bool number = false;
    const uint scheme = inner.toUInt(&number);
    if (!number) return std::nullopt;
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
    if (text.contains(QLatin1String("'prefer-dark'"))) return Preference::dark;
    if (text.contains(QLatin1String("'prefer-light'"))) return Preference::light;
    if (text.contains(QLatin1String("'default'"))) return Preference::none;
    return std::nullopt;
}

void DesktopColorScheme::start(const QString& gsettingsProgram)
{
    if (!m_bus.isConnected()) {
        readGnome(gsettingsProgram);
        return;
    }
    // The slot's argument type is looked up by its name, which Qt knows only once registered.
    qRegisterMetaType<QDBusVariant>();
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(
        portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << schemeKey;
    const QDBusMessage reply = m_bus.call(read, QDBus::Block, firstReadPatienceMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        apply(fromPortalValue(reply.arguments().value(0)));
        return;
    }
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
        // A portal started for this call may answer later.
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusMessage late = done->reply();
            if (late.type() == QDBusMessage::ReplyMessage) apply(fromPortalValue(late.arguments().value(0)));
        });
        return;
    }
    // No portal, or one without the appearance settings.
    readGnome(gsettingsProgram);
}

void DesktopColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group == appearanceGroup && key == schemeKey) apply(fromPortalValue(value.variant()));
}

void DesktopColorScheme::apply(std::optional<Preference> preference)
{
    if (!preference || preference == m_preference) return;
    m_preference = preference;
    Q_EMIT preferenceChanged(*preference);
}

void DesktopColorScheme::readGnome(const QString& program)
{
    if (program.isEmpty()) return;
    const QStringList arguments{gnomeSchema, schemeKey};
    QProcess read;
    read.start(program, QStringList{QStringLiteral("get")} + arguments);
    if (read.waitForFinished(gsettingsPatienceMs) && read.exitStatus() == QProcess::NormalExit
        && read.exitCode() == 0)
        apply(fromGnomeText(QString::fromUtf8(read.readAllStandardOutput())));
    else
        return; // no such setting here: nothing to follow
    m_monitor = new QProcess(this);
    // It ends with the program, also when the program is killed.
    m_monitor->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(m_monitor, &QProcess::readyReadStandardOutput, this, [this] {
        while (m_monitor->canReadLine())
            apply(fromGnomeText(QString::fromUtf8(m_monitor->readLine())));
    });
    m_monitor->start(program, QStringList{QStringLiteral("monitor")} + arguments);
}

QPalette darkAppearancePalette()
{
    QPalette dark;
    const QColor window(30, 30, 32);
    const QColor base(40, 40, 42);
    const QColor button(50, 50, 52);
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
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, faded);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    return dark;
}

void followDesktopColorScheme(QApplication& application, DesktopColorScheme& scheme)
{
    const QPalette before = QApplication::palette();
    if (before.color(QPalette::Window).lightnessF() < 0.5) return;
    const auto follow = [before](DesktopColorScheme::Preference preference) {
        QApplication::setPalette(
            preference == DesktopColorScheme::Preference::dark ? darkAppearancePalette() : before);
    };
    QObject::connect(&scheme, &DesktopColorScheme::preferenceChanged, &application, follow);
    if (scheme.preference()) follow(*scheme.preference());
}

} // namespace tavolin
