#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Game {

/// Hands one call's latest result from the SDK's threads to the main thread. Both sides share it, so a late
/// result finds it closed, never freed.
class ResultSlot {
public:
    struct Result {
        int code;
        std::string text;
    };

    /// Replaces a result that has not been taken yet. A closed slot drops it.
    void Store(Result result) {
        const std::lock_guard lock(m_mutex);
        if (!m_closed)
            m_waiting = std::move(result);
    }

    std::optional<Result> Take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, std::nullopt);
    }

    void Close() {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_waiting.reset();
    }

    bool IsClosed() const {
        const std::lock_guard lock(m_mutex);
        return m_closed;
    }

private:
    mutable std::mutex m_mutex;
    std::optional<Result> m_waiting;
    bool m_closed = false;
};

} // namespace Game
