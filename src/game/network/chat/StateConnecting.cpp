#include "game/network/chat/StateConnecting.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/network/chat/ChatMessages.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/chat/CorvidChat.h"
#include "runtime/tether/LuaState.h"

#include <algorithm>
#include <cmath>

namespace Game::Chat {
namespace {

/// Nothing when the scripts lack the function, which the look-up logs. The login then names no language.
std::optional<std::int32_t> AskScriptsForLanguage() {
    Tether::LuaState* lua = Tether::LuaState::Main();
    const auto getLanguage = lua ? lua->GetFunction("CSCall.host_call_GetLanguage") : Tether::LuaFunction();
    return getLanguage ? std::optional(getLanguage.Call<std::int32_t>()) : std::nullopt;
}

constexpr float kFirstWait = 0.5f;

} // namespace

void StateConnecting::Enter(std::string_view) {
    CorvidChat::LogDebug("Chat: StateConnecting");
    m_loginSent = false;
    // A server that refuses the token, answers with garbage or is down would otherwise be asked again many
    // times a second.
    m_waitTime = WaitAfter(CorvidChat::Instance().FailedConnections(), std::exchange(m_loginRefused, false));
    if (!(m_waitTime > 0))
        Connect();
}

float StateConnecting::WaitAfter(int failures, bool loginRefused) {
    const float most = CorvidChat::LoginRetryTime;
    if (failures == 0)
        return 0;
    if (loginRefused)
        return most;
    return std::min(most, std::ldexp(kFirstWait, std::min(failures, 16) - 1));
}

void StateConnecting::Connect() {
    m_waitTime = 0;
    m_RetryTime = CorvidChat::ConnectingRetryTime;
    if (CorvidChat::Address.empty() || CorvidChat::Port == 0) {
        Log::Warning("Chat StateConnecting,Address or Port is Null");
        return;
    }
    CorvidChat::LogDebug(
        Format("Chat:StateConnecting Enter Connect:{0},Port:{1}", CorvidChat::Address, CorvidChat::Port));
    CorvidChat::Session().Connect(CorvidChat::Address, CorvidChat::Port,
                                  {shared_from_this(), &StateConnecting::Login});
}

void StateConnecting::Exit(std::string_view to) {
    if (to == ChatState::StateIdle)
        m_loginRefused = false;
    if (to == ChatState::StateIdle && !CorvidChat::Session().IsDisconnected())
        CorvidChat::Session().Disconnect();
}

void StateConnecting::Update(float deltaTime) {
    if (m_waitTime > 0) {
        m_waitTime -= deltaTime;
        if (!(m_waitTime > 0))
            Connect();
        return;
    }
    m_RetryTime -= deltaTime;
    if (m_RetryTime < 0 && !CorvidChat::Session().IsDisconnected()) {
        CorvidChat::Session().Disconnect();
        CorvidChat::LogDebug("Chat:StateConnecting Exit Disconnect");
    }
}

void StateConnecting::OnMessage(std::span<const Value> parameters) {
    if (!IsAddressee(parameters) || !m_loginSent)
        return;
    if (!parameters[1].AsBool()) {
        stateMachine->Switch(ChatState::StateRun);
    } else if (!CorvidChat::Session().IsDisconnected()) {
        CorvidChat::LogDebug("Chat:Login Failed Disconnect");
        m_loginRefused = true;
        CorvidChat::Session().Disconnect();
    }
}

void StateConnecting::Login() {
    ChatSession& session = CorvidChat::Session();
    // Whatever is queued now answers an earlier connection, and must be gone before an answer can count.
    session.GetThriftReceiver()->Update();

    CSChatLoginMsg login;
    login.__set_securityCodeStr(CorvidChat::LoginToken);
    if (const auto language = AskScriptsForLanguage())
        login.__set_lang(*language);

    // The scripts have had their say by now, and may have stopped or restarted chat.
    if (!session.IsConnected())
        return;
    m_loginSent = true;
    session.GetThriftSender()->Send(login);
}

} // namespace Game::Chat
