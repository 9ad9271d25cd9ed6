#pragma once

#include "game/network/routing/ThriftReceiver.h"
#include "game/network/routing/ThriftSender.h"
#include "game/network/session/TCPSession.h"

namespace Game {

/// A session for Thrift structs alone.
class ThriftSession : public TCPSession {
public:
    ThriftSession() {
        RegisterReceiver<ThriftReceiver>();
        RegisterSender<ThriftSender>();
    }
};

} // namespace Game
