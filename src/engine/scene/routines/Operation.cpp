/*
 * Runs optional work on a worker thread, then a finishing step on the thread that calls
 * CompleteReady or Result. CompleteReady takes up operations whose work is done, while Result
 * forces completion, running the work itself or waiting for the worker. A filled m_finish means
 * that completion has not begun.
 */
#include "engine/scene/routines/Operation.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/scene/routines/Task.h"

namespace Engine {
namespace {

struct State {
    std::vector<std::shared_ptr<Operation>> pending;
};

} // namespace

/// Runs once, on whichever thread comes first: the worker, or a main thread that cannot wait for its turn.
class Operation::Background {
public:
    explicit Background(std::function<void()> work) : m_work(std::move(work)) {}

    bool IsDone() const { return m_done; }

    /// The failure's text, if the work threw.
    const std::optional<std::string>& Run() {
        // Held while the work runs, so a second caller waits here, then finds m_work empty and
        // gets the stored outcome.
        const std::lock_guard lock(m_mutex);
        try {
            if (const auto work = std::exchange(m_work, nullptr))
                work();
        } catch (const std::exception& error) {
            m_failure = error.what();
        }
        // Set after a failure is stored, since IsDone reads it without the lock.
        m_done = true;
        return m_failure;
    }

private:
    std::mutex m_mutex;
    std::function<void()> m_work;
    std::optional<std::string> m_failure;
    std::atomic<bool> m_done = false;
};

std::shared_ptr<Operation> Operation::Start(std::function<void()> background, Finish finish) {
    const auto operation = NeverDestroyed<State>().pending.emplace_back(std::make_shared<Operation>());
    operation->m_finish = std::move(finish);
    if (background) {
        operation->m_background = std::make_shared<Background>(std::move(background));
        // The worker shares the Background and not the Operation, so the work outlives a dropped
        // operation.
        Workers().Post([work = operation->m_background](std::stop_token) { work->Run(); });
    }
    return operation;
}

void Operation::CompleteReady() {
    auto& pending = NeverDestroyed<State>().pending;
    // Completion may start further operations and so grow the list. The index survives that, and
    // the fixed count leaves the new ones for the next call.
    for (std::size_t i = 0, count = pending.size(); i < count; ++i) {
        if (!pending[i]->m_background || pending[i]->m_background->IsDone())
            pending[i]->Complete();
    }
    std::erase_if(pending, [](const auto& operation) { return operation->m_done; });
}

void Operation::DropPending() {
    for (const auto& operation : std::exchange(NeverDestroyed<State>().pending, {})) {
        // Without m_finish, a later Complete does nothing, even if the work still runs to its end.
        operation->m_finish = nullptr;
        operation->completed.Clear();
    }
}

float Operation::Progress() const {
    // Without background work this is 0.5 from the start.
    return m_done ? 1.0f : m_background && !m_background->IsDone() ? 0.0f : 0.5f;
}

Handle<Object> Operation::Result() {
    // Keeps the operation alive should a handler drop the last other reference.
    const auto self = shared_from_this();
    Complete();
    return m_result;
}

void Operation::Complete() {
    // Taken out first, so that a Result call from the finish or a handler returns at once.
    const Finish finish = std::exchange(m_finish, nullptr);
    if (!finish)
        return;
    // After a failure the finish is skipped and the result stays empty, yet the operation still
    // counts as done and `completed` is raised.
    if (const auto failure = m_background ? m_background->Run() : std::nullopt)
        Log::Error(*failure);
    else
        Guarded([&] { m_result = finish(); });
    m_done = true;
    RaiseGuarded(std::exchange(completed, {}), *this);
}

Wait operator co_await(std::shared_ptr<Operation> operation) {
    // A null operation counts as done.
    return Until([operation] { return !operation || operation->IsDone(); });
}

} // namespace Engine
