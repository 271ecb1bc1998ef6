#include "App/OutsideActions.h"

#include "App/LockGate.h"
#include "UI/PremiumAlert.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>

namespace tavolin {

OutsideActions::OutsideActions(LockGate& gate, std::function<bool()> windowBusy, QObject* parent)
    : QObject(parent)
    , m_gate(gate)
    , m_windowBusy(std::move(windowBusy))
{
    m_lookAgain.setInterval(lookAgainMilliseconds);
    connect(&m_lookAgain, &QTimer::timeout, this, &OutsideActions::runNextWaiting);
    connect(&m_gate, &LockGate::openChanged, this, [this](bool open) {
        if (open) runNextWaiting();
    });
}

bool OutsideActions::windowTakesActions() const
{
    return m_gate.isOpen() && !(m_windowBusy && m_windowBusy());
}

void OutsideActions::close()
{
    m_closed = true;
    m_waiting.clear();
    m_lookAgain.stop();
}

bool OutsideActions::run(std::function<void()> action, const QByteArray& same)
{
    if (m_closed) return false;
    if (m_waiting.isEmpty() && windowTakesActions()) {
        action();
        return true;
    }
    const bool asked = !same.isEmpty()
        && std::any_of(m_waiting.cbegin(), m_waiting.cend(),
            [&same](const Waiting& waiting) { return waiting.same == same; });
    if (!asked && m_waiting.size() < maximumWaiting) m_waiting.append({same, std::move(action)});
    // While locked the unlock wakes the queue; a sheet's close is only seen by looking again.
    if (m_gate.isOpen()) m_lookAgain.start();
    return false;
}

void OutsideActions::runNextWaiting()
{
    if (m_waiting.isEmpty()) {
        m_lookAgain.stop();
        return;
    }
    if (!windowTakesActions()) {
        if (m_gate.isOpen())
            m_lookAgain.start();
        else
            m_lookAgain.stop();
        return;
    }
    m_lookAgain.stop();
    m_waiting.takeFirst().action();
    // The next in a later turn, as it would have run had it come then: what this one opened is on
    // screen by then, and the next waits for it.
    if (!m_waiting.isEmpty()) QTimer::singleShot(0, this, &OutsideActions::runNextWaiting);
}

bool windowBusy(const QWidget* window, int mainLoopLevel)
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return true;
    if (QThread::currentThread()->loopLevel() > mainLoopLevel) return true;
    if (!window) return false;
    const QList<PremiumAlertCard*> cards = window->findChildren<PremiumAlertCard*>();
    return std::any_of(
        cards.begin(), cards.end(), [](const PremiumAlertCard* card) { return card->isVisible(); });
}

} // namespace tavolin
