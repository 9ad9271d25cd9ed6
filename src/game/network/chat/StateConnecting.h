#pragma once

#include "game/network/chat/State.h"

namespace Game::Chat {

/// One attempt to connect and log in. It fails by disconnecting the session, upon which the client enters
/// this state afresh. After a refused login, the next attempt waits LoginRetryTime before it connects.
class StateConnecting : public State, public std::enable_shared_from_this<StateConnecting> {
public:
    StateConnecting() : State(ChatState::StateConnecting) {}

    void Enter(std::string_view from) override;
    void Exit(std::string_view to) override;
    void Update(float deltaTime) override;
    /// The message's value tells whether the login was refused.
    void OnMessage(std::span<const Value> parameters) override;

private:
    void Connect();
    void Login();

    /// Seconds left for the connection and the login together.
    float m_RetryTime = 0;
    bool m_loginSent = false;
    /// Seconds left before the attempt connects.
    float m_waitTime = 0;
    bool m_loginRefused = false;
};

} // namespace Game::Chat
