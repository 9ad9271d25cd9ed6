#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Game {

/// Keeps the decode threads that did not end when their player let go of them, and joins them: once they have
/// ended, and at the latest when the process exits. Such a thread holds what it still uses itself and never
/// touches its player. Any thread.
class VideoThreadOwner {
public:
    /// Asks the thread to stop. `ended` turns true as the thread's last act.
    static void Adopt(std::jthread thread, std::shared_ptr<const std::atomic<bool>> ended);
    /// Threads still running; those that have ended are joined first.
    static std::size_t Count();

    ~VideoThreadOwner();

private:
    struct Adopted {
        std::jthread thread;
        std::shared_ptr<const std::atomic<bool>> ended;
    };

    static VideoThreadOwner& Instance();
    void JoinEnded();

    std::mutex m_mutex;
    std::vector<Adopted> m_threads;
};

} // namespace Game
