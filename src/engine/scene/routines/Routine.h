#pragma once

#include "engine/Prelude.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

/// Work spread over frames, as a coroutine that Behaviour::StartRoutine starts or another routine awaits.
///
/// It may await a Wait (NextFrame, EndOfFrame, Seconds, RealSeconds, Until), a nested Routine, a
/// RoutineHandle, an Operation or a Task. A nested routine begins, and hands back, without losing a frame,
/// and its exception reaches the one that awaits it; an exception that nobody catches ends the routine and is
/// logged.
///
/// A routine takes its parameters by value and is never a capturing lambda. g++ 12 destroys lambdas and
/// aggregates twice when they are made inside a co_await expression: name them in a statement before it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

    bool await_ready() const { return !m_frame || m_frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a suspended routine waits for.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

    explicit Wait(Kind kind, double time = 0, std::function<bool()> condition = {})
        : m_kind(kind), m_time(time), m_condition(std::move(condition)) {}

    bool await_ready() const { return m_kind == Kind::Until && m_condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineRunner;

    Kind m_kind;
    double m_time;
    std::function<bool()> m_condition;
};

/// Routines resume after the frame's updates, and never in the frame in which they were suspended.
Wait NextFrame();
/// The exception: this resumes after the present frame's rendering.
Wait EndOfFrame();
Wait Seconds(double scaledSeconds);
Wait RealSeconds(double seconds);
/// Goes on at once if the condition holds, and else tests it once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine. Awaiting it waits until it has ended or was stopped.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// Destroys the routine's locals now, or, from inside itself, when it next suspends.
    void Stop() const;

    Wait operator co_await() const;

private:
    friend class RoutineRunner;

    std::weak_ptr<RoutineState> m_state;
};

} // namespace Engine
