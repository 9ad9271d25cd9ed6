#pragma once

#include "base/threads/AutoResetEvent.h"

#include <atomic>
#include <functional>
#include <thread>

namespace Game {

/// A worker that runs its work once each time it is woken, or once a wait has timed out, until it is stopped.
/// Its owner wakes it from the main thread; the work runs on the worker alone. Destroying it stops and joins
/// it.
class ThreadProcess {
public:
    static constexpr std::chrono::milliseconds kLongestWait{100};

    /// Starts at once with one run, as if woken.
    ThreadProcess(std::function<void()> callback, std::chrono::milliseconds longestWait = kLongestWait);
    ThreadProcess(const ThreadProcess&) = delete;
    ThreadProcess& operator=(const ThreadProcess&) = delete;
    ~ThreadProcess();

    /// Any thread.
    void Wake() { AutoEvt.Set(); }
    /// It ends after its present run and wait.
    void Stop() { running = false; }
    /// The runs finished so far. Any thread.
    int Passes() const { return m_passes; }
    /// Waiting for a wake that has not come: no run is under way or due. Any thread.
    bool IsIdle() { return AutoEvt.IsWaitedOn(); }

    std::atomic<bool> running{true};
    Base::AutoResetEvent AutoEvt{true};

private:
    void Loop(std::stop_token stop);

    std::function<void()> m_callback;
    std::chrono::milliseconds m_longestWait;
    std::atomic<int> m_passes{0};
    // Last, so that it stops and joins before the rest goes.
    std::jthread m_thread;
};

} // namespace Game
