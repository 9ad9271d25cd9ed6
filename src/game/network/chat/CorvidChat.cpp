#include "game/network/chat/CorvidChat.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "game/network/chat/ChatMsgListeners.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/chat/StateConnecting.h"
#include "game/network/chat/StateRun.h"

namespace Game {

CorvidChat& CorvidChat::Instance() {
    return NeverDestroyed<CorvidChat>();
}

ChatSession& CorvidChat::Session() {
    return *ChatSession::Instance();
}

void CorvidChat::Init() {
    Release();
    m_listeners[typeid(SCChatLoginMsg)] = &CChatMsgListenerFactory::CreateListener<SCChatLoginMsgListener>();
    m_listeners[typeid(SCChatPingMsg)] = &CChatMsgListenerFactory::CreateListener<SCChatPingMsgListener>();
    Session().GetThriftReceiver()->OnReceived += {this, &CorvidChat::OnReceviedMsg};

    m_StateMachine.AddState(std::make_shared<Chat::StateIdle>());
    m_StateMachine.AddState(std::make_shared<Chat::StateConnecting>());
    m_StateMachine.AddState(std::make_shared<Chat::StateRun>());
    m_StateMachine.Init(Chat::ChatState::StateIdle);
    Session().OnDisconnected += {this, &CorvidChat::OnDisconnected};
}

void CorvidChat::Tick(float deltaTime) {
    m_StateMachine.Update(deltaTime);
}

void CorvidChat::Release() {
    ChatStop();
    // Init releases first, before anything is connected.
    Session().OnDisconnected.Remove({this, &CorvidChat::OnDisconnected});
    Session().GetThriftReceiver()->OnReceived.Remove({this, &CorvidChat::OnReceviedMsg});
    m_listeners.clear();
    m_StateMachine.Dispose();
}

void CorvidChat::ChatStart() {
    if (!m_StateMachine.currState())
        throw StateError("the chat client is not initialised");
    if (m_isStart)
        return;
    m_isStart = true;
    m_failedConnections = 0;
    m_StateMachine.Switch(Chat::ChatState::StateConnecting);
}

void CorvidChat::ChatStop() {
    if (!m_isStart)
        return;
    // First, so that the exiting state's disconnection does not start another attempt.
    m_isStart = false;
    m_StateMachine.Switch(Chat::ChatState::StateIdle);
}

void CorvidChat::ChatReboot() {
    ChatStop();
    ChatStart();
}

bool CorvidChat::IsOnline() const {
    const Chat::State* state = m_StateMachine.currState();
    return state && state->name == Chat::ChatState::StateRun;
}

void CorvidChat::SendMessage(const CSChatSendContentMsg& message) {
    Session().GetThriftSender()->Send(message);
}

void CorvidChat::SendStateMachineMsg(const Value::List& parameters) {
    m_StateMachine.SendMessage(parameters);
}

void CorvidChat::LogDebug(std::string_view text) {
    if (DebugLog)
        Log::Info(text);
}

void CorvidChat::OnReceviedMsg(const std::shared_ptr<TBase>& message) {
    if (const auto found = m_listeners.find(typeid(*message)); found != m_listeners.end())
        found->second->Invoke(*message);
}

void CorvidChat::OnDisconnected() {
    if (!m_isStart)
        return;
    // A connection lost after a login is the first failure since that login.
    m_failedConnections = IsOnline() ? 1 : m_failedConnections + 1;
    m_StateMachine.Switch(Chat::ChatState::StateConnecting);
}

} // namespace Game
