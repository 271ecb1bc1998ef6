// The one steady clock of the intro (steps, music playhead, timers), replaceable by a manual clock so
// that tests step through time without waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tavolin {

class IntroClock {
public:
    // A scheduled action; destroying it cancels the action if it has not run.
    class Pending {
    public:
        virtual ~Pending() = default;
    };

    virtual ~IntroClock() = default;
    // Seconds on a monotonic scale.
    virtual double now() const = 0;
    // Runs `action` once, on this thread, as soon as the clock reads `dueTime` (at once if it already
    // does) unless the returned handle is destroyed first.
    virtual std::unique_ptr<Pending> schedule(double dueTime, std::function<void()> action) = 0;

    // The process's steady clock, driven by the event loop.
    static IntroClock& steady();
};

// A single-shot timer that belongs to its owner: when the owner goes, the timer goes and never fires.
class IntroTimer {
public:
    explicit IntroTimer(IntroClock& clock)
        : m_clock(clock)
    { }
    IntroTimer(const IntroTimer&) = delete;
    IntroTimer& operator=(const IntroTimer&) = delete;

    // Replaces whatever was pending.
    void startAt(double dueTime, std::function<void()> action);
    void startAfter(double seconds, std::function<void()> action);
    void cancel() { m_pending.reset(); }
    bool isActive() const { return m_pending != nullptr; }

private:
    IntroClock& m_clock;
    std::unique_ptr<IntroClock::Pending> m_pending;
};

// A clock that moves only when told: due actions run in time order as it moves past them.
class ManualIntroClock final : public IntroClock {
public:
    explicit ManualIntroClock(double start = 1000.0)
        : m_now(start)
    { }
    ~ManualIntroClock() override;

    double now() const override { return m_now; }
    std::unique_ptr<Pending> schedule(double dueTime, std::function<void()> action) override;

    void advance(double seconds) { advanceTo(m_now + seconds); }
    // Runs every action due up to `time`, each with the clock reading its own due time.
    void advanceTo(double time);
    int pendingCount() const { return int(m_entries.size()); }

private:
    struct Entry {
        std::uint64_t id;
        double due;
        std::function<void()> action;
    };
    class Handle;
    void forget(std::uint64_t id);

    double m_now;
    std::uint64_t m_nextId = 1;
    std::vector<Entry> m_entries;
    std::shared_ptr<ManualIntroClock*> m_self = std::make_shared<ManualIntroClock*>(this);
};

} // namespace tavolin
