#include "engine/scene/routines/RoutineRunner.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/scene/Time.h"

namespace Engine {

struct RoutineState {
    void Stop() {
        ended = true;
        if (!executing) {
            wait = NextFrame();
            static_cast<void>(std::exchange(outermost, {}));
        }
    }

    Routine outermost;
    /// The frame to resume: the outermost, or the one nested most deeply in it.
    Routine::Frame innermost;
    Wait wait = NextFrame();
    int suspendedInFrame = 0;
    bool executing = false;
    bool ended = false;
};

namespace {

struct Started {
    std::vector<std::shared_ptr<RoutineState>> routines;
};

auto& Routines() {
    return NeverDestroyed<Started>().routines;
}

} // namespace

void Routine::await_suspend(Frame caller) const {
    promise_type& promise = m_frame.promise();
    promise.caller = caller;
    promise.state = caller.promise().state;
    promise.state->innermost = m_frame;
}

void Routine::await_resume() const {
    if (m_frame && m_frame.promise().error)
        std::rethrow_exception(m_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().state;
    state.wait = *this;
    state.suspendedInFrame = Time::FrameCount();
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(double scaledSeconds) {
    return Wait(Wait::Kind::Seconds, Time::Now() + scaledSeconds);
}

Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, Time::Real() + seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Until, 0, std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_state.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const auto state = m_state.lock())
        state->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([awaited = *this] { return !awaited.IsRunning(); });
}

RoutineHandle RoutineRunner::Add(Routine routine) {
    if (routine.await_ready())
        return {};
    const auto state = Routines().emplace_back(std::make_shared<RoutineState>());
    state->innermost = routine.m_frame;
    state->innermost.promise().state = state.get();
    state->outermost = std::move(routine);
    RoutineHandle handle;
    handle.m_state = state;
    return handle;
}

void RoutineRunner::Begin(const RoutineHandle& handle) {
    if (const auto state = handle.m_state.lock())
        Resume(*state);
}

void RoutineRunner::ResumeAfterUpdates() {
    for (std::size_t i = 0, count = Routines().size(); i < count; ++i) {
        RoutineState& state = *Routines()[i];
        if (state.ended || state.suspendedInFrame == Time::FrameCount())
            continue;
        bool due = false;
        // A condition may stop the routine that holds it.
        state.executing = true;
        const bool failed = !Guarded([&] { due = IsDue(state); });
        state.executing = false;
        if (failed || state.ended)
            state.Stop();
        else if (due)
            Resume(state);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = Routines().size(); i < count; ++i) {
        RoutineState& state = *Routines()[i];
        if (!state.ended && state.wait.m_kind == Wait::Kind::EndOfFrame)
            Resume(state);
    }
    std::erase_if(Routines(), [](const auto& state) { return state->ended; });
}

bool RoutineRunner::IsDue(const RoutineState& state) {
    const Wait& wait = state.wait;
    switch (wait.m_kind) {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::Seconds:
        return !(Time::Now() < wait.m_time);
    case Wait::Kind::RealSeconds:
        return !(Time::Real() < wait.m_time);
    case Wait::Kind::Until:
        return wait.m_condition();
    default:
        return false;
    }
}

// Entering and leaving nested routines comes back to this loop, so the stack stays flat however many there
// are.
void RoutineRunner::Resume(RoutineState& state) {
    state.executing = true;
    while (!state.ended) {
        const Routine::Frame frame = state.innermost;
        frame.resume();
        if (!frame.done()) {
            if (frame == state.innermost)
                break;
        } else if (frame.promise().caller) {
            state.innermost = frame.promise().caller;
        } else {
            state.ended = true;
            Guarded([&] { state.outermost.await_resume(); });
        }
    }
    state.executing = false;
    if (state.ended)
        state.Stop();
}

} // namespace Engine
