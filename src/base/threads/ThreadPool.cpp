#include "base/threads/ThreadPool.h"

#include "base/Log.h"

namespace Base {

void ThreadPool::Post(Job job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    Grow();
    m_wake.notify_one();
}

void ThreadPool::SetMinThreads(std::size_t count) {
    const std::lock_guard lock(m_mutex);
    m_leastThreads = count;
    Grow();
}

void ThreadPool::SetMaxThreads(std::size_t count) {
    const std::lock_guard lock(m_mutex);
    m_mostThreads = std::max<std::size_t>(count, 1);
    Grow();
    // Idle threads above the new most end now; busy ones once their jobs are done.
    m_wake.notify_all();
}

std::size_t ThreadPool::MinThreads() const {
    const std::lock_guard lock(m_mutex);
    return m_leastThreads;
}

std::size_t ThreadPool::MaxThreads() const {
    const std::lock_guard lock(m_mutex);
    return m_mostThreads;
}

std::size_t ThreadPool::Threads() const {
    const std::lock_guard lock(m_mutex);
    return m_working;
}

void ThreadPool::Grow() {
    while (m_working < m_mostThreads && (m_working < m_leastThreads || m_jobs.size() > m_idle)) {
        m_threads.emplace_back([this](std::stop_token stop) { Work(stop); });
        ++m_working;
        // Counted idle from the start, so that one job does not start two threads.
        ++m_idle;
    }
}

void ThreadPool::Stop() {
    // A job that is still running may post another, so this repeats until nothing is left.
    for (;;) {
        std::deque<Job> dropped;
        std::vector<std::jthread> threads;
        {
            const std::lock_guard lock(m_mutex);
            dropped.swap(m_jobs);
            threads.swap(m_threads);
        }
        if (threads.empty())
            return;
        for (std::jthread& thread : threads)
            thread.request_stop();
    }
}

void ThreadPool::Work(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        const bool found = m_wake.wait(lock, stop, [this] { return !m_jobs.empty() || Surplus(); });
        --m_idle;
        if (!found || Surplus())
            break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        Guarded([&] { job(stop); });
        job = nullptr;
        lock.lock();
        ++m_idle;
    }
    --m_working;
}

} // namespace Base
