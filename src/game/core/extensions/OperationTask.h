#pragma once

#include "engine/scene/routines/Operation.h"
#include "game/core/Prelude.h"

namespace Game {

/// An engine operation seen as a task, whose result is true once the operation is done. Main thread only.
class OperationTask {
public:
    explicit OperationTask(std::shared_ptr<Operation> operation) : m_operation(std::move(operation)) {}

    bool IsDone() const { return !m_operation || m_operation->IsDone(); }

    /// Throws ArgumentError for a task without an operation, and StateError before it is done.
    bool Take() const;

    /// As with Task, only a named one can be awaited.
    auto operator co_await() & { return Awaiter(*this); }

private:
    struct Awaiter : Wait {
        explicit Awaiter(const OperationTask& task);
        bool await_resume() const { return task.Take(); }

        const OperationTask& task;
    };

    std::shared_ptr<Operation> m_operation;
};

/// Never throws: an absent operation gives a task that has already failed.
OperationTask AsTask(std::shared_ptr<Operation> asyncOperation);

} // namespace Game
