// The desktop's light or dark preference where Qt does not carry it to the palette (Qt 6.4 on a stock
// GNOME has no platform theme that reads it): the settings portal's "org.freedesktop.appearance"
// "color-scheme", followed while the program runs, and GNOME's own setting where the portal fails.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <optional>

class QApplication;
class QDBusPendingCallWatcher;
class QDBusVariant;
class QProcess;
class QTimer;

namespace tavolin {

class UserDefaults;

// How long the portal may stay silent before GNOME's setting is read as well, and how long an answer
// is still awaited (a portal that answers within it still has the last word).
struct ColorSchemePatience {
    int silenceMs = 500;
    int replyMs = 20000;
};

class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Preference { none, dark, light };

    using Patience = ColorSchemePatience;

    // Reads through `bus` (the session bus in the program, a private bus in tests).
    explicit DesktopColorScheme(const QDBusConnection& bus, QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    // Asks the portal and returns at once: nothing waits for a desktop service, the answer applies
    // when it comes. Where the portal fails (no portal, an error, a value it should not give, or
    // silence) GNOME's setting is read through `gsettings` (given here: tests pass a fake or none)
    // and followed by `gsettings monitor`; an answer of the portal wins over it.
    void start(const QString& gsettingsProgram = QString(), Patience patience = {});
    // Takes `preference` as the desktop's until a source answers (the last one seen at the previous
    // run); when none ever answers it gives way to no preference.
    void assume(Preference preference);
    std::optional<Preference> preference() const { return m_preference; }
    // Whether a source has answered, or all have failed: what `preference` says is then the desktop's.
    bool isSettled() const { return m_settled; }

    // The portal's value: 1 dark, 2 light, 0 no preference, however deep in variants; none for others.
    static std::optional<Preference> fromPortalValue(const QVariant& value);
    // GNOME's "color-scheme" as gsettings prints it ("'prefer-dark'", "color-scheme: 'default'").
    static std::optional<Preference> fromGnomeText(const QString& text);
    // The preference as the settings keep it ("dark", "light", "none"), and back.
    static QString rawValue(Preference preference);
    static std::optional<Preference> fromRaw(const QString& raw);

Q_SIGNALS:
    void preferenceChanged(DesktopColorScheme::Preference preference);
    // Once: a source answered, or none could.
    void settled();

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    enum class Source { pending, answered, failed };
    void portalAnswered(QDBusPendingCallWatcher* call);
    void portalFailed();
    void readGnome();
    void gnomeRead(bool finished);
    void gnomeFailed();
    void answer(Preference preference);
    void settle();
    void apply(Preference preference);

    QDBusConnection m_bus;
    QString m_gsettings;
    Patience m_patience;
    std::optional<Preference> m_preference;
    Source m_portal = Source::pending;
    Source m_gnome = Source::pending;
    bool m_gnomeAsked = false;
    bool m_settled = false;
    QTimer* m_silence = nullptr;
    QProcess* m_gnomeRead = nullptr;
    QProcess* m_monitor = nullptr;
};

// The palette the program shows in the dark appearance.
QPalette darkAppearancePalette();

// Puts the dark palette on the application while `scheme` says dark, and the palette it had before
// back when it says otherwise; nothing where the platform already gave a dark palette (its own theme
// follows the desktop then). The preference last seen is kept in `defaults` and taken as the
// desktop's from the start, so that the first window is painted right before the desktop answers.
void followDesktopColorScheme(QApplication& application, DesktopColorScheme& scheme, UserDefaults& defaults);

} // namespace tavolin
