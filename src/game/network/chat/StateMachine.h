#pragma once

#include "base/OrderedMap.h"
#include "game/network/chat/State.h"

namespace Game::Chat {

/// The chat client's own small machine. A state may switch from inside its Update or OnMessage.
class StateMachine {
public:
    /// Throws ArgumentError for a second state of the same name.
    void AddState(std::shared_ptr<State> state);

    /// Makes a state current without entering it.
    void Init(std::string_view name);

    /// Exits the current state, even to enter it again. An unknown name leaves it current but inactive. If
    /// the exit leads to another switch, as when a script restarts chat on hearing it disconnect, that one
    /// holds.
    void Switch(std::string_view name);

    void Update(float deltaTime);
    void SendMessage(std::span<const Value> parameters);

    /// Exits the current state and disposes of all.
    void Dispose();

    const State* currState() const { return m_currState.get(); }

private:
    OrderedMap<std::string, std::shared_ptr<State>> m_states;
    /// Calls go through a copy, because the scripts that a state calls may have the machine disposed of.
    std::shared_ptr<State> m_currState;
    std::uint64_t m_switches = 0;
};

} // namespace Game::Chat
