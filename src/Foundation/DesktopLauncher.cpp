/*
 * Passes requests to other programs and reports whether they were taken. The two ways of opening a
 * URL build the same xdg-open arguments and go through the virtual run and start, so an installed
 * launcher receives them too. The process launcher judges by the exit status and counts a program
 * that outlasts the wait as having taken the request. Its run blocks the calling thread, while its
 * start needs that thread's event loop to deliver the answer.
 */
#include "Foundation/DesktopLauncher.h"

#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace tavolin {

namespace {

const QString openProgram = QStringLiteral("xdg-open");

QMutex installedLock;
std::shared_ptr<DesktopLauncher>& installed()
{
    static std::shared_ptr<DesktopLauncher> launcher;
    return launcher;
}

bool tookIt(const QProcess& process)
{
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// For launchers that define only run: it blocks, and `done` is called before this returns.
void DesktopLauncher::start(
    const QString& program, const QStringList& arguments, std::function<void(bool)> done)
{
    const bool answer = run(program, arguments);
    if (done) done(answer);
}

QStringList DesktopLauncher::openArguments(const QUrl& url)
{
    return {QString::fromLatin1(url.toEncoded())};
}

bool DesktopLauncher::open(const QUrl& url)
{
    return run(openProgram, openArguments(url));
}

void DesktopLauncher::openLater(const QUrl& url, std::function<void(bool)> done)
{
    start(openProgram, openArguments(url), std::move(done));
}

DesktopLauncher& DesktopLauncher::shared()
{
    QMutexLocker locker(&installedLock);
    std::shared_ptr<DesktopLauncher>& launcher = installed();
    if (!launcher) launcher = std::make_shared<ProcessLauncher>();
    return *launcher;
}

// The lock covers the exchange alone, while shared() hands out a plain reference: keep the
// returned launcher alive as long as another thread may still be using it.
std::shared_ptr<DesktopLauncher> DesktopLauncher::setShared(std::shared_ptr<DesktopLauncher> launcher)
{
    QMutexLocker locker(&installedLock);
    return std::exchange(installed(), std::move(launcher));
}

ProcessLauncher::ProcessLauncher(int patienceMs)
    : m_patienceMs(patienceMs)
{ }

bool ProcessLauncher::run(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return false;
    // On the heap because it may outlive this call: destroying a QProcess kills a program that is
    // still running.
    auto* process = new QProcess;
    process->setProgram(path);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(m_patienceMs)) {
        delete process;
        return false;
    }
    // Each wait has the full patience, so the call can block for nearly twice m_patienceMs.
    if (!process->waitForFinished(m_patienceMs)) {
        // Still running: it has the request and is left to finish on its own.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool answer = tookIt(*process);
    delete process;
    return answer;
}

void ProcessLauncher::start(
    const QString& program, const QStringList& arguments, std::function<void(bool)> done)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        if (done) done(false);
        return;
    }
    auto* process = new QProcess;
    // The answer is given once: by the end of the program, its failure to start, or the end of the wait.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto give = [answer](bool took) {
        if (!*answer) return;
        // Emptied before the call, so that any later signal, or one raised during the callback,
        // finds nothing left to call.
        const std::function<void(bool)> once = std::exchange(*answer, {});
        once(took);
    };
    QObject::connect(process, &QProcess::finished, process, [process, give] {
        give(tookIt(*process));
        process->deleteLater();
    });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, give](QProcess::ProcessError error) {
            // A crash also emits finished, which gives the answer and deletes the process. A
            // failed start never does, so it is handled here.
            if (error != QProcess::FailedToStart) return;
            give(false);
            process->deleteLater();
        });
    // With the process as context, the timer is dropped once the process is deleted. It only gives
    // the answer; the program keeps running.
    QTimer::singleShot(m_patienceMs, process, [give] { give(true); });
    process->setProgram(path);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
}

} // namespace tavolin
