/*
 * Keeps a copy of the update backend's state for the interface and asks the package manager, on a
 * worker, about the running program. A query's answer lands in the backend's m_status, which emits
 * `changed`; UpdateDriver::mirror then copies the state and emits its own `changed` if something
 * differs. Readers therefore get the last known answer at once and learn of a newer one by signal.
 */
#include "Shell/UpdateDriver.h"

#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Settings/InstalledPackage.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace tavolin {

PackageManagerUpdateBackend::PackageManagerUpdateBackend(QString dpkgQuery, QString program, QObject* parent)
    : UpdateBackend(parent)
    , m_dpkgQuery(std::move(dpkgQuery))
    , m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program))
{ }

// The text carries the answer known before this call; the one now asked for arrives later, through
// `changed`.
std::optional<QString> PackageManagerUpdateBackend::checkNow()
{
    const QString managed = L("Tavolin est mis à jour par le gestionnaire de paquets de votre système.");
    refreshStatus();
    return m_status ? managed + u'\n' + *m_status : managed;
}

// One query runs at a time. Calls made meanwhile are merged into a single further query: three
// calls during a run lead to one more run, not three.
void PackageManagerUpdateBackend::refreshStatus()
{
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    m_asking = true;
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const QString status = watcher->result();
        watcher->deleteLater();
        m_asking = false;
        // Before the first answer m_status is empty and differs from any text, so the first answer
        // is always signalled.
        if (status != m_status) {
            m_status = status;
            Q_EMIT changed();
        }
        // The flag is cleared before asking again, otherwise each answer would start another
        // query.
        if (std::exchange(m_askAgain, false)) refreshStatus();
    });
    // The text is made in the language of the moment, on the worker too.
    watcher->setFuture(
        runOnWorker([dpkgQuery = m_dpkgQuery, program = m_program, language = AppLanguage::current()] {
            AppLanguage::Override bound(language);
            return InstalledPackages::text(InstalledPackages::query(
                dpkgQuery, QString::fromLatin1(InstalledPackages::packageName), program));
        }));
}

UpdateDriver::UpdateDriver(
    const QStringList& launchArguments, std::unique_ptr<UpdateBackend> backend, QObject* parent)
    : QObject(parent)
{
    if (launchArguments.contains(QStringLiteral("-demo")) || !backend) return;
    m_backend = std::move(backend);
    // Queued, so mirror runs from the event loop and not inside the backend's own emission.
    connect(m_backend.get(), &UpdateBackend::changed, this, &UpdateDriver::mirror, Qt::QueuedConnection);
    mirror();
    m_backend->refreshStatus();
}

void UpdateDriver::mirror()
{
    if (!m_backend) return;
    const bool canCheck = m_backend->canCheck();
    const std::optional<QDateTime> lastCheck = m_backend->lastCheck();
    const bool automatic = m_backend->automaticChecks();
    const std::optional<QString> status = m_backend->statusText();
    if (canCheck == m_canCheck && lastCheck == m_lastCheck && automatic == m_automaticChecks
        && status == m_statusText)
        return;
    m_canCheck = canCheck;
    m_lastCheck = lastCheck;
    m_automaticChecks = automatic;
    m_statusText = status;
    Q_EMIT changed();
}

// The driver's copy changes first; when the backend signals in turn, mirror finds nothing new and
// stays silent.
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

// A listener that reads this on `changed` starts another query, but the exchange stops there, as
// an equal answer emits nothing.
std::optional<QString> UpdateDriver::statusText() const
{
    if (!m_backend) return std::nullopt;
    m_backend->refreshStatus();
    return m_statusText;
}

} // namespace tavolin
