/*
 * Runs delayed actions on Qt's event loop or, for the manual clock, from inside the call that
 * moves it. Both clocks return a handle whose destruction cancels the action, and IntroTimer holds
 * at most one such handle, so replacing, cancelling or destroying the timer drops what was
 * pending. An action may destroy the timer or handle that launched it, so state is detached or
 * moved out before the call and not touched after it.
 */
#include "Intro/IntroClock.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace tavolin {

namespace {

class TimerPending final : public IntroClock::Pending {
public:
    TimerPending(int delayMs, std::function<void()> action)
        : m_action(std::move(action))
    {
        m_timer = new QTimer;
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, [this] {
            // The action may end its owner, and with it this handle: it runs from a copy.
            std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            if (action) action();
        });
        m_timer->start(delayMs);
    }
    ~TimerPending() override
    {
        // The QTimer outlives this handle until the event loop deletes it, so it is stopped and
        // disconnected here to keep the action from running meanwhile.
        m_timer->stop();
        QObject::disconnect(m_timer, nullptr, nullptr, nullptr);
        // It may be the timer whose signal is being delivered right now.
        m_timer->deleteLater();
    }

private:
    QTimer* m_timer;
    std::function<void()> m_action;
};

class SteadyClock final : public IntroClock {
public:
    double now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    std::unique_ptr<Pending> schedule(double dueTime, std::function<void()> action) override
    {
        const double delay = std::max(0.0, dueTime - now());
        // Rounded up so the timer is not set short of the due time: 10.1 ms left becomes 11. An
        // overdue action gets a delay of 0 and still waits for the event loop, so it cannot run
        // before the caller has stored the handle.
        return std::make_unique<TimerPending>(int(std::ceil(delay * 1000)), std::move(action));
    }
};

} // namespace

IntroClock& IntroClock::steady()
{
    static SteadyClock clock;
    return clock;
}

void IntroTimer::startAt(double dueTime, std::function<void()> action)
{
    m_pending.reset();
    m_pending = m_clock.schedule(dueTime, [this, action = std::move(action)] {
        // Released before the action runs, so isActive() is already false inside it and a restart
        // from within keeps its new handle.
        m_pending.reset();
        // Nothing of this timer is touched after the action: it may have ended the owner.
        action();
    });
}

void IntroTimer::startAfter(double seconds, std::function<void()> action)
{
    startAt(m_clock.now() + seconds, std::move(action));
}

class ManualIntroClock::Handle final : public IntroClock::Pending {
public:
    Handle(std::weak_ptr<ManualIntroClock*> clock, std::uint64_t id)
        : m_clock(std::move(clock))
        , m_id(id)
    { }
    ~Handle() override
    {
        // The weak pointer expires with the clock, so a handle that outlives it does nothing.
        if (const std::shared_ptr<ManualIntroClock*> clock = m_clock.lock()) (*clock)->forget(m_id);
    }

private:
    std::weak_ptr<ManualIntroClock*> m_clock;
    std::uint64_t m_id;
};

ManualIntroClock::~ManualIntroClock() = default;

std::unique_ptr<IntroClock::Pending> ManualIntroClock::schedule(double dueTime, std::function<void()> action)
{
    const std::uint64_t id = m_nextId++;
    m_entries.push_back({id, dueTime, std::move(action)});
    return std::make_unique<Handle>(m_self, id);
}

void ManualIntroClock::forget(std::uint64_t id)
{
    // An entry that has already run is gone from the list, and its id then matches nothing.
    std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
}

void ManualIntroClock::advanceTo(double time)
{
    // The search starts afresh each round because an action may add or cancel entries: with
    // entries due at 3 and 4, one added at 3.5 by the first runs before the second.
    while (true) {
        // The earliest due entry, the first scheduled among equals.
        auto due = std::min_element(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.due < b.due || (a.due == b.due && a.id < b.id); });
        if (due == m_entries.end() || due->due > time) break;
        // An entry scheduled in the past runs without turning the clock back.
        m_now = std::max(m_now, due->due);
        // Moved out and erased first, since the action may change the vector and invalidate the
        // iterator.
        std::function<void()> action = std::move(due->action);
        m_entries.erase(due);
        action();
    }
    m_now = std::max(m_now, time);
}

} // namespace tavolin
