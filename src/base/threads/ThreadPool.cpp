#include "base/threads/ThreadPool.h"

#include "base/Log.h"

namespace Base {

void ThreadPool::Post(Job job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_jobs.size() > m_idle && m_threads.size() < m_mostThreads)
        m_threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    m_wake.notify_one();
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
    while (!stop.stop_requested()) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            ++m_idle;
            const bool found = m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
            --m_idle;
            if (!found)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        Guarded([&] { job(stop); });
    }
}

} // namespace Base
