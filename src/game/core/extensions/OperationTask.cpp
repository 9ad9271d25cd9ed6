#include "game/core/extensions/OperationTask.h"

namespace Game {

bool OperationTask::Take() const {
    if (!m_operation)
        throw ArgumentError("asyncOperation is missing");
    if (!IsDone())
        throw StateError("the task is not done");
    return true;
}

OperationTask::Awaiter::Awaiter(const OperationTask& task)
    : Wait(Until([&task] { return task.IsDone(); })), task(task) {}

OperationTask AsTask(std::shared_ptr<Operation> asyncOperation) {
    return OperationTask(std::move(asyncOperation));
}

} // namespace Game
