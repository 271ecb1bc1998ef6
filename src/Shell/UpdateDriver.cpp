#include "Shell/UpdateDriver.h"

#include "Foundation/Localization.h"
#include "Foundation/TestHarness.h"
#include "Settings/InstalledPackage.h"

#include <QCoreApplication>

namespace tavolin {

PackageManagerUpdateBackend::PackageManagerUpdateBackend(QString dpkgFolder, QString program, QObject* parent)
    : UpdateBackend(parent)
    , m_dpkgFolder(
          dpkgFolder.isEmpty() ? QString::fromLatin1(InstalledPackages::dpkgFolder) : std::move(dpkgFolder))
    , m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program))
{ }

std::optional<QString> PackageManagerUpdateBackend::checkNow()
{
    return L("Tavolin est mis à jour par le gestionnaire de paquets de votre système.") + u'\n'
        + *statusText();
}

std::optional<QString> PackageManagerUpdateBackend::statusText() const
{
    // Read when asked: dpkg changes the records when the package is updated while the program runs.
    return InstalledPackages::text(InstalledPackages::owning(
        m_dpkgFolder, QString::fromLatin1(InstalledPackages::packageName), m_program));
}

UpdateDriver::UpdateDriver(
    const QStringList& launchArguments, std::unique_ptr<UpdateBackend> backend, QObject* parent)
    : QObject(parent)
{
    if (isRunningTests() || launchArguments.contains(QStringLiteral("-demo")) || !backend) return;
    m_backend = std::move(backend);
    connect(m_backend.get(), &UpdateBackend::changed, this, &UpdateDriver::mirror, Qt::QueuedConnection);
    mirror();
}

void UpdateDriver::mirror()
{
    if (!m_backend) return;
    const bool canCheck = m_backend->canCheck();
    const std::optional<QDateTime> lastCheck = m_backend->lastCheck();
    const bool automatic = m_backend->automaticChecks();
    if (canCheck == m_canCheck && lastCheck == m_lastCheck && automatic == m_automaticChecks) return;
    m_canCheck = canCheck;
    m_lastCheck = lastCheck;
    m_automaticChecks = automatic;
    Q_EMIT changed();
}

void UpdateDriver::setAutomaticChecks(bool on)
{
    if (m_automaticChecks != on) {
        m_automaticChecks = on;
        Q_EMIT changed();
    }
    if (m_backend && m_backend->automaticChecks() != on) m_backend->setAutomaticChecks(on);
}

QString UpdateDriver::lastCheckText() const
{
    if (!m_lastCheck) return L("Jamais vérifié");
    return formattedDate(*m_lastCheck, DateStyle::medium, DateStyle::shortStyle);
}

std::optional<QString> UpdateDriver::checkNow()
{
    if (!m_backend) return std::nullopt;
    return m_backend->checkNow();
}

std::optional<QString> UpdateDriver::statusText() const
{
    if (!m_backend) return std::nullopt;
    return m_backend->statusText();
}

} // namespace tavolin
