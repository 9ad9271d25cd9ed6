#include "engine/scene/routines/ParallelFor.h"

#include "engine/scene/routines/Task.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

struct JobHandle::State {
    int length = 0;
    int batchSize = 1;
    int batches = 0;
    std::function<void(int)> body;
    JobHandle dependency;

    std::atomic<int> next = 0;
    std::atomic<int> left = 0;
    std::mutex mutex;
    std::condition_variable finished;
    std::exception_ptr error;
    /// Set once the dependency has failed: the batches are then counted off without running.
    std::atomic<bool> skip = false;

    /// Runs batches until none is left to take.
    void Help() {
        try {
            dependency.Complete();
        } catch (...) {
            Fail();
            skip = true;
        }
        for (int batch = next.fetch_add(1); batch < batches; batch = next.fetch_add(1)) {
            RunBatch(batch);
            if (left.fetch_sub(1) == 1) {
                const std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
    }

    void RunBatch(int batch) {
        const int end = std::min(length, (batch + 1) * batchSize);
        try {
            for (int index = batch * batchSize; index < end && !skip; ++index)
                body(index);
        } catch (...) {
            Fail();
        }
    }

    void Fail() {
        const std::lock_guard lock(mutex);
        if (!error)
            error = std::current_exception();
    }
};

bool JobHandle::IsCompleted() const {
    return !m_state || m_state->left == 0;
}

void JobHandle::Complete() const {
    if (!m_state)
        return;
    m_state->Help();
    std::unique_lock lock(m_state->mutex);
    m_state->finished.wait(lock, [&] { return m_state->left == 0; });
    if (m_state->error)
        std::rethrow_exception(m_state->error);
}

JobHandle ParallelFor(int length, int batchSize, std::function<void(int)> body, JobHandle dependency) {
    if (batchSize < 1)
        throw ArgumentError("a parallel loop needs batches of at least one index");
    auto state = std::make_shared<JobHandle::State>();
    state->length = std::max(length, 0);
    state->batchSize = batchSize;
    state->batches = (state->length + batchSize - 1) / batchSize;
    state->body = std::move(body);
    state->dependency = std::move(dependency);
    state->left = state->batches;

    const int helpers =
        std::min(state->batches, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    for (int helper = 0; helper < helpers; ++helper)
        Workers().Post([state](std::stop_token) { state->Help(); });
    return JobHandle(std::move(state));
}

} // namespace Engine
