#include "game/network/chat/NetMsgRegisterHelper.h"

#include "game/network/chat/ChatMessages.h"
#include "game/network/routing/ThriftMapping.h"

namespace Game {

void NetMsgRegisterHelper::RegisterAllMsg() {
    ThriftMapping::RegisterMsg<CSChatLoginMsg>(ChatMsgID::CS_LOGIN);
    ThriftMapping::RegisterMsg<CSChatPingMsg>(ChatMsgID::CS_PING);
    ThriftMapping::RegisterMsg<CSChatSendContentMsg>(ChatMsgID::CS_SEND_CONTENT);
    ThriftMapping::RegisterMsg<SCChatLoginMsg>(ChatMsgID::SC_LOGIN);
    ThriftMapping::RegisterMsg<SCChatPingMsg>(ChatMsgID::SC_PING);
    ThriftMapping::RegisterMsg<SCChatSendContentMsg>(ChatMsgID::SC_SEND_CONTENT);
}

} // namespace Game
