/*
 * Keeps a list of uniquely named states and forwards ticks and events to the current one.
 * ChangeState runs Exit on the old state and then Enter on the new one, and Dispose ends the whole
 * set. Calls into a state hold their own shared pointer to it, so a state that changes the state
 * or disposes the machine from inside such a call lives until the call returns.
 */
#include "game/core/states/StateMachine.h"

#include "game/core/log/CLogger.h"

#include <algorithm>

namespace Game {

std::string_view StateMachine::currStateName() const {
    return m_currState ? m_currState->Name() : "";
}

void StateMachine::Add(std::shared_ptr<State> state, const TuplePtr& instParams) {
    // The state has read the tuple in its constructor by now. Closing it before the name check
    // means that a duplicate's tuple is closed too.
    if (instParams)
        instParams->Close();
    if (FindState(state->Name()))
        throw ArgumentError("StateMachine->AddState state already added : " + std::string(state->Name()));
    m_states.push_back(std::move(state));
}

void StateMachine::RemoveState(std::string_view stateName) {
    if (const auto state = FindState(stateName))
        RemoveState(state);
    else
        CLogger::LogError("StateMachine->RemoveState can't find state : " + std::string(stateName));
}

void StateMachine::RemoveState(const std::shared_ptr<State>& state) {
    if (!state)
        return;
    const std::string name(state->Name());
    if (state == m_currState)
        CLogger::LogError("StateMachine->RemoveState can't remove current state : " + name);
    else
        std::erase(m_states, FindState(name));
}

std::shared_ptr<State> StateMachine::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(m_states, stateName, &State::Name);
    return found == m_states.end() ? nullptr : *found;
}

void StateMachine::ChangeState(std::string_view stateName, const TuplePtr& enterParams, bool reEnterSelf) {
    const auto next = FindState(stateName);
    if (!next)
        return CLogger::LogError("Can't find state : " + std::string(stateName));
    const auto previous = m_currState;
    // A view into the old state's own text, which `previous` keeps alive until Enter has returned.
    const std::string_view preStateName = currStateName();
    if (!reEnterSelf && preStateName == next->Name())
        return;

    if (previous)
        previous->Exit(next->Name());
    // Set before Enter, so a ChangeState made inside Enter exits `next` and is not overwritten
    // when control comes back here.
    m_currState = next;
    next->Enter(enterParams, preStateName);
    if (enterParams)
        enterParams->Close();
}

void StateMachine::NotifyEvent(std::string_view eventName, const TuplePtr& params) {
    if (const auto state = m_currState)
        state->OnEvent(eventName, params);
}

void StateMachine::Update(float deltaTime) {
    if (const auto state = m_currState)
        state->Update(deltaTime);
}

void StateMachine::FixedTick(float deltaTime) {
    if (const auto state = m_currState)
        state->FixedTick(deltaTime);
}

void StateMachine::LateUpdate(float deltaTime) {
    if (const auto state = m_currState)
        state->LateUpdate(deltaTime);
}

void StateMachine::Dispose() {
    if (const auto state = m_currState)
        state->Exit("");
    m_currState = nullptr;
    // The list is emptied before the first Dispose, so states that are added meanwhile stay
    // registered and are not disposed by this loop.
    for (const auto& state : std::exchange(m_states, {}))
        state->Dispose();
}

} // namespace Game
