// Actions that come from outside the window (a later launch's verbs, a notification's "Ouvrir", a
// result of the desktop's search) wait here until the window can take them: unlocked, and nothing open
// over it that a screen runs (a sheet, a dialog, a menu, an alert), whose typing and running code live
// on the screens an action would replace.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace tavolin {

class LockGate;

class OutsideActions final : public QObject {
    Q_OBJECT

public:
    // Actions kept beyond this many are dropped: a flood from outside fills no memory.
    static constexpr qsizetype maximumWaiting = 32;
    // How often a waiting action looks again: nothing tells when a sheet's own event loop has returned.
    static constexpr int lookAgainMilliseconds = 100;

    // `windowBusy` says whether something is open over the window (see `windowBusy` below).
    OutsideActions(LockGate& gate, std::function<bool()> windowBusy, QObject* parent = nullptr);

    // Runs the action now when the window can take it and nothing waits before it; otherwise keeps it
    // and runs what waits in the order it came, one per turn of the event loop, each once the window is
    // free again (an action may open a sheet, which the next one waits for). An action whose `same`
    // is that of one waiting is that request asked again: it joins it (three clicks on "Nouvelle
    // facture" while a sheet is open make one invoice). True when it ran now.
    bool run(std::function<void()> action, const QByteArray& same = {});
    qsizetype waitingCount() const { return m_waiting.size(); }
    // The program quits: what waits never runs, and nothing more is kept.
    void close();

private:
    bool windowTakesActions() const;
    void runNextWaiting();

    struct Waiting {
        QByteArray same;
        std::function<void()> action;
    };

    LockGate& m_gate;
    std::function<bool()> m_windowBusy;
    QList<Waiting> m_waiting;
    QTimer m_lookAgain;
    bool m_closed = false;
};

// Whether the program has something open that an action must not pull the screens from under: a modal
// sheet or dialog (a file chooser of the desktop included), an open menu, an alert over `window`, or an
// event loop run above the application's own, at `mainLoopLevel`: a sheet run with `exec` whose window
// has closed but whose code has not returned yet.
bool windowBusy(const QWidget* window, int mainLoopLevel);

} // namespace tavolin
