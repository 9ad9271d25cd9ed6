#pragma once

#include "game/network/routing/LuaThriftReceiver.h"
#include "game/network/routing/LuaThriftSender.h"
#include "game/network/session/TCPSession.h"

namespace Game {

/// A session for script-built messages alone.
class LuaThriftSession : public TCPSession {
public:
    LuaThriftSession() {
        RegisterReceiver<LuaThriftReceiver>();
        RegisterSender<LuaThriftSender>();
    }

    std::shared_ptr<LuaThriftReceiver> GetLuaThriftReceiver() const {
        return GetReceiver<LuaThriftReceiver>();
    }
    std::shared_ptr<LuaThriftSender> GetLuaThriftSender() const { return GetSender<LuaThriftSender>(); }
};

} // namespace Game
