#pragma once

#include "base/threads/ThreadPool.h"
#include "engine/scene/routines/Routine.h"

#include <atomic>
#include <optional>
#include <variant>

namespace Engine {

/// The engine's worker threads. Shutdown asks their jobs to stop and waits for them.
ThreadPool& Workers();

/// The outcome of work on a worker thread. The work goes on if the task is dropped, so it owns all that it
/// uses.
///
///     auto digest = RunTask([path] { return Md5OfFile(path); });
///     const std::string text = co_await digest;
template <class Result>
class Task {
public:
    /// The work takes nothing or a std::stop_token.
    template <class Work>
    explicit Task(Work work) {
        Workers().Post([state = m_state, work = std::move(work)](std::stop_token stop) mutable {
            Run(*state, work, stop);
        });
    }

    /// A task that is done already, for work too small to be worth a worker and a frame.
    template <class Work>
    static Task RunNow(Work work) {
        Task task;
        Run(*task.m_state, work, {});
        return task;
    }

    bool IsDone() const { return m_state->done; }

    /// Hands over the result, once, or throws what the work threw. Throws StateError before it is done.
    Result Take() {
        if (!IsDone())
            throw StateError("the task is not done");
        if (m_state->error)
            std::rethrow_exception(std::exchange(m_state->error, nullptr));
        if constexpr (!std::is_void_v<Result>)
            return std::move(m_state->result).value();
    }

    /// Only a named task can be awaited; Routine.h says why.
    auto operator co_await() & { return Awaiter(*this); }

private:
    struct State {
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
        std::exception_ptr error;
        std::atomic<bool> done = false;
    };

    struct Awaiter : Wait {
        explicit Awaiter(Task& task) : Wait(Until([&task] { return task.IsDone(); })), task(task) {}
        Result await_resume() { return task.Take(); }

        Task& task;
    };

    Task() = default;

    template <class Work>
    static void Run(State& state, Work& work, std::stop_token stop) {
        try {
            if constexpr (std::is_void_v<Result>)
                Call(work, stop);
            else
                state.result.emplace(Call(work, stop));
        } catch (const std::exception&) {
            state.error = std::current_exception();
        }
        state.done = true;
    }

    template <class Work>
    static Result Call(Work& work, [[maybe_unused]] std::stop_token stop) {
        if constexpr (std::is_invocable_v<Work&, std::stop_token>)
            return work(stop);
        else
            return work();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

template <class Work>
auto RunTask(Work work) {
    if constexpr (std::is_invocable_v<Work&, std::stop_token>)
        return Task<std::invoke_result_t<Work&, std::stop_token>>(std::move(work));
    else
        return Task<std::invoke_result_t<Work&>>(std::move(work));
}

} // namespace Engine
