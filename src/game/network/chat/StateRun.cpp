#include "game/network/chat/StateRun.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "game/network/chat/ChatMessages.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/chat/CorvidChat.h"

namespace Game::Chat {
namespace {

constexpr std::int32_t kMostUnansweredPings = 2;

} // namespace

void StateRun::Enter(std::string_view) {
    m_pingDelta = 0;
    m_pingLeft = CorvidChat::PingTime;
    CorvidChat::LogDebug("Chat: StateRunning -OnLine");
}

void StateRun::Exit(std::string_view) {
    if (CorvidChat::Session().IsConnected())
        CorvidChat::Session().Disconnect();
    CorvidChat::LogDebug("Chat: StateRunning -OffLine");
}

void StateRun::Update(float deltaTime) {
    ChatSession& session = CorvidChat::Session();
    m_pingLeft -= deltaTime;
    if (m_pingLeft < 0) {
        session.GetThriftSender()->Send(CSChatPingMsg());
        m_pingDelta = WrapAdd(m_pingDelta, 1);
        m_pingLeft = CorvidChat::PingTime;
    }
    if (CorvidChat::PingDisconnect && m_pingDelta > kMostUnansweredPings && session.IsConnected()) {
        Log::Info("Chat Ping no response,Disconnect Active");
        session.Disconnect();
    }
}

void StateRun::OnMessage(std::span<const Value> parameters) {
    if (IsAddressee(parameters))
        m_pingDelta = WrapSub(m_pingDelta, 1);
}

} // namespace Game::Chat
