#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <span>

namespace Game::Chat {

class StateMachine;

namespace ChatState {
inline constexpr std::string_view StateIdle = "StateIdle";
inline constexpr std::string_view StateConnecting = "StateConnecting";
inline constexpr std::string_view StateRun = "StateRun";
} // namespace ChatState

/// A state of the chat client. `from` and `to` are state names.
class State {
public:
    explicit State(std::string_view stateName) : name(stateName) {}
    virtual ~State() = default;

    virtual void Enter(std::string_view /*from*/) {}
    virtual void Exit(std::string_view /*to*/) {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void Dispose() {}
    virtual void OnMessage(std::span<const Value> /*parameters*/) {}

    const std::string name;
    bool active = false;
    StateMachine* stateMachine = nullptr;

protected:
    /// A message is a pair: the name of the state that it is meant for, and a value.
    bool IsAddressee(std::span<const Value> parameters) const {
        return parameters.size() == 2 && parameters[0].ToString() == name;
    }
};

/// Chat is stopped.
class StateIdle : public State {
public:
    StateIdle() : State(ChatState::StateIdle) {}
};

} // namespace Game::Chat
