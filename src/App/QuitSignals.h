// The termination requests of the desktop and the terminal (SIGTERM at logout, SIGINT from Ctrl+C),
// turned into the program's own Quit so that it saves what it saves and ends as when the user quits it.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tavolin {

class QuitSignals final : public QObject {
    Q_OBJECT

public:
    // Catches SIGTERM and SIGINT for as long as the object lives, and runs `quit` on the main thread
    // for each. One instance at a time.
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitSignals() override;

private:
    void received();

    std::function<void()> m_quit;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tavolin
