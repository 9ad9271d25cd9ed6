/*
 * Keeps the chat states by name and passes frame time and messages to the current one. Switch runs
 * Exit on the old state before Enter on the new one, and both are found through the same name
 * table that AddState fills.
 */
#include "game/network/chat/StateMachine.h"

#include <utility>

namespace Game::Chat {

void StateMachine::AddState(std::shared_ptr<State> state) {
    state->stateMachine = this;
    if (!m_states.Add(state->name, state))
        throw ArgumentError("the chat state " + state->name + " is already added");
}

void StateMachine::Init(std::string_view name) {
    if (const auto* state = m_states.Find(std::string(name))) {
        m_currState = *state;
        m_currState->active = true;
    }
}

void StateMachine::Switch(std::string_view name) {
    const auto previous = m_currState;
    const std::uint64_t thisSwitch = ++m_switches;
    if (previous) {
        previous->Exit(name);
        // Exit may itself have called Switch. Say this call took number 5 and the inner one 6: the
        // outer then finds 6 and leaves the inner one's state in place.
        if (m_switches != thisSwitch)
            return;
        previous->active = false;
    }
    if (const auto* found = m_states.Find(std::string(name))) {
        const auto next = m_currState = *found;
        next->Enter(previous ? previous->name : "");
        next->active = true;
    }
}

void StateMachine::Update(float deltaTime) {
    if (const auto state = m_currState)
        state->Update(deltaTime);
}

void StateMachine::SendMessage(std::span<const Value> parameters) {
    if (const auto state = m_currState)
        state->OnMessage(parameters);
}

void StateMachine::Dispose() {
    // The member is emptied before Exit runs, so an Update or SendMessage that arrives meanwhile
    // finds no state.
    if (const auto state = std::exchange(m_currState, nullptr))
        state->Exit("");
    for (const auto& [name, state] : m_states)
        state->Dispose();
    m_states.Clear();
}

} // namespace Game::Chat
