// How the program ends. A quit the user asks for (Ctrl+Q from any window, the menu, the window's close)
// asks once, over the window in front, when an open sheet holds typing its close would drop; the
// desktop's (SIGTERM at logout or shutdown) asks nothing. Then every menu, sheet and dialog closes
// through its own close, the one in front first, each once the code that ran the one before it has
// gone on (so that what a sheet hands back is kept); what saves by itself is saved; and the program's
// own event loop ends, every loop above it having returned.
#pragma once

#include "UI/PremiumAlert.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace tavolin {

class ProgramQuit final : public QObject {
    Q_OBJECT

public:
    enum class Asker { user, desktop };

    // How long the code that ran the sheets closed may take to go on before the program ends anyway
    // (the end returns every loop still running).
    static constexpr int patienceMilliseconds = 3000;
    // How often the quit looks whether that code has returned: nothing tells when a loop has.
    static constexpr int lookAgainMilliseconds = 20;

    // `end` ends the program's own event loop, which runs at `mainLoopLevel`; `canAsk` says whether a
    // question can be answered now (none behind the lock screen, which hides what it would be about).
    ProgramQuit(std::function<void()> end, int mainLoopLevel, std::function<bool()> canAsk,
        QObject* parent = nullptr);
    ~ProgramQuit() override;

    void request(Asker asker);
    // Whether the quit is under way: decided, and not stopped by a sheet that stays open.
    bool isEnding() const { return m_ending; }
    // The question asked over the sheets, while it shows.
    PremiumAlertModifier* question() const { return m_question; }

    // Whether a sheet or dialog open now would drop typing on its close.
    static bool typingWouldBeLost();

Q_SIGNALS:
    // The quit is decided: nothing more should start.
    void ending();

protected:
    // Ctrl+Q over a sheet, which keeps the window's menu out of reach; the loop level each sheet and
    // dialog shows at.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(Asker asker);
    void step();
    void finish();

    std::function<void()> m_end;
    int m_mainLoopLevel;
    std::function<bool()> m_canAsk;
    Asker m_asker = Asker::user;
    bool m_ending = false;
    bool m_ended = false;
    // The loop level at which the window closed last was shown: until its code is back there (the
    // loop its exec ran has returned), nothing under it is closed.
    int m_closedShownAt = 0;
    QElapsedTimer m_began;
    QTimer m_next;
    QPointer<PremiumAlertModifier> m_question;
};

} // namespace tavolin
