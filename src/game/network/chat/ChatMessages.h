#pragma once

// Generated from Chat.thrift. Set optional fields through their __set_ functions, or they are not sent.
#include <Chat_types.h>

namespace Game {

using corvid::msg::thrift::ChatChannelType;
using corvid::msg::thrift::ChatMsgID;
using corvid::msg::thrift::ChatMsgType;
using corvid::msg::thrift::CSChatLoginMsg;
using corvid::msg::thrift::CSChatPingMsg;
using corvid::msg::thrift::CSChatSendContentMsg;
using corvid::msg::thrift::SCChatLoginMsg;
using corvid::msg::thrift::SCChatPingMsg;
using corvid::msg::thrift::SCChatSendContentMsg;
using corvid::msg::thrift::SystemNotify;

} // namespace Game
