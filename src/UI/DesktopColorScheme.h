// The desktop's light or dark preference where Qt does not carry it to the palette (Qt 6.4 on a stock
// GNOME has no platform theme that reads it): the settings portal's "org.freedesktop.appearance"
// "color-scheme", followed while the program runs, and GNOME's own setting where there is no portal.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <optional>

class QApplication;
class QDBusVariant;
class QProcess;

namespace tavolin {

class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Preference { none, dark, light };

    // Reads through `bus` (the session bus in the program, a private bus in tests).
    explicit DesktopColorScheme(const QDBusConnection& bus, QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    // Reads the preference now, waiting a moment for the portal so that the first window is painted in
    // the right appearance, then listens to its changes. Without a portal, GNOME's setting is read
    // through `gsettings` (given here: tests pass none) and watched by `gsettings monitor`.
    void start(const QString& gsettingsProgram = QString());
    std::optional<Preference> preference() const { return m_preference; }

    // The portal's value: 1 dark, 2 light, 0 no preference, however deep in variants; none for others.
    static std::optional<Preference> fromPortalValue(const QVariant& value);
    // GNOME's "color-scheme" as gsettings prints it ("'prefer-dark'", "color-scheme: 'default'").
    static std::optional<Preference> fromGnomeText(const QString& text);

Q_SIGNALS:
    void preferenceChanged(DesktopColorScheme::Preference preference);

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void apply(std::optional<Preference> preference);
    void readGnome(const QString& program);
    QDBusConnection m_bus;
    std::optional<Preference> m_preference;
    QProcess* m_monitor = nullptr;
};

// The palette the program shows in the dark appearance.
QPalette darkAppearancePalette();

// Puts the dark palette on the application while `scheme` says dark, and the palette it had before
// back when it says otherwise; nothing where the platform already gave a dark palette (its own theme
// follows the desktop then).
void followDesktopColorScheme(QApplication& application, DesktopColorScheme& scheme);

} // namespace tavolin
