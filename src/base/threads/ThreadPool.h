#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Base {

/// Runs jobs on worker threads, started as they are needed. A job's exception is logged.
class ThreadPool {
public:
    /// The token asks a long job to end early because the pool is stopping.
    using Job = std::function<void(std::stop_token)>;

    explicit ThreadPool(std::size_t mostThreads) : m_mostThreads(mostThreads) {}
    ~ThreadPool() { Stop(); }

    /// Any thread.
    void Post(Job job);

    /// Drops the jobs that have not begun and waits for the others. The pool can be used again afterwards.
    void Stop();

private:
    void Work(std::stop_token stop);

    const std::size_t m_mostThreads;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    std::size_t m_idle = 0;
    std::vector<std::jthread> m_threads;
};

} // namespace Base
