#pragma once

#include "engine/Prelude.h"

#include <functional>
#include <memory>

namespace Engine {

/// Work spread over the engine's workers. A default handle is complete.
class JobHandle {
public:
    JobHandle() = default;

    bool IsCompleted() const;
    /// Waits until every index has run, helping with those that no worker has taken yet, so that it cannot
    /// wait on itself. Throws what the first failing index threw. Any thread.
    void Complete() const;

private:
    friend JobHandle ParallelFor(int length, int batchSize, std::function<void(int)> body,
                                 JobHandle dependency);
    struct State;

    explicit JobHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

/// Runs `body` for each index from 0 to `length` - 1, in batches of `batchSize` consecutive indexes, on the
/// workers once `dependency` is complete. The indexes run in no particular order and at the same time, so
/// the body writes only what belongs to its index. Throws ArgumentError for a batch size below 1.
JobHandle ParallelFor(int length, int batchSize, std::function<void(int)> body, JobHandle dependency = {});

} // namespace Engine
