#include "game/network/chat/ChatMsgListeners.h"

#include "game/core/events/GameEventManager.h"
#include "game/network/chat/CorvidChat.h"

namespace Game {

void SCChatLoginMsgListener::OnInvoke(const SCChatLoginMsg& message) {
    const SystemNotify& notify = message.notify;
    GameEventManager::Instance()->SendEventImmediately(
        "CHATMSG_SCChatLoginMsg", {notify.code, notify.__isset.msg ? notify.msg : Value()});
    CorvidChat::Instance().SendStateMachineMsg({Chat::ChatState::StateConnecting, notify.code > 0});
}

void SCChatPingMsgListener::OnInvoke(const SCChatPingMsg& message) {
    CorvidChat::Instance().SendStateMachineMsg({Chat::ChatState::StateRun, message.clientTime});
}

} // namespace Game
