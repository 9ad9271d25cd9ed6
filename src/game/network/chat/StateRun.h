#pragma once

#include "game/network/chat/State.h"

namespace Game::Chat {

/// Online. Pings the server, and drops the connection when it has stopped answering.
class StateRun : public State {
public:
    StateRun() : State(ChatState::StateRun) {}

    void Enter(std::string_view from) override;
    void Exit(std::string_view to) override;
    void Update(float deltaTime) override;
    /// Each message is the answer to one ping.
    void OnMessage(std::span<const Value> parameters) override;

private:
    /// Seconds to the next ping.
    float m_PingLeft = 0;
    /// Pings minus answers.
    std::int32_t m_PingDelta = 0;
};

} // namespace Game::Chat
