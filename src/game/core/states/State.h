#pragma once

#include "game/core/ITuple.h"

namespace Game {

class StateMachine;

/// One named state of a StateMachine, which constructs it from (StateMachine&, const TuplePtr&). Parameter
/// tuples may be empty and are closed soon after the call, so a state copies what it needs.
class State {
public:
    State(StateMachine& machine, const TuplePtr& /*instParams*/) : m_machine(machine) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    /// The text stays valid, and the same, for the state's life.
    virtual std::string_view Name() const = 0;

    /// Called once, when the machine is disposed.
    virtual void Dispose() = 0;

    /// The neighbour's name is empty for the first state, and when the machine is disposed.
    virtual void Enter(const TuplePtr& enterParams, std::string_view preStateName) = 0;
    virtual void Exit(std::string_view nextStateName) = 0;

    virtual void Update(float deltaTime) = 0;
    virtual void FixedTick(float deltaTime) = 0;
    virtual void LateUpdate(float deltaTime) = 0;
    virtual void OnEvent(std::string_view eventName, const TuplePtr& params) = 0;

protected:
    StateMachine& m_machine;
};

} // namespace Game
