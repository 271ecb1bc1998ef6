// The desktop's programs that take a request for the user (the mail program, the file manager, the
// browser): started with an argument list, never through a shell, and judged by how they end, since a
// program that was merely started may still have found nothing to open.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

namespace tavolin {

class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;

    // Runs the program and waits for its answer: true when it ended with status 0, or is still
    // running after a short wait (a program that stays open has the request in hand); false when it
    // is missing, could not start, crashed or ended with another status.
    virtual bool run(const QString& program, const QStringList& arguments) = 0;
    // The same answer without waiting: `done` receives it later, or at once when it is already known.
    virtual void start(const QString& program, const QStringList& arguments, std::function<void(bool)> done);

    // Opens a link or a file with the desktop's program for it (xdg-open), waiting for the answer.
    bool open(const QUrl& url);
    // The same without waiting.
    void openLater(const QUrl& url, std::function<void(bool)> done);
    // What xdg-open receives: the encoded URL, which never begins with "-".
    static QStringList openArguments(const QUrl& url);

    // The launcher of the process: the one installed, else the real one (a ProcessLauncher).
    static DesktopLauncher& shared();
    // Installs a launcher for the process (tests; none goes back to the real one) and gives back the
    // one it replaces, for a test to put it back.
    static std::shared_ptr<DesktopLauncher> setShared(std::shared_ptr<DesktopLauncher> launcher);
};

// Starts real processes through QProcess.
class ProcessLauncher final : public DesktopLauncher {
public:
    explicit ProcessLauncher(int patienceMs = 5000);
    bool run(const QString& program, const QStringList& arguments) override;
    void start(const QString& program, const QStringList& arguments, std::function<void(bool)> done) override;

private:
    int m_patienceMs;
};

} // namespace tavolin
