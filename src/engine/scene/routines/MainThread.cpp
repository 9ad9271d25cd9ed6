/*
 * A queue of calls behind a mutex, filled from any thread and emptied in one swap.
 */
#include "engine/scene/routines/MainThread.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"

#include <mutex>
#include <utility>

namespace Engine::MainThread {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

std::vector<std::function<void()>> TakePosted() {
    State& state = NeverDestroyed<State>();
    const std::lock_guard lock(state.mutex);
    // The lock ends with this function, so the calls run or are destroyed outside it and can post
    // again without a deadlock.
    return std::exchange(state.posted, {});
}

} // namespace

void Post(std::function<void()> call) {
    State& state = NeverDestroyed<State>();
    const std::lock_guard lock(state.mutex);
    state.posted.push_back(std::move(call));
}

void RunPosted() {
    for (const auto& call : TakePosted())
        Guarded(call);
}

void DropPosted() {
    TakePosted();
}

} // namespace Engine::MainThread
