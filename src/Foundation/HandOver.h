// Items handed from one thread to another in order, a few at a time: the side that makes them and the
// side that takes them run at once, and no more than `capacity` wait between them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace tavolin {

template <typename T> class HandOver {
public:
    explicit HandOver(std::size_t capacity)
        : m_capacity(capacity)
    { }

    // Waits for room; false, the item dropped, once the hand-over is stopped.
    bool put(T item)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_items.size() < m_capacity || m_stopped; });
        if (m_stopped) return false;
        m_items.push_back(std::move(item));
        m_changed.notify_all();
        return true;
    }
    // Waits for an item; nothing once the maker has closed it and every item is taken, or at once when
    // stopped.
    std::optional<T> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_items.empty() || m_closed || m_stopped; });
        if (m_stopped || m_items.empty()) return std::nullopt;
        T item = std::move(m_items.front());
        m_items.pop_front();
        m_changed.notify_all();
        return item;
    }
    // The maker's last word: the items waiting are still taken.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }
    // Either side gives up: the items waiting are dropped, and both sides return at once.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_items.clear();
        m_changed.notify_all();
    }

private:
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_items;
    bool m_closed = false;
    bool m_stopped = false;
};

} // namespace tavolin
