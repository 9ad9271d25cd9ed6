#pragma once

#include "game/network/routing/LuaThriftReceiver.h"
#include "game/network/routing/LuaThriftSender.h"
#include "game/network/routing/ThriftReceiver.h"
#include "game/network/routing/ThriftSender.h"
#include "game/network/session/TCPSession.h"

namespace Game {

/// The session with the game server. Its Thrift receiver claims nothing, so the scripts get every message.
class CorvidSession : public TCPSession {
public:
    static std::shared_ptr<CorvidSession> Instance();

    CorvidSession();

    std::shared_ptr<ThriftSender> GetThriftSender() const { return GetSender<ThriftSender>(); }
    std::shared_ptr<LuaThriftSender> GetLuaThriftSender() const { return GetSender<LuaThriftSender>(); }
    std::shared_ptr<ThriftReceiver> GetThriftReceiver() const { return GetReceiver<ThriftReceiver>(); }
    std::shared_ptr<LuaThriftReceiver> GetLuaThriftReceiver() const {
        return GetReceiver<LuaThriftReceiver>();
    }
};

} // namespace Game
