// Software updates: the driver mirrors its backend's state for the interface and starts checks.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace tavolin {

// What performs the checks. The backend reports its changes through `changed`.
class UpdateBackend : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual bool canCheck() const = 0;
    virtual std::optional<QDateTime> lastCheck() const = 0;
    virtual bool automaticChecks() const = 0;
    virtual void setAutomaticChecks(bool on) = 0;
    // Starts a check; the text to show the user when the backend has one.
    virtual std::optional<QString> checkNow() = 0;
    // Where the running copy comes from and when it was last updated, when the backend knows.
    virtual std::optional<QString> statusText() const { return std::nullopt; }
    // Asks again where the running copy comes from; `changed` tells when the answer differs.
    virtual void refreshStatus() { }

Q_SIGNALS:
    void changed();
};

// The program is installed and updated by the system's package manager: no check of its own. What
// it tells comes from dpkg-query about the package that holds the running program, asked off the
// window's thread each time the driver reads it (dpkg changes its records when the package is updated
// while the program runs); `changed` tells when a new answer differs.
class PackageManagerUpdateBackend final : public UpdateBackend {
    Q_OBJECT

public:
    // dpkg-query and the running program's path (the real ones by default).
    explicit PackageManagerUpdateBackend(
        QString dpkgQuery = {}, QString program = {}, QObject* parent = nullptr);
    bool canCheck() const override { return true; }
    std::optional<QDateTime> lastCheck() const override { return std::nullopt; }
    bool automaticChecks() const override { return m_automaticChecks; }
    void setAutomaticChecks(bool on) override { m_automaticChecks = on; }
    std::optional<QString> checkNow() override;
    // The latest answer; nothing before the first.
    std::optional<QString> statusText() const override { return m_status; }
    void refreshStatus() override;

private:
    QString m_dpkgQuery;
    QString m_program;
    bool m_automaticChecks = true;
    bool m_asking = false;
    bool m_askAgain = false;
    std::optional<QString> m_status;
};

class UpdateDriver final : public QObject {
    Q_OBJECT

public:
    // Not started without a backend or with "-demo": no check can start, none has happened, and
    // checking does nothing.
    UpdateDriver(const QStringList& launchArguments, std::unique_ptr<UpdateBackend> backend,
        QObject* parent = nullptr);

    bool isStarted() const { return m_backend != nullptr; }
    bool canCheck() const { return m_canCheck; }
    std::optional<QDateTime> lastCheck() const { return m_lastCheck; }
    bool automaticChecks() const { return m_automaticChecks; }
    // Stores the choice and passes it on to the backend when it differs there.
    void setAutomaticChecks(bool on);
    // "Jamais vérifié", or the date of the last check.
    QString lastCheckText() const;
    std::optional<QString> checkNow();
    // Where the running copy comes from; nothing when the driver is not started or the backend does
    // not know yet. Asks the backend again: `changed` tells when the answer differs.
    std::optional<QString> statusText() const;
    // The latest answer, without asking again.
    std::optional<QString> knownStatusText() const { return m_statusText; }

Q_SIGNALS:
    void changed();

private:
    void mirror();

    std::unique_ptr<UpdateBackend> m_backend;
    bool m_canCheck = false;
    std::optional<QDateTime> m_lastCheck;
    bool m_automaticChecks = true;
    std::optional<QString> m_statusText;
};

} // namespace tavolin
