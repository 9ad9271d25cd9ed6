#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Base {

/// Runs jobs on worker threads, started as they are needed and kept until the pool stops. A job's exception
/// is logged.
class ThreadPool {
public:
    /// The token asks a long job to end early because the pool is stopping.
    using Job = std::function<void(std::stop_token)>;

    explicit ThreadPool(std::size_t mostThreads) : m_mostThreads(std::max<std::size_t>(mostThreads, 1)) {}
    ~ThreadPool() { Stop(); }

    /// Any thread.
    void Post(Job job);

    /// Threads started at once and kept ready, up to the most there may be. Any thread.
    void SetMinThreads(std::size_t count);
    /// No more threads than that, and at least one: above it, a thread ends once its job is done. Any thread.
    void SetMaxThreads(std::size_t count);
    std::size_t MinThreads() const;
    std::size_t MaxThreads() const;
    /// The threads that can take a job now, busy or idle. Any thread.
    std::size_t Threads() const;

    /// Drops the jobs that have not begun and waits for the others. The pool can be used again afterwards.
    void Stop();

private:
    void Work(std::stop_token stop);
    /// Starts threads while there are fewer than the least, or than the jobs waiting need. Under the lock.
    void Grow();
    /// Under the lock.
    bool Surplus() const { return m_working > m_mostThreads; }

    std::size_t m_leastThreads = 0;
    std::size_t m_mostThreads;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    std::size_t m_idle = 0;
    /// The threads that have not ended; those that have wait in m_threads to be joined.
    std::size_t m_working = 0;
    std::vector<std::jthread> m_threads;
};

} // namespace Base
