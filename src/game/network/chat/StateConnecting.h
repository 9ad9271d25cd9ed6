#pragma once

#include "game/network/chat/State.h"

namespace Game::Chat {

/// One attempt to connect and log in. It fails by disconnecting the session, upon which the client enters
/// this state afresh. Each attempt after a failure waits before it connects: half a second after the first,
/// twice as long after each further one, and LoginRetryTime at most and after a refused login.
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
    /// Seconds before the attempt after this many failures connects.
    static float WaitAfter(int failures, bool loginRefused);

    /// Seconds left before the attempt connects.
    float m_waitTime = 0;
    bool m_loginRefused = false;
};

} // namespace Game::Chat
