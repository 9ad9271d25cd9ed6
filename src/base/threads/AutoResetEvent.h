#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Base {

/// A signal that lets one waiter through and then closes again by itself. Signals that come while nobody
/// waits are not counted: the next wait passes once. Any thread.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool signalled = false) : m_signalled(signalled) {}

    void Set() {
        {
            const std::lock_guard lock(m_mutex);
            m_signalled = true;
        }
        m_wake.notify_one();
    }

    /// True when the signal came, false when the time ran out first.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        ++m_waiters;
        const bool signalled = m_wake.wait_for(lock, timeout, [this] { return m_signalled; });
        --m_waiters;
        m_signalled = false;
        return signalled;
    }

    /// Whether a thread is blocked on it with no signal on its way, so that it stays until the next Set.
    bool IsWaitedOn() {
        const std::lock_guard lock(m_mutex);
        return m_waiters > 0 && !m_signalled;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_signalled;
    int m_waiters = 0;
};

} // namespace Base
