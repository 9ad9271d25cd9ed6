#pragma once

#include "game/network/chat/StateMachine.h"
#include "game/network/routing/ThriftMapping.h"

namespace corvid::msg::thrift {
class CSChatSendContentMsg;
}

namespace Game {

class ChatSession;
class IChatMsgListener;

/// Keeps the game logged in to the chat server: once started, it connects, logs in, pings, and begins again
/// whenever the session is lost. The chat lines themselves are the scripts' business. Main thread only.
class CorvidChat {
public:
    static CorvidChat& Instance();
    static ChatSession& Session();

    /// Attaches the client to its session, stopped. It may be called again after Release.
    void Init();
    /// Once a frame, after NetworkManager::Tick. Seconds.
    void Tick(float deltaTime);
    void Release();

    /// Throws StateError before Init.
    void ChatStart();
    void ChatStop();
    void ChatReboot();

    bool IsStart() const { return m_isStart; }
    /// True from the accepted login on.
    bool IsOnline() const;
    /// Connections lost or refused since chat started or last logged in: the next attempt waits the longer.
    int FailedConnections() const { return m_failedConnections; }

    /// Sends at once, logged in or not. Throws SessionDisconnectException without a connection.
    void SendMessage(const corvid::msg::thrift::CSChatSendContentMsg& message);

    /// Hands the current state a pair: the name of the state that is meant, and a value.
    void SendStateMachineMsg(const Value::List& parameters);

    /// Logs while DebugLog is set.
    static void LogDebug(std::string_view text);

    static inline bool DebugLog = false;
    static inline std::string LoginToken;
    /// A literal IP address.
    static inline std::string Address = "127.0.0.1";
    static inline std::int32_t Port = 80;
    /// Seconds between pings.
    static inline float PingTime = 10;
    /// Seconds that an attempt may take, up to the login's answer.
    static inline float ConnectingRetryTime = 5;
    /// Seconds that the client waits before it connects again after a refused login, and at most after any
    /// other failure.
    static inline float LoginRetryTime = 5;
    /// Whether the third unanswered ping drops the connection.
    static inline bool PingDisconnect = true;

private:
    void OnReceviedMsg(const std::shared_ptr<TBase>& message);
    void OnDisconnected();

    Chat::StateMachine m_StateMachine;
    std::unordered_map<std::type_index, IChatMsgListener*> m_listeners;
    bool m_isStart = false;
    int m_failedConnections = 0;
};

} // namespace Game
