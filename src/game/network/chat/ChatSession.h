#pragma once

#include "game/network/routing/LuaThriftReceiver.h"
#include "game/network/routing/LuaThriftSender.h"
#include "game/network/routing/ThriftReceiver.h"
#include "game/network/routing/ThriftSender.h"
#include "game/network/session/TCPSession.h"

namespace Game {

class ChatThriftSender : public ThriftSender {};

/// Claims the login result and the ping answer.
class ChatThriftReceiver : public ThriftReceiver {
public:
    ChatThriftReceiver();
};

/// The session with the chat server. The scripts get what its Thrift receiver leaves, such as chat lines.
class ChatSession : public TCPSession {
public:
    static std::shared_ptr<ChatSession> Instance();

    ChatSession();

    std::shared_ptr<ChatThriftSender> GetThriftSender() const { return GetSender<ChatThriftSender>(); }
    std::shared_ptr<ChatThriftReceiver> GetThriftReceiver() const {
        return GetReceiver<ChatThriftReceiver>();
    }
    std::shared_ptr<LuaThriftSender> GetLuaThriftSender() const { return GetSender<LuaThriftSender>(); }
    std::shared_ptr<LuaThriftReceiver> GetLuaThriftReceiver() const {
        return GetReceiver<LuaThriftReceiver>();
    }
};

} // namespace Game
