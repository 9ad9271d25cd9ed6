#pragma once

#include "game/core/states/State.h"

#include <any>
#include <vector>

namespace Game {

/// Named states, at most one of them current, to which ticks and events are forwarded. One thread only.
///
/// A state may change the state, or dispose the machine, from inside its Enter, ticks and events.
class StateMachine {
public:
    /// The owner must outlive the machine.
    template <class Owner>
    explicit StateMachine(Owner* owner) : m_owner(owner) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Throws CastError unless this is the type that the constructor was given.
    template <class Owner>
    Owner& owner() const {
        if (Owner* const* typed = std::any_cast<Owner*>(&m_owner))
            return **typed;
        throw CastError("the state machine has an owner of another type");
    }

    const std::shared_ptr<State>& currState() const { return m_currState; }
    /// Empty without a current state.
    std::string_view currStateName() const;

    /// Constructs a state and closes the tuple. Throws ArgumentError when its name is taken.
    template <std::derived_from<State> T>
    void AddState(const TuplePtr& instParams = nullptr) {
        Add(std::make_shared<T>(*this, instParams), instParams);
    }

    /// Unregisters a state without disposing it. An unknown name and the current state only log an error.
    void RemoveState(std::string_view stateName);
    void RemoveState(const std::shared_ptr<State>& state);

    std::shared_ptr<State> FindState(std::string_view stateName) const;

    /// Exits the current state, enters the named one and closes the tuple. An unknown name logs an error;
    /// that, and the current name without `reEnterSelf`, change nothing and leave the tuple open.
    void ChangeState(std::string_view stateName, const TuplePtr& enterParams = nullptr,
                     bool reEnterSelf = false);

    /// The tuple stays the caller's to close.
    void NotifyEvent(std::string_view eventName, const TuplePtr& params = nullptr);

    void Update(float deltaTime);
    void FixedTick(float deltaTime);
    void LateUpdate(float deltaTime);

    /// Exits the current state, then disposes and drops them all. The machine may be filled again.
    void Dispose();

private:
    void Add(std::shared_ptr<State> state, const TuplePtr& instParams);

    std::vector<std::shared_ptr<State>> m_states;
    std::shared_ptr<State> m_currState;
    std::any m_owner;
};

} // namespace Game
