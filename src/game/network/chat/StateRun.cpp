/*
 * Weighs pings sent against answers received while chat is online, and disconnects the session
 * once too many are outstanding. Enter resets the count and the timer, Update sends and checks,
 * and OnMessage takes answers off the count.
 */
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
    m_PingDelta = 0;
    m_PingLeft = CorvidChat::PingTime;
    CorvidChat::LogDebug("Chat: StateRunning -OnLine");
}

void StateRun::Exit(std::string_view) {
    if (CorvidChat::Session().IsConnected())
        CorvidChat::Session().Disconnect();
    CorvidChat::LogDebug("Chat: StateRunning -OffLine");
}

void StateRun::Update(float deltaTime) {
    ChatSession& session = CorvidChat::Session();
    m_PingLeft -= deltaTime;
    if (m_PingLeft < 0) {
        session.GetThriftSender()->Send(CSChatPingMsg());
        m_PingDelta = WrapAdd(m_PingDelta, 1);
        m_PingLeft = CorvidChat::PingTime;
    }
    // The check follows the send in the same update. With no answers the third ping brings the
    // count to 3, above 2, and the connection drops at once if PingDisconnect is set.
    if (CorvidChat::PingDisconnect && m_PingDelta > kMostUnansweredPings && session.IsConnected()) {
        Log::Info("Chat Ping no response,Disconnect Active");
        session.Disconnect();
    }
}

void StateRun::OnMessage(std::span<const Value> parameters) {
    if (IsAddressee(parameters))
        m_PingDelta = WrapSub(m_PingDelta, 1);
}

} // namespace Game::Chat
